#pragma once
// Converts and scales pictures between pixel formats: decoded pictures into RGB32 for
// drawing, and RGB32 or YUV pictures into the YUV an encoder takes. Each YUV side uses
// its own colour (VideoColour: its tags, else the convention for its size), so
// untouched pixels come out as they went in. Scales a part of the source into a
// rectangle of the target (bicubic). The scaler is kept while sizes, formats, colours
// and precision stay the same.
#include "platform/base/HResult.h"
#include "platform/base/PixelRect.h"
#include "platform/media/probe/FfmpegHandles.h"
#include "platform/media/probe/RgbFrame.h"
#include "platform/media/probe/VideoColour.h"

class FrameConverter {
public:
    // Scales the sourcePart of source into targetRect of target, which keeps its size
    // and format. Both rectangles are clipped to their frames; on subsampled YUV they
    // are moved to whole chroma samples. An empty result converts nothing and returns
    // S_FALSE.
    HResult Convert(const AVFrame& source, const PixelRect& sourcePart, AVFrame& target, const PixelRect& targetRect);
    HResult Convert(const AVFrame& source, const PixelRect& sourcePart, RgbFrame& target, const PixelRect& targetRect);
    HResult Convert(const RgbFrame& source, const PixelRect& sourcePart, AVFrame& target, const PixelRect& targetRect);
    // The whole source into a target of the source's own size.
    HResult ConvertWhole(const AVFrame& source, RgbFrame& target);
    // Exact conversions: slower, but a picture taken into RGB and back comes out as it
    // went in, where the scaler's fast path may shift luma by two levels. Productions
    // convert exactly; the preview takes the fast path.
    void SetExact(bool exact) { m_exact = exact; }

    // True when the source format carries transparency worth blending.
    static bool HasAlpha(const AVFrame& source);
    // True for pixel formats of YUV pictures.
    static bool IsYuv(AVPixelFormat format);
    // A picture that points at the RGB frame's pixels (no buffer of its own); it is
    // valid while the frame keeps its size.
    static AvFramePtr ViewOf(const RgbFrame& frame);

private:
    struct Key {
        int sourceWidth = 0, sourceHeight = 0, sourceFormat = -1;
        int targetWidth = 0, targetHeight = 0, targetFormat = -1;
        VideoColour sourceColour, targetColour;
        bool exact = false;
        bool operator==(const Key&) const = default;
    };
    HResult EnsureScaler(const Key& key);

    SwsContextPtr m_scaler;
    Key m_key;
    bool m_exact = false;
    AvFramePtr m_staging = MakeAvFrame(); // pictures that fill part of the target are scaled here first
    // Between two YUV pictures of different matrices: the RGB step and its converter.
    RgbFrame m_between;
    std::unique_ptr<FrameConverter> m_fromBetween;
};
