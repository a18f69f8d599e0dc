#pragma once
// A compose target of RGB pixels: the frame of the preview, the still frame and the
// productions whose encoders take RGB.
#include "playback/compose/ComposeTarget.h"
#include "platform/media/probe/FrameConverter.h"

class RgbComposeTarget : public ComposeTarget {
public:
    // Draws into frame, which keeps its size; exact: FrameConverter::SetExact.
    explicit RgbComposeTarget(RgbFrame& frame, bool exact = false) : m_frame(frame) { m_converter.SetExact(exact); }

    int Width() const override { return m_frame.Width(); }
    int Height() const override { return m_frame.Height(); }
    void Fill(const EdgeRect& rect, uint32_t argb) override;
    HResult Place(const AVFrame& picture, const EdgeRect& rect) override;
    HResult DrawRgb(const EdgeRect& area, const RgbDrawing& draw) override;

private:
    RgbFrame& m_frame;
    FrameConverter m_converter;
};
