/*
 * Finds, once at construction, the gaps between main video clips that a transition fills, and
 * works out which stretch of media a clip plays over such a gap. The constructor sorts the model's
 * items into lookups that the other methods only read; a side from SidesOf is what OverhangOf
 * takes, with the clip's media range and speed. The lookups are keyed by item address, so they
 * answer for the model's own items and not for copies.
 */
#include "playback/renderer/TransitionSlots.h"

#include <algorithm>

#include "model/items/StreamType.h"
#include "model/items/TimelineItem.h"
#include "model/timeline/TimelineModel.h"
#include "model/TimeValues.h"

namespace {

// Clip and slot edges within this of each other meet.
constexpr int64_t kEdgeTolerance = UnitsPerMillisecond;

} // namespace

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
            // The clip left behind must start clearly before the transition; of several, the one
            // that ends last wins, whatever order the map gives them in.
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
        // With A [0,5], T [4,5], B [4,9] the clips already overlap: A's end misses T's start, so B
        // is recorded as incoming but no slot is made.
        const bool slot = before && EdgesMeet(before->end, transition->start) && EdgesMeet(after->start, transition->end) &&
                          after->start > before->end;
        if (!slot)
            continue;
        // The slot takes the clips' edges, not the transition's, so that no sliver within the
        // tolerance stays uncovered.
        const Slot between{before->end, after->start};
        m_sides.emplace(before, Side{between, false});
        m_sides.emplace(after, Side{between, true});
        m_slots.push_back(between);
    }
}

const TimelineItem* TransitionSlots::IncomingClip(const TimelineItem& transition) const
{
    const auto found = m_incoming.find(&transition);
    return found == m_incoming.end() ? nullptr : found->second;
}

std::vector<TransitionSlots::Side> TransitionSlots::SidesOf(const TimelineItem& clip) const
{
    std::vector<Side> sides;
    const auto [first, last] = m_sides.equal_range(&clip);
    for (auto at = first; at != last; ++at)
        sides.push_back(at->second);
    std::sort(sides.begin(), sides.end(), [](const Side& a, const Side& b) { return a.slot.start < b.slot.start; });
    return sides;
}

TransitionSlots::Overhang TransitionSlots::OverhangOf(const Side& side, int64_t mediaStart, int64_t mediaStop,
                                                      double speed)
{
    const Slot& slot = side.slot;
    const int64_t needed = MediaLengthAtSpeed(slot.end - slot.start, speed);
    if (!side.incoming)
        return {slot.start, slot.end, mediaStop, mediaStop + needed};
    // For a slot of [4,5] s at speed 1 and an in point at 0.4 s, needed is 1 s and from is cut to
    // 0, so the side starts at 5 - 0.4 = 4.6 s.
    const int64_t from = std::max<int64_t>(mediaStart - needed, 0);
    if (from == mediaStart - needed)
        return {slot.start, slot.end, from, mediaStart};
    // The file starts too late for the whole slot: the side starts as late as it must.
    const int64_t start = slot.end - TimelineLengthAtSpeed(mediaStart - from, speed);
    return {std::clamp(start, slot.start, slot.end), slot.end, from, mediaStart};
}
