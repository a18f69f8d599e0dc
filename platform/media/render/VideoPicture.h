#pragma once
// The picture of a video group at one time, as the render engine hands it to its sink:
// either a decoded picture kept as it came from its file (when it alone fills the
// frame at its own size, so nothing needs drawing) or RGB pixels the compositor drew.
// The RGB form of a kept picture is made on first need, with the picture's own
// colour, so a sink that encodes YUV again never converts a frame nothing was drawn
// over.
//
// Threads: used by one thread at a time (the render thread while a run goes).
#include "platform/base/HResult.h"
#include "platform/media/probe/FfmpegHandles.h"
#include "platform/media/probe/FrameConverter.h"
#include "platform/media/probe/RgbFrame.h"

class VideoPicture {
public:
    // Keeps a reference to the decoded picture; the RGB pixels are out of date.
    HResult Keep(const AVFrame& decoded);
    // Lets a kept picture go unconverted: a new picture begins (its RGB storage stays).
    void Drop();
    // The decoded picture kept, null when the picture is RGB.
    const AVFrame* Decoded() const { return m_decoded->buf[0] ? m_decoded.get() : nullptr; }

    // The RGB pixels, converted from the kept picture first when there is one.
    const RgbFrame& Rgb();
    // The RGB pixels to draw on: the kept picture is converted into them and let go.
    // Sized width × height when nothing is kept (pixels undefined then).
    RgbFrame& Canvas(int width, int height);
    // Moves the RGB pixels out (converting a kept picture first).
    void TakeRgb(RgbFrame& out);

    // FrameConverter::SetExact for the RGB form.
    void SetExact(bool exact) { m_converter.SetExact(exact); }

    int Width() const;
    int Height() const;

private:
    void Materialise();

    AvFramePtr m_decoded = MakeAvFrame();
    RgbFrame m_rgb;
    bool m_rgbCurrent = false; // m_rgb holds the kept picture's pixels
    FrameConverter m_converter;
};
