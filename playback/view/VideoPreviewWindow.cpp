/*
 * Paints the newest frame from a cached bitmap and keeps the scroll bars and the region view in
 * step with the picture. VideoArea combines frame size, view size and scroll offset into the one
 * rectangle that painting and the region share. Whatever can change the picture's place runs
 * Relayout, while a scroll only moves that rectangle. The bitmap is dropped when its pixels go
 * stale and made again at the next paint.
 */
#include "playback/view/VideoPreviewWindow.h"

#include "playback/view/FrameImage.h"

#include <limits>

#include <wx/dcbuffer.h>
#include <wx/image.h>

VideoPreviewWindow::VideoPreviewWindow(wxWindow* parent, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE)
{
    // wxAutoBufferedPaintDC in OnPaint needs this style; it also stops the system from erasing the
    // background first, which would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &VideoPreviewWindow::OnPaint, this);
    Bind(wxEVT_MOUSEWHEEL, &VideoPreviewWindow::OnWheel, this);
    Bind(wxEVT_KEY_DOWN, &VideoPreviewWindow::OnKeyDown, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        Relayout();
        // Skip lets the other handlers of the size event run as well.
        event.Skip();
    });
    Relayout();
}

void VideoPreviewWindow::SetScaleToFit(bool on)
{
    m_scaleToFit = on;
    m_scaled = wxBitmap();
    Relayout();
    Refresh(false);
}

void VideoPreviewWindow::SetScrolling(bool on)
{
    m_scrolling = on;
    Relayout();
    Refresh(false);
}

wxSize VideoPreviewWindow::ViewSize() const
{
    // The extents cross over: a vertical bar takes its room from the width and a horizontal one
    // from the height.
    return {m_verticalBar.GetViewExtent(), m_horizontalBar.GetViewExtent()};
}

VideoRect VideoPreviewWindow::VideoArea() const
{
    const wxSize view = ViewSize();
    VideoRect area = PlaceVideo(view.x, view.y, m_frame ? m_frame->Width() : 0, m_frame ? m_frame->Height() : 0,
                                m_scaleToFit);
    // Scrolling moves the picture against the offset: a left edge at 0 with an offset of 40 ends
    // up at -40.
    const wxPoint offset = ScrollOffset();
    return {area.left - offset.x, area.top - offset.y, area.right - offset.x, area.bottom - offset.y};
}

void VideoPreviewWindow::Relayout()
{
    const bool scrolls = m_scrolling && !m_scaleToFit;
    // A bar that comes narrows the view across it and may bring the other bar too.
    for (int round = 0; round < 3; ++round) {
        // Measured anew each round, since a bar may have come. In a 640 by 480 window a 640 by 500
        // picture first brings the vertical bar; the view is then narrower than 640, so round two
        // brings the horizontal one and round three finds no change.
        const wxSize view = ViewSize();
        const VideoRect placed = PlaceVideo(view.x, view.y, m_frame ? m_frame->Width() : 0,
                                            m_frame ? m_frame->Height() : 0, m_scaleToFit);
        const bool horizontalCame = m_horizontalBar.SetContent(scrolls ? placed.Width() : 0, view.x);
        const bool verticalCame = m_verticalBar.SetContent(scrolls ? placed.Height() : 0, view.y);
        if (!horizontalCame && !verticalCame)
            break;
    }
    // Placed only after the loop, when it is settled which bars show, because each needs the
    // thickness of the other.
    m_horizontalBar.Place(m_verticalBar.GetShownThickness());
    m_verticalBar.Place(m_horizontalBar.GetShownThickness());
    // Comes last, as VideoArea reads the view and the scroll positions settled above.
    m_region.SetPictureBounds(VideoArea());
}

void VideoPreviewWindow::OnScrolled()
{
    // The picture moves but keeps its size, so neither a new layout nor a new bitmap is needed.
    m_region.SetPictureBounds(VideoArea());
    Refresh(false);
}

void VideoPreviewWindow::OnWheel(wxMouseEvent& event)
{
    // Nothing to scroll: the turn goes on to the windows around.
    const bool scrolls = m_horizontalBar.IsShown() || m_verticalBar.IsShown();
    if (!scrolls || (!m_horizontalBar.ScrollByWheel(event, kScrollLine) && !m_verticalBar.ScrollByWheel(event, kScrollLine)))
        event.Skip();
}

void VideoPreviewWindow::OnKeyDown(wxKeyEvent& event)
{
    // The region's arrows come first, whichever handler the key reaches first.
    if (!m_region.HandleKey(event.GetKeyCode()) && !ScrollByKey(event))
        event.Skip();
}

bool VideoPreviewWindow::ScrollByKey(const wxKeyEvent& event)
{
    // Ctrl counts only when it is the sole modifier: Ctrl+Shift with an arrow is left to others,
    // and so is an arrow without Ctrl.
    const bool control = event.GetModifiers() == wxMOD_CONTROL;
    if (!control && event.GetModifiers() != wxMOD_NONE)
        return false;
    const int code = event.GetKeyCode();
    const bool arrow = code == WXK_LEFT || code == WXK_RIGHT || code == WXK_UP || code == WXK_DOWN;
    if (arrow && !control)
        return false;
    // An arrow names its own axis; for the other keys Ctrl chooses it. Page Down moves down by the
    // view height, Ctrl+Page Down right by the view width.
    const bool across = arrow ? code == WXK_LEFT || code == WXK_RIGHT : control;
    OnDemandScrollBar& bar = across ? m_horizontalBar : m_verticalBar;
    if (!bar.IsShown())
        return false;
    const int page = across ? ViewSize().x : ViewSize().y;
    int target = bar.GetPosition();
    switch (code) {
    case WXK_LEFT:
    case WXK_UP: target -= kScrollLine; break;
    case WXK_RIGHT:
    case WXK_DOWN: target += kScrollLine; break;
    case WXK_PAGEUP: target -= page; break;
    case WXK_PAGEDOWN: target += page; break;
    case WXK_HOME: target = 0; break;
    // Targets may lie outside the range, here or one line up from 0, so ScrollTo has to limit
    // them.
    case WXK_END: target = std::numeric_limits<int>::max(); break;
    default: return false;
    }
    if (bar.ScrollTo(target))
        OnScrolled();
    // The key counts as used even if the bar did not move, so it does not pass to other handlers
    // at the picture's edge.
    return true;
}

void VideoPreviewWindow::ShowFrame(int64_t time, std::shared_ptr<const RgbFrame> frame)
{
    // Compared before m_frame is replaced. Frames of equal size skip the layout, which keeps
    // playback cheap; a missing frame on either side counts as a change.
    const bool resized = !m_frame || !frame || m_frame->Width() != frame->Width() || m_frame->Height() != frame->Height();
    m_frame = std::move(frame);
    m_time = time;
    // PaintPicture checks only the bitmap's size, so keeping it would show the old picture for a
    // new frame of the same size.
    m_scaled = wxBitmap();
    if (resized) {
        if (m_frame)
            m_region.SetAspectRatio(m_frame->Width(), m_frame->Height());
        Relayout();
    }
    Refresh(false);
}

void VideoPreviewWindow::ClearFrame()
{
    m_frame.reset();
    m_time = -1;
    m_scaled = wxBitmap();
    Relayout();
    Refresh(false);
}

void VideoPreviewWindow::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    PaintPicture(dc);
    const wxSize view = ViewSize();
    // The square where both bars meet belongs to neither. A client area of 640 by 480 with a view
    // of 623 by 463 leaves 17 by 17 pixels at (623, 463).
    if (m_horizontalBar.IsShown() && m_verticalBar.IsShown())
        OnDemandScrollBar::DrawCorner(dc, wxRect(wxPoint(view.x, view.y), GetClientSize() - view));
}

void VideoPreviewWindow::PaintPicture(wxDC& dc)
{
    if (!m_frame || m_frame->Empty())
        return;
    const VideoRect area = VideoArea();
    if (area.Width() <= 0 || area.Height() <= 0)
        return;
    if (!m_scaled.IsOk() || m_scaled.GetWidth() != area.Width() || m_scaled.GetHeight() != area.Height()) {
        wxImage image = ImageOfFrame(*m_frame);
        if (image.GetWidth() != area.Width() || image.GetHeight() != area.Height())
            image.Rescale(area.Width(), area.Height(), wxIMAGE_QUALITY_BILINEAR);
        m_scaled = wxBitmap(image);
    }
    dc.DrawBitmap(m_scaled, area.left, area.top);
    // Drawn after the bitmap so that it lies on top; the returns above mean no region without a
    // picture.
    m_region.Draw(dc);
}
