/*
 * Turns one typed size or slider position into a new layout, or into a refusal that leaves the
 * layout as it was. The functions for typed values collect their checks in Refusals first and
 * write to the layout only when none failed. A typed total is split into areas by
 * ComputeOutputLayout, while a typed area goes through TakeArea, which derives the total from the
 * areas. The slider refuses nothing: its position is clamped to the range that fits the total. The
 * preview size is computed from the stored areas, so that step has to come after they change.
 */
#include "ui/dialogs/core/OutputSizeEditRules.h"

#include <algorithm>

#include "document/settings/ProductionSettings.h"
#include "ui/dialogs/core/OutputSizeIds.h"

using namespace OutputSizeMath;

namespace OutputSizeEditRules {

namespace {

// The refusal the last failing check leaves; a later check overrides an earlier one.
class Refusals {
public:
    // When several checks fail, the last call decides id, limit and side together, so the order of
    // the calls picks the refusal that is returned.
    void Check(bool fails, int id, int limit, bool height = false)
    {
        if (!fails)
            return;
        m_result.refusalId = id;
        m_result.refusalLimit = limit;
        m_result.heightRefused = height;
    }
    const SizeEditResult& Result() const { return m_result; }

private:
    SizeEditResult m_result;
};

// The video must be at least this much taller than the second area beside it; 0 unless the
// template sets both switches.
int BesideMargin(const OutputSizeState& state)
{
    return state.layoutTemplate.besideVideo && state.layoutTemplate.secondArea ? 100 : 0;
}

// Holds each side on its own, so a size at a bound can leave its aspect: 160 x 90 becomes 160 x
// 120.
FrameSize ClampVideo(FrameSize size)
{
    return {std::clamp(size.width, MinVideoWidth, MaxVideoWidth),
            std::clamp(size.height, MinVideoHeight, MaxVideoHeight)};
}

FrameSize PreviewOf(const OutputSizeState& state)
{
    const PlayerLayoutTemplate& t = state.layoutTemplate;
    return ComputePreviewSize(state.layout, t.besideVideo, t.secondArea, !t.noControlBar, state.settings,
                              state.videoAspect);
}

void SetVideo(OutputSizeLayout& layout, FrameSize size)
{
    layout.videoWidth = size.width;
    layout.videoHeight = size.height;
}

enum class Area { Video, Second };

// A typed area size that passed its checks is taken; the preview and the total both
// become the preview size.
SizeEditResult TakeArea(OutputSizeState& state, const Refusals& refusals, Area area, FrameSize size)
{
    if (!refusals.Result().Accepted())
        return refusals.Result();
    const OutputSizeLayout before = state.layout;
    if (area == Area::Video) {
        SetVideo(state.layout, ClampVideo(size));
    } else {
        state.layout.secondWidth = size.width;
        state.layout.secondHeight = size.height;
    }
    // Has to follow the assignments above, since it reads the stored areas. A 640 wide video with
    // a 320 wide second area beside it gives a preview and a total 960 wide.
    const FrameSize preview = PreviewOf(state);
    state.layout.SetPreviewSize(preview);
    state.layout.totalWidth = preview.width;
    state.layout.totalHeight = preview.height;
    SizeEditResult result;
    // The whole layout is compared, so an accepted value that leaves every field as it was reports
    // no change.
    result.changed = !(state.layout == before);
    return result;
}

} // namespace

bool SecondAreaShown(const OutputSizeState& state)
{
    return state.layoutTemplate.besideVideo || (state.layoutTemplate.secondArea && !SecondAreaInset(state.settings));
}

// The range depends on the total size and not on the current second width, so moving the slider
// does not shift its own range.
SecondWidthRange SliderRange(const OutputSizeState& state)
{
    return SplitSecondAreaWidth(state.layout, state.layoutTemplate, state.videoAspect, state.secondAspect,
                                state.settings);
}

// With nothing beside the video the width may run from 320 to 4800, so 5000 is refused and the
// refusal names 4800. When both sides fail, the height's refusal is returned because its checks
// run last.
SizeEditResult TypeTotal(OutputSizeState& state, int width, int height)
{
    const SizeLimits limits =
        ComputeSizeLimits(state.layoutTemplate, state.videoAspect, state.secondAspect, state.settings);
    Refusals refusals;
    refusals.Check(width > limits.largest.width, IDS_WIDTH_TOO_LARGE, limits.largest.width);
    refusals.Check(width < limits.smallest.width, IDS_WIDTH_TOO_SMALL, limits.smallest.width);
    refusals.Check(height > limits.largest.height, IDS_HEIGHT_TOO_LARGE, limits.largest.height, true);
    refusals.Check(height < limits.smallest.height, IDS_HEIGHT_TOO_SMALL, limits.smallest.height, true);
    if (!refusals.Result().Accepted())
        return refusals.Result();

    const OutputSizeLayout before = state.layout;
    OutputSizeLayout& layout = state.layout;
    layout.totalWidth = width;
    layout.totalHeight = height;
    // The new total must already be in the layout, because the split reads it from there. The
    // current video and second widths serve as shares, so a beside-video template keeps their
    // proportion as far as the limits allow.
    const AreaSizes areas = ComputeOutputLayout(layout, layout.videoWidth, layout.secondWidth, state.layoutTemplate,
                                                state.videoAspect, state.secondAspect, state.settings);
    SetVideo(layout, ClampVideo(areas.video));
    // An inset second area keeps its own size when the total changes.
    if (!SecondAreaInset(state.settings)) {
        layout.secondWidth = areas.second.width;
        layout.secondHeight = areas.second.height;
    }
    layout.SetPreviewSize(PreviewOf(state));
    SizeEditResult result;
    result.changed = before.Total() != layout.Total();
    return result;
}

// Without the aspect check the current height stays; with it the height follows the width, 640 at
// 4:3 giving 480.
SizeEditResult TypeVideoWidth(OutputSizeState& state, int width)
{
    const double va = state.videoAspect;
    Refusals refusals;
    refusals.Check(width < MinVideoWidth, IDS_WIDTH_TOO_SMALL, MinVideoWidth);
    refusals.Check(width > MaxVideoWidth, IDS_WIDTH_TOO_LARGE, MaxVideoWidth);
    int height = state.layout.videoHeight;
    if (state.keepVideoAspect) {
        height = Round(HeightForAspect(width, va));
        const int margin = state.layoutTemplate.secondArea ? 100 : 0;
        const int fitting = Round(HeightForAspect(LargestVideoWidth, va));
        // Beside a 240 high second area with margin 100 at 4:3, width 440 gives height 330; 330 -
        // 240 = 90 is below the margin, so the refusal names Round(4/3 * 340) = 453 as the
        // smallest width.
        if (state.layoutTemplate.besideVideo && height - state.layout.secondHeight < margin)
            refusals.Check(true, IDS_WIDTH_TOO_SMALL, Round(va * (margin + state.layout.secondHeight)));
        else
            refusals.Check(fitting < height, IDS_WIDTH_TOO_LARGE, Round(va * fitting));
    }
    return TakeArea(state, refusals, Area::Video, {width, height});
}

SizeEditResult TypeVideoHeight(OutputSizeState& state, int height)
{
    const double va = state.videoAspect;
    Refusals refusals;
    refusals.Check(height < MinVideoHeight, IDS_HEIGHT_TOO_SMALL, MinVideoHeight, true);
    const int margin = state.layoutTemplate.secondArea ? 100 : 0;
    // This distance is checked whether or not the aspect is kept, because the typed height changes
    // it directly.
    if (state.layoutTemplate.besideVideo && height - state.layout.secondHeight < margin)
        refusals.Check(true, IDS_HEIGHT_TOO_SMALL, margin + state.layout.secondHeight, true);
    refusals.Check(height > MaxVideoHeight, IDS_HEIGHT_TOO_LARGE, MaxVideoHeight, true);
    int width = state.layout.videoWidth;
    if (state.keepVideoAspect) {
        width = Round(height * va);
        // Limits on the derived width are reported as heights, the side that was typed. At 16:9 a
        // height of 1900 gives width 3378, above 3200, and the refusal names 3200 / (16/9) = 1800.
        refusals.Check(width < MinVideoWidth, IDS_HEIGHT_TOO_SMALL, Round(HeightForAspect(MinimumAreaWidth, va)),
                       true);
        refusals.Check(width > MaxVideoWidth, IDS_HEIGHT_TOO_LARGE, Round(HeightForAspect(LargestVideoWidth, va)),
                       true);
    }
    return TakeArea(state, refusals, Area::Video, {width, height});
}

// TakeArea clamps a video size but stores a second-area size as it comes, so the checks here are
// what bounds it.
SizeEditResult TypeSecondWidth(OutputSizeState& state, int width)
{
    const double sa = state.secondAspect;
    Refusals refusals;
    refusals.Check(width < MinSecondWidth, IDS_WIDTH_TOO_SMALL, MinSecondWidth);
    refusals.Check(width > MaxSecondWidth, IDS_WIDTH_TOO_LARGE, MaxSecondWidth);
    int height = state.layout.secondHeight;
    if (state.keepSecondAspect) {
        height = Round(HeightForAspect(width, sa));
        const int margin = BesideMargin(state);
        // With a 480 high video and margin 100, 380 is left for the second area: at 4:3 a width of
        // 800 gives height 600 and is refused with Round(4/3 * 380) = 507.
        refusals.Check(state.layout.videoHeight - height < margin, IDS_WIDTH_TOO_LARGE,
                       Round(sa * (state.layout.videoHeight - margin)));
    }
    return TakeArea(state, refusals, Area::Second, {width, height});
}

SizeEditResult TypeSecondHeight(OutputSizeState& state, int height)
{
    const double sa = state.secondAspect;
    // The height of a 160 wide area, 120 at 4:3; it is the lower limit even when the aspect is not
    // kept.
    const int smallest = Round(HeightForAspect(MinimumAreaWidth, sa));
    Refusals refusals;
    refusals.Check(height < smallest, IDS_HEIGHT_TOO_SMALL, smallest, true);
    const int margin = state.layoutTemplate.secondArea ? 100 : 0;
    if (state.layoutTemplate.besideVideo && state.layout.videoHeight - height < margin)
        refusals.Check(true, IDS_HEIGHT_TOO_LARGE, state.layout.videoHeight - margin, true);
    int width = state.layout.secondWidth;
    if (state.keepSecondAspect) {
        width = Round(height * sa);
        refusals.Check(width < MinSecondWidth, IDS_HEIGHT_TOO_SMALL, smallest, true);
        // At 4:3 a height of 1300 gives width 1733, above 1600, so the refusal names 1600 / (4/3)
        // = 1200.
        refusals.Check(width > MaxSecondWidth, IDS_HEIGHT_TOO_LARGE,
                       Round(HeightForAspect(LargestSecondWidth, sa)), true);
    }
    return TakeArea(state, refusals, Area::Second, {width, height});
}

void MoveSecondWidth(OutputSizeState& state, int position, bool areasEdited)
{
    OutputSizeLayout& layout = state.layout;
    const PlayerLayoutTemplate& t = state.layoutTemplate;
    const SecondWidthRange range = SliderRange(state);
    // std::clamp requires lowest <= highest; SplitSecondAreaWidth guarantees it by raising highest
    // to lowest.
    layout.secondWidth = std::clamp(position, range.lowest, range.highest);
    // While the areas are edited, a second area that is not beside the video gets 0.75 of its
    // width as height, 400 giving 300, and the video keeps its size.
    if (areasEdited && t.secondArea && !t.besideVideo) {
        layout.secondHeight = Round(layout.secondWidth * SecondHeightPerWidth);
    } else {
        const double va = state.videoAspect;
        layout.secondHeight = Round(HeightForAspect(layout.secondWidth, state.secondAspect));
        const int bar = t.noControlBar ? 0 : PlayerBarHeight(state.settings);
        const int fullVideo = Round(va * (layout.totalHeight - bar));
        // Rebuilds the width the two areas share. For a 1010 x 480 total without a bar, both
        // aspects 4:3 and margin 100, fullVideo is 640 and range.lowest 370, so 1010 is shared; a
        // second width of 410 then leaves a 600 x 450 video.
        int videoWidth = std::min(fullVideo + std::min(range.lowest, layout.totalWidth - fullVideo), layout.totalWidth);
        // A second area inside the video of an annotated page takes none of its width.
        const bool insideVideo =
            state.settings && state.settings->output.placementMode == 1 && t.ownPage && t.secondArea;
        // Taking the smaller difference sets aside at least MinSecondWidth, even for a narrower
        // second area.
        if (!insideVideo)
            videoWidth = std::min(videoWidth - layout.secondWidth, videoWidth - MinSecondWidth);
        SetVideo(layout, ClampVideo({videoWidth, Round(HeightForAspect(videoWidth, va))}));
    }
    // The total is left alone here; only the preview follows the moved areas.
    layout.SetPreviewSize(PreviewOf(state));
}

} // namespace OutputSizeEditRules
