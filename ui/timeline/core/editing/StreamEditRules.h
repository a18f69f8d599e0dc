#pragma once
// The rules by which the timeline control spreads one edit over several streams:
// which tracks take part in an insertion of time and in what order, which tracks
// read their times again once the model reflowed, and when a split over several
// streams keeps the tracks that cannot split quiet.
#include <cstdint>
#include <vector>

struct StreamInsertPlan {
    // The main video takes part together with other media streams.
    bool combined = false;
    // The streams whose tracks insert, in the order they do: audio and caption
    // streams in list order, then the video streams in list order.
    std::vector<int> insertStreams;
    // The streams whose tracks read their times again after a reflow, in the order
    // 0, 1, 6, 7, 2, 12. An audio stream that follows its video while the pair is
    // linked re-reads with the video even when it was not listed, and only with it.
    std::vector<int> refreshStreams;
};

StreamInsertPlan PlanStreamInsert(const std::vector<int>& streams, bool mainPairLinked, bool secondPairLinked);

// The flags the tracks split with: the caller's, plus ClipTrackEditor::SplitSilent when t lies more
// than one frame inside any of the streams (given by their lengths, in list order),
// since then some track will split and the others need not say why they did not.
int SplitFlagsForTime(int64_t t, int64_t frameLength, const std::vector<int64_t>& streamLengths, int flags);
