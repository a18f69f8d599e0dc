#pragma once
// Where a render run delivers its output: the frames of video groups and the sample
// buffers of audio groups, in time order, on the render thread. A sink that shows
// something posts it to the UI thread itself; nothing is drawn from the render thread.
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "platform/base/HResult.h"
#include "platform/media/probe/RgbFrame.h"

struct AudioBuffer {
    int sampleRate = 0;
    int channels = 0;
    std::vector<int16_t> samples; // interleaved 16-bit PCM
};

class RenderSink {
public:
    virtual ~RenderSink() = default;
    // A failure ends the run with an error abort. A frame stays valid until the next
    // frame of the same group is delivered.
    virtual HResult OnVideoFrame(int groupIndex, int64_t time, const RgbFrame& frame) = 0;
    virtual HResult OnAudioBuffer(int groupIndex, int64_t time, const AudioBuffer& buffer) = 0;
    // What made the last delivery fail, when the sink knows (render thread).
    virtual wxString FailureText() const { return wxString(); }
};

// Hears how a render run ended, on the UI thread.
class RenderEventListener {
public:
    enum class Outcome { Complete, UserAbort, ErrorAbort };
    virtual ~RenderEventListener() = default;
    // code: S_OK, E_ABORT or the failure; detail: what failed, for an error abort.
    virtual void OnRenderEvent(Outcome outcome, HResult code, const wxString& detail) = 0;
};
