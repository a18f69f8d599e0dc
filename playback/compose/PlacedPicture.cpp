/*
 * Lays one fixed picture over frames. Load fetches it from the shared cache, and the constructor
 * works the keyed colour and opacity into the alpha of a private copy. Draw then only has to find
 * the place and blend, with no per-pixel preparation for each frame.
 */
#include "playback/compose/PlacedPicture.h"

#include "playback/compose/ComposeTarget.h"
#include "playback/compose/FrameCanvas.h"
#include "playback/compose/StylePicture.h"

// The member is a copy, so the cached picture keeps its own alpha for other users. The opacity
// must lie between 0 and 100.
PlacedPicture::PlacedPicture(const OverlayPicture& picture, const PicturePlacement& placement)
    : m_picture(picture), m_placement(placement)
{
    const uint32_t opacity = static_cast<uint32_t>(placement.opacityPercent);
    for (uint32_t& pixel : m_picture.pixels) {
        // The key test sees the pixel before its alpha changes. Adding 50 rounds to the nearest
        // value: alpha 255 at 50 percent gives (12750 + 50) / 100 = 128.
        const uint32_t alpha = placement.IsKeyedOut(pixel) ? 0 : ((pixel >> 24) * opacity + 50) / 100;
        pixel = (alpha << 24) | (pixel & 0xFFFFFFu);
    }
}

std::shared_ptr<const PlacedPicture> PlacedPicture::Load(const wxString& path, const PicturePlacement& placement)
{
    const auto picture = path.empty() ? nullptr : StylePictureCache::Instance().Load(path);
    if (!picture || !picture->IsValid())
        return nullptr;
    return std::make_shared<const PlacedPicture>(*picture, placement);
}

void PlacedPicture::Draw(ComposeTarget& frame) const
{
    // The constructor accepts a picture without the check Load makes, so validity is tested here
    // as well.
    if (!m_picture.IsValid() || m_placement.opacityPercent <= 0)
        return;
    const PixelRect at = m_placement.PlaceIn(m_picture.width, m_picture.height, frame.Width(), frame.Height());
    if (at.Empty())
        return;
    frame.DrawRgb(EdgeRect::From(at), [&](RgbFrame& pixels, int left, int top) {
        FrameCanvas canvas(pixels, left, top);
        // A scaled picture's smoothed edges stay inside its place.
        canvas.ClipTo(RectF{static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(at.width),
                            static_cast<float>(at.height)});
        canvas.DrawPicture(m_picture, CanvasRect{at.x, at.y, at.width, at.height});
    });
}
