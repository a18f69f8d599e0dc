/*
 * Holds typed inset sizes and positions to what the frame allows, and converts opacity to and from
 * slider steps. Size limits come from the frame and the source's aspect; position limits come from
 * the room the current size leaves, so a size change calls for KeepInside afterwards. A separate
 * test decides which insets a time selection reaches.
 */
#include "ui/panes/core/items/InsetPlacement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace insetplacement {

namespace {

// The side the source's aspect asks for along with one given side; none (the largest
// int) when the source has no size.
int AspectSide(int side, int along, int across)
{
    // The largest int drops out of the std::min that the callers take, so a missing source size
    // adds no limit.
    if (along <= 0 || across <= 0)
        return std::numeric_limits<int>::max();
    return static_cast<int>(static_cast<double>(side) * along / across);
}

Checked HoldToRange(long typed, int maximum, int maximumHint, int minimum = 0, int minimumHint = 0)
{
    // An inset larger than the frame would give a negative maximum; it is raised to 0, so the
    // position becomes 0.
    maximum = std::max(maximum, 0);
    if (typed < 0 || typed > maximum)
        return {maximum, maximumHint};
    if (typed < minimum)
        return {minimum, minimumHint};
    return {static_cast<int>(typed), 0};
}

} // namespace

int MinimumWidth(const Frame& frame, const PixelRect& region)
{
    return std::min({kMinimumSide, frame.width, AspectSide(region.width, frame.sourceWidth, frame.sourceHeight)});
}

// For a region 16 wide and a 1920 by 1080 source the aspect gives 9, which undercuts kMinimumSide,
// so a height of 9 is accepted.
int MinimumHeight(const Frame& frame, const PixelRect& region)
{
    return std::min({kMinimumSide, frame.height, AspectSide(region.width, frame.sourceHeight, frame.sourceWidth)});
}

Checked CheckField(Field field, long typed, const Frame& frame, const PixelRect& region)
{
    switch (field) {
    case Field::Width:
        return HoldToRange(typed, frame.width, kWidthTooLarge, MinimumWidth(frame, region), kWidthTooSmall);
    case Field::Height:
        return HoldToRange(typed, frame.height, kHeightTooLarge, MinimumHeight(frame, region), kHeightTooSmall);
    // In a frame 1920 wide, an inset 480 wide may start at 1440 at most.
    case Field::Left: return HoldToRange(typed, frame.width - region.width, kLeftTooLarge);
    case Field::Top: return HoldToRange(typed, frame.height - region.height, kTopTooLarge);
    }
    return {static_cast<int>(typed), 0};
}

PixelRect KeepInside(const Frame& frame, const PixelRect& region)
{
    PixelRect kept = region;
    // The lower bound is applied last, so an inset larger than the frame sits at 0 rather than at
    // a negative position.
    kept.x = std::max(0, std::min(region.x, frame.width - region.width));
    kept.y = std::max(0, std::min(region.y, frame.height - region.height));
    return kept;
}

int SliderFromOpacity(float opacity)
{
    // Rounds instead of truncating: 0.496 gives step 50, not 49.
    return std::clamp(static_cast<int>(std::lround(opacity * kOpacitySteps)), 0, kOpacitySteps);
}

float OpacityFromSlider(int position)
{
    return static_cast<float>(std::clamp(position, 0, kOpacitySteps)) / kOpacitySteps;
}

bool ReachedBySelection(int64_t start, int64_t end, int64_t first, int64_t second)
{
    // An empty or reversed range on either side reaches nothing.
    if (first >= second || start >= end)
        return false;
    const bool covers = start <= first && end >= second;
    // For a selection from 10 to 20, an inset from 15 to 30 is reached, while insets from 20 to 30
    // or from 5 to 10 only touch an end and are not.
    const bool startsInside = first <= start && start < second;
    const bool endsInside = first < end && end <= second;
    return covers || startsInside || endsInside;
}

} // namespace insetplacement
