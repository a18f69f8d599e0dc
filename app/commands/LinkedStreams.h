#pragma once
// The timeline header's state that edits follow: which header groups are open and
// which track pairs are linked, and the streams that therefore follow a change of
// a clip's length.
#include <array>
#include <vector>

struct HeaderState {
    std::array<bool, 8> groupOpen{true, true, true, true, true, true, true, true};
    bool mainPairLinked = false;   // stream 1 follows stream 0
    bool secondPairLinked = false; // stream 7 follows stream 6

    bool IsOpen(int group) const { return group >= 0 && group < 8 && groupOpen[group]; }
    // The group that decides whether the main (second) audio follows: the video's
    // group while the pair is linked, the audio's own otherwise.
    int MainAudioGroup() const { return mainPairLinked ? 0 : 1; }
    int SecondAudioGroup() const { return secondPairLinked ? 2 : 3; }
};

// The linked streams that move with a numbered recording's clip and with a clip whose
// speed changed, in the order they are shifted: 6, 7, 1, 2, 12.
std::vector<int> FollowingLinkedStreams(const HeaderState& header);
