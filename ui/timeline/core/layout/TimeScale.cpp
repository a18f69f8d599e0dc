/*
 * Converts between times and pixels and moves the zoom that both directions share. The zoom is
 * held as time units per pixel, so a smaller value is finer. Fitting a span can set a zoom between
 * the fixed steps, and ZoomIn and ZoomOut find their way back to the table from there.
 */
#include "ui/timeline/core/layout/TimeScale.h"

#include <algorithm>
#include <array>

namespace {

// The zoom steps of ZoomIn and ZoomOut, finest first.
constexpr std::array<int64_t, 19> kZoomSteps = {1'000,     2'000,      5'000,      10'000,     20'000,
                                                50'000,    100'000,    200'000,    500'000,    1'000'000,
                                                2'000'000, 5'000'000,  10'000'000, 20'000'000, 50'000'000,
                                                100'000'000, 200'000'000, 300'000'000, 600'000'000};

int64_t ClampPixels(int64_t pixels)
{
    return std::clamp(pixels, -TimeScale::kPixelLimit, TimeScale::kPixelLimit);
}

} // namespace

void TimeScale::SetUnitsPerPixel(int64_t unitsPerPixel)
{
    m_unitsPerPixel = std::clamp(unitsPerPixel, kMinUnitsPerPixel, kMaxUnitsPerPixel);
}

void TimeScale::SetVisibleSpan(int64_t span)
{
    // Rounding up makes the whole span fit: 80,000,001 units over 800 pixels give 100,001 per
    // pixel. Without a width or a span the zoom stays as it is.
    if (m_width > 0 && span > 0)
        SetUnitsPerPixel((span + m_width - 1) / m_width);
}

void TimeScale::ZoomIn()
{
    // From 150,000 this finds 200,000 and steps back to 100,000; from exactly 100,000 it goes to
    // 50,000.
    const auto finer = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), m_unitsPerPixel);
    if (finer != kZoomSteps.begin())
        m_unitsPerPixel = *(finer - 1);
}

void TimeScale::ZoomOut()
{
    const auto coarser = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), m_unitsPerPixel);
    if (coarser != kZoomSteps.end())
        m_unitsPerPixel = *coarser;
}

void TimeScale::StepZoom()
{
    if (CanZoomIn())
        ZoomIn();
    else
        ResetZoom();
}

void TimeScale::ZoomToRange(int64_t start, int64_t end)
{
    // The ends may come in either order, and equal ends leave the zoom unchanged.
    SetVisibleSpan(end > start ? end - start : start - end);
}

int TimeScale::QueryZoomState() const
{
    if (m_unitsPerPixel == kDefaultUnitsPerPixel)
        return 0;
    return m_unitsPerPixel < kDefaultUnitsPerPixel ? 1 : 2;
}

int64_t TimeScale::TimeToAbsoluteX(int64_t time, PixelRounding rounding) const
{
    // Dividing rather than multiplying keeps every time, up to the int64 limits,
    // from overflowing; the quotient is floored so times before 0 round down too.
    int64_t pixels = time / m_unitsPerPixel;
    int64_t remainder = time % m_unitsPerPixel;
    // Division truncates towards 0, so at 100,000 per pixel the time -30,000 becomes pixel -1 with
    // remainder 70,000, which Nearest then rounds up to 0.
    if (remainder < 0) {
        remainder += m_unitsPerPixel;
        --pixels;
    }
    if (rounding == PixelRounding::Nearest && remainder >= (m_unitsPerPixel + 1) / 2)
        ++pixels;
    return ClampPixels(pixels);
}

int TimeScale::TimeToX(int64_t time, PixelRounding rounding) const
{
    // The difference is taken in 64 bits and clamped again, so the cast to int cannot lose
    // anything.
    return static_cast<int>(ClampPixels(TimeToAbsoluteX(time, rounding) - m_scrollOffset));
}

int64_t TimeScale::XToTime(int x, PixelRounding rounding) const
{
    // Widening x first keeps the sum from overflowing an int.
    const int64_t time = (int64_t{x} + m_scrollOffset) * m_unitsPerPixel;
    return rounding == PixelRounding::Nearest ? time + m_unitsPerPixel / 2 : time;
}

int64_t TimeScale::GetTickInterval() const
{
    // At the default zoom 8,000,000 units are wanted, so the step is 10,000,000, or 100 pixels.
    const int64_t wanted = m_unitsPerPixel * 80;
    for (int64_t decade = 1;; decade *= 10) {
        for (const int64_t factor : {1, 2, 5}) {
            if (decade * factor >= wanted)
                return decade * factor;
        }
    }
}
