/*
 * Scales linearly between slider values and thumb positions, and sorts clicks by where they fall.
 */
#include "ui/toolkit/core/SliderScale.h"

#include <algorithm>
#include <cstdint>

int SliderScale::ThumbLeft(int position) const
{
    if (maximum <= minimum)
        return 0;
    // Multiplies before dividing, in 64 bits, to keep precision without overflowing the product:
    // position 50 of 0 to 200 over 100 usable pixels gives 25.
    return static_cast<int>(std::int64_t{UsableWidth()} * (position - minimum) / (maximum - minimum));
}

int SliderScale::ValueAt(int thumbLeft) const
{
    if (UsableWidth() <= 0)
        return minimum;
    return minimum + static_cast<int>(std::int64_t{thumbLeft - clientLeft} * (maximum - minimum) / UsableWidth());
}

int SliderScale::ClampThumb(int thumbLeft) const
{
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    return std::clamp(thumbLeft, 0, std::max(0, UsableWidth()));
}

SliderScale::Hit SliderScale::HitTest(int x, int clientHeight, int y, int thumbLeft) const
{
    if (x < clientLeft || x >= clientLeft + clientWidth || y < 0 || y >= clientHeight)
        return Hit::Outside;
    if (x < thumbLeft)
        return Hit::LeftOfThumb;
    if (x >= thumbLeft + thumbWidth)
        return Hit::RightOfThumb;
    return Hit::Thumb;
}
