/*
 * Paints a scaled-down output frame and lays a picture over it as a placement says. SetPicture and
 * SetPlacement only store their value and ask for a repaint; OnPaint works the drawing out anew
 * from that state. FrameRect fits the frame into the client area, and PictureRect turns the
 * placement's output pixels into client pixels with the scale of that frame.
 */
#include "ui/wizards/productionwizard/PicturePlacementPreview.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/settings.h>

// A frame size without a positive width and height becomes 320 by 240, so FrameRect and
// PictureRect never divide by zero.
PicturePlacementPreview::PicturePlacementPreview(wxWindow* parent, wxSize frameSize)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE),
      m_frameSize(frameSize.x > 0 && frameSize.y > 0 ? frameSize : wxSize(320, 240))
{
    // wxAutoBufferedPaintDC needs this style; OnPaint therefore has to fill the whole background
    // itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(FromDIP(wxSize(160, 120)));
    Bind(wxEVT_PAINT, &PicturePlacementPreview::OnPaint, this);
}

void PicturePlacementPreview::SetPicture(const wxString& path)
{
    // Dropped first, so a path that is empty or fails to load leaves no stale picture and
    // PictureRect returns an empty rectangle.
    m_picture = wxImage();
    if (!path.empty() && wxFileExists(path)) {
        wxLogNull quiet;
        m_picture.LoadFile(path);
    }
    Refresh();
}

void PicturePlacementPreview::SetPlacement(const PicturePlacement& placement)
{
    m_placement = placement;
    Refresh();
}

wxRect PicturePlacementPreview::FrameRect() const
{
    const wxSize room = GetClientSize();
    // The smaller ratio keeps the whole frame visible. A 640 by 480 frame in a 320 by 120 area has
    // ratios 0.5 and 0.25, so it is shown 160 by 120 and centred at x 80.
    const double scale =
        std::min(static_cast<double>(room.x) / m_frameSize.x, static_cast<double>(room.y) / m_frameSize.y);
    const wxSize shown(std::max(1, static_cast<int>(m_frameSize.x * scale)),
                       std::max(1, static_cast<int>(m_frameSize.y * scale)));
    return wxRect(wxPoint((room.x - shown.x) / 2, (room.y - shown.y) / 2), shown);
}

wxRect PicturePlacementPreview::PictureRect() const
{
    if (!m_picture.IsOk())
        return {};
    // Placed in output pixels, then shrunk with the frame.
    const PixelRect at = m_placement.PlaceIn(m_picture.GetWidth(), m_picture.GetHeight(), m_frameSize.x, m_frameSize.y);
    const wxRect frame = FrameRect();
    const double scale = static_cast<double>(frame.width) / m_frameSize.x;
    return wxRect(frame.x + static_cast<int>(at.x * scale), frame.y + static_cast<int>(at.y * scale),
                  std::max(1, static_cast<int>(at.width * scale)), std::max(1, static_cast<int>(at.height * scale)));
}

void PicturePlacementPreview::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.Clear();
    const wxRect frame = FrameRect();
    dc.SetPen(*wxGREY_PEN);
    dc.SetBrush(wxBrush(wxColour(64, 64, 64)));
    dc.DrawRectangle(frame);
    const wxRect at = PictureRect();
    if (at.IsEmpty())
        return;
    wxImage shown = m_picture.Scale(at.width, at.height, wxIMAGE_QUALITY_BILINEAR);
    if (!shown.HasAlpha())
        shown.InitAlpha();
    unsigned char* alpha = shown.GetAlpha();
    const unsigned char* rgb = shown.GetData();
    // The key colour is tested on the scaled pixels. The others keep their own transparency,
    // reduced by the opacity: alpha 255 at 50 percent gives 127.
    for (int i = 0; i < at.width * at.height; ++i) {
        const uint32_t argb =
            0xFF000000u | (uint32_t{rgb[3 * i]} << 16) | (uint32_t{rgb[3 * i + 1]} << 8) | rgb[3 * i + 2];
        alpha[i] = m_placement.IsKeyedOut(argb)
                       ? 0
                       : static_cast<unsigned char>(alpha[i] * m_placement.opacityPercent / 100);
    }
    // A placement may reach past the frame's edges; the part outside is not drawn.
    dc.SetClippingRegion(frame);
    dc.DrawBitmap(wxBitmap(shown), at.GetPosition(), true);
}
