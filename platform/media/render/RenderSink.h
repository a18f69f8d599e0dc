#pragma once
// Where a render run delivers its output: the frames of video groups and the sample
// buffers of audio groups, in time order, on the render thread. A sink that shows
// something posts it to the UI thread itself; nothing is drawn from the render thread.
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "platform/base/HResult.h"
#include "platform/media/probe/RgbFrame.h"
#include "platform/media/render/VideoPicture.h"

struct AudioBuffer {
    int sampleRate = 0;
    int channels = 0;
    std::vector<int16_t> samples; // interleaved 16-bit PCM
};

class RenderSink {
public:
    virtual ~RenderSink() = default;
    // A failure ends the run with an error abort. A frame stays valid until the next
    // frame of the same group is delivered. A sink overrides one of the two: the
    // picture as the engine made it (which may be a decoded picture, unconverted), or
    // its RGB pixels.
    virtual HResult OnVideoPicture(int groupIndex, int64_t time, VideoPicture& picture)
    {
        return OnVideoFrame(groupIndex, time, picture.Rgb());
    }
    virtual HResult OnVideoFrame(int /*groupIndex*/, int64_t /*time*/, const RgbFrame& /*frame*/) { return S_OK; }
    virtual HResult OnAudioBuffer(int groupIndex, int64_t time, const AudioBuffer& buffer) = 0;
    // Groups a sink does not take are not rendered at all.
    virtual bool TakesGroup(int /*groupIndex*/) const { return true; }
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
