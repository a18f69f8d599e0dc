#pragma once
// How the main stream's transitions play. The timeline keeps a transition in a slot of
// its own between the clip it leaves and the clip it brings in (A [0,4], T [4,5],
// B [5,9]) and moves everything after it later by its length, so the slot is played as
// it stands: the output lasts what the timeline shows and every other stream keeps its
// place against the main video. Over the slot both sides move: A plays on past its out
// point and B starts early, before its in point, each at its speed and from its file,
// and the transition blends the one into the other. A transition that already lies
// over both clips needs nothing more.
#include <cstdint>
#include <map>
#include <vector>

class TimelineItem;
class TimelineModel;

class TransitionSlots {
public:
    // A transition's slot between the clip it leaves and the clip it brings in.
    struct Slot {
        int64_t start = 0;
        int64_t end = 0;
    };

    // A clip next to a slot: the clip before it (outgoing) or after it (incoming).
    struct Side {
        Slot slot;
        bool incoming = false;
    };

    // What a side plays over its slot: [start, stop) on the timeline plays the media
    // [mediaFrom, mediaTo). The outgoing side plays on from its out point over the
    // whole slot (a file that ends sooner shows its last picture and falls silent);
    // the incoming side ends at its in point and starts as early as the slot or its
    // file's start allows, so start may lie after the slot's.
    struct Overhang {
        int64_t start = 0;
        int64_t stop = 0;
        int64_t mediaFrom = 0;
        int64_t mediaTo = 0;
    };

    explicit TransitionSlots(const TimelineModel& model);

    // Whether two edges meet (lie within a millisecond of each other).
    static bool EdgesMeet(int64_t a, int64_t b);
    const std::vector<Slot>& Slots() const { return m_slots; }

    // The clip the transition brings in: the first main clip that starts within it,
    // its edges included; null when there is none.
    const TimelineItem* IncomingClip(const TimelineItem& transition) const;
    // The slots next to clip, in time order.
    std::vector<Side> SidesOf(const TimelineItem& clip) const;
    // What a clip that plays [mediaStart, mediaStop) at speed plays over a slot next to it.
    static Overhang OverhangOf(const Side& side, int64_t mediaStart, int64_t mediaStop, double speed);

private:
    std::map<const TimelineItem*, const TimelineItem*> m_incoming; // transition -> clip
    std::multimap<const TimelineItem*, Side> m_sides;              // clip -> its slots
    std::vector<Slot> m_slots;
};
