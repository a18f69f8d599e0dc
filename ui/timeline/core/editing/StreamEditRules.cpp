/*
 * Works out which streams an insert fills and redraws, and whether a split at a time is to be
 * silent. Both functions depend on their arguments alone and change nothing but the result they
 * return.
 */
#include "ui/timeline/core/editing/StreamEditRules.h"

#include "model/items/StreamType.h"
#include "ui/timeline/core/tracks/ClipTrackEditor.h"

#include <algorithm>

namespace {

bool Lists(const std::vector<int>& streams, int stream)
{
    return std::find(streams.begin(), streams.end(), stream) != streams.end();
}

} // namespace

StreamInsertPlan PlanStreamInsert(const std::vector<int>& streams, bool mainPairLinked, bool secondPairLinked)
{
    StreamInsertPlan plan;
    const bool hasMainVideo = Lists(streams, StreamMainVideo);
    plan.combined = hasMainVideo && std::any_of(streams.begin(), streams.end(), [](int stream) {
                        return stream != StreamMainVideo && IsMediaStream(stream);
                    });
    // Two passes put audio streams and the alias ahead of the videos however the input is ordered;
    // within a pass the input order stays.
    for (const int stream : streams) {
        if (IsAudioStream(stream) || stream == StreamMainVideoAlias)
            plan.insertStreams.push_back(stream);
    }
    for (const int stream : streams) {
        if (stream == StreamMainVideo || stream == StreamSecondVideo)
            plan.insertStreams.push_back(stream);
    }
    if (streams.empty())
        return plan;

    const bool hasSecondVideo = Lists(streams, StreamSecondVideo);
    const auto refreshIf = [&plan](int stream, bool refresh) {
        if (refresh)
            plan.refreshStreams.push_back(stream);
    };
    refreshIf(StreamMainVideo, hasMainVideo);
    // While a pair is linked, its audio follows the video: an insert listing only the main video
    // refreshes the main audio too.
    refreshIf(StreamMainAudio, mainPairLinked ? hasMainVideo : Lists(streams, StreamMainAudio));
    refreshIf(StreamSecondVideo, hasSecondVideo);
    refreshIf(StreamSecondAudio, secondPairLinked ? hasSecondVideo : Lists(streams, StreamSecondAudio));
    refreshIf(StreamAudio, Lists(streams, StreamAudio));
    refreshIf(StreamExtraAudio, Lists(streams, StreamExtraAudio));
    return plan;
}

int SplitFlagsForTime(int64_t t, int64_t frameLength, const std::vector<int64_t>& streamLengths, int flags)
{
    // Both bounds are strict: with a frame of 40 and a length of 1000, times 41 to 959 are inside.
    // One such stream is enough, and without lengths the flags come back unchanged.
    const bool inside = std::any_of(streamLengths.begin(), streamLengths.end(), [&](int64_t length) {
        return t > frameLength && t < length - frameLength;
    });
    return inside ? flags | ClipTrackEditor::SplitSilent : flags;
}
