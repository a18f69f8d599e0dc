/*
 * Fetches the decoded frame for a media time and either hands it on whole or draws it into an RGB
 * canvas where PlacePicture puts it. Opaque video is converted straight into the canvas. Still
 * pictures and frames with alpha are first converted into m_placed, which is reused while frame
 * time and placement stay the same, and Composite then lays it over the canvas. Open comes before
 * the other calls.
 */
#include "platform/media/render/VideoSourceReader.h"

#include <cstring>

HResult VideoSourceReader::Open(const wxString& path, int decoderThreads, bool exactColour)
{
    // Forgets the placed picture, so that a frame of the new file with the same time and placement
    // does not show the old file's pixels.
    m_placedFrameTime = -1;
    m_converter.SetExact(exactColour);
    return m_reader.Open(path, decoderThreads);
}

// Expects m_placed to have the target's size and the target to lie inside the canvas; neither is
// checked here.
void VideoSourceReader::Composite(const PixelRect& target, RgbFrame& canvas, bool blend) const
{
    for (int y = 0; y < target.height; ++y) {
        const uint32_t* from = m_placed.Row(y);
        uint32_t* to = canvas.Row(target.y + y) + target.x;
        if (!blend) {
            std::memcpy(to, from, static_cast<size_t>(target.width) * 4);
            continue;
        }
        for (int x = 0; x < target.width; ++x) {
            // Full alpha replaces the canvas pixel, and zero alpha leaves it as it is.
            const uint32_t alpha = from[x] >> 24;
            if (alpha == 255) {
                to[x] = from[x];
            } else if (alpha != 0) {
                const uint32_t inverse = 255 - alpha;
                const uint32_t redBlue =
                    (((from[x] & 0x00FF00FFu) * alpha + (to[x] & 0x00FF00FFu) * inverse) / 255) & 0x00FF00FFu;
                const uint32_t green =
                    (((from[x] & 0x0000FF00u) * alpha + (to[x] & 0x0000FF00u) * inverse) / 255) & 0x0000FF00u;
                to[x] = 0xFF000000u | redBlue | green;
            }
        }
    }
}

bool VideoSourceReader::CoversFrame(int64_t mediaTime, StretchMode mode, int frameWidth, int frameHeight)
{
    const AVFrame* frame = nullptr;
    // A failed read or a frame with alpha answers false, which makes the caller lay the background
    // first.
    if (Failed(m_reader.FrameAt(mediaTime, frame)) || FrameConverter::HasAlpha(*frame))
        return false;
    return PlacePicture(mode, frame->width, frame->height, frameWidth, frameHeight).CoversFrame(frameWidth, frameHeight);
}

const AVFrame* VideoSourceReader::WholePictureAt(int64_t mediaTime, StretchMode mode, int frameWidth, int frameHeight)
{
    const AVFrame* frame = nullptr;
    if (m_reader.IsPicture() || Failed(m_reader.FrameAt(mediaTime, frame)) || FrameConverter::HasAlpha(*frame) ||
        !FrameConverter::IsYuv(static_cast<AVPixelFormat>(frame->format)) || frame->width != frameWidth ||
        frame->height != frameHeight)
        return nullptr;
    const Placement placement = PlacePicture(mode, frame->width, frame->height, frameWidth, frameHeight);
    // Covering the frame is not enough: a cropped source part would have to be scaled, so the
    // whole picture must be in use.
    const bool whole = placement.CoversFrame(frameWidth, frameHeight) &&
                       placement.sourcePart == PixelRect{0, 0, frame->width, frame->height};
    return whole ? frame : nullptr;
}

HResult VideoSourceReader::DrawAt(int64_t mediaTime, StretchMode mode, RgbFrame& canvas, bool& coversFrame)
{
    coversFrame = false;
    const AVFrame* frame = nullptr;
    HResult result = m_reader.FrameAt(mediaTime, frame);
    if (Failed(result))
        return result;
    const Placement placement = PlacePicture(mode, frame->width, frame->height, canvas.Width(), canvas.Height());
    // Nothing to draw is no failure: S_FALSE goes back with coversFrame still false.
    if (placement.Empty())
        return S_FALSE;
    const bool transparent = FrameConverter::HasAlpha(*frame);
    if (!transparent && !m_reader.IsPicture()) {
        // Moving pictures go straight into the canvas: no copy in between.
        result = m_converter.Convert(*frame, placement.sourcePart, canvas, placement.target);
        coversFrame = result == S_OK && placement.CoversFrame(canvas.Width(), canvas.Height());
        return result;
    }
    const int64_t frameTime = m_reader.CurrentFrameTime();
    // A still picture shown over many output frames is converted once; a new frame time, target or
    // source part calls for a new conversion.
    if (frameTime != m_placedFrameTime || !(placement.target == m_placedAt.target) ||
        !(placement.sourcePart == m_placedAt.sourcePart)) {
        m_placed.Allocate(placement.target.width, placement.target.height);
        // m_placed holds just the target area, so the picture goes to its origin and Composite
        // adds the target's offset later.
        result = m_converter.Convert(*frame, placement.sourcePart, m_placed,
                                     {0, 0, placement.target.width, placement.target.height});
        if (result != S_OK)
            return result;
        m_placedFrameTime = frameTime;
        m_placedAt = placement;
    }
    Composite(placement.target, canvas, transparent);
    coversFrame = !transparent && placement.CoversFrame(canvas.Width(), canvas.Height());
    return S_OK;
}
