#pragma once
// The main-stream clips of one reflow, sorted once so that the clips on either side
// of a transition and a clip's place in its bucket are found by binary search
// instead of by a walk of every item per transition. The answers are those of
// TimelineModel::FindClipBefore/FindClipAfter(id, true) and FindInBucket.
#include "model/timeline/StreamBucket.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class ClipNeighbourIndex {
public:
    explicit ClipNeighbourIndex(const StreamBucket& main);

    // The clip ending where `start` lies, else the one of the latest end among those
    // starting no later than `start`; the lowest id among equals; -1 when none.
    int Before(int64_t start) const;
    // The clip starting at `end`, else the one of the earliest start among those
    // starting no earlier than `start`; the lowest id among equals; -1 when none.
    int After(int64_t start, int64_t end) const;
    // The clip's place in the bucket, or -1.
    int IndexOf(int id) const;

private:
    struct Clip {
        int64_t start;
        int64_t end;
        int id;
    };
    std::vector<Clip> m_byStart;         // by start, then id
    std::vector<Clip> m_byEnd;           // by end, then id
    std::vector<size_t> m_latestEndUpTo; // for each place in m_byStart, the latest-ending clip up to it
    std::vector<int> m_placeOfId;        // bucket place by id, -1 for ids not in it
};
