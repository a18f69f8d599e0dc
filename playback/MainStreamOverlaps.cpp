/*
 * Turns the model's main clips and transitions into played times in two steps. The constructor
 * looks for transitions that lie in a gap between two clips and records a Slot for each, along
 * with the move of the clip behind it. Place then works from these records, adding up the moves of
 * the slots an item has passed. Slots are keyed by item address, so Place must be given the
 * model's own items and not copies.
 */
#include "playback/MainStreamOverlaps.h"

#include <algorithm>

#include "model/StreamType.h"
#include "model/TimelineItem.h"
#include "model/TimelineModel.h"
#include "model/TimeValues.h"

namespace {

// Clip and slot edges within this of each other meet.
constexpr int64_t kEdgeTolerance = UnitsPerMillisecond;

} // namespace

MainStreamOverlaps::MainStreamOverlaps(const TimelineModel& model)
{
    std::vector<const TimelineItem*> clips, transitions;
    for (const auto& [id, item] : model.GetItemMap()) {
        if (item->stream == StreamMainVideo)
            clips.push_back(item);
        else if (item->stream == StreamTransition && item->end > item->start)
            transitions.push_back(item);
    }
    for (const TimelineItem* transition : transitions) {
        const TimelineItem* before = nullptr;
        const TimelineItem* after = nullptr;
        bool overlapped = false;
        for (const TimelineItem* clip : clips) {
            if (clip->start < transition->start) {
                // A clip that runs on past the transition's start already lies under it, which
                // rules out a slot.
                overlapped = overlapped || clip->end > transition->start + kEdgeTolerance;
                if (!before || clip->end > before->end)
                    before = clip;
            } else if (clip->start >= transition->end - kEdgeTolerance && (!after || clip->start < after->start)) {
                after = clip;
            }
        }
        if (overlapped || !before || !after)
            continue;
        // The clips cannot overlap by more than either of them lasts.
        const int64_t overlap = std::min({transition->end - transition->start, before->end - before->start,
                                          after->end - after->start});
        // With A [0,4], T [4,5] and B [5,9] the overlap is 1, so the slot starts at 3 and the move
        // of B is 4 - 1 - 5 = -2.
        m_slots[transition] = Slot{before->start, before->end - overlap, overlap};
        m_shiftFrom[after->start] += before->end - overlap - after->start;
    }
}

int64_t MainStreamOverlaps::ShiftAt(int64_t time) const
{
    int64_t shift = 0;
    // The bound is inclusive so that the clip behind a slot makes its own move too. Moves add up:
    // behind two slots of -2 each an item shifts by -4.
    for (auto at = m_shiftFrom.begin(); at != m_shiftFrom.end() && at->first <= time; ++at)
        shift += at->second;
    return shift;
}

void MainStreamOverlaps::Place(const TimelineItem& item, int64_t* start, int64_t* end) const
{
    const auto slot = m_slots.find(&item);
    if (slot == m_slots.end()) {
        const int64_t shift = ShiftAt(item.start);
        *start = item.start + shift;
        *end = item.end + shift;
        return;
    }
    // A slot transition ends where the clip it leaves ends, wherever that clip went.
    *start = slot->second.start + ShiftAt(slot->second.leftClipStart);
    *end = *start + slot->second.length;
}
