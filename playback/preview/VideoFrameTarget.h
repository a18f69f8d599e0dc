#pragma once
// Where a video preview shows its frames: the preview window, which paints the newest
// frame it was given. Called on the UI thread only.
#include <cstdint>
#include <memory>

#include "platform/media/probe/RgbFrame.h"

class VideoFrameTarget {
public:
    virtual ~VideoFrameTarget() = default;
    virtual void ShowFrame(int64_t time, std::shared_ptr<const RgbFrame> frame) = 0;
    // Nothing to show any more.
    virtual void ClearFrame() = 0;
    // A key pressed over the preview; true when the window consumed it.
    virtual bool HandleKey(int /*keyCode*/) { return false; }
};
