/*
 * Builds the rows of the size list, either as full layouts or as rough labels. With an export job,
 * the project's size is first raised to a usable base, the second area is sized against that base,
 * and both go into the split of each candidate, the project row and the custom row. Without one,
 * the candidates are split by simple arithmetic and there is no custom row. The list is sorted at
 * the end, after the last row is added.
 */
#include "ui/dialogs/core/PlayerSizeList.h"

#include <algorithm>

#include "document/settings/ProductionSettings.h"

using namespace OutputSizeMath;

namespace {

constexpr double kDefaultAspect = 4.0 / 3.0;
// A companion area chosen by width alone is 4:3: its height is 3 x width x this.
constexpr double kCompanionHeightFactor = 0.25;

// Later code divides by this aspect, so a size that yields none falls back to 4:3.
double ProjectAspect(FrameSize size)
{
    const double aspect = Aspect(size.width, size.height);
    return aspect > 0.0 ? aspect : kDefaultAspect;
}

// Totals and bar height are set before the split, and the areas before the preview size, because
// each step is handed the layout filled so far. The video aspect includes the bar: 640 x 480 with
// a bar of 40 is computed as 640 x 520.
std::unique_ptr<OutputSizeLayout> SplitRow(FrameSize total, const PlayerLayoutTemplate& t,
                                           const ProductionSettings& settings, FrameSize base, FrameSize second,
                                           int bar)
{
    auto layout = std::make_unique<OutputSizeLayout>();
    layout->totalWidth = total.width;
    layout->totalHeight = total.height;
    layout->SetExtraHeight(bar);
    const AreaSizes areas = ComputeOutputLayout(*layout, base.width, second.width, t,
                                                Aspect(base.width, base.height + bar),
                                                Aspect(second.width, second.height), &settings);
    layout->videoWidth = areas.video.width;
    layout->videoHeight = areas.video.height;
    layout->secondWidth = areas.second.width;
    layout->secondHeight = areas.second.height;
    layout->SetPreviewSize(
        ComputePreviewSize(*layout, t.besideVideo, t.secondArea, !t.noControlBar, &settings, ProjectAspect(base)));
    return layout;
}

// Without a production: the candidate split roughly, the second area 160 wide.
std::unique_ptr<OutputSizeLayout> LabelRow(FrameSize total, const PlayerLayoutTemplate& t,
                                           const ProductionSettings& settings)
{
    auto layout = std::make_unique<OutputSizeLayout>(true);
    layout->totalWidth = total.width;
    layout->totalHeight = total.height;
    layout->videoHeight = total.height;
    layout->secondHeight = MinVideoHeight;
    const int half = total.width / 2;
    layout->secondWidth = MinSecondWidth;
    layout->videoWidth = total.width;
    if (t.besideVideo) {
        // A total of 640 gives 480 for the video and 160 beside it. Below 320 both get half, so
        // 300 gives 150 each.
        layout->secondWidth = half <= 159 ? half : MinSecondWidth;
        layout->videoWidth = half <= 159 ? half : total.width - MinSecondWidth;
    } else if (t.secondArea) {
        layout->videoWidth = half <= 159 ? half : total.width - MinSecondWidth;
    }
    layout->SetPreviewSize(
        ComputePreviewSize(*layout, t.besideVideo, t.secondArea, !t.noControlBar, &settings, kDefaultAspect));
    return layout;
}

} // namespace

FrameSize PlayerBaseSize(FrameSize projectSize)
{
    const double aspect = ProjectAspect(projectSize);
    FrameSize base = projectSize;
    // The height is raised first and the width follows: 200 x 100 becomes 240 x 120. A very wide
    // size stops at the largest width and gives up its aspect, as 5000 x 100 would need a width of
    // 6000.
    if (base.height < MinVideoHeight) {
        base.height = MinVideoHeight;
        base.width = Round(aspect * MinVideoHeight);
        if (base.width > MaxVideoWidth) {
            base.width = MaxVideoWidth;
            return base;
        }
    }
    if (base.width < MinVideoWidth) {
        base.width = MinVideoWidth;
        base.height = std::min(Trunc(MinimumAreaWidth / aspect), MaxVideoHeight);
    }
    return base;
}

FrameSize PlayerSecondSize(const PlayerLayoutTemplate& t, const ProductionSettings& settings, FrameSize base,
                           FrameSize largestSecondClip)
{
    FrameSize second = largestSecondClip;
    // The clip's own size is kept only when it exists and the template sets it beside the video;
    // another template with a second area uses the chosen companion width.
    if (t.secondArea && (second.width <= 0 || !t.besideVideo)) {
        const int chosen = settings.companion.output.format.customWidth;
        second.width = chosen <= MinSecondWidth ? MinSecondWidth : chosen;
        // A chosen width of 240 gives 3 x 240 x 0.25 = 180.
        second.height = Round(3 * second.width * kCompanionHeightFactor);
    }
    // A template with a second area leaves 100 of the base height free: a base 480 high gives a
    // limit of 380.
    const int limit = base.height - (t.secondArea ? 100 : 0);
    if (second.height > 0 && second.height >= limit && !SecondAreaInset(&settings)) {
        const double aspect = Aspect(second.width, second.height);
        // The height does not go below what the minimum width needs, even if that exceeds the
        // limit. When the limit is the larger, 640 x 480 held to 380 becomes 507 x 380.
        second.height = std::max(limit, Round(HeightForAspect(MinimumAreaWidth, aspect)));
        second.width = Round(second.height * aspect);
    }
    return second;
}

OutputSizeLayoutList BuildPlayerSizeList(const PlayerLayoutTemplate& t, const ProductionSettings& settings,
                                         const PlayerSizeListInput& input)
{
    OutputSizeLayoutList list;
    if (!input.hasExportJob) {
        for (const FrameSize candidate : kPlayerCandidateSizes)
            list.push_back(LabelRow(candidate, t, settings));
        // This row is only marked as the project's size; no areas are computed for it.
        auto project = std::make_unique<OutputSizeLayout>(true);
        project->isProjectSize = 1;
        list.push_back(std::move(project));
        SortPairsByFirst(list);
        return list;
    }

    const FrameSize base = PlayerBaseSize(input.projectSize);
    const FrameSize second = PlayerSecondSize(t, settings, base, input.largestSecondClip);
    const int bar = PlayerBarHeight(&settings);
    for (const FrameSize candidate : kPlayerCandidateSizes)
        list.push_back(SplitRow(candidate, t, settings, base, second, bar));

    auto project = std::make_unique<OutputSizeLayout>();
    project->isProjectSize = 1;
    project->videoWidth = base.width;
    // Video heights in the rows count the bar; ApplyPlayerSize takes its share off again.
    project->videoHeight = base.height + bar;
    const bool hasSecond = t.besideVideo || t.secondArea;
    project->secondWidth = hasSecond ? second.width : MinSecondWidth;
    project->secondHeight = hasSecond ? second.height : MinVideoHeight;
    project->SetExtraHeight(bar);
    const FrameSize preview = ComputePreviewSize(*project, t.besideVideo, t.secondArea, !t.noControlBar, &settings,
                                                 ProjectAspect(base));
    project->SetPreviewSize(preview);
    // The other way round from a candidate row: here the total follows from the computed preview
    // size.
    project->totalWidth = preview.width;
    project->totalHeight = preview.height;
    list.push_back(std::move(project));

    // Uses the custom total that ApplyPlayerSize saved, so the user's last custom size returns as
    // a row.
    auto custom = SplitRow({settings.general.customTotalWidth, settings.general.customTotalHeight}, t, settings,
                           base, second, bar);
    custom->isCustomSize = 1;
    list.push_back(std::move(custom));
    SortPairsByFirst(list);
    return list;
}
