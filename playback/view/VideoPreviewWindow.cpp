#include "playback/view/VideoPreviewWindow.h"

#include "playback/view/FrameImage.h"

#include <wx/dcbuffer.h>
#include <wx/image.h>

VideoPreviewWindow::VideoPreviewWindow(wxWindow* parent, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &VideoPreviewWindow::OnPaint, this);
}

void VideoPreviewWindow::SetScaleToFit(bool on)
{
    m_scaleToFit = on;
    m_scaled = wxBitmap();
    Refresh(false);
}

VideoRect VideoPreviewWindow::VideoArea() const
{
    const wxSize client = GetClientSize();
    return PlaceVideo(client.x, client.y, m_frame ? m_frame->Width() : 0, m_frame ? m_frame->Height() : 0,
                      m_scaleToFit);
}

void VideoPreviewWindow::ShowFrame(int64_t time, std::shared_ptr<const RgbFrame> frame)
{
    m_frame = std::move(frame);
    m_time = time;
    m_scaled = wxBitmap();
    Refresh(false);
}

void VideoPreviewWindow::ClearFrame()
{
    m_frame.reset();
    m_time = -1;
    m_scaled = wxBitmap();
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
}
