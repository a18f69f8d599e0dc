#pragma once
// Turns one recording's activity, over one analysed range, into the capture segments
// (spans that show the whole captured area long enough to analyse), the four source
// lists (pointer runs, rectangle entries, clicks, spot runs) and the sorted event list.
// Each stream is read once for all segments, in time order.
#include "analysis/ActivityEvent.h"
#include "analysis/ActivityWeights.h"

#include <vector>

// The button message numbers the recorder stores.
enum RecordedButtonMessage : uint32_t {
    LeftButtonDown = 0x201,
    LeftButtonUp = 0x202,
    RightButtonDown = 0x204,
    RightButtonUp = 0x205,
    MiddleButtonDown = 0x207,
    MiddleButtonUp = 0x208,
};

class ActivityEventBuilder {
public:
    // Pointer and spot runs stay within this many pixels each way.
    static constexpr int RunExtent = 64;

    ActivityEventBuilder(const RecordingActivity& recording, int64_t rangeStart, int64_t rangeEnd,
                         int64_t minimumKeyframeDuration, const ActivityConstants& constants);

    std::vector<CaptureSegment> BuildCaptureSegments() const;
    void CollectSources(const std::vector<CaptureSegment>& segments);
    std::vector<ActivityEvent> BuildEventList() const;

    const std::vector<ActivitySpan>& PointerRuns() const { return m_pointerRuns; }
    const std::vector<ActivitySpan>& RectangleEntries() const { return m_rectangleEntries; }
    const std::vector<ActivitySpan>& Clicks() const { return m_clicks; }
    const std::vector<ActivitySpan>& SpotRuns() const { return m_spotRuns; }

private:
    int64_t TimeOf(int32_t timeMs) const;
    // The last element at or before time, 0 when there is none.
    template <typename Element>
    size_t StartPosition(const std::vector<Element>& elements, int64_t time) const;
    void CollectPointerRuns(const CaptureSegment& segment, size_t& position);
    void CollectRectangleEntries(const CaptureSegment& segment, size_t& position);
    void CollectClicks(const CaptureSegment& segment, size_t& position);
    void CollectSpotRuns(const CaptureSegment& segment, size_t& position);

    const RecordedActivity& m_activity;
    const RecordingActivity& m_recording;
    int64_t m_rangeStart;
    int64_t m_rangeEnd;
    int64_t m_segmentGap; // G: the minimum keyframe duration + 1 second
    const ActivityConstants& m_constants;
    std::vector<ActivitySpan> m_pointerRuns;
    std::vector<ActivitySpan> m_rectangleEntries;
    std::vector<ActivitySpan> m_clicks;
    std::vector<ActivitySpan> m_spotRuns;
};
