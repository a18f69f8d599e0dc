/*
 * Lists the streams that follow a clip's change of length by testing the header group that governs
 * each one.
 */
#include "app/commands/LinkedStreams.h"

#include "model/items/StreamType.h"

std::vector<int> FollowingLinkedStreams(const HeaderState& header)
{
    // The table's order is the order of the result. With the main pair linked, group 0 decides for
    // the main audio and a closed group 1 has no effect.
    const struct {
        int stream;
        int group;
    } rules[] = {
        {StreamSecondVideo, 2},
        {StreamSecondAudio, header.SecondAudioGroup()},
        {StreamMainAudio, header.MainAudioGroup()},
        {StreamAudio, 4},
        {StreamExtraAudio, 5},
    };
    std::vector<int> streams;
    for (const auto& rule : rules) {
        if (header.IsOpen(rule.group))
            streams.push_back(rule.stream);
    }
    return streams;
}
