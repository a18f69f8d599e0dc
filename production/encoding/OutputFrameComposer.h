#pragma once
// The compose stage of a production: makes the output frame of one time from the main
// and second video pictures with the compositor (second video, caption) and the overlay
// renderer (objects), directly in the picture format, size and colour the encoder
// takes. For a YUV encoder the frame is composed in YUV, so a picture nothing is drawn
// over reaches the encoder as it was decoded, without any conversion.
//
// Threads: set up on the job's thread, then used on the compose thread only.
#include "platform/media/probe/PicturePool.h"
#include "playback/compose/OverlayCompositor.h"
#include "playback/compose/OverlayRenderer.h"
#include "playback/compose/RgbComposeTarget.h"
#include "playback/compose/YuvComposeTarget.h"
#include "production/encoding/MediaFileEncoder.h"

class OutputFrameComposer {
public:
    OutputFrameComposer(const OverlayCompositor& compositor, const OverlayRenderer& overlays)
        : m_compositor(compositor), m_overlays(overlays)
    {
        m_converter.SetExact(true);
    }
    void SetEncoderFormat(const MediaFileEncoder::PictureFormat& format) { m_format = format; }

    // The frame of time for the encoder; second may be null.
    HResult Compose(int64_t time, const AVFrame& main, const AVFrame* second, AvFramePtr& out);

private:
    // A picture in the encoder's format (from the pool) made from the composed one.
    HResult ToEncoderFormat(const AVFrame& composed, AvFramePtr& out);

    const OverlayCompositor& m_compositor;
    const OverlayRenderer& m_overlays;
    MediaFileEncoder::PictureFormat m_format;
    YuvComposeTarget m_yuv;
    RgbFrame m_rgb;
    RgbComposeTarget m_rgbTarget{m_rgb, true}; // for encoders that take RGB
    FrameConverter m_converter;
    PicturePool m_pictures; // of the pictures converted for the encoder, back once encoded
};
