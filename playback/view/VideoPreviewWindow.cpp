#include "playback/view/VideoPreviewWindow.h"

#include "playback/view/FrameImage.h"

#include <wx/dcbuffer.h>
#include <wx/image.h>

VideoPreviewWindow::VideoPreviewWindow(wxWindow* parent, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE | wxHSCROLL | wxVSCROLL)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &VideoPreviewWindow::OnPaint, this);
    Bind(wxEVT_SCROLLWIN_TOP, &VideoPreviewWindow::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_BOTTOM, &VideoPreviewWindow::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_LINEUP, &VideoPreviewWindow::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_LINEDOWN, &VideoPreviewWindow::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_PAGEUP, &VideoPreviewWindow::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_PAGEDOWN, &VideoPreviewWindow::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_THUMBTRACK, &VideoPreviewWindow::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_THUMBRELEASE, &VideoPreviewWindow::OnScroll, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        Relayout();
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

VideoRect VideoPreviewWindow::VideoArea() const
{
    const wxSize client = GetClientSize();
    VideoRect area = PlaceVideo(client.x, client.y, m_frame ? m_frame->Width() : 0, m_frame ? m_frame->Height() : 0,
                                m_scaleToFit);
    return {area.left - m_scrollX, area.top - m_scrollY, area.right - m_scrollX, area.bottom - m_scrollY};
}

void VideoPreviewWindow::Relayout()
{
    const wxSize client = GetClientSize();
    const VideoRect placed = PlaceVideo(client.x, client.y, m_frame ? m_frame->Width() : 0,
                                        m_frame ? m_frame->Height() : 0, m_scaleToFit);
    const bool scrolls = m_scrolling && !m_scaleToFit;
    m_scrollX = scrolls ? ClampScrollPosition(m_scrollX, placed.Width(), client.x) : 0;
    m_scrollY = scrolls ? ClampScrollPosition(m_scrollY, placed.Height(), client.y) : 0;
    // A range no larger than the view hides the bar.
    UpdateScrollbar(wxHORIZONTAL, m_scrollX, client.x, scrolls && placed.Width() > client.x ? placed.Width() : 0);
    UpdateScrollbar(wxVERTICAL, m_scrollY, client.y, scrolls && placed.Height() > client.y ? placed.Height() : 0);
    m_region.SetPictureBounds(VideoArea());
}

void VideoPreviewWindow::UpdateScrollbar(int orientation, int position, int page, int range)
{
    // A hidden bar that stays hidden is left alone: setting a bar lays the window out.
    if (range == 0 && GetScrollRange(orientation) <= GetScrollThumb(orientation))
        return;
    SetScrollbar(orientation, position, page, range);
}

void VideoPreviewWindow::OnScroll(wxScrollWinEvent& event)
{
    const bool horizontal = event.GetOrientation() == wxHORIZONTAL;
    int& position = horizontal ? m_scrollX : m_scrollY;
    const int page = horizontal ? GetClientSize().x : GetClientSize().y;
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_SCROLLWIN_TOP)
        position = 0;
    else if (type == wxEVT_SCROLLWIN_BOTTOM)
        position = GetScrollRange(event.GetOrientation());
    else if (type == wxEVT_SCROLLWIN_LINEUP)
        position -= kScrollLine;
    else if (type == wxEVT_SCROLLWIN_LINEDOWN)
        position += kScrollLine;
    else if (type == wxEVT_SCROLLWIN_PAGEUP)
        position -= page;
    else if (type == wxEVT_SCROLLWIN_PAGEDOWN)
        position += page;
    else
        position = event.GetPosition();
    Relayout();
    Refresh(false);
}

void VideoPreviewWindow::ShowFrame(int64_t time, std::shared_ptr<const RgbFrame> frame)
{
    const bool resized = !m_frame || !frame || m_frame->Width() != frame->Width() || m_frame->Height() != frame->Height();
    m_frame = std::move(frame);
    m_time = time;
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
    m_region.Draw(dc);
}
