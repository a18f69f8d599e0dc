#pragma once
// Where the preview pipeline hands its finished frames. Both calls come on the
// pipeline's present thread, one at a time; a window posts what it shows to the UI
// thread. The sink must not call back into the pipeline from these calls.
#include <cstdint>

#include "platform/media/probe/RgbFrame.h"

class PreviewFrameSink {
public:
    virtual ~PreviewFrameSink() = default;
    // The frame that starts at time is due now; it stays valid only for the call.
    // starts: the frame a seek shows or a play begins with, which the user must see even
    // when later frames come before the window has taken it.
    virtual void OnPreviewFrame(int64_t time, const RgbFrame& frame, bool starts) = 0;
    // The second video's own picture for the frame handed over next, before it, while
    // the renderer composes a second video; it stays valid only for the call.
    virtual void OnPreviewSecondFrame(int64_t /*time*/, const RgbFrame& /*second*/) {}
    // Playback reached its end (the media's or the one given to PlayUntil), or a
    // frame could not be rendered; position is the last frame shown.
    virtual void OnPreviewEnded(int64_t position) = 0;
};
