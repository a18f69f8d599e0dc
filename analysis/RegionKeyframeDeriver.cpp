/*
 * Slides two adjacent windows, A before the cut and B after it, through each capture segment and
 * cuts a keyframe where A loses. Each round loads the live events into the shared region set,
 * weights them for one window at a time, compares the best rectangles, and either commits a
 * keyframe or advances the cut. The mode carries over between rounds: Search looks for a view,
 * Hold defends one, Settle chooses between the two. A second pass merges similar neighbours.
 * Events must be sorted by start, and segments must follow in time.
 */
#include "analysis/RegionKeyframeDeriver.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int64_t U = AnalysisUnitsPerSecond;

double Distance(ActivityPoint a, ActivityPoint b)
{
    return std::hypot(static_cast<double>(a.x - b.x), static_cast<double>(a.y - b.y));
}

double AreaOf(const ActivityRect& r)
{
    return static_cast<double>(RectArea(r));
}

} // namespace

// Events, regions and settings are held by reference and must outlive the deriver. The constants
// are a copy because CutKeyframes writes hold times into them.
RegionKeyframeDeriver::RegionKeyframeDeriver(const std::vector<ActivityEvent>& events, RegionSet& regions,
                                             const AnalysisSettings& settings, const ActivityRect& frame,
                                             int recordingWidth, int recordingHeight,
                                             const ActivityConstants& constants)
    : m_events(events),
      m_regions(regions),
      m_settings(settings),
      m_frame(frame),
      m_recordingWidth(recordingWidth),
      m_recordingHeight(recordingHeight),
      m_constants(constants)
{
}

std::vector<RegionKeyframe> RegionKeyframeDeriver::Derive(const std::vector<CaptureSegment>& segments,
                                                          int64_t rangeEnd)
{
    m_keyframes = CutKeyframes(segments, rangeEnd);
    MergeKeyframes();
    return std::move(m_keyframes);
}

std::vector<RegionKeyframe> RegionKeyframeDeriver::CutKeyframes(const std::vector<CaptureSegment>& segments,
                                                                int64_t rangeEnd)
{
    const int64_t shortest = std::max<int64_t>(2 * U, m_settings.minimumKeyframeDuration);
    // Holding and the reference fade over the shortest keyframe.
    const double holdSeconds =
        static_cast<float>(static_cast<double>(shortest) / U) + m_constants.kinds[KindClick].rate;
    m_constants.kinds[KindHold].holdSeconds = holdSeconds;
    m_constants.kinds[KindReference].holdSeconds = holdSeconds;
    // With a minimum of 2 s or less each window starts 3 s long, so the pair looks 6 s ahead.
    m_windowLength = shortest + U;
    m_firstLive = 0;
    m_mode = Search;
    m_keyframes.clear();

    for (size_t s = 0; s < segments.size(); ++s) {
        m_cursor = segments[s].start;
        while (ChooseWindowRect(segments[s])) {
        }
        // The next segment judges its own first window instead of inheriting Search or Hold.
        m_mode = Settle;
        if (s + 1 == segments.size())
            break;
        // Back to the whole frame between segments.
        ActivityRect whole = m_frame;
        if (m_settings.keepOutputSize)
            whole = ClampToFrame(OutputSizeAround(RectCentre(m_frame)));
        const bool alreadyWhole = !m_keyframes.empty() && m_keyframes.back().rect.Width() == m_frame.Width() &&
                                  m_keyframes.back().rect.Height() == m_frame.Height();
        // The last view stays for the minimum duration: with a segment ending at 20 s and a
        // minimum of 3 s, the whole frame returns at 23 s, or not at all if the range ends by
        // then.
        const int64_t start = segments[s].end + m_settings.minimumKeyframeDuration;
        if (!alreadyWhole && start < rangeEnd)
            m_keyframes.push_back({whole, start, start, 0, 0});
    }
    return std::move(m_keyframes);
}

// Runs the windows until a keyframe is committed or the mode is settled; false means the segment
// is finished. A tail no longer than one window adds no keyframe, so the previous view stays.
bool RegionKeyframeDeriver::ChooseWindowRect(const CaptureSegment& segment)
{
    m_cursor = std::max(m_cursor, segment.start);
    m_lastStart = segment.end - m_windowLength;
    if (m_cursor >= m_lastStart)
        return false;
    m_cut = m_cursor + m_windowLength;
    m_windowEnd = std::min(m_cursor + 2 * m_windowLength, segment.end);
    m_bestA = NoRect;
    UpdateRegionSet(m_cursor, m_windowEnd);
    while (m_mode != Settle) {
        const int64_t cutBefore = m_cut;
        // A is picked first because the pass for B also measures A's rectangle under B's weights.
        PickBestRect(m_cursor, m_cut, false);
        PickBestRect(m_cut, m_windowEnd, true);
        m_switchTime = m_windowEnd;
        if (SecondWindowWins()) {
            CommitKeyframe();
            m_mode = Hold;
            return true;
        }
        if (m_mode == Hold && !FirstWindowHolds()) {
            CommitKeyframe();
            m_mode = Search;
            return true;
        }
        if (!AdvanceCut(segment))
            return false;
        if (cutBefore - m_cursor > LongestHold) {
            CommitKeyframe();
            m_mode = Settle;
            return true;
        }
        UpdateRegionSet(m_cursor, m_windowEnd);
    }
    SettleMode();
    return true;
}

// Brings the region set in line with the span and sets the index range the other steps loop over.
// Both scans stop early, which works only while events are sorted by start.
void RegionKeyframeDeriver::UpdateRegionSet(int64_t start, int64_t end)
{
    const int count = static_cast<int>(m_events.size());
    for (int k = m_firstLive; k < count && m_events[k].start < start; ++k)
        if (EventEnd(k) < start)
            m_regions.Remove(k);
    // Stops at the first event still alive. Ended events behind it stay in the index range, though
    // the loop above has taken them out of the region set.
    while (m_firstLive < count && EventEnd(m_firstLive) < start)
        ++m_firstLive;
    m_lastLive = count - 1;
    m_firstAfterCut = -1;
    for (int k = m_firstLive; k < count; ++k) {
        m_lastLive = k;
        const ActivityEvent& event = m_events[k];
        if (EventEnd(k) >= start && event.start <= end) {
            m_regions.Insert(k, event.rect);
            if (m_firstAfterCut < 0 && event.start > m_cut)
                m_firstAfterCut = k;
        }
        if (event.start > end)
            break;
    }
    if (m_firstAfterCut < 0)
        m_firstAfterCut = m_lastLive;
}

// Weights the live events for one window and stores its best rectangle with the activity inside
// and outside. The threshold is the weight of a reference event spanning the window; the scores
// use it as the price of a unit of area.
void RegionKeyframeDeriver::PickBestRect(int64_t start, int64_t end, bool secondWindow)
{
    m_regions.ResetWeights();
    for (int k = m_firstLive; k <= m_lastLive; ++k)
        m_regions.SetWeight(k, EventWeight(m_events[k], start, end, m_constants), m_events[k].kind);
    const double threshold = EventWeight({KindReference, start, end, {}}, start, end, m_constants);
    ActivityPoint unused;
    if (secondWindow) {
        m_thresholdB = threshold;
        m_bestB = m_regions.BestUnion(threshold);
        m_regions.Measure(m_bestB, &m_insideB, &m_outsideB, &unused);
        double outside;
        m_regions.Measure(m_bestA, &m_insideAInB, &outside, &unused);
    } else {
        m_thresholdA = threshold;
        m_bestA = m_regions.BestUnion(m_mode == Search ? 0.0 : threshold);
        m_regions.Measure(m_bestA, &m_insideA, &m_outsideA, &m_centreA);
    }
}

double RegionKeyframeDeriver::HoldWeight(int64_t start, int64_t end) const
{
    return EventWeight({KindHold, m_cursor, m_cursor, {}}, start, end, m_constants);
}

// A rectangle pays for its area and for the activity it misses: 10 inside, 3 outside, an area of
// 200 and a threshold of 0.02 give 10 - 3 - 4 = 3.
double RegionKeyframeDeriver::ScoreOfA() const
{
    return m_insideA - m_outsideA - AreaOf(m_bestA) * m_thresholdA;
}

// In Search B only has to beat the hold weight. In Hold it must also outdo what A would still gain
// in B's span: with scoreB 5, holdB 1, an area cost of 2 for A and 4 inside A, 5 - 1 + 2 - 4 = 2
// must exceed the offset.
bool RegionKeyframeDeriver::SecondWindowWins()
{
    const double scoreB = m_insideB - m_outsideB - AreaOf(m_bestB) * m_thresholdB;
    const double holdB = HoldWeight(m_cut, m_windowEnd);
    if (m_mode == Search)
        return scoreB - holdB > 0.0;
    if (scoreB - holdB + AreaOf(m_bestA) * m_thresholdB - m_insideAInB <= m_constants.offset)
        return false;
    if (IsMutualOverlap(m_bestA, m_bestB, m_constants.windowsOverlapFraction)) {
        // The two views largely coincide, so no cut is made, and the next advance is limited to
        // one second.
        m_switchTime = m_cut + U;
        return false;
    }
    return true;
}

bool RegionKeyframeDeriver::FirstWindowHolds() const
{
    return ScoreOfA() + HoldWeight(m_cursor, m_cut) > m_constants.offset;
}

// Commits nothing; it scores A alone over the first window and picks the mode for the next call.
void RegionKeyframeDeriver::SettleMode()
{
    PickBestRect(m_cursor, m_cut, false);
    m_mode = ScoreOfA() > m_constants.offset ? Hold : Search;
}

bool RegionKeyframeDeriver::AdvanceCut(const CaptureSegment& segment)
{
    const int count = static_cast<int>(m_events.size());
    int p = m_firstAfterCut;
    // With no later event the cut jumps to the limit. Otherwise, with the cut at 10 s, an event at
    // 10.4 s moves it to 10.4 s, while one at 10.1 s is too near and gives a half-second step to
    // 10.5 s, unless the limit comes first.
    if (p >= 0 && p < count && m_events[p].start <= m_cut)
        m_cut = m_switchTime;
    else if (p >= 0 && p < count && m_events[p].start >= m_cut + U / 4)
        m_cut = std::min(m_switchTime, m_events[p].start);
    else
        m_cut = std::min(m_cut + U / 2, m_switchTime);
    ++p;
    for (; m_cut < m_windowEnd && p < m_lastLive; ++p) {
        const ActivityEvent& event = m_events[p];
        if (event.start > m_cut && event.start <= m_windowEnd) {
            if (!BelongsToFirstWindow(1.0, p))
                break;
            m_cut = std::min(m_switchTime, event.start);
        }
    }
    m_firstAfterCut = p;
    // Window B must fit whole into the segment: with an end at 20 s and 3 s windows, a cut at 17 s
    // goes on and one at 17.5 s does not.
    if (m_cut <= m_lastStart) {
        m_windowEnd = m_cut + m_windowLength;
        return true;
    }
    // The rest of the segment is the last keyframe.
    UpdateRegionSet(m_cursor, segment.end);
    PickBestRect(m_cursor, segment.end, false);
    m_cut = m_windowEnd = segment.end;
    CommitKeyframe();
    m_mode = Settle;
    return false;
}

// The event must be closer to A than to B by the factor, and overlap A at least half as much as B.
// At distances of 100 from A and 150 from B it passes with factor 1 and fails with factor 2.
bool RegionKeyframeDeriver::BelongsToFirstWindow(double factor, int event) const
{
    const ActivityRect& r = m_events[event].rect;
    const ActivityPoint centre = RectCentre(r);
    if (!(Distance(centre, RectCentre(m_bestB)) > factor * Distance(centre, RectCentre(m_bestA))))
        return false;
    return 2.0 * AreaOf(IntersectRects(m_bestA, r)) >= AreaOf(IntersectRects(m_bestB, r));
}

// Closes the keyframe from cursor to cut; the next one begins where it ends. The cut must be final
// before the rectangle is fitted, because fitting takes in changes up to the cut.
void RegionKeyframeDeriver::CommitKeyframe()
{
    const double factor = m_mode == Search ? m_constants.searchDistanceFactor : m_constants.holdDistanceFactor;
    if (m_windowEnd > m_cut) {
        for (int k = m_firstLive; k <= m_lastLive && m_events[k].start < m_windowEnd; ++k) {
            if (m_events[k].start < m_cut)
                continue;
            if (!BelongsToFirstWindow(factor, k))
                break;
            m_cut = m_events[k].start;
        }
    }
    PullCutToClick(factor);
    m_keyframes.push_back({FitRectToAspect(), m_cursor, m_cut, m_firstLive, m_lastLive});
    m_cursor = m_cut;
}

void RegionKeyframeDeriver::PullCutToClick(double factor)
{
    // The cut advances in half-second steps and can pass a click that starts just
    // after the previous cut; the next view then arrives after the click.
    for (int k = m_firstLive; k <= m_lastLive && m_events[k].start < m_cut; ++k) {
        const ActivityEvent& event = m_events[k];
        // A click at the cursor is left out, since cutting there would leave an empty keyframe.
        // With the cut at 12 s, a click at 11.7 s can pull it back and one at 11.4 s cannot.
        if (event.kind == KindClick && event.start > m_cursor && event.start >= m_cut - U / 2 &&
            !BelongsToFirstWindow(factor, k)) {
            m_cut = event.start;
            return;
        }
    }
}

// For a 1280 by 720 output with the size not kept, 1600 by 800 gives 1600 by 900, 1500 by 1000
// gives 1777 by 1000, and 800 by 300 gives 1280 by 720.
RegionKeyframeDeriver::Size RegionKeyframeDeriver::TargetSize(const ActivityRect& r) const
{
    const int w = m_settings.outputWidth, h = m_settings.outputHeight;
    if (m_settings.keepOutputSize)
        return {w, h};
    const double aspect = static_cast<double>(w) / h;
    const bool wider = static_cast<double>(r.Width()) / std::max(1, r.Height()) > aspect;
    if (wider && r.Width() > w)
        return {r.Width(), static_cast<int>(r.Width() / aspect)};
    if (!wider && r.Height() > h)
        return {static_cast<int>(aspect * r.Height()), r.Height()};
    return {w, h};
}

ActivityRect RegionKeyframeDeriver::OutputSizeAround(ActivityPoint centre) const
{
    return RectAround(centre, m_settings.outputWidth, m_settings.outputHeight);
}

ActivityRect RegionKeyframeDeriver::FitRectToAspect() const
{
    // A window without weighted activity shows the whole frame rather than a view
    // around no point at all.
    if (m_bestA.IsEmpty() || m_centreA == ActivityPoint{-1, -1}) {
        return m_settings.keepOutputSize ? ClampToFrame(OutputSizeAround(RectCentre(m_frame))) : m_frame;
    }
    ActivityRect r;
    if (m_settings.keepOutputSize) {
        r = GrowTowardChanges(m_centreA, {m_centreA.x, m_centreA.y, m_centreA.x, m_centreA.y},
                              m_settings.outputWidth, m_settings.outputHeight);
    } else {
        const Size target = TargetSize(m_bestA);
        r = GrowTowardChanges(m_centreA, m_bestA, std::max(0, target.width - m_bestA.Width()),
                              std::max(0, target.height - m_bestA.Height()));
        // Taking in changes may have altered the proportions, so the aspect is restored around the
        // new centre.
        const Size fitted = TargetSize(r);
        r = RectAround(RectCentre(r), fitted.width, fitted.height);
    }
    return ClampToFrame(r);
}

// Draws the view toward rectangle changes within the keyframe's span. With the size kept only the
// centre moves; otherwise gx and gy are a budget that the edges use up.
ActivityRect RegionKeyframeDeriver::GrowTowardChanges(ActivityPoint centre, const ActivityRect& core, int gx, int gy) const
{
    ActivityRect result = GrowRect(core, gx, gy);
    ActivityRect spent = core;
    ActivityPoint current = centre;
    const bool keep = m_settings.keepOutputSize;
    for (int k = m_firstLive; k < m_lastLive; ++k) {
        const ActivityEvent& event = m_events[k];
        if (event.kind != KindRectangleChange || event.end < m_cursor || event.start > m_cut)
            continue;
        const ActivityRect& change = event.rect;
        if (!keep) {
            // Spend the budget moving the edges toward the change.
            const auto spend = [](int& budget, int& edge, int target, int direction) {
                // With left at 100, a change at 60 and a budget of 30, left moves to 70 and
                // nothing remains for the right edge.
                const int step = std::min(budget, std::max(0, (target - edge) * direction));
                edge += step * direction;
                budget -= step;
            };
            spend(gx, spent.left, change.left, -1);
            spend(gx, spent.right, change.right, 1);
            spend(gy, spent.top, change.top, -1);
            spend(gy, spent.bottom, change.bottom, 1);
            result = GrowRect(spent, gx, gy);
        }
        if (!IsMutualOverlap(IntersectRects(change, result), change, m_constants.mergeKeyframesFraction))
            continue;
        if (keep) {
            const ActivityPoint joined = RectCentre(UnionRects(result, change));
            // Measured from the original centre, so shifts cannot add up: at a width of 1280 the
            // centre stays within 320 of where it began.
            if (std::abs(joined.x - centre.x) < gx / 4)
                current.x = joined.x;
            if (std::abs(joined.y - centre.y) < gy / 4)
                current.y = joined.y;
            result = GrowRect({current.x, current.y, current.x, current.y}, gx, gy);
        } else {
            spent = UnionRects(spent, change);
            gx = std::min(gx, std::abs(spent.Width() - result.Width()));
            gy = std::min(gy, std::abs(spent.Height() - result.Height()));
            result = GrowRect(spent, gx, gy);
        }
    }
    return result;
}

ActivityRect RegionKeyframeDeriver::FitMergedRect(const ActivityRect& r) const
{
    const Size target = TargetSize(r);
    return ClampToFrame(GrowRect(r, std::max(0, target.width - r.Width()), std::max(0, target.height - r.Height())));
}

ActivityRect RegionKeyframeDeriver::ClampToFrame(ActivityRect r) const
{
    const auto clampAxis = [](int& low, int& high, int frameLow, int frameHigh) {
        if (high - low > frameHigh - frameLow)
            high = low + (frameHigh - frameLow);
        if (low < frameLow) {
            high += frameLow - low;
            low = frameLow;
        } else if (high > frameHigh) {
            low -= high - frameHigh;
            high = frameHigh;
        }
    };
    clampAxis(r.left, r.right, m_frame.left, m_frame.right);
    clampAxis(r.top, r.bottom, m_frame.top, m_frame.bottom);
    // Then into the recording itself.
    const auto intoRecording = [](int& low, int& high, int size) {
        if (low < 0 && high <= size) {
            // Shifts only as far as the other side has room: with a size of 1000, a span from -50
            // to 980 moves by 20 to -30 and 1000.
            const int shift = std::min(size - high, -low);
            low += shift;
            high += shift;
        } else if (low > 0 && high > size) {
            const int shift = std::min(low, high - size);
            low -= shift;
            high -= shift;
        }
    };
    intoRecording(r.left, r.right, m_recordingWidth);
    intoRecording(r.top, r.bottom, m_recordingHeight);
    return r;
}

void RegionKeyframeDeriver::MergeKeyframes()
{
    if (m_keyframes.empty())
        return;
    const ActivityRect saved = m_keyframes.front().rect;
    // The first entry stands in as the whole frame during the pass, so a second keyframe showing
    // the whole frame drops out as a repeat.
    m_keyframes.front().rect = m_frame;
    const bool keep = m_settings.keepOutputSize;
    size_t b = 1;
    while (b < m_keyframes.size()) {
        RegionKeyframe& q = m_keyframes[b];
        bool removeQ = false;
        if (b == 1) {
            removeQ = q.rect == m_frame;
        } else if (RegionKeyframe& p = m_keyframes[b - 1]; IsMutualOverlap(q.rect, p.rect, m_constants.mergeKeyframesFraction)) {
            if (!keep) {
                // The grown p is compared with the next keyframe in turn, so a run of similar
                // views can fold into one.
                p.rect = FitMergedRect(UnionRects(p.rect, q.rect));
                removeQ = true;
            } else if (p.rect == m_frame) {
                removeQ = q.rect == m_frame;
            } else if (!(q.rect == m_frame)) {
                const ActivityPoint a = RectCentre(p.rect), c = RectCentre(q.rect);
                const ActivityPoint mid{(a.x + c.x) / 2, (a.y + c.y) / 2};
                // Centres at x 400 and 600 meet at 500, so p moves by 100 and keeps its size.
                p.rect = OffsetRect(p.rect, mid.x - a.x, mid.y - a.y);
                removeQ = true;
            }
        }
        // After an erase b stays put, as the following keyframe has moved into its place.
        if (removeQ)
            m_keyframes.erase(m_keyframes.begin() + static_cast<std::ptrdiff_t>(b));
        else
            ++b;
    }
    // The first keyframe ends up at output size whatever was fitted; only the centre of its view
    // survives.
    m_keyframes.front().rect = ClampToFrame(OutputSizeAround(RectCentre(saved)));
}
