#pragma once
// A compose target of the YUV picture an encoder takes. Pictures are placed in YUV
// (the whole first picture, when it is already in the target's format, size and
// colour, is kept by reference and not copied at all); fills and RGB drawing convert
// only the area they touch, with the target's colour both ways and exactly, so that
// what is not drawn over comes back as it was.
#include "playback/compose/ComposeTarget.h"
#include "platform/media/probe/FrameConverter.h"
#include "platform/media/probe/PicturePool.h"
#include "platform/media/probe/VideoColour.h"

class YuvComposeTarget : public ComposeTarget {
public:
    // Starts a frame; its pixels are undefined until something is placed or filled.
    void Begin(int width, int height, AVPixelFormat format, const VideoColour& colour);
    // The frame made; the target starts empty again.
    AvFramePtr Take();

    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    void Fill(const EdgeRect& rect, uint32_t argb) override;
    HResult Place(const AVFrame& picture, const EdgeRect& rect) override;
    HResult DrawRgb(const EdgeRect& area, const RgbDrawing& draw) override;

private:
    // The area inside the frame, widened to whole chroma samples.
    PixelRect OnChromaGrid(const EdgeRect& area) const;
    // A frame of the target's own that may be written (copying a kept picture).
    HResult MakeWritable();

    int m_width = 0, m_height = 0;
    AVPixelFormat m_format = AV_PIX_FMT_YUV420P;
    VideoColour m_colour;
    AvFramePtr m_frame = MakeAvFrame();
    PicturePool m_pictures; // the frames drawn on, back for reuse once encoded
    RgbFrame m_patch;    // the RGB pixels of an area being drawn
    FrameConverter m_into, m_outOf; // into the target, and out of it for drawing; both exact
};
