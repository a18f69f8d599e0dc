#pragma once
// Runs an audio group's mixed sound through its processing (noise filter, compressor,
// gain) with libavfilter. The filters look back at what came before, so a render that
// goes on where the last one ended continues them; any other span starts them afresh a
// little earlier, so that they have settled when the span begins. The filters give
// out sound frame for frame with what goes in (one that holds sound back gives out its
// first window late but in place), so the processed sound keeps in step.
//
// Threads: used by one render thread at a time, like the mixer that owns it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/string.h>

#include "platform/base/HResult.h"
#include "platform/media/edit/SoundProcessing.h"
#include "platform/media/probe/FfmpegHandles.h"
#include "platform/media/render/AudioFilterLinks.h"

struct AVFilterContext;
struct AVFilterGraph;

class SoundProcessor {
public:
    // Mixes count sample frames from sample frame first on into out (interleaved).
    using MixFunction = std::function<HResult(int64_t first, int count, float* out)>;

    // The filter description the settings make (empty when nothing is active).
    static std::string FilterDescription(const SoundProcessing& settings);

    SoundProcessor();
    ~SoundProcessor();
    SoundProcessor(const SoundProcessor&) = delete;
    SoundProcessor& operator=(const SoundProcessor&) = delete;

    // frameCount processed sample frames from firstFrame on into out, reading the mix
    // through mix as far ahead as the filters need.
    HResult Render(const SoundProcessing& settings, int rate, int channels, int64_t firstFrame, int frameCount,
                   const MixFunction& mix, float* out);
    const wxString& ErrorText() const { return m_error; }

private:
    HResult Restart(const SoundProcessing& settings, int rate, int channels, int64_t firstFrame);
    HResult FeedPiece(const MixFunction& mix);
    HResult Fail(const char* what, int error);

    AvFilterGraphPtr m_graph;
    AVFilterContext* m_source = nullptr; // owned by m_graph
    AVFilterContext* m_sink = nullptr;   // owned by m_graph
    AvFramePtr m_frame = MakeAvFrame();
    SoundProcessing m_settings;
    int m_rate = 0;
    int m_channels = 0;
    int64_t m_nextFeed = 0;   // sample frame of the next mixed piece
    int64_t m_nextOutput = -1; // sample frame the next render continues at
    int64_t m_readyFirst = 0; // sample frame of m_ready's first frame
    std::vector<float> m_ready; // processed sound not handed out yet
    std::vector<float> m_piece;
    wxString m_error;
};
