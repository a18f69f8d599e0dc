/*
 * Gives a TrackRow a real window. The constructor links the two, hands the row its palette and
 * size and binds the events; after that wx events go down to the row, while the row's wishes for
 * redraw, focus, capture and timing come back through the PaneWindow overrides. Painting passes
 * through PaintRow, where later layers cover earlier ones. The destructor undoes the link while
 * the row part still exists.
 */
#include "ui/timeline/TrackWnd.h"

#include "ui/timeline/SharedTooltip.h"
#include "ui/timeline/WxElementPainter.h"
#include "ui/timeline/core/layout/TimeScale.h"
#include "ui/toolkit/drawing/UiColour.h"

#include <cstdlib>

#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <wx/utils.h>

namespace {

// The pane style bit that frames the row.
constexpr int kStyleFramed = 0x400;

TrackColour SystemColour(wxSystemColour index)
{
    return WxElementPainter::FromWx(wxSystemSettings::GetColour(index));
}

// Moves each channel from the base colour towards the window colour: 0 keeps the base, 1 gives the
// window. Base 0 and window 255 at 0.75 give 191, the fraction being cut off. The difference is
// taken as an int, so a darker window lowers the channel correctly.
TrackColour Mixed(wxSystemColour index, double towardsWindow)
{
    const wxColour base = wxSystemSettings::GetColour(index);
    const wxColour window = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    auto mix = [&](unsigned char a, unsigned char b) {
        return static_cast<unsigned char>(a + (b - a) * towardsWindow);
    };
    return WxElementPainter::FromWx(
        wxColour(mix(base.Red(), window.Red()), mix(base.Green(), window.Green()), mix(base.Blue(), window.Blue())));
}

// The theme's colour, or fallback's where the theme gives it the window's own colour
// (themes without an application workspace do), so that what it draws shows.
wxSystemColour VisibleOnWindow(wxSystemColour index, wxSystemColour fallback)
{
    const wxColour colour = wxSystemSettings::GetColour(index);
    const wxColour window = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    const int distance = std::abs(colour.Red() - window.Red()) + std::abs(colour.Green() - window.Green()) +
                         std::abs(colour.Blue() - window.Blue());
    // The distance adds up three channels and runs from 0 to 765. On a white window a grey of 230
    // is 75 away and gives way to the fallback; a grey of 171 is 252 away and stays.
    constexpr int kLeastDistance = 96;
    return distance < kLeastDistance ? fallback : index;
}

} // namespace

// wxWANTS_CHARS lets keys such as Tab and the arrows reach the row instead of dialog navigation,
// and the full-repaint style redraws the whole row when its size changes.
TrackWnd::TrackWnd(wxWindow* parent, TrackListener* listener, TimeScale* timeScale, int height)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(-1, height), wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE),
      TrackRow(listener, timeScale)
{
    // Required by the wxAutoBufferedPaintDC in OnPaint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetPreferredHeight(height);
    // From here on the row's requests reach this window through its private PaneWindow side; the
    // destructor breaks the link with nullptr.
    SetWindow(this);
    ApplyThemeColours();
    // Given by hand, so that the row has a size before the first size event arrives.
    const wxSize client = GetClientSize();
    SetPaneSize(client.x, client.y);
    Bind(wxEVT_PAINT, &TrackWnd::OnPaint, this);
    Bind(wxEVT_SIZE, &TrackWnd::OnSize, this);
    Bind(wxEVT_LEFT_DOWN, &TrackWnd::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &TrackWnd::OnLeftUp, this);
    Bind(wxEVT_LEFT_DCLICK, &TrackWnd::OnLeftDoubleClick, this);
    Bind(wxEVT_RIGHT_DOWN, &TrackWnd::OnRightDown, this);
    Bind(wxEVT_MOTION, &TrackWnd::OnMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, &TrackWnd::OnLeave, this);
    Bind(wxEVT_MOUSEWHEEL, &TrackWnd::OnWheel, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &TrackWnd::OnCaptureLost, this);
    Bind(wxEVT_KILL_FOCUS, &TrackWnd::OnKillFocus, this);
    Bind(wxEVT_SET_FOCUS, &TrackWnd::OnSetFocus, this);
    Bind(wxEVT_KEY_DOWN, &TrackWnd::OnKeyDown, this);
    Bind(wxEVT_CONTEXT_MENU, &TrackWnd::OnContextMenu, this);
    m_trimTimer.Bind(wxEVT_TIMER, &TrackWnd::OnTrimTimer, this);
    m_edgeTimer.Bind(wxEVT_TIMER, &TrackWnd::OnEdgeTimer, this);
    SharedTooltip::Attach();
}

TrackWnd::~TrackWnd()
{
    // The window part outlives the row part: no event may reach the row from here on.
    Unbind(wxEVT_PAINT, &TrackWnd::OnPaint, this);
    Unbind(wxEVT_SIZE, &TrackWnd::OnSize, this);
    Unbind(wxEVT_LEAVE_WINDOW, &TrackWnd::OnLeave, this);
    Unbind(wxEVT_MOUSE_CAPTURE_LOST, &TrackWnd::OnCaptureLost, this);
    Unbind(wxEVT_KILL_FOCUS, &TrackWnd::OnKillFocus, this);
    Unbind(wxEVT_SET_FOCUS, &TrackWnd::OnSetFocus, this);
    m_trimTimer.Stop();
    m_edgeTimer.Stop();
    // The row part is still alive here, but must not call back into a window that is being taken
    // down.
    SetWindow(nullptr);
    // Tips of a row are keyed by the hovered element, not by the window, so the pointer that
    // showed the tip also has to hide it.
    SharedTooltip::Hide(m_tipElement);
    SharedTooltip::Release();
    if (HasCapture())
        ReleaseMouse();
}

void TrackWnd::ApplyThemeColours()
{
    TrackPalette palette;
    palette.text = SystemColour(wxSYS_COLOUR_WINDOWTEXT);
    palette.background = SystemColour(wxSYS_COLOUR_WINDOW);
    palette.highlightBackground = SystemColour(wxSYS_COLOUR_INFOBK);
    // The number is the window colour's share: 0.2 keeps four fifths of the highlight for lines,
    // while 0.75 keeps only a quarter of it for the fill.
    palette.selection = Mixed(wxSYS_COLOUR_HIGHLIGHT, 0.2);
    palette.selectionFill = Mixed(wxSYS_COLOUR_HIGHLIGHT, 0.75);
    palette.light = Mixed(wxSYS_COLOUR_3DLIGHT, 0.1);
    palette.frameHover = Mixed(wxSYS_COLOUR_HIGHLIGHT, 0.3);
    palette.frameSelected = Mixed(wxSYS_COLOUR_WINDOWTEXT, 0.1);
    palette.frameNormal = Mixed(VisibleOnWindow(wxSYS_COLOUR_APPWORKSPACE, wxSYS_COLOUR_GRAYTEXT), 0.3);
    palette.emptyFrame = SystemColour(wxSYS_COLOUR_BTNFACE);
    palette.itemFill = WxElementPainter::FromWx(
        DeriveUiColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW), UiColourMode::Darker, 0.05));
    palette.waveform = Mixed(wxSYS_COLOUR_HIGHLIGHT, 0.35);
    SetTrackPalette(palette);
}

wxRect TrackWnd::GetElementRect(const TrackElement& element) const
{
    const TrackRect rect = element.GetRect();
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

// The order decides what covers what: elements, the kind's own drawing, the keyboard frame, the
// row's frame, then the overlays, with the owner's on top.
void TrackWnd::PaintRow(wxDC& dc, const wxRect& updateBox)
{
    dc.SetFont(GetFont());
    WxElementPainter painter(dc);
    // wxRect's right and bottom are the last pixels inside, while TrackRect's lie one past them: x
    // 10 and width 20 give GetRight 29, so the box ends at 30.
    const TrackRect box{updateBox.GetLeft(), updateBox.GetTop(), updateBox.GetRight() + 1, updateBox.GetBottom() + 1};
    DrawRow(painter, box);
    DrawOverRow(painter);
    // The selected element shows where the keyboard is while the row has it.
    if (TrackElement* selected = GetSelectedElement(); selected != nullptr && HasFocus())
        selected->DrawFramed(painter, selected->GetRect());
    if ((GetStyle() & kStyleFramed) != 0)
        painter.FrameRect(GetPaneRect(), 1, GetTrackPalette().selection);
    PaintOverlay(dc);
    if (m_ownerOverlay)
        m_ownerOverlay(dc, *this);
    RecordPaintedRanges(box);
}

void TrackWnd::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    // An empty update region is taken as a request for the whole client area.
    wxRect box = GetUpdateRegion().GetBox();
    if (box.IsEmpty())
        box = wxRect(wxPoint(0, 0), wxWindow::GetClientSize());
    PaintRow(dc, box);
}

void TrackWnd::OnSize(wxSizeEvent& event)
{
    const wxSize client = wxWindow::GetClientSize();
    SetPaneSize(client.x, client.y);
    // Skipped so that the window's default size handling still runs.
    event.Skip();
}

// ----- PaneWindow -----

void TrackWnd::InvalidatePaneRect(const TrackRect& rect, bool erase)
{
    RefreshRect(wxRect(rect.left, rect.top, rect.Width(), rect.Height()), erase);
}

void TrackWnd::TakeFocus()
{
    SetFocus();
}

// May be called repeatedly with the same value. wxWidgets objects to a second capture by the same
// window and to a release without one, so both are checked against HasCapture.
void TrackWnd::SetPointerCapture(bool capture)
{
    if (capture && !HasCapture())
        CaptureMouse();
    else if (!capture && HasCapture())
        ReleaseMouse();
}

void TrackWnd::Beep()
{
    wxBell();
}

// A timer already running is left alone, as a restart on each request would keep pushing the next
// tick away. OnTrimTimer stops it once the trim has caught up or the drag is over.
void TrackWnd::StartTrimTimer()
{
    if (!m_trimTimer.IsRunning())
        m_trimTimer.Start(50);
}

TrackPoint TrackWnd::ClientToScreen(TrackPoint point) const
{
    const wxPoint screen = wxWindow::ClientToScreen(wxPoint(point.x, point.y));
    return {screen.x, screen.y};
}

TrackPoint TrackWnd::ScreenToClient(TrackPoint point) const
{
    const wxPoint client = wxWindow::ScreenToClient(wxPoint(point.x, point.y));
    return {client.x, client.y};
}

bool TrackWnd::IsPaneVisible() const
{
    // Tells only whether this window itself is shown; a hidden parent does not make it false.
    return IsShown();
}
