#pragma once
// Where the time ruler puts its labels and ticks: labels far enough apart for their
// text, at round steps of frames, seconds or minutes, with minor ticks between them
// (frames when zoomed in far enough). Window-free, so the spacing can be checked in tests.
#include "ui/timeline/core/elements/ElementPainter.h"

#include <cstdint>

class TimeScale;

struct RulerTickSteps {
    int64_t major = 1; // between labels
    int64_t minor = 1; // between minor ticks
};

class RulerTicks {
public:
    // The sample label whose width, plus six edge widths, is the least label spacing.
    static const wxChar* const kSampleLabel;
    // Minor ticks split a step of a second or more this often (frames finer steps).
    static constexpr int64_t kMinorDivisions = 5;

    // Steps for labels labelWidth pixels wide, edge pixels of border, at unitsPerPixel
    // and the given frame length: the least round step (1, 2, 5 or 10 frames; 1, 2, 5,
    // 10, 15 or 30 seconds; 1, 2, 5, 10, 15 or 30 minutes; hours) the labels fit in.
    static RulerTickSteps ComputeSteps(int labelWidth, int edge, int64_t unitsPerPixel, int64_t frameLength);

    // The last label time not after leftTime less one label width (labelSpan), never
    // before 0, on the grid of whole major steps through the multiple of the step next
    // to tickOrigin.
    static int64_t FirstLabelTime(int64_t tickOrigin, int64_t majorStep, int64_t leftTime, int64_t labelSpan);

    // Draws labels, major ticks and minor ticks along the bottom of client, limited to
    // clip (the client when empty).
    static void Draw(ElementPainter& painter, const TimeScale& scale, const TrackRect& client, TrackRect clip,
                     int edge, TrackColour textColour, TrackColour tickColour);
};
