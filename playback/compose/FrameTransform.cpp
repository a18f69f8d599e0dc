#include "playback/compose/FrameTransform.h"

#include <cmath>

int RoundDown(double value)
{
    // A hair above the value, so that a product that lands on a whole number in exact
    // arithmetic (704 × 551 ÷ 704) does not drop below it in binary floating point.
    return static_cast<int>(std::floor(value + 1e-7));
}

FrameTransform MakeTransform(const EdgeRect& from, const EdgeRect& to)
{
    FrameTransform transform;
    if (from.Width() != 0)
        transform.xScale = static_cast<double>(to.Width()) / from.Width();
    if (from.Height() != 0)
        transform.yScale = static_cast<double>(to.Height()) / from.Height();
    transform.xOffset = to.left - from.left * transform.xScale;
    transform.yOffset = to.top - from.top * transform.yScale;
    return transform;
}

EdgeRect ApplyTransform(const FrameTransform& transform, const EdgeRect& rect)
{
    EdgeRect result;
    result.left = RoundDown(rect.left * transform.xScale + transform.xOffset);
    result.top = RoundDown(rect.top * transform.yScale + transform.yOffset);
    result.right = result.left + RoundDown(rect.Width() * transform.xScale);
    result.bottom = result.top + RoundDown(rect.Height() * transform.yScale);
    return result;
}
