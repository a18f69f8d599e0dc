/*
 * Writes compose operations straight into a borrowed RGB frame, which must outlive the target.
 * Fill and Place clip to the frame before touching rows, while DrawRgb hands over the frame
 * itself.
 */
#include "playback/compose/RgbComposeTarget.h"

#include <algorithm>
#include <cstring>

void RgbComposeTarget::Fill(const EdgeRect& rect, uint32_t argb)
{
    // Clipping comes first because the loop writes through raw row pointers. The fill is forced
    // opaque whatever alpha was given.
    const PixelRect area = rect.ToPixelRect().Intersect({0, 0, Width(), Height()});
    for (int y = area.y; y < area.Bottom(); ++y)
        std::fill_n(m_frame.Row(y) + area.x, area.width, argb | 0xFF000000u);
}

HResult RgbComposeTarget::Place(const AVFrame& picture, const EdgeRect& rect)
{
    PixelRect sourcePart, into;
    if (!VisiblePart(picture, rect, Width(), Height(), &sourcePart, &into))
        return S_FALSE;
    // An RGB picture of the same size is copied as it is.
    if (picture.format == AV_PIX_FMT_BGRA && sourcePart.width == into.width && sourcePart.height == into.height) {
        // Rows are copied one by one because linesize may include padding beyond the four bytes
        // per pixel.
        for (int y = 0; y < into.height; ++y)
            std::memcpy(m_frame.Row(into.y + y) + into.x,
                        picture.data[0] + static_cast<ptrdiff_t>(sourcePart.y + y) * picture.linesize[0] +
                            static_cast<ptrdiff_t>(sourcePart.x) * 4,
                        static_cast<size_t>(into.width) * 4);
        return S_OK;
    }
    return m_converter.Convert(picture, sourcePart, m_frame, into);
}

// The area is ignored: the pixels are already RGB, so the whole frame is passed with its origin at
// 0, 0.
HResult RgbComposeTarget::DrawRgb(const EdgeRect&, const RgbDrawing& draw)
{
    draw(m_frame, 0, 0);
    return S_OK;
}
