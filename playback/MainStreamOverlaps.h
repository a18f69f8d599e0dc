#pragma once
// Where the main stream plays once its transitions overlap the clips they join.
//
// The model keeps a transition in a slot of its own between the clip it leaves and the
// clip it brings in (A [0,4], T [4,5], B [5,9]). Played, the two clips overlap by the
// transition's length so that it blends A's tail into B's head: the transition moves
// back onto A's last stretch, B starts with it, and everything after B moves earlier
// by the slot plus the overlap (A [0,4], T [3,4], B [3,7]). A transition that already
// lies over both clips, or lacks one of them, keeps its times.
#include <cstdint>
#include <map>
#include <vector>

class TimelineItem;
class TimelineModel;

class MainStreamOverlaps {
public:
    explicit MainStreamOverlaps(const TimelineModel& model);

    // The played span of a main-video, main-audio or transition item.
    void Place(const TimelineItem& item, int64_t* start, int64_t* end) const;

private:
    // How far an item of the main stream that starts at time moves.
    int64_t ShiftAt(int64_t time) const;

    // A transition in a slot: it moves with the clip it leaves and lasts the overlap.
    struct Slot {
        int64_t leftClipStart = 0;
        int64_t start = 0; // before the moves of earlier slots
        int64_t length = 0;
    };

    std::map<int64_t, int64_t> m_shiftFrom; // start of a clip behind a slot -> its move
    std::map<const TimelineItem*, Slot> m_slots;
};
