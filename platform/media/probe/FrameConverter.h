#pragma once
// Converts decoded pictures into RGB32 with the colour matrix and range the source was
// made with (BT.601 or BT.709, limited or full), so that untouched pixels come out as
// they went in. Scales a part of the source into a rectangle of the target frame.
// The scaler is kept while the sizes and formats stay the same.
#include "platform/base/HResult.h"
#include "platform/media/probe/FfmpegHandles.h"
#include "platform/base/PixelRect.h"
#include "platform/media/probe/RgbFrame.h"

class FrameConverter {
public:
    // Scales the sourcePart of source into targetRect of target. Both rectangles are
    // clipped to their frames; an empty result converts nothing and returns S_FALSE.
    HResult Convert(const AVFrame& source, const PixelRect& sourcePart, RgbFrame& target, const PixelRect& targetRect);
    // The whole source into a target of the source's own size.
    HResult ConvertWhole(const AVFrame& source, RgbFrame& target);

    // True when the source format carries transparency worth blending.
    static bool HasAlpha(const AVFrame& source);

private:
    struct Key {
        int sourceWidth = 0, sourceHeight = 0, sourceFormat = -1;
        int targetWidth = 0, targetHeight = 0;
        int colourSpace = -1, fullRange = -1;
        bool operator==(const Key&) const = default;
    };
    HResult EnsureScaler(const Key& key);

    SwsContextPtr m_scaler;
    Key m_key;
    AvFramePtr m_cropped = MakeAvFrame();
    RgbFrame m_staging; // pictures that fill part of the target are scaled here first
};
