#include "ui/editors/StyleMarginPreview.h"

#include <algorithm>

#include <wx/dcbuffer.h>

namespace {

// Added before a scaled size is cut to whole pixels.
constexpr double kRoundingAddend = 0.5;

int Scaled(int pixels, double scale)
{
    return static_cast<int>(pixels * scale + kRoundingAddend);
}

} // namespace

StyleMarginPreview::StyleMarginPreview(wxWindow* parent, wxWindowID id, const wxSize& size)
    : wxWindow(parent, id, wxDefaultPosition, size, wxFULL_REPAINT_ON_RESIZE)
{
    SetMinSize(size);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &StyleMarginPreview::OnPaint, this);
}

void StyleMarginPreview::SetPicture(const wxImage& picture, const StyleNumbers& numbers, bool markerOn)
{
    m_picture = picture;
    m_numbers = numbers;
    m_markerOn = markerOn;
    Refresh();
}

wxRect StyleMarginPreview::PictureRect(double* scale) const
{
    if (!m_picture.IsOk())
        return {};
    const wxRect area = wxRect(GetClientSize()).Deflate(1);
    const wxSize picture = m_picture.GetSize();
    double factor = 1.0;
    if (picture.x > area.width || picture.y > area.height)
        factor = std::min(static_cast<double>(area.width) / picture.x, static_cast<double>(area.height) / picture.y);
    const int width = std::min(Scaled(picture.x, factor), area.width);
    const int height = std::min(Scaled(picture.y, factor), area.height);
    if (scale)
        *scale = factor;
    return {area.x + std::max(0, (area.width - width) / 2), area.y + std::max(0, (area.height - height) / 2), width,
            height};
}

void StyleMarginPreview::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    if (!m_picture.IsOk())
        return;
    dc.SetPen(wxPen(*wxBLACK, 1));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(wxRect(GetClientSize()));
    double scale = 1.0;
    const wxRect drawn = PictureRect(&scale);
    if (drawn.IsEmpty())
        return;
    dc.DrawBitmap(wxBitmap(m_picture.Scale(drawn.width, drawn.height, wxIMAGE_QUALITY_HIGH)), drawn.GetTopLeft(),
                  true);

    const int left = drawn.x + Scaled(m_numbers[StyleField::Left], scale);
    const int right = drawn.GetRight() - Scaled(m_numbers[StyleField::Right], scale);
    const int top = drawn.y + Scaled(m_numbers[StyleField::Top], scale);
    const int bottom = drawn.GetBottom() - Scaled(m_numbers[StyleField::Bottom], scale);
    dc.SetPen(wxPen(wxColour(255, 0, 0), 1));
    dc.DrawLine(left, drawn.y, left, drawn.GetBottom() + 1);
    dc.DrawLine(right, drawn.y, right, drawn.GetBottom() + 1);
    dc.DrawLine(drawn.x, top, drawn.GetRight() + 1, top);
    dc.DrawLine(drawn.x, bottom, drawn.GetRight() + 1, bottom);
    if (!m_markerOn)
        return;
    const int markerX = drawn.x + Scaled(m_numbers[StyleField::MarkerX], scale);
    const int markerY = drawn.y + Scaled(m_numbers[StyleField::MarkerY], scale);
    dc.SetPen(wxPen(wxColour(0, 255, 0), 1));
    dc.DrawLine(markerX, drawn.y, markerX, drawn.GetBottom() + 2);
    dc.DrawLine(drawn.x, markerY, drawn.GetRight() + 2, markerY);
}
