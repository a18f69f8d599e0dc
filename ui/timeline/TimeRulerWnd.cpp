/*
 * Builds the ruler on top of TrackWnd: it swaps the row's selection band for one with grips,
 * paints its own background and ticks, and lays the readout over them. UpdateReadout sets the
 * readout's text and rectangle, ShowReadout sets whether it is visible, and PaintOverlay draws
 * from that state. During a drag the text follows the held end of the selection instead of the
 * pointer. Mouse buttons and menu requests go to the event sink under kTrackKind.
 */
#include "ui/timeline/TimeRulerWnd.h"

#include "ui/timeline/TimeReadout.h"
#include "ui/timeline/TrackHeaderWnd.h"
#include "ui/timeline/WxElementPainter.h"
#include "ui/timeline/core/layout/ReadoutLayout.h"
#include "ui/timeline/core/elements/RulerHandlesElement.h"
#include "ui/timeline/core/layout/RulerTicks.h"
#include "ui/timeline/core/layout/TimeScale.h"
#include "ui/toolkit/drawing/UiFont.h"

#include <algorithm>

#include <wx/settings.h>

namespace {

// The band at the top of the ruler and the line under it.
constexpr int kTopBand = 5;

} // namespace

TimeRulerWnd::TimeRulerWnd(wxWindow* parent, TrackListener* listener, TimeScale* timeScale)
    : TrackWnd(parent, listener, timeScale, kHeight), m_readout(*this)
{
    // The band has to stay a RulerHandlesElement from here on, because Band() casts to that type
    // without a check.
    ReplaceSelectionBand(std::make_unique<RulerHandlesElement>(this, timeScale));
    TrackPalette palette = GetTrackPalette();
    palette.background = WxElementPainter::Themed(wxSYS_COLOUR_HIGHLIGHT, 0.8);
    palette.selectionFill = WxElementPainter::Themed(wxSYS_COLOUR_HIGHLIGHT, 0.55);
    palette.text = WxElementPainter::Themed(wxSYS_COLOUR_BTNTEXT);
    SetTrackPalette(palette);
    SetFont(GetUiFont());

    // The readout gets a text for time 0 at once, so that it has a size before the pointer first
    // moves.
    m_readout.SetCentred(true);
    m_readout.SetText(ReadoutLayout::Text(0, false, 0, 0));
    m_readout.FitToText();
    m_headerColumn = new TrackHeaderWnd(parent, std::make_unique<TrackHeaderPanel>(), true);
    m_headerColumn->SetSize(TrackHeaderPanel::kWidth, kHeight);

    // Bound after the row's own handlers, so these run first and the row's do not.
    Bind(wxEVT_LEFT_DOWN, &TimeRulerWnd::OnRulerLeftDown, this);
    Bind(wxEVT_LEFT_UP, &TimeRulerWnd::OnRulerLeftUp, this);
    Bind(wxEVT_MOTION, &TimeRulerWnd::OnRulerMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, &TimeRulerWnd::OnRulerLeave, this);
    Bind(wxEVT_KILL_FOCUS, &TimeRulerWnd::OnRulerKillFocus, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &TimeRulerWnd::OnRulerCaptureLost, this);
    m_autoScrollTimer.Bind(wxEVT_TIMER, &TimeRulerWnd::OnAutoScrollTimer, this);
}

TimeRulerWnd::~TimeRulerWnd()
{
    // Losing the pointer, the focus or the capture can still raise events while the window is
    // being torn down; unbinding keeps them from handlers whose members are about to go.
    Unbind(wxEVT_LEAVE_WINDOW, &TimeRulerWnd::OnRulerLeave, this);
    Unbind(wxEVT_KILL_FOCUS, &TimeRulerWnd::OnRulerKillFocus, this);
    Unbind(wxEVT_MOUSE_CAPTURE_LOST, &TimeRulerWnd::OnRulerCaptureLost, this);
    m_autoScrollTimer.Stop();
    // The header column belongs to the parent, which may have destroyed it already; the weak
    // reference is then null.
    if (m_headerColumn)
        m_headerColumn->Destroy();
}

RulerHandlesElement& TimeRulerWnd::Band()
{
    return static_cast<RulerHandlesElement&>(GetSelectionBand());
}

// ----- Commands -----

void TimeRulerWnd::SetRangeSelection(bool on)
{
    m_rangeSelection = on;
    if (on)
        return;
    int64_t current = 0;
    GetCurrentTime(&current);
    SetSelectionRange(current, current, true);
}

void TimeRulerWnd::ShowPointerAt(int x)
{
    ShowPointerMarker(GetTimeScale()->XToTime(x));
    UpdateReadout(x, true);
}

void TimeRulerWnd::ShowPointerAtCursor()
{
    const wxPoint pointer = ScreenToClient(wxGetMousePosition());
    if (wxRect(wxWindow::GetClientSize()).Contains(pointer)) {
        ShowReadout(true);
        ShowPointerAt(pointer.x);
    } else if (m_readoutShown) {
        HidePointerAndReadout();
    }
}

void TimeRulerWnd::ShowReadoutAtSelection()
{
    ShowReadout(true);
    int64_t start = 0;
    int64_t end = 0;
    GetSelectionRange(&start, &end);
    UpdateReadout(GetTimeScale()->TimeToX(start), true);
}

void TimeRulerWnd::HidePointerAndReadout()
{
    ShowReadout(false);
    if (IsPointerShown())
        HidePointerMarker();
}

void TimeRulerWnd::ScrollBy(int)
{
    // The distance is not needed: the ticks are worked out from the time scale on each paint, and
    // the readout is redone because the same x now stands for another time.
    Refresh(false);
    if (m_headerColumn)
        m_headerColumn->Refresh(false);
    if (m_readoutShown)
        UpdateReadout(m_lastPoint.x, true);
}

void TimeRulerWnd::ShowReadout(bool shown)
{
    if (m_readoutShown == shown)
        return;
    m_readoutShown = shown;
    // Showing and hiding both invalidate the last rectangle, so the next paint either draws the
    // box or covers its place.
    RefreshRect(m_readoutRect, true);
}

void TimeRulerWnd::UpdateReadout(int x, bool move)
{
    int64_t start = 0;
    int64_t end = 0;
    GetSelectionRange(&start, &end);
    // A drag shows the held end instead of the time at x, because snapping can put that end away
    // from the pointer: with a selection from 1000 to 5000 and its end held, the time is 5000
    // whatever x is.
    const int64_t time = m_dragging ? (m_dragsEnd ? end : start) : GetTimeScale()->XToTime(x);
    m_readout.SetText(ReadoutLayout::Text(time, m_dragging && m_rangeSelection, start, end));
    m_readout.FitToText();
    if (!move)
        return;
    const wxSize size = m_readout.GetSize();
    const int clientWidth = wxWindow::GetClientSize().x;
    const wxRect old = m_readoutRect;
    m_readoutRect = wxRect(ReadoutLayout::BoxLeft(x, clientWidth, size.x), 2 * m_readout.EdgeWidth(), size.x,
                           size.y);
    // Both places are repainted; without the old one the box would leave its image behind.
    RefreshRect(old, true);
    RefreshRect(m_readoutRect, true);
}

// ----- Painting -----

void TimeRulerWnd::DrawRowBackground(ElementPainter& painter, const TrackRect& updateBox)
{
    const TrackRect client = GetPaneRect();
    const TrackColour face = WxElementPainter::Themed(wxSYS_COLOUR_BTNFACE, 0.3);
    painter.FillRect(client, face);
    painter.FillRect({client.left, client.top, client.right, client.top + kTopBand},
                     WxElementPainter::Themed(wxSYS_COLOUR_HIGHLIGHT, 0.7));
    painter.Line({client.left, client.top + kTopBand}, {client.right, client.top + kTopBand},
                 WxElementPainter::Themed(wxSYS_COLOUR_BTNSHADOW, 0.4));
    // The two lowest pixel rows are a shadow line and a highlight line: for a height of 25 they
    // span 23 to 24 and 24 to 25.
    painter.FillRect({client.left, client.bottom - 2, client.right, client.bottom - 1},
                     WxElementPainter::Themed(wxSYS_COLOUR_BTNSHADOW, 0.4));
    painter.FillRect({client.left, client.bottom - 1, client.right, client.bottom}, WxElementPainter::Themed(wxSYS_COLOUR_HIGHLIGHT));
    const int edge = m_readout.EdgeWidth();
    RulerTicks::Draw(painter, *GetTimeScale(), client, updateBox, edge, GetTrackPalette().text,
                     WxElementPainter::Themed(wxSYS_COLOUR_WINDOWTEXT));
}

void TimeRulerWnd::PaintOverlay(wxDC& dc)
{
    if (m_readoutShown)
        m_readout.Draw(dc, m_readoutRect);
}

// ----- Reports -----

bool TimeRulerWnd::OnMouseButton(TrackPoint, bool isLeft, bool isDoubleClick, bool isDown)
{
    TrackEventSink* sink = GetEventSink();
    // Without a sink the answer is true, so the press goes ahead; with one, a false answer makes
    // OnRulerLeftDown drop the press on an active ruler.
    return sink == nullptr || sink->OnTrackMouseButton(kTrackKind, 0, 0, isLeft, isDoubleClick, isDown);
}

void TimeRulerWnd::RequestContextMenu(TrackPoint screenPoint)
{
    if (TrackEventSink* sink = GetEventSink())
        sink->OnTrackContextMenu(kTrackKind, 0, 0, screenPoint.x, screenPoint.y);
}
