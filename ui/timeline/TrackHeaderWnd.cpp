/*
 * Joins a TrackHeaderPanel to a wxWindow: pointer and paint events become panel calls, and the
 * panel calls back through two closures, one that asks where a track's row stands and one that
 * asks for a repaint. A press runs through OnLeftDown, OnMotion and OnLeftUp, with the mouse
 * captured while the panel holds it. Row places are worked out from window positions at each
 * request and never stored, so they cannot go stale.
 */
#include "ui/timeline/TrackHeaderWnd.h"

#include "ui/timeline/HeaderColumn.h"
#include "ui/timeline/SharedTooltip.h"
#include "ui/timeline/TrackPointOf.h"
#include "ui/timeline/TrackWnd.h"
#include "ui/timeline/WxElementPainter.h"
#include "ui/toolkit/drawing/UiFont.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

TrackHeaderWnd::TrackHeaderWnd(wxWindow* parent, std::unique_ptr<TrackHeaderPanel> panel, bool columnBackground)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(TrackHeaderPanel::kWidth, -1)),
      m_panel(std::move(panel)), m_columnBackground(columnBackground)
{
    // wxAutoBufferedPaintDC needs this style; the background is then left to OnPaint alone.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Both closures capture this, so the destructor has to take them back.
    m_panel->SetTrackLocator(
        [this](const TrackPaneBase* track, TrackRect* rect) { return LocateTrack(track, rect); });
    m_panel->SetRedrawRequest([this] { Refresh(false); });
    ApplyThemeColours();
    Bind(wxEVT_PAINT, &TrackHeaderWnd::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &TrackHeaderWnd::OnLeftDown, this);
    // The second press of a double click arrives as this event in place of a left-down, so without
    // the binding quick clicks on a button would lose every other press.
    Bind(wxEVT_LEFT_DCLICK, &TrackHeaderWnd::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &TrackHeaderWnd::OnLeftUp, this);
    Bind(wxEVT_MOTION, &TrackHeaderWnd::OnMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, &TrackHeaderWnd::OnLeave, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &TrackHeaderWnd::OnCaptureLost, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, [this](wxSysColourChangedEvent& event) {
        ApplyThemeColours();
        Refresh(false);
        event.Skip();
    });
    SharedTooltip::Attach();
}

TrackHeaderWnd::~TrackHeaderWnd()
{
    // The panel is destroyed only after this body, so its closures are emptied first and cannot
    // reach a window that is half gone.
    m_panel->SetRedrawRequest({});
    m_panel->SetTrackLocator({});
    SharedTooltip::Hide(this);
    SharedTooltip::Release();
    // wxWidgets does not allow a window to be destroyed while it holds the capture.
    if (HasCapture())
        ReleaseMouse();
}

void TrackHeaderWnd::ApplyThemeColours()
{
    HeaderPalette palette;
    palette.normal = WxElementPainter::Themed(wxSYS_COLOUR_HIGHLIGHT, 0.85);
    palette.latched = WxElementPainter::Themed(wxSYS_COLOUR_BTNSHADOW, 0.5);
    palette.text = WxElementPainter::Themed(wxSYS_COLOUR_WINDOWTEXT);
    palette.greyText = WxElementPainter::Themed(wxSYS_COLOUR_GRAYTEXT);
    palette.highlight = WxElementPainter::Themed(wxSYS_COLOUR_HIGHLIGHT, 0.3);
    palette.separator = WxElementPainter::Themed(wxSYS_COLOUR_HIGHLIGHT, 0.5);
    palette.light = WxElementPainter::Themed(wxSYS_COLOUR_HIGHLIGHTTEXT);
    palette.shadow = WxElementPainter::Themed(wxSYS_COLOUR_BTNSHADOW);
    m_panel->SetPalette(palette);
}

bool TrackHeaderWnd::LocateTrack(const TrackPaneBase* track, TrackRect* rect) const
{
    // Every track a panel names is shown by a track window.
    const auto* window = dynamic_cast<const TrackWnd*>(track);
    // The cast gives null for a null track as well as for one that is no TrackWnd. On false, rect
    // is left untouched.
    if (window == nullptr || !window->IsShown())
        return false;
    const int top = TopOf(*window);
    *rect = {0, top, TrackHeaderPanel::kWidth, top + window->GetSize().y};
    return true;
}

int TrackHeaderWnd::TopOf(const wxWindow& window) const
{
    // The rows and their headers stand in borderless windows under the header's parent:
    // their places in their parents say where, without asking the display server.
    int top = 0;
    // Adds up positions until the header's own parent is reached. A row at y 30 in a container at
    // y 10, with this header at y 5, gives 30 + 10 - 5 = 35.
    for (const wxWindow* each = &window; each != nullptr && !each->IsTopLevel(); each = each->GetParent()) {
        if (each == GetParent() && GetWindowBorderSize() == wxSize())
            return top - GetPosition().y;
        // A border or a shifted client origin moves children by an amount the sum would miss, so
        // the walk gives up. The window itself is exempt, as its own border lies inside its
        // position.
        if (each != &window && (each->GetWindowBorderSize() != wxSize() || each->GetClientAreaOrigin() != wxPoint()))
            break;
        top += each->GetPosition().y;
    }
    // Also reached when the walk meets a top-level window before the header's parent, or when that
    // parent is itself top-level.
    return ScreenToClient(window.GetScreenPosition()).y;
}

void TrackHeaderWnd::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    if (m_columnBackground)
        HeaderColumn::Paint(*this, dc);
    dc.SetFont(GetUiFont());
    WxElementPainter painter(dc);
    m_panel->Paint(painter, {0, 0, size.x, size.y});
}

void TrackHeaderWnd::OnLeftDown(wxMouseEvent& event)
{
    SharedTooltip::Hide(this);
    // The panel is told the place before the press, even if no motion event came first.
    m_panel->OnPointerMove(TrackPointOf(event));
    m_panel->OnPointerDown(TrackPointOf(event));
    // Captured only if the panel took the press, so that the release still arrives when it happens
    // outside the window.
    if (m_panel->IsPointerHeld() && !HasCapture())
        CaptureMouse();
}

void TrackHeaderWnd::OnLeftUp(wxMouseEvent& event)
{
    // Released before the panel acts on the click, so whatever it starts does not run while this
    // window holds the mouse.
    if (HasCapture())
        ReleaseMouse();
    m_panel->OnPointerUp(TrackPointOf(event));
}

void TrackHeaderWnd::OnMotion(wxMouseEvent& event)
{
    m_panel->OnPointerMove(TrackPointOf(event));
    SetCursor(wxCursor(m_panel->HitTestButton(TrackPointOf(event)) ? wxCURSOR_HAND : wxCURSOR_ARROW));
    const wxString tip = m_panel->GetHotTooltip();
    if (tip.empty()) {
        SharedTooltip::Hide(this);
        return;
    }
    // The tip is shown anew only when its text or owner changed; otherwise it just follows the
    // pointer.
    if (!SharedTooltip::IsShownFor(this) || SharedTooltip::GetText() != tip) {
        SharedTooltip::Hide(this);
        SharedTooltip::Show(tip, this);
    }
    SharedTooltip::MoveTo(TooltipAnchor{}, ClientToScreen(event.GetPosition()));
}

void TrackHeaderWnd::OnLeave(wxMouseEvent& event)
{
    m_panel->DropHotRow();
    SharedTooltip::Hide(this);
    event.Skip();
}

// wxWidgets expects a window that captures the mouse to handle this event. The capture is already
// gone, so nothing is released here.
void TrackHeaderWnd::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The press ends where the pointer no longer is: the click is taken back.
    m_panel->OnPointerUp({-1, -1});
}
