#pragma once
// Which tracks and header groups of the timeline control are shown and whether its
// two video/audio pairs are linked: the 19 values the control keeps in a layout
// document. A value missing from the document takes its default: tracks 0 and 1
// shown, the other tracks hidden, every group open and both pairs linked.
#include "ui/timeline/core/TimelineTrackIds.h"

#include <array>

class MarkupDocument;

struct TimelineLayout {
    // The header groups the layout keeps, in the order it writes them.
    static constexpr std::array<int, 7> kGroups = {0, 1, 4, 2, 3, 7, 5};

    std::array<bool, kTimelineTrackCount> trackShown = {true, true};
    std::array<bool, kGroups.size()> groupOpen = {true, true, true, true, true, true, true};
    bool mainPairLinked = true;
    bool secondPairLinked = true;

    static TimelineLayout Read(const MarkupDocument& document);
    // The main video track is always written as shown.
    void Write(MarkupDocument& document) const;
    // False for a group the layout does not keep.
    bool IsGroupOpen(int group) const;
    void SetGroupOpen(int group, bool open);
};
