#pragma once
// Plays a source's sound faster or slower with its pitch kept: the media read from the
// source's reader goes through libavfilter's tempo filter, chained so that each link
// takes a factor between 0.5 and 2. A render that goes on where the last one ended
// continues the filter; any other span, speed or media position starts it afresh at
// the media position asked for.
//
// Threads: used by one render thread at a time, like the reader it reads.
#include <cstdint>
#include <memory>
#include <vector>

#include <wx/string.h>

#include "platform/base/HResult.h"
#include "platform/media/probe/AudioStreamReader.h"
#include "platform/media/probe/FfmpegHandles.h"
#include "platform/media/render/AudioFilterLinks.h"

struct AVFilterContext;
struct AVFilterGraph;

class TempoStretcher {
public:
    // The speeds it plays: a hundredth to a hundred times the media's own.
    static constexpr double kSlowest = 0.01;
    static constexpr double kFastest = 100.0;

    TempoStretcher();
    ~TempoStretcher();
    TempoStretcher(const TempoStretcher&) = delete;
    TempoStretcher& operator=(const TempoStretcher&) = delete;

    // frameCount sample frames, interleaved at the reader's rate and channel count, of
    // the sound that plays from output sample frame outputFirst on: the media from
    // sample frame mediaFirst on, played at speed. E_INVALIDARG for a speed outside
    // kSlowest to kFastest.
    HResult Render(AudioStreamReader& reader, double speed, int64_t outputFirst, int64_t mediaFirst, int frameCount,
                   float* out);
    const wxString& ErrorText() const { return m_error; }

private:
    bool Continues(const AudioStreamReader& reader, double speed, int64_t outputFirst, int64_t mediaFirst) const;
    HResult Restart(const AudioStreamReader& reader, double speed);
    // Reads the next piece of media, passes it through the filter and keeps what comes out.
    HResult FeedPiece(AudioStreamReader& reader);
    HResult Fail(const char* what, int error);

    AvFilterGraphPtr m_graph;
    AVFilterContext* m_source = nullptr; // owned by m_graph
    AVFilterContext* m_sink = nullptr;   // owned by m_graph
    AvFramePtr m_frame = MakeAvFrame();
    double m_speed = 0.0;
    int m_rate = 0;
    int m_channels = 0;
    // Where the filter was started: output and media sample frames that play together.
    int64_t m_startOutput = 0;
    int64_t m_startMedia = 0;
    int64_t m_nextOutput = -1; // output sample frame the next render continues at
    int64_t m_nextRead = 0;    // media sample frame of the next piece read
    std::vector<float> m_ready; // filtered sound not handed out yet
    std::vector<float> m_piece;
    wxString m_error;
};
