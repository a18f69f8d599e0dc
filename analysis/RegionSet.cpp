/*
 * Maintains rectangle items together with the events covering them, so that scoring an area is a
 * plain sum over its coveringEvents. Insert adds an event's own item and its overlaps with the
 * earlier items; Remove withdraws the event and frees the items it leaves without a reason to
 * exist. SetWeight just stores a weight: Score turns the weights into a sorted list, and BestUnion
 * runs it first. Measure reads the events' own rectangles and needs no Score. Items, slots,
 * m_present and m_lookup refer to one another by index, so they must change together.
 */
#include "analysis/RegionSet.h"

#include <algorithm>

namespace {

void Erase(std::vector<int>& list, int value)
{
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

} // namespace

int RegionSet::FindItem(const ActivityRect& rect) const
{
    const auto found = m_lookup.find(KeyOf(rect));
    return found == m_lookup.end() ? -1 : found->second;
}

// The rectangle must not be in m_lookup yet: emplace would keep the old entry and leave the new
// item unreachable by FindItem. Both calls in Insert check that first.
int RegionSet::MakeItem(const ActivityRect& rect)
{
    int index;
    if (!m_freeItems.empty()) {
        // Freed places are reused, so an index held across a Remove may come to mean another
        // rectangle.
        index = m_freeItems.back();
        m_freeItems.pop_back();
    } else {
        index = static_cast<int>(m_items.size());
        m_items.emplace_back();
    }
    RegionSetItem& item = m_items[index];
    item.rect = rect;
    item.area = RectArea(rect);
    item.score = 0.0;
    item.live = true;
    for (int event : m_present)
        if (RectContains(EventRect(event), rect))
            item.coveringEvents.push_back(event);
    m_lookup.emplace(KeyOf(rect), index);
    return index;
}

void RegionSet::FreeItem(int index)
{
    RegionSetItem& item = m_items[index];
    // The key comes from item.rect, so the lookup entry has to go before the item is reset.
    m_lookup.erase(KeyOf(item.rect));
    item = RegionSetItem{};
    m_freeItems.push_back(index);
}

bool RegionSet::IsNeededOverlap(const RegionSetItem& item) const
{
    if (item.coveringEvents.size() < 2)
        return false;
    // With covering rectangles spanning x 0 to 10 and x 5 to 15 at equal height, common becomes 5
    // to 10, and an item of just that size is needed. A smaller item inside it is not.
    ActivityRect common = EventRect(item.coveringEvents.front());
    for (int event : item.coveringEvents)
        common = IntersectRects(common, EventRect(event));
    return common == item.rect;
}

void RegionSet::Insert(int eventIndex, const ActivityRect& rect)
{
    if (eventIndex < 0)
        return;
    const size_t e = static_cast<size_t>(eventIndex);
    if (e < m_slots.size() && m_slots[e].present)
        return;
    if (e >= m_slots.size()) {
        m_slots.resize(e + 1);
        m_presentIndex.resize(e + 1);
    }

    const int existing = FindItem(rect);
    // The items before this insert; the new rectangle's overlaps with them close the set.
    std::vector<int> earlier;
    // A snapshot of indices, because MakeItem adds to m_lookup during the loop below and may also
    // move m_items when it grows.
    earlier.reserve(m_lookup.size());
    for (const auto& entry : m_lookup)
        earlier.push_back(entry.second);

    // MakeItem runs before the event joins m_present, so it does not list the event itself; the
    // push to coveringEvents below does. Overlap items made in the loop come later and pick the
    // event up from m_present.
    const int own = existing >= 0 ? existing : MakeItem(rect);
    m_slots[e].item = own;
    m_slots[e].present = true;
    m_presentIndex[e] = m_present.size();
    m_present.push_back(eventIndex);
    m_items[own].ownEvents.push_back(eventIndex);
    m_items[own].coveringEvents.push_back(eventIndex);

    for (int index : earlier) {
        if (index == own)
            continue;
        const ActivityRect common = IntersectRects(rect, m_items[index].rect);
        if (common.IsEmpty())
            continue;
        // The earlier item lies wholly inside the new rectangle, so the event covers it and no
        // further item is needed.
        if (common == m_items[index].rect) {
            m_items[index].coveringEvents.push_back(eventIndex);
        } else if (existing < 0 && FindItem(common) < 0) {
            // A rectangle already present had all its overlaps made when it came in.
            if (m_lookup.size() < m_itemLimit)
                MakeItem(common);
            else
                ++m_skippedOverlaps;
        }
    }
}

void RegionSet::Remove(int eventIndex)
{
    if (eventIndex < 0 || static_cast<size_t>(eventIndex) >= m_slots.size() || !m_slots[eventIndex].present)
        return;
    const int own = m_slots[eventIndex].item;
    // A copy, since the item it comes from may be reset by FreeItem below.
    const ActivityRect rect = m_items[own].rect;

    // Fills the gap with the last entry to avoid shifting the rest: removing 7 from {4, 7, 9}
    // gives {4, 9}, and m_presentIndex[9] becomes 1.
    const size_t place = m_presentIndex[eventIndex];
    m_present[place] = m_present.back();
    m_presentIndex[m_present[place]] = place;
    m_present.pop_back();
    m_slots[eventIndex] = RegionSetSlot{};
    Erase(m_items[own].ownEvents, eventIndex);

    // An item lists the event as covering just when it lies inside its rectangle, so these are the
    // items affected. They are collected first because FreeItem erases from m_lookup.
    std::vector<int> inside;
    for (const auto& entry : m_lookup)
        if (RectContains(rect, m_items[entry.second].rect))
            inside.push_back(entry.second);
    for (int index : inside)
        Erase(m_items[index].coveringEvents, eventIndex);
    // The event must already be out of coveringEvents here: IsNeededOverlap looks up each covering
    // event's rectangle, and the removed event's slot no longer points to an item.
    for (int index : inside)
        if (m_items[index].ownEvents.empty() && !IsNeededOverlap(m_items[index]))
            FreeItem(index);
}

void RegionSet::SetWeight(int eventIndex, double weight, int kind)
{
    if (eventIndex < 0 || static_cast<size_t>(eventIndex) >= m_slots.size() || !m_slots[eventIndex].present)
        return;
    m_slots[eventIndex].weight = weight;
    m_slots[eventIndex].kind = kind;
}

void RegionSet::ResetWeights()
{
    // Slots that are not present carry no weight (Remove clears it).
    for (int event : m_present)
        m_slots[event].weight = 0.0;
}

void RegionSet::Score()
{
    m_scores.clear();
    for (size_t index = 0; index < m_items.size(); ++index) {
        RegionSetItem& item = m_items[index];
        if (!item.live)
            continue;
        item.score = 0.0;
        // Two overlapping events of weight 2 and 3 give their own items 2 and 3 and the overlap
        // item 5, which puts the overlap first in the list.
        for (int event : item.coveringEvents)
            item.score += m_slots[event].weight;
        if (item.score > 0.0)
            m_scores.push_back({static_cast<int>(index), item.score});
    }
    // Stable, so equal scores keep item order and runs repeat exactly.
    std::stable_sort(m_scores.begin(), m_scores.end(),
                     [](const RegionScore& a, const RegionScore& b) { return a.score > b.score; });
}

ActivityRect RegionSet::BestUnion(double threshold)
{
    Score();
    if (m_scores.empty())
        return NoRect;
    // The best item counts even below the threshold. With scores 5, 3 and 2, a threshold of 3
    // joins the first two, and a threshold of 9 returns the first alone.
    ActivityRect result = m_items[m_scores.front().item].rect;
    for (const RegionScore& entry : m_scores) {
        if (entry.score < threshold)
            break;
        result = UnionRects(result, m_items[entry.item].rect);
    }
    return result;
}

ActivityRect RegionSet::Measure(const ActivityRect& candidate, double* weightInside, double* weightOutside,
                            ActivityPoint* centre) const
{
    double inside = 0.0, outside = 0.0, runningWeight = 0.0;
    ActivityPoint weightedCentre{-1, -1};
    ActivityRect result = NoRect;
    // The present events in index order: the live window, not every slot ever used.
    std::vector<int> present = m_present;
    // Remove reorders m_present, and both the floating-point sums and the truncated centre depend
    // on the order of the events.
    std::sort(present.begin(), present.end());
    for (int event : present) {
        const RegionSetSlot& slot = m_slots[event];
        if (slot.weight <= 0.0)
            continue;
        const ActivityRect& r = m_items[slot.item].rect;
        const ActivityRect common = IntersectRects(candidate, r);
        const double a = static_cast<double>(RectArea(common));
        if (a > 0.0) {
            const double w = a * slot.weight;
            inside += w;
            const ActivityPoint c = RectCentre(common);
            if (weightedCentre == ActivityPoint{-1, -1}) {
                weightedCentre = c;
            } else {
                const double sum = runningWeight + w;
                // Running weighted mean, cut to whole pixels at each step: x 10 with weight 100
                // joined by x 20 with weight 300 gives 17.5, stored as 17.
                weightedCentre.x = static_cast<int>((weightedCentre.x * runningWeight + c.x * w) / sum);
                weightedCentre.y = static_cast<int>((weightedCentre.y * runningWeight + c.y * w) / sum);
            }
            runningWeight += w;
        }
        // Adds the whole rectangle; the inside share is taken off at the end. Area 100 at weight 2
        // with 30 inside gives 200 - 60 = 140 outside.
        outside += static_cast<double>(RectArea(r)) * slot.weight;
        result = result == NoRect ? r : UnionRects(result, r);
    }
    *weightInside = inside;
    *weightOutside = outside - inside;
    *centre = weightedCentre;
    return result;
}

void RegionSet::Clear()
{
    m_items.clear();
    m_slots.clear();
    m_freeItems.clear();
    m_scores.clear();
    m_present.clear();
    m_presentIndex.clear();
    m_lookup.clear();
    m_skippedOverlaps = 0;
}
