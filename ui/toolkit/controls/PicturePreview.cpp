/*
 * Paints a picture fitted into the window and, while the effect is on, the ripple's current frame
 * in its place. Mouse handlers turn window points into image pixels and pass them to the effect as
 * strokes; the timer advances it and asks for a repaint. The effect works at the image's full
 * size, and scaling to the window comes last, in OnPaint.
 */
#include "ui/toolkit/controls/PicturePreview.h"

#include <wx/dcbuffer.h>
#include <wx/log.h>

#include "platform/files/UserFolders.h"
#include "ui/toolkit/core/PictureFit.h"

namespace {

std::vector<std::uint8_t> Pixels(const wxImage& image)
{
    // wxImage keeps three bytes per pixel here, with any alpha held apart. The casts make the
    // product a size_t, so a large picture does not overflow int.
    const unsigned char* data = image.GetData();
    return {data, data + static_cast<size_t>(image.GetWidth()) * static_cast<size_t>(image.GetHeight()) * 3};
}

} // namespace

wxString PicturePreview::DefaultPicturePath()
{
    return GetShippedDataFolder() + "preview-still.png";
}

PicturePreview::PicturePreview(wxWindow* parent, wxWindowID id, const wxString& picturePath, const wxPoint& pos,
                               const wxSize& size)
    : wxWindow(parent, id, pos, size, wxBORDER_NONE), m_picturePath(picturePath), m_timer(this)
{
    // wxAutoBufferedPaintDC in OnPaint requires this background style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &PicturePreview::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) { ToggleEffect(e.GetPosition()); });
    // The second press of a quick double click arrives as this event and not as a left-down, so
    // without it that press would not toggle.
    Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& e) { ToggleEffect(e.GetPosition()); });
    Bind(wxEVT_MOTION, &PicturePreview::OnMotion, this);
    Bind(wxEVT_TIMER, &PicturePreview::OnTimer, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) { Refresh(false); e.Skip(); });
}

const wxImage& PicturePreview::Picture() const
{
    if (!m_picture) {
        wxLogNull quiet; // a missing picture leaves the preview empty
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        // The optional is filled before loading, so a failed read leaves an invalid image that is
        // kept and not read again on each paint.
        m_picture.emplace();
        m_picture->LoadFile(m_picturePath.empty() ? DefaultPicturePath() : m_picturePath);
    }
    return *m_picture;
}

wxRect PicturePreview::GetPictureRect() const
{
    const wxImage& picture = Picture();
    const wxSize client = GetClientSize();
    const PixelRect fitted = picture.IsOk()
                                 ? FitPicture({0, 0, client.x, client.y}, picture.GetWidth(), picture.GetHeight())
                                 : FitPicture({}, 0, 0);
    return wxRect(fitted.x, fitted.y, fitted.width, fitted.height);
}

wxPoint PicturePreview::ToImage(const wxPoint& client) const
{
    const wxRect picture = GetPictureRect();
    if (picture.width <= 0 || picture.height <= 0)
        return {};
    // Multiplies before dividing to keep precision in whole numbers. With a 640-pixel-wide image
    // drawn 320 wide from x = 40, a click at x = 200 gives (200 - 40) * 640 / 320 = 320.
    return wxPoint((client.x - picture.x) * Picture().GetWidth() / picture.width,
                   (client.y - picture.y) * Picture().GetHeight() / picture.height);
}

void PicturePreview::ToggleEffect(const wxPoint& point)
{
    if (m_effect) {
        m_effect.reset();
    } else if (Picture().IsOk()) {
        m_effect = std::make_unique<RippleEffect>();
        if (m_effect->Start(Picture().GetWidth(), Picture().GetHeight(), Pixels(Picture()))) {
            const wxPoint at = ToImage(point);
            // A stroke one pixel long, so that the click itself starts a ripple before the pointer
            // moves.
            m_effect->Stroke(at.x, at.y - 1, at.x, at.y);
        } else {
            m_effect.reset();
        }
    }
    if (!m_timer.IsRunning())
        m_timer.Start(RepaintMilliseconds);
    Refresh(false);
}

void PicturePreview::OnMotion(wxMouseEvent& event)
{
    if (!m_effect)
        return;
    const wxPoint at = ToImage(event.GetPosition());
    // The first move has no starting point, so it is only recorded; later ones stroke from the
    // previous point.
    if (m_lastPoint != wxDefaultPosition)
        m_effect->Stroke(m_lastPoint.x, m_lastPoint.y, at.x, at.y);
    m_lastPoint = at;
}

void PicturePreview::OnTimer(wxTimerEvent&)
{
    if (m_effect && m_effect->IsAnimating()) {
        m_effect->Step();
        Refresh(false);
    }
}

void PicturePreview::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    const wxImage& picture = Picture();
    if (!picture.IsOk())
        return;
    const wxRect target = GetPictureRect();
    if (target.width <= 0 || target.height <= 0)
        return;
    wxImage shown = picture;
    if (m_effect) {
        std::vector<std::uint8_t> frame = m_effect->Frame();
        // A new image is made because the copy above shares its pixels with the cached picture,
        // which must stay unchanged. Frame must not hold more than width * height * 3 bytes, as
        // the copy has no limit of its own.
        shown = wxImage(picture.GetWidth(), picture.GetHeight());
        std::copy(frame.begin(), frame.end(), shown.GetData());
    }
    if (shown.GetSize() != target.GetSize())
        shown.Rescale(target.width, target.height, wxIMAGE_QUALITY_BILINEAR);
    dc.DrawBitmap(wxBitmap(shown), target.GetPosition());
}
