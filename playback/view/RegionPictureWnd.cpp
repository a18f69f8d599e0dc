/*
 * Shows a still picture stretched to the client area and feeds mouse and key input to the region
 * tracker drawn over it. A left press starts a drag and captures the mouse, motion updates it, and
 * release or loss of the capture ends it. The callback runs only when the tracker reports a change
 * from EndDrag or HandleArrow. The scaled bitmap is rebuilt for each new picture or size, so
 * painting only copies it.
 */
#include "playback/view/RegionPictureWnd.h"

#include <wx/dcbuffer.h>

#include "playback/view/RegionTrackerDrawing.h"

// wxWANTS_CHARS lets the arrow keys reach this window instead of being used for dialog navigation.
RegionPictureWnd::RegionPictureWnd(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxWindow(parent, id, pos, size, wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_tracker.SetBounds({0, 0, GetClientSize().x, GetClientSize().y});
    Bind(wxEVT_SIZE, &RegionPictureWnd::OnSize, this);
    Bind(wxEVT_PAINT, &RegionPictureWnd::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &RegionPictureWnd::OnLeftDown, this);
    Bind(wxEVT_MOTION, &RegionPictureWnd::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &RegionPictureWnd::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &RegionPictureWnd::OnCaptureLost, this);
    Bind(wxEVT_KEY_DOWN, &RegionPictureWnd::OnKeyDown, this);
    Bind(wxEVT_SET_CURSOR, &RegionPictureWnd::OnSetCursor, this);
}

void RegionPictureWnd::SetPicture(const wxImage& image)
{
    // An invalid image becomes an empty one, so HasPicture turns false.
    m_picture = image.IsOk() ? image : wxImage();
    if (!m_picture.IsOk())
        m_tracker.SetFrameRect({});
    ScalePicture();
    Refresh(false);
}

void RegionPictureWnd::ScalePicture()
{
    // Scaling needs positive sides, so an empty client area gives an empty bitmap.
    const wxSize client = GetClientSize();
    m_scaled = m_picture.IsOk() && client.x > 0 && client.y > 0
                   ? wxBitmap(m_picture.Scale(client.x, client.y, wxIMAGE_QUALITY_HIGH))
                   : wxBitmap();
}

void RegionPictureWnd::Changed()
{
    if (m_callback)
        m_callback(m_tracker.CommittedRegion());
    Refresh(false);
}

void RegionPictureWnd::OnSize(wxSizeEvent& event)
{
    const wxSize client = GetClientSize();
    m_tracker.SetBounds({0, 0, client.x, client.y});
    ScalePicture();
    Refresh(false);
    event.Skip();
}

void RegionPictureWnd::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    const wxSize client = GetClientSize();
    if (client.x <= 2 || client.y <= 2)
        return;
    if (m_scaled.IsOk())
        dc.DrawBitmap(m_scaled, 0, 0);
    DrawRegionTracker(dc, m_tracker);
}

void RegionPictureWnd::OnLeftDown(wxMouseEvent& event)
{
    SetFocus();
    if (m_tracker.BeginDrag(event.GetX(), event.GetY()))
        CaptureMouse();
    event.Skip();
}

void RegionPictureWnd::OnMotion(wxMouseEvent& event)
{
    if (!m_tracker.IsDragging()) {
        event.Skip();
        return;
    }
    // Only the drawing follows the drag; the callback waits for its end.
    m_tracker.DragTo(event.GetX(), event.GetY());
    Refresh(false);
}

void RegionPictureWnd::OnLeftUp(wxMouseEvent& event)
{
    if (!m_tracker.IsDragging()) {
        event.Skip();
        return;
    }
    // Takes in the release point before the drag is committed.
    m_tracker.DragTo(event.GetX(), event.GetY());
    // ReleaseMouse must not be called without the capture.
    if (HasCapture())
        ReleaseMouse();
    if (m_tracker.EndDrag())
        Changed();
    else
        Refresh(false);
}

// The capture is already gone here, so nothing is released; the drag is committed where the last
// motion left it.
void RegionPictureWnd::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    if (m_tracker.IsDragging() && m_tracker.EndDrag())
        Changed();
}

void RegionPictureWnd::OnKeyDown(wxKeyEvent& event)
{
    const std::optional<RegionTracker::Arrow> arrow = RegionArrowOfKey(event.GetKeyCode());
    if (!arrow) {
        event.Skip();
        return;
    }
    if (m_tracker.HandleArrow(*arrow))
        Changed();
}

void RegionPictureWnd::OnSetCursor(wxSetCursorEvent& event)
{
    const int hit = m_tracker.HitTest(event.GetX(), event.GetY());
    if (!m_tracker.AllowsHit(hit)) {
        event.Skip();
        return;
    }
    event.SetCursor(wxCursor(CursorForRegionHit(hit)));
}
