/*
 * Finds the time to snap to, or the mark next to a time, by scanning whole lists, which therefore
 * need no sorting. FindNearestTime holds the rules for distance, tolerance and direction; the
 * other queries differ in the list, limit and start time they give it. The time scale is asked
 * afresh on each use, so it must outlive this object.
 */
#include "ui/timeline/core/editing/SnapTimeLists.h"

#include "ui/timeline/core/layout/TimeScale.h"

#include <cstddef>

int SnapFlagsFromSwitches(const SnapSwitchInputs& in)
{
    int flags = 0;
    if (in.switches[0] && in.stripShown)
        flags |= SnapToMarks;
    if (in.switches[1])
        flags |= SnapToElements;
    if (in.switches[2] && in.audioTrackShown)
        flags |= SnapToOwnerTimes;
    if (in.switches[3] && in.extraAudioTrackShown)
        flags |= SnapToSecondOwnerTimes;
    if (in.switches[4] && in.captionTrackShown)
        flags |= SnapToCaptions;
    return flags;
}

void SnapTimeLists::Clear()
{
    for (std::vector<int64_t>* list : {&markTimes, &elementTimes, &ownerTimes, &secondOwnerTimes, &captionTimes})
        list->clear();
}

int64_t SnapTimeLists::EndTime() const
{
    return m_timeScale->GetEndTime();
}

int SnapTimeLists::FindNearestTime(const std::vector<int64_t>& list, int64_t t, int tolerancePixels,
                                   int direction) const
{
    const bool limited = tolerancePixels != kNoLimit;
    // At 1000 units per pixel, 5 pixels reach 5000 units, so the reach in time shrinks as the view
    // zooms in. Under kNoLimit the product is negative and goes unused.
    const int64_t tolerance = static_cast<int64_t>(tolerancePixels) * m_timeScale->GetUnitsPerPixel();
    int best = -1;
    int64_t bestDistance = 0;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        const int64_t time = list[static_cast<std::size_t>(i)];
        // A time equal to t passes for direction -1 but not for +1, so no entry counts on both
        // sides.
        if ((direction < 0 && time > t) || (direction > 0 && time <= t))
            continue;
        const int64_t distance = time > t ? time - t : t - time;
        // Refusing an equal distance keeps the lower index: for 90 and 110 around 100, the 90 wins
        // if it is listed first.
        if ((limited && distance > tolerance) || (best >= 0 && distance >= bestDistance))
            continue;
        best = i;
        bestDistance = distance;
    }
    return best;
}

int64_t SnapTimeLists::SnapTime(int64_t t, int flags, int* markIndex) const
{
    std::vector<int64_t> joined;
    // The order of joining settles ties between lists: a mark beats an element at the same
    // distance.
    auto join = [&joined](const std::vector<int64_t>& list) { joined.insert(joined.end(), list.begin(), list.end()); };
    if ((flags & SnapToMarks) != 0)
        join(markTimes);
    if ((flags & SnapToElements) != 0)
        join(elementTimes);
    if ((flags & SnapToOwnerTimes) != 0)
        join(ownerTimes);
    if ((flags & SnapToSecondOwnerTimes) != 0)
        join(secondOwnerTimes);
    if ((flags & SnapToCaptions) != 0)
        join(captionTimes);
    if (markIndex != nullptr)
        *markIndex = -1;
    const int found = FindNearestTime(joined, t, kSnapPixels, 0);
    if (found < 0)
        return t;
    // Marks come first in the joined list, so their indexes carry over.
    if (markIndex != nullptr && (flags & SnapToMarks) != 0 && found < static_cast<int>(markTimes.size()))
        *markIndex = found;
    return joined[static_cast<std::size_t>(found)];
}

int SnapTimeLists::FindNearestMark(int64_t t, int tolerancePixels, int direction) const
{
    return FindNearestTime(markTimes, t, tolerancePixels, direction);
}

void SnapTimeLists::GetMarksAround(int64_t t, int64_t* before, int64_t* after) const
{
    // A mark exactly at t is returned as the one before.
    const int below = FindNearestTime(markTimes, t, kNoLimit, -1);
    const int above = FindNearestTime(markTimes, t, kNoLimit, 1);
    *before = below >= 0 ? markTimes[static_cast<std::size_t>(below)] : 0;
    *after = above >= 0 ? markTimes[static_cast<std::size_t>(above)] : EndTime();
}

int64_t SnapTimeLists::FindNeighbourMark(int64_t t, bool forward, bool wrap) const
{
    // Searching back from t - 1 leaves out a mark at t itself, so repeated steps move on: with
    // marks at 10, 20 and 30 and t at 20, back gives 10 and forward gives 30.
    int found = forward ? FindNearestTime(markTimes, t, kNoLimit, 1) : FindNearestTime(markTimes, t - 1, kNoLimit, -1);
    // Starting after -1 lets a mark at 0 be found as the first one; going back, the search
    // restarts at the end time and leaves out marks beyond it.
    if (found < 0 && wrap)
        found = forward ? FindNearestTime(markTimes, -1, kNoLimit, 1) : FindNearestTime(markTimes, EndTime(), kNoLimit, -1);
    return found >= 0 ? markTimes[static_cast<std::size_t>(found)] : -1;
}
