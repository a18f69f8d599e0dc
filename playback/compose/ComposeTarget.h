#pragma once
// Where the compositor stage draws one frame: the RGB pixels of the preview and the
// still frame (RgbComposeTarget), or the YUV picture a production encodes
// (YuvComposeTarget), in which pictures are placed in YUV and only the areas that
// something is drawn over (captions, objects, keyed pictures) go through RGB.
//
// Threads: one target is used by one thread at a time.
#include <cstdint>
#include <functional>

#include "platform/base/EdgeRect.h"
#include "platform/base/HResult.h"
#include "platform/media/probe/FfmpegHandles.h"
#include "platform/media/probe/RgbFrame.h"

class ComposeTarget {
public:
    // Draws in RGB: pixels covers a part of the frame whose top-left corner lies at
    // (left, top) of the frame.
    using RgbDrawing = std::function<void(RgbFrame& pixels, int left, int top)>;

    virtual ~ComposeTarget() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Fills the part of rect inside the frame with an opaque colour (0xAARRGGBB).
    virtual void Fill(const EdgeRect& rect, uint32_t argb) = 0;
    // The picture scaled into rect (bicubic), clipped to the frame; the part of the
    // picture that falls outside is left out, not squeezed in.
    virtual HResult Place(const AVFrame& picture, const EdgeRect& rect) = 0;
    // Lets draw change the pixels of area (clipped to the frame); they hold the frame's
    // picture there before.
    virtual HResult DrawRgb(const EdgeRect& area, const RgbDrawing& draw) = 0;

protected:
    // The part of the picture that rect shows inside a frame of that size, and where.
    // False when nothing of it is inside.
    static bool VisiblePart(const AVFrame& picture, const EdgeRect& rect, int frameWidth, int frameHeight,
                            PixelRect* sourcePart, PixelRect* into);
};
