/*
 * Loads a picture file and paints it over a background colour. The original image is kept and
 * PictureRect computes its place from the current client size, so painting follows a resize
 * without reloading. Changes to the picture or the colour just request a repaint.
 */
#include "ui/wizards/ImageWnd.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/log.h>

namespace {
// A smaller picture sits in the middle of the control.
constexpr double kCentring = 0.5;
} // namespace

ImageWnd::ImageWnd(wxWindow* parent, wxWindowID id, const wxSize& size)
    : wxWindow(parent, id, wxDefaultPosition, size, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE)
{
    // wxAutoBufferedPaintDC requires this style; OnPaint then has to fill the whole background
    // itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(size);
    Bind(wxEVT_PAINT, &ImageWnd::OnPaint, this);
}

bool ImageWnd::IsReadablePicture(const wxString& path)
{
    // Silences the library's error messages while it lives, so an unreadable file is reported by
    // the return value alone.
    wxLogNull quiet;
    // CanRead looks for a known format; loading the whole file then proves that it decodes.
    return !path.empty() && wxImage::CanRead(path) && wxImage(path).IsOk();
}

bool ImageWnd::LoadImage(const wxString& path)
{
    wxLogNull quiet;
    // The old picture is dropped first, so after a failed load the control shows the background
    // and not the previous picture.
    m_image = wxImage();
    const bool loaded = !path.empty() && wxImage::CanRead(path) && m_image.LoadFile(path) && m_image.IsOk();
    if (!loaded)
        m_image = wxImage();
    Refresh();
    return loaded;
}

void ImageWnd::ClearImage()
{
    m_image = wxImage();
    Refresh();
}

void ImageWnd::SetBackground(const wxColour& colour)
{
    m_background = colour;
    Refresh();
}

wxRect ImageWnd::PictureRect() const
{
    if (!m_image.IsOk() || m_image.GetWidth() <= 0 || m_image.GetHeight() <= 0)
        return {};
    const wxSize area = GetClientSize();
    // The 1.0 prevents enlarging. A 400 by 200 picture in a 200 by 200 area gets min(1, 0.5, 1) =
    // 0.5, so it is drawn 200 by 100 at (0, 50).
    const double scale = std::min({1.0, static_cast<double>(area.x) / m_image.GetWidth(),
                                   static_cast<double>(area.y) / m_image.GetHeight()});
    // Scaling needs sides of at least one pixel: 1000 by 1 in a width of 100 would otherwise
    // truncate to height 0.
    const wxSize scaled(std::max(1, static_cast<int>(m_image.GetWidth() * scale)),
                        std::max(1, static_cast<int>(m_image.GetHeight() * scale)));
    return {wxPoint(std::max(0, static_cast<int>((area.x - scaled.x) * kCentring)),
                    std::max(0, static_cast<int>((area.y - scaled.y) * kCentring))),
            scaled};
}

void ImageWnd::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(m_background));
    dc.Clear();
    const wxRect rect = PictureRect();
    if (!rect.IsEmpty())
        dc.DrawBitmap(wxBitmap(m_image.Scale(rect.width, rect.height, wxIMAGE_QUALITY_HIGH)), rect.GetPosition());
}
