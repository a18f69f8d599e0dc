#pragma once
// The rectangles of the activity events live in the analysis window, closed under
// intersection, each with the events whose rectangle covers it; answers which area
// carries the most weight. Inserting and removing touch only the live items, and the
// overlap items are capped so that a pile of mutually overlapping rectangles (whose
// intersections can number n^4) stays cheap; ordinary input never meets the cap.
// User-interface thread only.
#include "analysis/ActivityRect.h"

#include <array>
#include <cstddef>
#include <map>
#include <vector>

struct RegionSetItem {
    ActivityRect rect;
    int64_t area = 0;
    std::vector<int> ownEvents;      // events whose rectangle is this rect
    std::vector<int> coveringEvents; // present events whose rectangle contains this rect
    double score = 0.0;
    bool live = false;
};

struct RegionSetSlot {
    double weight = 0.0;
    int item = -1;
    bool present = false;
    int kind = 0;
};

struct RegionScore {
    int item = -1;
    double score = 0.0;
};

class RegionSet {
public:
    // Overlap items beyond this many live items are not made.
    static constexpr size_t DefaultItemLimit = 4096;

    explicit RegionSet(size_t itemLimit = DefaultItemLimit) : m_itemLimit(itemLimit) {}

    // Enters a present event; nothing when its slot is present already.
    void Insert(int eventIndex, const ActivityRect& rect);
    // Withdraws a present event; nothing for an index past the slots or not present.
    void Remove(int eventIndex);
    // Ignored for an index past the slots or not present.
    void SetWeight(int eventIndex, double weight, int kind);
    void ResetWeights();
    // Recomputes the item scores and the score list, best first.
    void Score();
    // The union of the best item and every item scoring at least threshold (in score
    // order, up to the first one below); NoRect when nothing scores above 0.
    ActivityRect BestUnion(double threshold);
    // Weighted area of the weighted events inside and outside candidate, and the
    // weighted centre of the parts inside ({-1, -1} when none); returns the union of
    // the weighted events' rectangles.
    ActivityRect Measure(const ActivityRect& candidate, double* weightInside, double* weightOutside,
                     ActivityPoint* centre) const;
    void Clear();

    const std::vector<RegionSetItem>& Items() const { return m_items; }
    const std::vector<RegionSetSlot>& Slots() const { return m_slots; }
    const std::vector<RegionScore>& Scores() const { return m_scores; }
    size_t LiveItemCount() const { return m_lookup.size(); }
    // How many overlap items the cap has left out since the last Clear.
    size_t SkippedOverlapCount() const { return m_skippedOverlaps; }

private:
    using RectKey = std::array<int, 4>;
    static RectKey KeyOf(const ActivityRect& r) { return {r.left, r.top, r.right, r.bottom}; }

    int FindItem(const ActivityRect& rect) const;
    // A live item for rect whose covering events are the present events containing it.
    int MakeItem(const ActivityRect& rect);
    void FreeItem(int index);
    // An item without own events stays while it is the intersection of its covering
    // events' rectangles.
    bool IsNeededOverlap(const RegionSetItem& item) const;
    const ActivityRect& EventRect(int eventIndex) const { return m_items[m_slots[eventIndex].item].rect; }

    size_t m_itemLimit;
    std::vector<RegionSetItem> m_items;
    std::vector<RegionSetSlot> m_slots;
    std::vector<int> m_freeItems;
    std::vector<RegionScore> m_scores;
    std::vector<int> m_present;         // present event indices, in no order
    std::vector<size_t> m_presentIndex; // by event index: its place in m_present
    std::map<RectKey, int> m_lookup; // live items by rect
    size_t m_skippedOverlaps = 0;
};
