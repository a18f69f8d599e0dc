/*
 * Spaces the ruler's labels and draws them with their ticks. Draw measures a sample label, has
 * ComputeSteps turn that width into a major and a minor step, and asks FirstLabelTime where to
 * begin. From there it walks right one major step at a time until a label starts beyond the clip.
 */
#include "ui/timeline/core/layout/RulerTicks.h"

#include "model/TimeText.h"
#include "model/TimeValues.h"
#include "ui/timeline/core/layout/TimeScale.h"

#include <algorithm>
#include <iterator>

const wxChar* const RulerTicks::kSampleLabel = wxT("0:00:00.00");

namespace {

// Label steps a reader counts in: whole frames below a second, then whole seconds
// and minutes.
constexpr int64_t kFrameSteps[] = {1, 2, 5, 10};
// Must stay in ascending order: the search takes the first step that fits, and the last entry
// serves as the longest.
constexpr int64_t kSecondSteps[] = {1, 2, 5, 10, 15, 30, 60, 120, 300, 600, 900, 1800, 3600};

} // namespace

RulerTickSteps RulerTicks::ComputeSteps(int labelWidth, int edge, int64_t unitsPerPixel, int64_t frameLength)
{
    // Pixels become time here: a label of 60 with edge 2 at 100,000 units per pixel needs
    // 7,200,000 units, so a one second step is chosen when ten frames are shorter than that.
    const int64_t spacing = (static_cast<int64_t>(labelWidth) + 6 * edge) * unitsPerPixel;
    // A frame of at least 1 keeps both steps above 0, which the divisions in FirstLabelTime and
    // the tick loop in Draw rely on.
    const int64_t frame = std::max<int64_t>(frameLength, 1);
    RulerTickSteps steps;
    for (const int64_t frames : kFrameSteps)
        if (frames * frame >= spacing) {
            steps.major = frames * frame;
            steps.minor = frame;
            return steps;
        }
    int64_t step = 0;
    // Once step reaches the spacing, the remaining entries leave it alone.
    for (const int64_t seconds : kSecondSteps)
        if (step < spacing)
            step = seconds * UnitsPerSecond;
    // Past the longest step: whole multiples of it.
    const int64_t longest = kSecondSteps[std::size(kSecondSteps) - 1] * UnitsPerSecond;
    // Rounds up to whole hours, so a spacing of an hour and a half gives two hours.
    if (step < spacing)
        step = (spacing + longest - 1) / longest * longest;
    steps.major = step;
    // Ticks never stand closer than one frame, even where a fifth of the step is shorter.
    steps.minor = std::max(step / kMinorDivisions, frame);
    return steps;
}

int64_t RulerTicks::FirstLabelTime(int64_t tickOrigin, int64_t majorStep, int64_t leftTime, int64_t labelSpan)
{
    // With step 10 and origin 25 the base is 20. A start of 53 then gives 50, and a start of 3
    // rounds down to 0.
    const int64_t base = tickOrigin - tickOrigin % majorStep;
    const int64_t from = std::max<int64_t>(leftTime - labelSpan, 0);
    if (from >= base)
        return base + (from - base) / majorStep * majorStep;
    // Left of the origin the labels go on down the same grid, so the start of the
    // timeline keeps its labels.
    return base - (base - from + majorStep - 1) / majorStep * majorStep;
}

void RulerTicks::Draw(ElementPainter& painter, const TimeScale& scale, const TrackRect& client, TrackRect clip,
                      int edge, TrackColour textColour, TrackColour tickColour)
{
    const int bottom = client.bottom - 2;
    if (clip.Width() <= 0 || clip.Height() <= 0)
        clip = client;
    const int labelWidth = painter.TextExtent(kSampleLabel).x;
    const RulerTickSteps steps =
        ComputeSteps(labelWidth, edge, scale.GetUnitsPerPixel(), FrameLengthUnits(g_currentFrameRate));
    const int64_t leftTime = scale.XToTime(clip.left, PixelRounding::Nearest);
    // Going back one label width catches a label centred left of the clip whose text reaches into
    // it.
    int64_t time = FirstLabelTime(scale.GetTickInterval(), steps.major, leftTime,
                                  static_cast<int64_t>(labelWidth) * scale.GetUnitsPerPixel());
    if (scale.TimeToX(time, PixelRounding::Nearest) - labelWidth / 2 >= clip.right)
        return;
    for (;;) {
        wxString label;
        FormatTimeValue(&label, &time, g_currentFrameRate, 1);
        const TrackPoint extent = painter.TextExtent(label);
        const int x = scale.TimeToX(time, PixelRounding::Nearest);
        const int left = x - extent.x / 2;
        painter.Text({left, bottom - extent.y - 2 * edge + 1}, label, textColour);
        painter.Line({x, bottom - 2 * edge + 1}, {x, bottom - 1}, textColour);
        // Offset 0 is included, so the label's own position gets a tick too.
        for (int64_t offset = 0; offset < steps.major; offset += steps.minor) {
            const int minorX = scale.TimeToX(time + offset, PixelRounding::Nearest);
            painter.FillRect({minorX, bottom - 1, minorX + 1, bottom}, tickColour);
        }
        if (left >= clip.right)
            break;
        time += steps.major;
    }
}
