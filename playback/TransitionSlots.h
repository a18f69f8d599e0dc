#pragma once
// How the main stream's transitions play. The timeline keeps a transition in a slot of
// its own between the clip it leaves and the clip it brings in (A [0,4], T [4,5],
// B [5,9]) and moves everything after it later by its length, so the slot is played as
// it stands: the output lasts what the timeline shows and every other stream keeps its
// place against the main video. Over the slot A's last picture is held under B's first
// picture, and the transition blends the one into the other. A transition that already
// lies over both clips needs no held pictures.
#include <cstdint>
#include <map>
#include <vector>

class TimelineItem;
class TimelineModel;

class TransitionSlots {
public:
    // A span over which a clip shows one of its pictures.
    struct Hold {
        int64_t start = 0;
        int64_t end = 0;
        bool lastPicture = false; // else the first
    };

    // A transition's slot between the clip it leaves and the clip it brings in.
    struct Slot {
        int64_t start = 0;
        int64_t end = 0;
    };

    explicit TransitionSlots(const TimelineModel& model);

    // Whether two edges meet (lie within a millisecond of each other).
    static bool EdgesMeet(int64_t a, int64_t b);
    const std::vector<Slot>& Slots() const { return m_slots; }

    // The clip the transition brings in: the first main clip that starts within it,
    // its edges included; null when there is none.
    const TimelineItem* IncomingClip(const TimelineItem& transition) const;
    // The spans next to clip where it holds a picture for a transition slot.
    std::vector<Hold> HoldsOf(const TimelineItem& clip) const;

private:
    std::map<const TimelineItem*, const TimelineItem*> m_incoming; // transition -> clip
    std::multimap<const TimelineItem*, Hold> m_holds;              // clip -> its holds
    std::vector<Slot> m_slots;
};
