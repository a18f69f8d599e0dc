/*
 * Paints the caption of a floating bar with the dock art of the bar's manager and turns the left
 * button into one of three results: closing the frame, moving it or docking the bar. A press
 * outside the close button captures the mouse, and the frame then follows the pointer until the
 * release, when the end point goes to the frame's FinishMove. That call and Close come last in
 * their handlers, because either may end the window.
 */
#include "ui/toolkit/panels/FloatingBarCaption.h"

#include <wx/aui/dockart.h>
#include <wx/dcbuffer.h>

#include "ui/toolkit/panels/DockingBarManager.h"
#include "ui/toolkit/panels/FloatingBarFrame.h"

FloatingBarCaption::FloatingBarCaption(FloatingBarFrame& frame) : wxWindow(&frame, wxID_ANY), m_frame(frame)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &FloatingBarCaption::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &FloatingBarCaption::OnLeftDown, this);
    Bind(wxEVT_MOTION, &FloatingBarCaption::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &FloatingBarCaption::OnLeftUp, this);
    Bind(wxEVT_LEFT_DCLICK, &FloatingBarCaption::OnDoubleClick, this);
    // The capture is already gone here, so only the flag is cleared; releasing the mouse again
    // would be an error.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { m_dragging = false; });
}

wxRect FloatingBarCaption::GetCloseButtonRect() const
{
    const int size = m_frame.GetOwner().GetArtProvider()->GetMetric(wxAUI_DOCKART_PANE_BUTTON_SIZE);
    const wxSize client = GetClientSize();
    // Two pixels from the right edge and centred in height: a button of 14 in a strip of 200 by 20
    // stands at 184, 3.
    return {client.x - size - 2, (client.y - size) / 2, size, size};
}

void FloatingBarCaption::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    DockingBarManager& owner = m_frame.GetOwner();
    wxWindow* window = m_frame.GetBarWindow();
    wxAuiPaneInfo& bar = owner.GetPane(window);
    // The strip must be filled even without a bar to name, since wxBG_STYLE_PAINT leaves all the
    // painting to this handler.
    if (!window || !bar.IsOk()) {
        dc.SetBackground(GetBackgroundColour());
        dc.Clear();
        return;
    }
    wxAuiDockArt& art = *owner.GetArtProvider();
    const wxRect button = GetCloseButtonRect();
    wxRect title(GetClientSize());
    art.DrawCaption(dc, this, bar.caption, title, bar);
    art.DrawPaneButton(dc, this, wxAUI_BUTTON_CLOSE, wxAUI_BUTTON_STATE_NORMAL, button, bar);
}

void FloatingBarCaption::OnLeftDown(wxMouseEvent& event)
{
    if (GetCloseButtonRect().Contains(event.GetPosition())) {
        m_closePressed = true;
        return;
    }
    // Kept in screen coordinates, as the strip moves with the frame: grabbed at 510, 308 with the
    // frame at 500, 300, the offset is 10, 8, and a pointer at 600, 400 puts the frame at 590,
    // 392.
    m_grab = wxGetMousePosition() - m_frame.GetPosition();
    m_dragging = true;
    CaptureMouse();
}

void FloatingBarCaption::OnMotion(wxMouseEvent& event)
{
    if (m_dragging && event.LeftIsDown())
        m_frame.Move(wxGetMousePosition() - m_grab);
}

void FloatingBarCaption::OnLeftUp(wxMouseEvent& event)
{
    if (m_closePressed) {
        m_closePressed = false;
        if (GetCloseButtonRect().Contains(event.GetPosition()))
            m_frame.Close();
        return;
    }
    if (!m_dragging)
        return;
    EndDrag();
    m_frame.FinishMove(wxGetMousePosition());
}

void FloatingBarCaption::OnDoubleClick(wxMouseEvent& event)
{
    if (GetCloseButtonRect().Contains(event.GetPosition()))
        return;
    // With the drag flag cleared, the release that follows the double click does nothing in
    // OnLeftUp.
    EndDrag();
    DockingBarManager& owner = m_frame.GetOwner();
    if (wxWindow* window = m_frame.GetBarWindow())
        owner.DockBar(owner.GetPane(window));
}

void FloatingBarCaption::EndDrag()
{
    m_dragging = false;
    if (HasCapture())
        ReleaseMouse();
}
