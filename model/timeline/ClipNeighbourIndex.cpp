/*
 * Takes a snapshot of a bucket's clip times and answers neighbour queries from sorted copies. The
 * constructor builds all the tables, and the queries only read them, so clips moved afterwards
 * need a new index. Ids break ties in both sort orders, which lets a lower-bound search land on
 * the lowest id among equal times.
 */
#include "model/timeline/ClipNeighbourIndex.h"

#include "model/items/TimelineItem.h"

#include <algorithm>

ClipNeighbourIndex::ClipNeighbourIndex(const StreamBucket& main)
{
    m_byStart.reserve(main.size());
    int largestId = -1;
    for (const StreamBucketEntry& entry : main) {
        m_byStart.push_back({entry.item->start, entry.item->end, entry.id});
        largestId = std::max(largestId, entry.id);
    }
    m_byEnd = m_byStart;
    std::sort(m_byStart.begin(), m_byStart.end(),
              [](const Clip& a, const Clip& b) { return a.start != b.start ? a.start < b.start : a.id < b.id; });
    std::sort(m_byEnd.begin(), m_byEnd.end(),
              [](const Clip& a, const Clip& b) { return a.end != b.end ? a.end < b.end : a.id < b.id; });

    // Running maximum over the start order: clips 0-10, 2-5 and 4-12 give places 0, 0, 2. Before
    // can then take the latest end of any prefix in one step.
    m_latestEndUpTo.resize(m_byStart.size());
    for (size_t place = 0; place < m_byStart.size(); ++place) {
        size_t best = place;
        if (place > 0) {
            const Clip& earlier = m_byStart[m_latestEndUpTo[place - 1]];
            const Clip& here = m_byStart[place];
            if (earlier.end > here.end || (earlier.end == here.end && earlier.id < here.id))
                best = m_latestEndUpTo[place - 1];
        }
        m_latestEndUpTo[place] = best;
    }

    // An empty bucket leaves largestId at -1 and the table at size 0, so IndexOf rejects every id.
    m_placeOfId.assign(static_cast<size_t>(largestId + 1), -1);
    // Walking backwards lets the first place win if an id occurs twice.
    for (size_t place = main.size(); place-- > 0;)
        if (main[place].id >= 0)
            m_placeOfId[static_cast<size_t>(main[place].id)] = static_cast<int>(place);
}

int ClipNeighbourIndex::Before(int64_t start) const
{
    const auto ending = std::lower_bound(m_byEnd.begin(), m_byEnd.end(), start,
                                         [](const Clip& clip, int64_t time) { return clip.end < time; });
    if (ending != m_byEnd.end() && ending->end == start)
        return ending->id;
    // The clips before this position start at or before the given time, and the entry of the last
    // of them names the latest-ending one.
    const auto startingLater = std::upper_bound(m_byStart.begin(), m_byStart.end(), start,
                                                [](int64_t time, const Clip& clip) { return time < clip.start; });
    const size_t count = static_cast<size_t>(startingLater - m_byStart.begin());
    return count == 0 ? -1 : m_byStart[m_latestEndUpTo[count - 1]].id;
}

int ClipNeighbourIndex::After(int64_t start, int64_t end) const
{
    const auto starting = std::lower_bound(m_byStart.begin(), m_byStart.end(), end,
                                           [](const Clip& clip, int64_t time) { return clip.start < time; });
    if (starting != m_byStart.end() && starting->start == end)
        return starting->id;
    // No clip starts exactly at end, so the search falls back to the first one from start on.
    const auto first = std::lower_bound(m_byStart.begin(), m_byStart.end(), start,
                                        [](const Clip& clip, int64_t time) { return clip.start < time; });
    return first == m_byStart.end() ? -1 : first->id;
}

int ClipNeighbourIndex::IndexOf(int id) const
{
    if (id < 0 || static_cast<size_t>(id) >= m_placeOfId.size())
        return -1;
    return m_placeOfId[static_cast<size_t>(id)];
}
