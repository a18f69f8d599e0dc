/*
 * Computes the sizes of a player output from a total size, the aspects, the template's switches
 * and the settings. SplitSecondAreaWidth finds the widths a second area can take within a total,
 * and ComputeOutputLayout uses that range to divide the total. ComputePreviewSize goes the other
 * way, from the areas to the frame around them, and ComputeSizeLimits bounds the totals a user may
 * type. Fractions are cut by Round or Trunc at each step, so exchanging one for the other can move
 * a result by a pixel. The rest gives the size list its texts and its order.
 */
#include "ui/dialogs/core/OutputSizeLayout.h"

#include <algorithm>
#include <cmath>

#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "production/player/PlayerArea.h"
#include "resources/StringTable.h"
#include "ui/dialogs/core/OutputSizeIds.h"

namespace OutputSizeMath {

namespace {
// Sizes never come near this; anything past it is a broken input held at a bound.
constexpr double kSizeBound = 1.0e7;
constexpr double kRoundingAddend = 0.5;
} // namespace

// The clamp has to come before the cast, because converting a double outside the range of int is
// undefined behaviour.
int Trunc(double value)
{
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(std::clamp(value, -kSizeBound, kSizeBound));
}

// For values at or above 0 a half goes up: 457.5 becomes 458.
int Round(double value) { return Trunc(value + kRoundingAddend); }

double Aspect(int numerator, int denominator)
{
    return double(std::max(numerator, 0)) / double(std::max(denominator, 1));
}

double HeightForAspect(double length, double aspect) { return aspect > 0.0 ? length / aspect : 0.0; }

} // namespace OutputSizeMath

using namespace OutputSizeMath;

FrameSize ComputePreviewSize(const OutputSizeLayout& layout, bool besideVideo, bool secondArea, bool countBar,
                             const ProductionSettings* settings, double aspect)
{
    if (!settings)
        return {};
    const bool inset = SecondAreaInset(settings);
    int width = layout.videoWidth;
    // An inset second area adds no width unless the template places it beside the video.
    if (besideVideo || (secondArea && !inset))
        width += layout.secondWidth;
    width = std::max(width, MinPreviewWidth);

    const int bar = PlayerBarHeight(settings);
    const double h1 = layout.videoHeight + (countBar ? bar : 0);
    // The least height is that of a 160 wide video plus the bar, so 120 + bar at 4:3; the bar
    // counts here even when countBar is false.
    const double h2 = HeightForAspect(MinimumAreaWidth, aspect) + bar;
    return {width, h1 > h2 ? Trunc(h1) : Trunc(h2)};
}

namespace {

int BarOf(const PlayerLayoutTemplate& layoutTemplate, const ProductionSettings* settings)
{
    return layoutTemplate.noControlBar ? 0 : PlayerBarHeight(settings);
}

// The second area of a beside-video template with a second area is this much
// shorter than the video.
int SecondAreaMargin(const PlayerLayoutTemplate& layoutTemplate)
{
    return layoutTemplate.secondArea && layoutTemplate.besideVideo ? 100 : 0;
}

} // namespace

SecondWidthRange SplitSecondAreaWidth(const OutputSizeLayout& layout, const PlayerLayoutTemplate& layoutTemplate,
                                      double videoAspect, double secondAspect, const ProductionSettings* settings)
{
    const double va = videoAspect;
    const double sa = secondAspect;
    const int w = layout.totalWidth;
    const int bar = BarOf(layoutTemplate, settings);
    const int m = SecondAreaMargin(layoutTemplate);

    const int fullVideo = Round((layout.totalHeight - bar) * va);
    // The video gets its full-height width unless that leaves less than 160 for the second area. A
    // 1010 x 480 total without a bar at 4:3 gives 640, as 1010 - 160 = 850 is larger.
    const int video = std::min(fullVideo, w - MinSecondWidth);
    const int second = std::min(Round((Round(HeightForAspect(video, va)) - m) * sa), w - video);
    const int used = std::min(fullVideo + second, w);

    SecondWidthRange range;
    range.lowest = used - video;
    const double aspects = va + sa;
    // k is the second area's height at which both areas fill the used width and the video is m
    // taller: va * (k + m) + sa * k = used. With used 1010, m 100 and both aspects 4:3, k is 328,
    // byHeight 437 and byWidth 438, so the range is 370 to 437.
    const int k = aspects > 0.0 ? Trunc((used - m * va) / aspects) : 0;
    const int byHeight = Trunc(k * sa);
    const int byWidth = aspects > 0.0 ? Round(sa * (w - m * va) / aspects) : 0;
    // Keeps highest from falling below lowest, which callers that clamp to the range rely on.
    range.highest = std::max(std::min(byHeight, byWidth), range.lowest);
    return range;
}

AreaSizes ComputeOutputLayout(const OutputSizeLayout& layout, int videoShare, int secondShare,
                              const PlayerLayoutTemplate& layoutTemplate, double videoAspect, double secondAspect,
                              const ProductionSettings* settings)
{
    const bool inset = SecondAreaInset(settings);
    const int bar = BarOf(layoutTemplate, settings);
    const int shares = videoShare + secondShare;
    // A template without a beside-video area gives the video the whole share; the test of shares
    // also prevents a division by zero.
    const double share = layoutTemplate.besideVideo && shares > 0 ? double(videoShare) / shares : 1.0;
    const SecondWidthRange range = SplitSecondAreaWidth(layout, layoutTemplate, videoAspect, secondAspect, settings);

    const int w = layout.totalWidth;
    const int fullVideo = Round((layout.totalHeight - bar) * videoAspect);
    const int spare = std::min(range.lowest, w - fullVideo);
    const int used = std::min(fullVideo + spare, w);
    // Equal shares of the 1010 x 480 total give video min(640, 505) = 505 and second 505. That
    // exceeds the range's end of 437, so the correction below sets second to 437 and video to
    // min(640, 1010 - 437) = 573.
    int video = std::min(fullVideo, Round(used * share));
    int second = std::max(spare, used - video);

    if (layoutTemplate.secondArea) {
        if (second < MinSecondWidth) {
            second = MinSecondWidth;
            // Only a second area that is not inset takes its width from the video.
            if (!inset)
                video = w - MinSecondWidth;
        } else if (second > range.highest) {
            second = range.highest;
            if (!inset)
                video = std::min(fullVideo, used - range.highest);
        }
    } else if (layoutTemplate.besideVideo && second < MinSecondWidth) {
        second = MinSecondWidth;
        video = w - MinSecondWidth;
    }

    AreaSizes sizes;
    sizes.video = {std::max(video, MinVideoWidth),
                   std::max(Round(HeightForAspect(video, videoAspect)), MinVideoHeight)};
    sizes.second = {second, Round(HeightForAspect(second, secondAspect))};
    return sizes;
}

SizeLimits ComputeSizeLimits(const PlayerLayoutTemplate& layoutTemplate, double videoAspect, double secondAspect,
                             const ProductionSettings* settings)
{
    const double va = videoAspect;
    const double sa = secondAspect;
    SizeLimits limits;
    limits.largest.width = layoutTemplate.besideVideo ? 3200 : 4800;
    limits.largest.height = Trunc(HeightForAspect(limits.largest.width, va));
    if (layoutTemplate.besideVideo) {
        const int m = layoutTemplate.secondArea ? 100 : 0;
        // Both areas at their narrowest: the video at R, the second area at R too
        // when it has no aspect of its own.
        const double areas = sa > 0.0 ? MinimumAreaWidth * (va + sa) / sa : 2 * MinimumAreaWidth;
        // A 160 wide second area is 160 / sa high, and a video of that height is 160 * va / sa
        // wide; together they make areas, and the margin adds m * va. With both aspects 4:3 and m
        // 100 this is 320 + 133.33, rounded to 453, and the height becomes 340.
        limits.smallest.width = Round(areas + m * va);
        limits.smallest.height = Round(HeightForAspect(limits.smallest.width, std::max(va, sa)));
    } else {
        const double videoHeight = HeightForAspect(MinimumAreaWidth, va);
        limits.smallest.width = MinPreviewWidth;
        // The rounded height matters when the bar is 0: aspect 1.5 gives 106.67, and the maximum
        // yields 107 where truncation alone would yield 106.
        limits.smallest.height =
            Trunc(std::max(double(Round(videoHeight)), videoHeight + PlayerBarHeight(settings)));
    }
    return limits;
}

// A layout marked as both project and custom size gets the project label, and labelOnly has no
// effect on an unmarked one.
wxString OutputSizeLayout::FormatDescription() const
{
    const wxString size = FormatResourceString(IDS_SIZE_TEXT, totalWidth, totalHeight);
    if (!isProjectSize && !isCustomSize)
        return size;
    const wxString label = LoadResourceString(isProjectSize ? IDS_PROJECT_SIZE_LABEL : IDS_CUSTOM_SIZE_LABEL);
    if (labelOnly)
        return FormatResourceString(IDS_SIZE_LABEL_ALONE, label);
    return FormatResourceString(IDS_SIZE_WITH_LABEL, size, label);
}

bool LayoutSortsBefore(const OutputSizeLayout& a, const OutputSizeLayout& b)
{
    if (a.isCustomSize || b.isCustomSize)
        return !a.isCustomSize && b.isCustomSize;
    const FrameSize pa = a.PreviewSize();
    const FrameSize pb = b.PreviewSize();
    // 640 x 480 sorts before 640 x 360, and both before 320 x 240.
    if (pa.width != pb.width)
        return pa.width > pb.width;
    return pa.height > pb.height;
}

// Layouts that compare equal keep their order. The comparison dereferences the entries, so the
// list must not hold null pointers.
void SortPairsByFirst(OutputSizeLayoutList& list)
{
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return LayoutSortsBefore(*a, *b); });
}
