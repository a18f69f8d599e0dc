#pragma once
// The records of one analysis: what a recording hands over, the spans of time the
// recording shows its whole captured area, the activity spans found in its streams
// and the timed, kinded events made of them. Times are 100-ns units on the timeline,
// rectangles recording pixels relative to the capture rectangle's top-left corner.
#include "analysis/ActivityRect.h"
#include "model/media/RecordingContent.h"

#include <cstdint>
#include <memory>

#include <wx/string.h>

struct RecordingInfo {
    wxString name;
    int width = 0;
    int height = 0;
    int64_t value = 0; // handed on to the host unread
};

// One recording's activity as a clip places it on the timeline: [start, end] is the
// span it covers, and timeOffset moves a recorded time (milliseconds x 10,000) onto the
// timeline.
struct RecordingActivity {
    std::shared_ptr<const RecordedActivity> activity;
    int64_t start = 0;
    int64_t end = 0;
    int64_t timeOffset = 0;
    RecordingInfo info;

    bool HasActivityData() const { return activity && !activity->flags.empty(); }
};

struct CaptureSegment {
    ActivityRect capture;
    int64_t start = 0;
    int64_t end = 0;
};

struct ActivitySpan {
    ActivityRect rect;
    int64_t start = 0;
    int64_t end = 0;
    int firstSource = 0;
    int lastSource = 0;
};

enum ActivityEventKind : int {
    KindHold = 0,        // made by the derivation to value staying where the view is
    KindClick = 1,
    KindPointerRun = 2,
    KindRectangle = 3,
    KindLargeRectangle = 4,
    KindRectangleChange = 5,
    KindSpotRun = 6,
    KindReference = 7,   // made by the derivation to measure a window's threshold
    ActivityKindCount = 8,
};

struct ActivityEvent {
    ActivityEventKind kind = KindHold;
    int64_t start = 0;
    int64_t end = 0;
    ActivityRect rect;
};

struct RegionKeyframe {
    ActivityRect rect;
    int64_t start = 0;
    int64_t end = 0;
    int firstLive = 0;
    int lastLive = 0;
};
