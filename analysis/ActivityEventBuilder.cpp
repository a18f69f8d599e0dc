/*
 * Cuts the analysed range into segments, gathers source spans inside them and mixes these into one
 * list ordered by start time. BuildCaptureSegments yields what CollectSources takes, and
 * BuildEventList reads the lists CollectSources filled, so called earlier it returns an empty
 * list. One read position per stream moves on from segment to segment, which needs segments and
 * streams in ascending time. Pointer samples and spots pass through a RunCollector, while
 * rectangles and clicks become spans directly.
 */
#include "analysis/ActivityEventBuilder.h"

#include <algorithm>
#include <optional>

namespace {

// Gives m_activity something to refer to when a recording has no activity; static, so the
// reference stays valid.
const RecordedActivity& NoActivity()
{
    static const RecordedActivity none;
    return none;
}

ActivityRect RectOf(const RectangleEntry& entry)
{
    return {entry.left, entry.top, entry.right, entry.bottom};
}

ActivityRect Relative(const ActivityRect& r, const ActivityRect& capture)
{
    return OffsetRect(r, -capture.left, -capture.top);
}

bool IsPress(uint32_t message)
{
    return message == LeftButtonDown || message == RightButtonDown || message == MiddleButtonDown;
}

// The release of the button that message presses.
uint32_t ReleaseOf(uint32_t press)
{
    // Holds for the three pairs of RecordedButtonMessage, such as 0x201 and 0x202; the argument
    // must have passed IsPress.
    return press + 1;
}

// Collects a run that grows while it stays within RunExtent pixels, and hands it to
// close when it ends.
class RunCollector {
public:
    explicit RunCollector(std::vector<ActivitySpan>& out, int inflateBy, bool widenFlat)
        : m_out(out), m_inflateBy(inflateBy), m_widenFlat(widenFlat)
    {
    }
    // Writes the run still open at the end of a segment; the collecting methods rely on it.
    ~RunCollector() { Close(); }

    void Add(const ActivityRect& box, int64_t time, int source)
    {
        // The first box of a run is taken whatever its size; the limit applies to the union with
        // later boxes. Points at x = 0, 40 and 64 share a run, while one at 65 starts the next.
        if (m_open) {
            const ActivityRect grown = UnionOfBoxes(m_open->rect, box);
            if (grown.Width() <= ActivityEventBuilder::RunExtent && grown.Height() <= ActivityEventBuilder::RunExtent) {
                m_open->rect = grown;
                m_open->end = time;
                m_open->lastSource = source;
                return;
            }
            Close();
        }
        m_open = ActivitySpan{box, time, time, source, source};
    }

    void Close()
    {
        if (!m_open)
            return;
        ActivitySpan run = *m_open;
        m_open.reset();
        // A lone point or a level line has no area, so IsEmpty would be true for it. The extra
        // pixel turns the point (5, 5) into {5, 5, 6, 6}.
        if (m_widenFlat && RectArea(run.rect) == 0) {
            ++run.rect.right;
            ++run.rect.bottom;
        }
        run.rect = InflateRect(run.rect, m_inflateBy);
        m_out.push_back(run);
    }

private:
    // Unlike UnionRects, keeps point boxes of zero size.
    static ActivityRect UnionOfBoxes(const ActivityRect& a, const ActivityRect& b)
    {
        return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
    }

    std::vector<ActivitySpan>& m_out;
    int m_inflateBy;
    bool m_widenFlat;
    std::optional<ActivitySpan> m_open;
};

} // namespace

// Keeps references to recording and constants, not copies, so both must outlive the builder.
ActivityEventBuilder::ActivityEventBuilder(const RecordingActivity& recording, int64_t rangeStart, int64_t rangeEnd,
                                           int64_t minimumKeyframeDuration, const ActivityConstants& constants)
    : m_activity(recording.activity ? *recording.activity : NoActivity()),
      m_recording(recording),
      m_rangeStart(rangeStart),
      m_rangeEnd(rangeEnd),
      m_segmentGap(minimumKeyframeDuration + AnalysisUnitsPerSecond),
      m_constants(constants)
{
}

int64_t ActivityEventBuilder::TimeOf(int32_t timeMs) const
{
    // Widened before the multiplication, since a 32-bit product would overflow past 214,748 ms,
    // about three and a half minutes.
    return static_cast<int64_t>(timeMs) * 10'000 + m_recording.timeOffset;
}

// Keeps g clear on both sides of each change inside the range; a segment must also be longer than
// g and its rectangle as large as the recording. With g = 3 s, a range of 0 to 20 s and a change
// at 10 s between two full-size rectangles, the segments are 0 to 7 s and 13 to 20 s.
std::vector<CaptureSegment> ActivityEventBuilder::BuildCaptureSegments() const
{
    const auto& changes = m_activity.captureChanges;
    const int width = m_recording.info.width, height = m_recording.info.height;
    const auto isFull = [&](const ActivityRect& r) { return r.Width() == width && r.Height() == height; };
    std::vector<CaptureSegment> segments;
    if (changes.size() == 1) {
        // A lone rectangle holds for the whole range: neither its time nor the segment length is
        // tested.
        if (isFull(RectOf(changes.front())))
            segments.push_back({RectOf(changes.front()), m_rangeStart, m_rangeEnd});
        return segments;
    }
    const int64_t g = m_segmentGap;
    ActivityRect current = changes.empty() ? ActivityRect{0, 0, width, height} : RectOf(changes.front());
    int64_t currentStart = m_rangeStart;
    for (size_t i = 1; i < changes.size(); ++i) {
        const int64_t t = TimeOf(changes[i].timeMs);
        if (t <= m_rangeStart || t >= m_rangeEnd)
            continue;
        if (isFull(current) && t - g > currentStart + g)
            segments.push_back({current, currentStart, t - g});
        currentStart = t + g;
        current = RectOf(changes[i]);
    }
    if (isFull(current) && m_rangeEnd > currentStart + g)
        segments.push_back({current, currentStart, m_rangeEnd});
    return segments;
}

template <typename Element>
size_t ActivityEventBuilder::StartPosition(const std::vector<Element>& elements, int64_t time) const
{
    // A binary search, so elements must be sorted by time. With elements at 100, 200 and 300 ms
    // and a time of 250 ms, the first later one is index 2 and the result 1.
    const auto after = std::upper_bound(elements.begin(), elements.end(), time, [this](int64_t t, const Element& e) {
        return t < TimeOf(e.timeMs);
    });
    return after == elements.begin() ? 0 : static_cast<size_t>(after - elements.begin()) - 1;
}

void ActivityEventBuilder::CollectSources(const std::vector<CaptureSegment>& segments)
{
    m_pointerRuns.clear();
    m_rectangleEntries.clear();
    m_clicks.clear();
    m_spotRuns.clear();
    if (segments.empty())
        return;
    const int64_t first = segments.front().start;
    // Starting at the element before the segment matters for a rectangle, which lasts until the
    // next entry, and for a press released inside the segment.
    size_t pointer = StartPosition(m_activity.pointer, first);
    size_t rectangles = StartPosition(m_activity.rectangles, first);
    size_t buttons = StartPosition(m_activity.buttons, first);
    size_t spots = StartPosition(m_activity.spots, first);
    for (const CaptureSegment& segment : segments) {
        CollectPointerRuns(segment, pointer);
        CollectRectangleEntries(segment, rectangles);
        CollectClicks(segment, buttons);
        CollectSpotRuns(segment, spots);
    }
}

// A sample past the segment's end stays unread at position for the next segment. Leaving the
// capture ends the run, so movement before and after is not joined.
void ActivityEventBuilder::CollectPointerRuns(const CaptureSegment& segment, size_t& position)
{
    const auto& samples = m_activity.pointer;
    RunCollector runs(m_pointerRuns, 0, true);
    for (; position < samples.size(); ++position) {
        const PointerSample& sample = samples[position];
        // Time first, so a sample outside this capture but inside the next one's is kept.
        const int64_t t = TimeOf(sample.timeMs);
        if (t > segment.end)
            break;
        if (!PointInRect(segment.capture, sample.x, sample.y)) {
            runs.Close();
            continue;
        }
        if (t < segment.start)
            continue;
        const int x = sample.x - segment.capture.left, y = sample.y - segment.capture.top;
        runs.Add({x, y, x, y}, t, static_cast<int>(position));
    }
}

// An entry lasts until the next entry's time, or to the segment's end when none follows inside it.
// In a segment from 2 to 10 s, entries at 1 and 3 s give the spans 2 to 3 s and 3 to 10 s.
void ActivityEventBuilder::CollectRectangleEntries(const CaptureSegment& segment, size_t& position)
{
    const auto& entries = m_activity.rectangles;
    for (; position < entries.size(); ++position) {
        const ActivityRect common = IntersectRects(RectOf(entries[position]), segment.capture);
        if (common.IsEmpty())
            continue;
        const int64_t start = std::max(segment.start, TimeOf(entries[position].timeMs));
        if (start > segment.end)
            break;
        const bool nextInside = position + 1 < entries.size() && TimeOf(entries[position + 1].timeMs) < segment.end;
        const int64_t end = nextInside ? TimeOf(entries[position + 1].timeMs) : segment.end;
        if (end >= segment.start) {
            const int source = static_cast<int>(position);
            m_rectangleEntries.push_back({Relative(common, segment.capture), start, end, source, source});
        }
    }
}

void ActivityEventBuilder::CollectClicks(const CaptureSegment& segment, size_t& position)
{
    const auto& messages = m_activity.buttons;
    for (; position < messages.size(); ++position) {
        const ButtonMessage& press = messages[position];
        if (!IsPress(press.message))
            continue;
        // A press before the segment counts from the segment's start; a later release is cut to
        // the segment's end.
        const int64_t start = std::max(segment.start, TimeOf(press.timeMs));
        if (start > segment.end)
            break;
        ActivityPoint second{press.x, press.y};
        int64_t end = start;
        size_t last = position;
        // A new press of the same button means its release was not recorded.
        for (size_t j = position + 1; j < messages.size() && messages[j].message != press.message; ++j) {
            if (messages[j].message == ReleaseOf(press.message)) {
                second = {messages[j].x, messages[j].y};
                end = std::min(TimeOf(messages[j].timeMs), segment.end);
                last = j;
                break;
            }
        }
        // Leaves out a click whose release came before the segment began.
        if (end < segment.start)
            continue;
        const ActivityRect spanned{std::min(press.x, second.x), std::min(press.y, second.y), std::max(press.x, second.x),
                               std::max(press.y, second.y)};
        // A short movement gets the wider margin: press (100, 100) and release (110, 100) give
        // {36, 36, 174, 164}, while a drag 200 pixels wide becomes 264 wide, both before the cut
        // to the capture.
        const bool large = spanned.Width() > 63 || spanned.Height() > 63;
        const ActivityRect box = IntersectRects(InflateRect(spanned, large ? 32 : 64), segment.capture);
        if (!box.IsEmpty())
            m_clicks.push_back({Relative(box, segment.capture), start, end, static_cast<int>(position),
                                static_cast<int>(last)});
    }
}

void ActivityEventBuilder::CollectSpotRuns(const CaptureSegment& segment, size_t& position)
{
    const auto& entries = m_activity.spots;
    // The 64-pixel margin is added when a run closes, after the cut to the capture, so {10, 10,
    // 30, 30} is stored as {-54, -54, 94, 94}, with edges outside the capture.
    RunCollector runs(m_spotRuns, 64, false);
    for (; position < entries.size(); ++position) {
        const ActivityRect spot = RectOf(entries[position]);
        const ActivityRect common = IntersectRects(spot, segment.capture);
        const int64_t t = TimeOf(entries[position].timeMs);
        if (t > segment.end)
            break;
        if (spot.right < spot.left || spot.bottom < spot.top || common.IsEmpty()) {
            runs.Close();
            continue;
        }
        if (t < segment.start)
            continue;
        runs.Add(Relative(common, segment.capture), t, static_cast<int>(position));
    }
}

std::vector<ActivityEvent> ActivityEventBuilder::BuildEventList() const
{
    std::vector<ActivityEvent> events;
    for (const ActivitySpan& run : m_pointerRuns)
        events.push_back({KindPointerRun, run.start, run.end, InflateRect(run.rect, 32)});

    // A rectangle that soon follows its predecessor and mostly overlaps it continues it.
    std::vector<ActivitySpan> entries = m_rectangleEntries;
    // Runs backwards, so that an entry which absorbed its successor is then compared with its own
    // predecessor. The ends are compared: of overlapping spans 0 to 4, 4 to 4.6 and 4.6 to 5.2 s,
    // the third joins the second, which then ends more than a second after the first and stays
    // separate.
    for (size_t i = entries.size(); i-- > 1;) {
        ActivitySpan& previous = entries[i - 1];
        const ActivitySpan& current = entries[i];
        if (current.end <= previous.end + AnalysisUnitsPerSecond &&
            IsMutualOverlap(current.rect, previous.rect, m_constants.mergeEntriesFraction)) {
            previous.end = current.end;
            previous.rect = UnionRects(previous.rect, current.rect);
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            // The entry also stays in entries, so it yields a change event here and a momentary
            // event below; the first entry yields only the latter.
            events.push_back({KindRectangleChange, current.start, current.end, current.rect});
        }
    }
    const double largeArea = m_constants.largeEntryShare * m_recording.info.width * m_recording.info.height;
    for (const ActivitySpan& entry : entries) {
        // Strictly more than the share: a quarter of 1920 x 1080 is 518,400 pixels, so an entry of
        // 960 x 540 is not large.
        const bool large = static_cast<double>(RectArea(entry.rect)) > largeArea;
        events.push_back({large ? KindLargeRectangle : KindRectangle, entry.start, entry.start, entry.rect});
    }
    for (const ActivitySpan& click : m_clicks)
        events.push_back({KindClick, click.start, click.end, click.rect});
    for (const ActivitySpan& run : m_spotRuns)
        events.push_back({KindSpotRun, run.start, run.end, run.rect});
    // Events with equal starts keep the order in which they were added above.
    std::stable_sort(events.begin(), events.end(), CompareEventTime);
    return events;
}
