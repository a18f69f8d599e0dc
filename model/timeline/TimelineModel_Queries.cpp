// The read side of the model: stream counts and lengths, lookups by time, the overlap
// test, neighbours, per-item getters and setters, and the audio level queries.
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "model/TimeValues.h"
#include "model/items/TransitionTypeTable.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <tuple>

namespace {

// Both ranges exclude their end, so ranges that only touch do not overlap: 0 to 100 and 100 to 200
// give false.
bool Overlaps(int64_t start, int64_t end, int64_t a, int64_t b)
{
    return start < b && end > a;
}

} // namespace

// Decides which items GetStreamLength and GetStreamEnd look at. Outside the two video streams an
// item counts only if it has audio, so silent items add nothing to an audio stream.
bool TimelineModel::CountsInStreamLength(const TimelineItem& item, int stream)
{
    if (stream == StreamMainVideoAlias)
        return item.stream == StreamMainVideo;
    return item.stream == stream && (item.hasAudio != 0 || stream == StreamMainVideo || stream == StreamSecondVideo);
}

int TimelineModel::GetItemCount(int stream) const
{
    int count = 0;
    for (const auto& [id, item] : m_items)
        if (item->stream == stream)
            ++count;
    return count;
}

// Measures from the earliest start to the latest end, gaps included: items at 100 to 200 and 500
// to 600 give 500.
int64_t TimelineModel::GetStreamLength(int stream) const
{
    bool any = false;
    int64_t first = 0, last = 0;
    for (const auto& [id, item] : m_items) {
        if (!CountsInStreamLength(*item, stream))
            continue;
        // The first counted item sets both bounds. Otherwise the initial 0 would win the minimum
        // and the length would be measured from time 0.
        first = any ? std::min(first, item->start) : item->start;
        last = any ? std::max(last, item->end) : item->end;
        any = true;
    }
    return any ? last - first : 0;
}

// Measured from time 0 rather than from the first item: items at 100 to 200 and 500 to 600 give
// 600.
int64_t TimelineModel::GetStreamEnd(int stream) const
{
    int64_t last = 0;
    for (const auto& [id, item] : m_items)
        if (CountsInStreamLength(*item, stream))
            last = std::max(last, item->end);
    return last;
}

// Relies on CountsInStreamLength leaving out silent items of these streams, so a positive end
// means that an item has audio.
bool TimelineModel::HasAudio() const
{
    for (int stream : {StreamMainAudio, StreamAudio, StreamExtraAudio, StreamSecondAudio})
        if (GetStreamEnd(stream) > 0)
            return true;
    return false;
}

// Adds up the lengths of clips and transitions, so gaps between them are not included, unlike in
// GetStreamLength.
int64_t TimelineModel::GetMainVideoLength() const
{
    // A clip's length on the timeline is already its media played at its speed.
    int64_t total = 0;
    for (const auto& [id, item] : m_items)
        if (item->stream == StreamMainVideo || item->stream == StreamTransition)
            total += item->end - item->start;
    return total;
}

// The tuple order makes the result repeatable: equal starts are sorted by reference, then by id.
// Index-based lookups rely on this order.
void TimelineModel::ListItemIdsOfStream(int stream, std::vector<int>* out) const
{
    std::vector<std::tuple<int64_t, int, int>> order; // start, reference, id
    for (const auto& [id, item] : m_items)
        if (item->stream == stream)
            order.emplace_back(item->start, item->reference, id);
    std::sort(order.begin(), order.end());
    out->clear();
    out->reserve(order.size());
    for (const auto& entry : order)
        out->push_back(std::get<2>(entry));
}

// An index outside the stream throws here, while GetNthItemTimes answers the same case with two
// zeros.
int TimelineModel::GetNthItemIdOfStream(int stream, int index) const
{
    std::vector<int> ids;
    ListItemIdsOfStream(stream, &ids);
    if (index < 0 || static_cast<size_t>(index) >= ids.size())
        throw std::out_of_range("item index outside the stream");
    return ids[static_cast<size_t>(index)];
}

void TimelineModel::GetNthItemTimes(int stream, int index, int64_t* start, int64_t* end) const
{
    *start = 0;
    *end = 0;
    std::vector<int> ids;
    ListItemIdsOfStream(stream, &ids);
    if (index < 0 || static_cast<size_t>(index) >= ids.size())
        return;
    const TimelineItem* item = Find(ids[static_cast<size_t>(index)]);
    *start = item->start;
    *end = item->end;
}

// Leaves both values as they are. The lookups pass item bounds and the queried time through it
// alike, so both sides of a comparison are treated the same way.
void TimelineModel::MapRange(int64_t* /*start*/, int64_t* /*end*/) const {}

// The end is exclusive, so at a join the later item is found. If items overlap, the first in map
// order wins.
int TimelineModel::FindItemAtTime(int stream, int64_t time) const
{
    int64_t t = time, unused = time;
    MapRange(&t, &unused);
    for (const auto& [id, item] : m_items) {
        if (item->stream != stream)
            continue;
        int64_t start = item->start, end = item->end;
        MapRange(&start, &end);
        if (start <= t && t < end)
            return id;
    }
    return -1;
}

// Extends FindItemAtTime by one point, the end of the item that ends last. With clips at 0 to 100
// and 100 to 200, time 200 gives the second clip and 201 gives -1.
int TimelineModel::FindItemAtOrEndingAt(int64_t time, int stream) const
{
    const int inside = FindItemAtTime(stream, time);
    if (inside >= 0)
        return inside;
    int lastId = -1;
    int64_t lastEnd = 0;
    for (const auto& [id, item] : m_items) {
        // The test for a negative lastId admits the first item whatever its end, so the initial
        // lastEnd is not compared.
        if (item->stream == stream && (lastId < 0 || item->end > lastEnd)) {
            lastId = id;
            lastEnd = item->end;
        }
    }
    if (lastId < 0)
        return -1;
    int64_t lastStart = 0, t = time, unused = time;
    // MapRange takes a pair, so lastStart and unused only fill the other place.
    MapRange(&lastStart, &lastEnd);
    MapRange(&t, &unused);
    return lastEnd == t ? lastId : -1;
}

// The plain test ignores touching items. The inclusive one also takes an item that starts exactly
// at b, and treats a == b as a single point that may lie on an item's start.
bool TimelineModel::IsRangeOccupied(int64_t a, int64_t b, int stream, bool inclusive) const
{
    for (const auto& [id, item] : m_items) {
        if (item->stream != stream)
            continue;
        const int64_t S = item->start, E = item->end;
        // For the range 100 to 200, an item at 200 to 300 is occupied only in the inclusive test.
        // An item at 0 to 100 is free in both, because its end is exclusive.
        bool occupied;
        if (!inclusive)
            occupied = Overlaps(S, E, a, b);
        else if (a == b)
            occupied = S <= a && a < E;
        else
            occupied = (S <= a && E >= b) || (a <= S && S <= b) || (a < E && E <= b);
        if (occupied)
            return true;
    }
    return false;
}

// Compares stream, reference and both times but not the id, so an equal item can be found when its
// id is unknown.
int TimelineModel::FindMatchingItem(const TimelineItem& match) const
{
    for (const auto& [id, item] : m_items)
        if (item->stream == match.stream && item->reference == match.reference && item->start == match.start &&
            item->end == match.end)
            return id;
    return -1;
}

namespace {

// The first transition, by ascending id, that meets the clip as touches says.
template <typename Touches>
int FindTransitionTouching(const ItemMap& items, Touches touches)
{
    for (const auto& [id, item] : items)
        if (item->stream == StreamTransition && touches(*item))
            return id;
    return -1;
}

} // namespace

// The transition must end exactly where the item starts; a gap of a single unit gives -1, as does
// an unknown id.
int TimelineModel::FindTransitionBefore(int id) const
{
    const TimelineItem* of = Find(id);
    return of ? FindTransitionTouching(m_items, [of](const TimelineItem& t) { return t.end == of->start; }) : -1;
}

// Mirrors FindTransitionBefore: the transition must start exactly at the item's end.
int TimelineModel::FindTransitionAfter(int id) const
{
    const TimelineItem* of = Find(id);
    return of ? FindTransitionTouching(m_items, [of](const TimelineItem& t) { return t.start == of->end; }) : -1;
}

int TimelineModel::FindClipBefore(int id, bool nearest) const
{
    return FindNeighbourClip(id, nearest, false);
}

int TimelineModel::FindClipAfter(int id, bool nearest) const
{
    return FindNeighbourClip(id, nearest, true);
}

// A clip that touches exactly is returned at once. Otherwise the closest clip on the wanted side
// is returned if nearest is set, and -1 if it is not.
int TimelineModel::FindNeighbourClip(int id, bool nearest, bool after) const
{
    const TimelineItem* of = Find(id);
    if (!of)
        return -1;
    int best = -1;
    int64_t bestGap = 0;
    for (const auto& [otherId, item] : m_items) {
        if (item->stream != StreamMainVideo || otherId == id)
            continue;
        if (after ? item->start == of->end : item->end == of->start)
            return otherId;
        // The gap is negative when clips overlap, so an overlapping clip beats one further away.
        // After a clip at 100 to 200, one starting at 150 has gap -50 and wins over one starting
        // at 300 with gap 100.
        const int64_t gap = after ? item->start - of->end : of->start - item->end;
        // The side is judged by the starts alone, so an overlapping clip can still count as lying
        // before or after.
        const bool onItsSide = after ? item->start >= of->start : item->start <= of->start;
        if (nearest && onItsSide && (best < 0 || gap < bestGap)) {
            best = otherId;
            bestGap = gap;
        }
    }
    return best;
}

// The position is in time order. An unknown id gives 0, overlay objects give -1, and a transition
// is placed among the main video clips instead of its own stream.
int TimelineModel::GetIndexInStream(int id) const
{
    const TimelineItem* of = Find(id);
    if (!of)
        return 0;
    if (of->stream == StreamOverlayObject)
        return -1;
    std::vector<int> ids;
    if (of->stream == StreamTransition) {
        ListItemIdsOfStream(StreamMainVideo, &ids);
        if (ids.empty())
            return -1;
        // Takes the first clip that starts at or after the transition. With clips at 0, 100 and
        // 200, a transition at 100 gives 1 and one at 250 gives 3, the number of clips.
        for (size_t i = 0; i < ids.size(); ++i)
            if (Find(ids[i])->start >= of->start)
                return static_cast<int>(i);
        return static_cast<int>(ids.size());
    }
    ListItemIdsOfStream(of->stream, &ids);
    auto found = std::find(ids.begin(), ids.end(), id);
    return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

// Compares ends rather than positions, so several items that share the stream's end all count as
// last.
bool TimelineModel::IsLastItemOfStream(int id) const
{
    const TimelineItem* of = Find(id);
    return of && of->end == GetStreamEnd(of->stream);
}

bool TimelineModel::IsItemOfStream(int stream, int id) const
{
    const TimelineItem* item = Find(id);
    return item && item->stream == stream;
}

// Stricter than HasItem: the id must also lie below m_nextItemId.
bool TimelineModel::IsValidItemId(int id) const
{
    return id < m_nextItemId && Find(id) != nullptr;
}

bool TimelineModel::HasItem(int id) const
{
    return Find(id) != nullptr;
}

int TimelineModel::GetItemReference(int id) const
{
    const TimelineItem* item = Find(id);
    return item ? item->reference : -1;
}

// Gives 0 for an unknown id where GetItemReference gives -1, so a missing item cannot be told from
// reference 0.
int TimelineModel::GetItemReferenceOrZero(int id) const
{
    const TimelineItem* item = Find(id);
    return item ? item->reference : 0;
}

int64_t TimelineModel::GetItemLength(int id) const
{
    const TimelineItem* item = Find(id);
    return item ? item->end - item->start : 0;
}

// Tells a missing item from an empty one: -1 with E_FAIL against a length of 0 with S_OK.
// GetItemLength gives 0 for both.
HResult TimelineModel::GetItemLengthChecked(int id, int64_t* out) const
{
    const TimelineItem* item = Find(id);
    *out = item ? item->end - item->start : -1;
    return item ? S_OK : E_FAIL;
}

void TimelineModel::GetItemTimes(int id, int64_t* start, int64_t* end)
{
    TimelineItem* item = Find(id);
    if (!item) {
        *start = *end = 0;
        return;
    }
    *start = item->start;
    *end = item->end;
}

void TimelineModel::GetItemMediaRange(int id, int64_t* in, int64_t* out) const
{
    const TimelineItem* item = Find(id);
    *in = item ? item->mediaIn : 0;
    *out = item ? item->mediaOut : 0;
}

HResult TimelineModel::GetItemOuterRange(int id, int64_t* head, int64_t* tail) const
{
    const TimelineItem* item = Find(id);
    *head = item ? item->outerIn : 0;
    *tail = item ? item->outerOut : 0;
    return item ? S_OK : E_FAIL;
}

// Writes all four outputs even on failure. An optional value of -1 means that none is set, which
// is also what a missing item gives.
HResult TimelineModel::GetItemRanges(int id, int64_t* head, int64_t* tail, int64_t* optionalStart,
                                     int64_t* optionalEnd) const
{
    const TimelineItem* item = Find(id);
    *head = item ? item->outerIn : 0;
    *tail = item ? item->outerOut : 0;
    *optionalStart = item ? item->optionalStart : -1;
    *optionalEnd = item ? item->optionalEnd : -1;
    return item ? S_OK : E_FAIL;
}

// Each stored offset is subtracted only while its flag is set, and the result stops at 0: an
// outerIn of 100 with an offset of 150 gives 0. An unknown id leaves the outputs unwritten.
bool TimelineModel::GetItemEditRange(int id, int64_t* head, int64_t* tail) const
{
    const TimelineItem* item = Find(id);
    if (!item)
        return false;
    const int64_t headOffset = item->HasFlag(ItemFlagOuterInOffset) ? item->outerInOffset : 0;
    const int64_t tailOffset = item->HasFlag(ItemFlagOuterOutOffset) ? item->outerOutOffset : 0;
    *head = std::max<int64_t>(0, item->outerIn - headOffset);
    *tail = std::max<int64_t>(0, item->outerOut - tailOffset);
    return true;
}

// Moves the media range along with the outer one. Raising outerIn from 10 to 25 takes mediaIn from
// 100 to 115, and raising outerOut from 10 to 30 takes mediaOut from 500 to 480.
HResult TimelineModel::SetItemOuterRange(int id, int64_t head, int64_t tail)
{
    TimelineItem* item = Find(id);
    if (!item)
        return E_FAIL;
    // Both differences need the old outer values, so the media range must be updated before they
    // are overwritten.
    item->mediaIn = item->mediaIn + (head - item->outerIn);
    item->mediaOut = item->mediaOut + (item->outerOut - tail);
    item->outerIn = head;
    item->outerOut = tail;
    return S_OK;
}

// The values are stored as given, with -1 standing for no value. Their order and range are not
// checked.
HResult TimelineModel::SetItemOptionalRange(int id, int64_t start, int64_t end)
{
    TimelineItem* item = Find(id);
    if (!item)
        return E_FAIL;
    item->optionalStart = start == -1 ? -1 : start;
    item->optionalEnd = end == -1 ? -1 : end;
    return S_OK;
}

HResult TimelineModel::GetItemOptionalRange(int id, int64_t* start, int64_t* end) const
{
    const TimelineItem* item = Find(id);
    *start = item ? item->optionalStart : -1;
    *end = item ? item->optionalEnd : -1;
    return item ? S_OK : E_FAIL;
}

// Only the speed is stored; the item's start and end stay as they are.
HResult TimelineModel::SetItemSpeed(int id, double speed)
{
    // Lengths are divided by the speed: 0, negative and non-finite speeds are refused.
    if (id < 0 || id > m_nextItemId || !std::isfinite(speed) || speed <= 0.0)
        return E_FAIL;
    TimelineItem* item = Find(id);
    if (!item)
        return E_FAIL;
    item->speed = speed;
    return S_OK;
}

// A missing item gives the neutral speed 1.0 along with E_FAIL, so a caller that divides by it
// still gets a usable number.
HResult TimelineModel::GetItemSpeed(int id, double* speed) const
{
    const TimelineItem* item = Find(id);
    *speed = item ? item->speed : 1.0;
    return item ? S_OK : E_FAIL;
}

// With media from 100 to 500 and cuts of 50 in total, the result is 350. The speed is not applied.
void TimelineModel::GetItemMediaLengthWithoutCuts(int id, int64_t* out) const
{
    const TimelineItem* item = Find(id);
    *out = item ? (item->mediaOut - item->mediaIn) - item->CutLength() : 0;
}

// False only for a missing item or for one that has ItemFlagAsIsUnbound without ItemFlagAsIs.
bool TimelineModel::IsFlag2OrNotFlag1(int id) const
{
    const TimelineItem* item = Find(id);
    return item && (item->HasFlag(ItemFlagAsIs) || !item->HasFlag(ItemFlagAsIsUnbound));
}

// Does not test the stream, and leaves out unwritten when the item is missing.
HResult TimelineModel::GetItemTransitionTypeName(int id, wxString* out) const
{
    const TimelineItem* item = Find(id);
    if (!item)
        return E_FAIL;
    GetTransitionTypeName(out, static_cast<unsigned>(item->transitionType));
    return S_OK;
}

// Unlike GetItemTransitionTypeName, this gives an empty name for items of other streams and for
// unknown ids.
void TimelineModel::GetTransitionName(wxString* out, int id) const
{
    const TimelineItem* item = m_nextItemId >= 1 ? Find(id) : nullptr;
    if (item && item->stream == StreamTransition)
        GetTransitionTypeName(out, static_cast<unsigned>(item->transitionType));
    else
        out->clear();
}

bool TimelineModel::HasAlternativePaths() const
{
    return std::any_of(m_items.begin(), m_items.end(),
                       [](const auto& entry) { return !entry.second->alternativePath.empty(); });
}

void TimelineModel::GetItemName(wxString* out, int id) const
{
    const TimelineItem* item = Find(id);
    *out = item ? item->displayName : wxString();
}

template <typename Visit>
void TimelineModel::VisitLevelItems(Visit visit) const
{
    std::vector<int> ids;
    for (int stream : {StreamMainAudio, StreamSecondAudio, StreamAudio, StreamExtraAudio}) {
        ListItemIdsOfStream(stream, &ids);
        for (int id : ids) {
            TimelineItem* item = Find(id);
            if (item->hasAudio && item->media && !visit(*item))
                return;
        }
    }
}

// The range is in timeline time. Each overlapping item is asked for its level over the shared
// part, and the highest wins; 0 is the lowest answer.
int TimelineModel::GetPeakLevel(int64_t a, int64_t b) const
{
    int peak = 0;
    VisitLevelItems([&](TimelineItem& item) {
        if (Overlaps(item.start, item.end, a, b)) {
            // The range is cut to the item, then moved to media time. For an item at 1000 to 2000
            // with outerIn 300, the range 1500 to 2500 becomes 1500 to 2000, which is media 800 to
            // 1300.
            const int64_t from = std::max(a, item.start), to = std::min(b, item.end);
            const int64_t mediaFrom = (from - item.start) + item.outerIn;
            const int64_t mediaTo = (to - item.start) + item.outerIn;
            peak = std::max(peak, item.media->GetLevel(mediaFrom, mediaTo));
        }
        // The walk goes on after each item, because a later one may be louder.
        return true;
    });
    return peak;
}

// Searches the items in the order of VisitLevelItems and reports the loudest stretch in timeline
// time. Both outputs stay 0 when no item has a value above 0.
void TimelineModel::FindPeakPosition(int64_t* start, int64_t* end) const
{
    *start = 0;
    *end = 0;
    int best = 0;
    VisitLevelItems([&](TimelineItem& item) {
        // The pair goes in as the item's whole length, from 0. What FindPeak leaves in it is read
        // as offsets from the item's start, hence the additions below.
        int64_t position = 0, peakEnd = item.end - item.start;
        int value = 0;
        item.media->FindPeak(&position, &peakEnd, &value);
        // The strict comparison keeps the earlier visited item on a tie, so main audio wins over
        // the other streams.
        if (value > best) {
            best = value;
            *start = item.start + position;
            *end = item.start + peakEnd;
        }
        return true;
    });
}
