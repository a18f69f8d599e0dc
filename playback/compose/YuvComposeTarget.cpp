/*
 * Builds one frame in m_frame between Begin and Take, obtaining its buffers only when something is
 * drawn. Place converts a picture straight into it, Fill converts a one-colour RGB patch, and
 * DrawRgb reads an area out, lets the callback paint it and converts it back. These writes go
 * through MakeWritable first, because Place may have left m_frame as a mere reference to the
 * caller's picture.
 */
#include "playback/compose/YuvComposeTarget.h"

#include <algorithm>

extern "C" {
#include <libavutil/pixdesc.h>
}

void YuvComposeTarget::Begin(int width, int height, AVPixelFormat format, const VideoColour& colour)
{
    m_into.SetExact(true);
    m_outOf.SetExact(true);
    // Drops a frame that was never taken. An empty buf[0] is how the other methods tell that
    // nothing has been drawn yet.
    av_frame_unref(m_frame.get());
    m_width = width;
    m_height = height;
    m_format = format;
    m_colour = colour;
}

AvFramePtr YuvComposeTarget::Take()
{
    AvFramePtr made = MakeAvFrame();
    av_frame_move_ref(made.get(), m_frame.get());
    return made;
}

HResult YuvComposeTarget::MakeWritable()
{
    if (!m_frame->buf[0]) {
        if (const HResult made = m_pictures.Get(m_format, m_width, m_height, *m_frame); Failed(made))
            return made;
        m_colour.Tag(*m_frame);
        return S_OK;
    }
    // A kept picture is shared with its decoder: drawing goes into a copy.
    if (av_frame_is_writable(m_frame.get()))
        return S_OK;
    AvFramePtr copy = MakeAvFrame();
    if (const HResult made = m_pictures.Get(m_format, m_width, m_height, *copy); Failed(made))
        return made;
    // The properties are copied along with the pixels, and m_frame is released only once both
    // succeed, so a failure leaves the earlier picture in place.
    if (av_frame_copy(copy.get(), m_frame.get()) < 0 || av_frame_copy_props(copy.get(), m_frame.get()) < 0)
        return E_OUTOFMEMORY;
    av_frame_unref(m_frame.get());
    av_frame_move_ref(m_frame.get(), copy.get());
    return S_OK;
}

// In 4:2:0 the steps are 2, so columns 3 to 7 widen to 2 to 7. Clipping first keeps the divisions
// on non-negative numbers, and the minimum stops the rounding from passing the edge of a frame
// with an odd size.
PixelRect YuvComposeTarget::OnChromaGrid(const EdgeRect& area) const
{
    const PixelRect inside = area.ToPixelRect().Intersect({0, 0, m_width, m_height});
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(m_format);
    if (inside.Empty() || !descriptor)
        return inside;
    const int stepX = 1 << descriptor->log2_chroma_w, stepY = 1 << descriptor->log2_chroma_h;
    const int left = inside.x / stepX * stepX, top = inside.y / stepY * stepY;
    const int right = std::min(m_width, (inside.Right() + stepX - 1) / stepX * stepX);
    const int bottom = std::min(m_height, (inside.Bottom() + stepY - 1) / stepY * stepY);
    return {left, top, right - left, bottom - top};
}

void YuvComposeTarget::Fill(const EdgeRect& rect, uint32_t argb)
{
    const PixelRect area = OnChromaGrid(rect);
    if (area.Empty() || Failed(MakeWritable()))
        return;
    m_patch.Allocate(area.width, area.height);
    // The fill is opaque whatever alpha the caller passes.
    m_patch.Fill(argb | 0xFF000000u);
    m_into.Convert(m_patch, {0, 0, area.width, area.height}, *m_frame, area);
}

HResult YuvComposeTarget::Place(const AVFrame& picture, const EdgeRect& rect)
{
    PixelRect sourcePart, into;
    if (!VisiblePart(picture, rect, m_width, m_height, &sourcePart, &into))
        return S_FALSE;
    const bool whole = into == PixelRect{0, 0, m_width, m_height} &&
                       sourcePart == PixelRect{0, 0, picture.width, picture.height};
    // A reference is possible only while the frame is empty and the picture is reference-counted;
    // av_frame_ref would copy the data of any other.
    if (whole && !m_frame->buf[0] && picture.buf[0] && picture.format == m_format && picture.width == m_width &&
        picture.height == m_height && VideoColour::Of(picture) == m_colour) {
        if (av_frame_ref(m_frame.get(), &picture) < 0)
            return E_OUTOFMEMORY;
        m_colour.Tag(*m_frame);
        return S_OK;
    }
    if (HResult writable = MakeWritable(); Failed(writable))
        return writable;
    return m_into.Convert(picture, sourcePart, *m_frame, into);
}

HResult YuvComposeTarget::DrawRgb(const EdgeRect& rect, const RgbDrawing& draw)
{
    const PixelRect area = OnChromaGrid(rect);
    if (area.Empty())
        return S_FALSE;
    if (HResult writable = MakeWritable(); Failed(writable))
        return writable;
    m_patch.Allocate(area.width, area.height);
    const PixelRect whole{0, 0, area.width, area.height};
    if (HResult out = m_outOf.Convert(*m_frame, area, m_patch, whole); Failed(out))
        return out;
    // The patch already holds the frame's pixels, so the callback can blend over them; the area's
    // origin lets it shift frame coordinates into the patch.
    draw(m_patch, area.x, area.y);
    return m_into.Convert(m_patch, whole, *m_frame, area);
}
