/*
 * Pairs each transition with the main clip it brings in and notes where clips must hold a picture.
 * All the work is done once in the constructor; the other methods only look up its results.
 * Lookups go by item address, so they need the model's own items, and the model must outlive this
 * object.
 */
#include "playback/TransitionSlots.h"

#include <algorithm>

#include "model/StreamType.h"
#include "model/TimelineItem.h"
#include "model/TimelineModel.h"
#include "model/TimeValues.h"

namespace {

// Clip and slot edges within this of each other meet.
constexpr int64_t kEdgeTolerance = UnitsPerMillisecond;

} // namespace

// Checks the difference both ways round, so the order of the edges does not matter; exactly one
// millisecond apart still meets.
bool TransitionSlots::EdgesMeet(int64_t a, int64_t b)
{
    return a - b <= kEdgeTolerance && b - a <= kEdgeTolerance;
}

TransitionSlots::TransitionSlots(const TimelineModel& model)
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
        for (const TimelineItem* clip : clips) {
            if (clip->start < transition->start - kEdgeTolerance) {
                if (!before || clip->end > before->end)
                    before = clip;
            } else if (clip->start <= transition->end + kEdgeTolerance && (!after || clip->start < after->start)) {
                after = clip;
            }
        }
        if (!after)
            continue;
        m_incoming[transition] = after;
        // For A [0,4], T [4,5], B [5,9] the edges meet at 4 and 5 and leave a gap, so A holds its
        // last picture and B its first over [4,5]. If B started at 4 there would be no slot, only
        // an incoming clip.
        const bool slot = before && EdgesMeet(before->end, transition->start) && EdgesMeet(after->start, transition->end) &&
                          after->start > before->end;
        if (!slot)
            continue;
        m_holds.emplace(before, Hold{before->end, after->start, true});
        m_holds.emplace(after, Hold{before->end, after->start, false});
        m_slots.push_back({before->end, after->start});
    }
}

const TimelineItem* TransitionSlots::IncomingClip(const TimelineItem& transition) const
{
    const auto found = m_incoming.find(&transition);
    return found == m_incoming.end() ? nullptr : found->second;
}

std::vector<TransitionSlots::Hold> TransitionSlots::HoldsOf(const TimelineItem& clip) const
{
    std::vector<Hold> holds;
    // A clip between two slots has two holds, stored in the order the transitions were met, hence
    // the sort by start.
    const auto [first, last] = m_holds.equal_range(&clip);
    for (auto at = first; at != last; ++at)
        holds.push_back(at->second);
    std::sort(holds.begin(), holds.end(), [](const Hold& a, const Hold& b) { return a.start < b.start; });
    return holds;
}
