/*
 * Mixes two pictures of equal size into a third for one point of a transition. PaintTransition
 * clamps the progress and turns it into a weight, an edge in whole pixels or a test per pixel,
 * then hands that to a painter. Blend and Darken weight the whole pixel block and force it opaque;
 * PaintColumns and PaintRows copy spans, PaintByMask picks A or B pixel by pixel, and PaintZoom
 * scales B. No state is kept between calls.
 */
#include "platform/media/render/TransitionPainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

constexpr int kBlindCount = 10;
constexpr int kCheckerCells = 8;
constexpr uint32_t kOpaque = 0xFF000000u;

// Rounds to the nearest whole pixel and stays within 0 to size, so the result can serve as a split
// position: 1080 × 0.333 = 359.64 gives 360.
int Scaled(int size, double share) { return std::clamp(static_cast<int>(std::lround(size * share)), 0, size); }

// out = a × (256 − weightB) + b × weightB, per channel; weights in 1/256.
void Blend(const uint32_t* a, const uint32_t* b, uint32_t* out, size_t count, uint32_t weightB)
{
    // weightB must lie in 0 to 256; a larger one would wrap weightA round.
    const uint32_t weightA = 256 - weightB;
    for (size_t i = 0; i < count; ++i) {
        // Red and blue share one multiplication: each has eight empty bits above it and 255 × 256
        // fits in sixteen, so neither disturbs the other. With a = 200, b = 100 and weightB = 64 a
        // channel gives (200 × 192 + 100 × 64) >> 8 = 175.
        const uint32_t redBlue =
            (((a[i] & 0x00FF00FFu) * weightA + (b[i] & 0x00FF00FFu) * weightB) >> 8) & 0x00FF00FFu;
        const uint32_t green = (((a[i] & 0x0000FF00u) * weightA + (b[i] & 0x0000FF00u) * weightB) >> 8) & 0x0000FF00u;
        out[i] = kOpaque | redBlue | green;
    }
}

// out = picture × weight, towards black.
void Darken(const uint32_t* picture, uint32_t* out, size_t count, uint32_t weight)
{
    for (size_t i = 0; i < count; ++i) {
        const uint32_t redBlue = (((picture[i] & 0x00FF00FFu) * weight) >> 8) & 0x00FF00FFu;
        const uint32_t green = (((picture[i] & 0x0000FF00u) * weight) >> 8) & 0x0000FF00u;
        out[i] = kOpaque | redBlue | green;
    }
}

void CopyPixels(uint32_t* to, const uint32_t* from, int count)
{
    if (count > 0)
        std::memcpy(to, from, static_cast<size_t>(count) * 4);
}

// Each pixel from B where showsB(x, y), else from A.
template <typename Predicate>
void PaintByMask(const RgbFrame& a, const RgbFrame& b, RgbFrame& out, Predicate showsB)
{
    const int width = out.Width();
    for (int y = 0; y < out.Height(); ++y) {
        const uint32_t* rowA = a.Row(y);
        const uint32_t* rowB = b.Row(y);
        uint32_t* row = out.Row(y);
        for (int x = 0; x < width; ++x)
            row[x] = showsB(x, y) ? rowB[x] : rowA[x];
    }
}

// Each row from `first` over [0, split) and `second` over [split, width), each read
// from its own column offset; the offsets keep every read inside the row.
void PaintColumns(const RgbFrame& first, int firstFrom, const RgbFrame& second, int secondFrom, int split,
                  RgbFrame& out)
{
    const int width = out.Width();
    for (int y = 0; y < out.Height(); ++y) {
        CopyPixels(out.Row(y), first.Row(y) + firstFrom, split);
        CopyPixels(out.Row(y) + split, second.Row(y) + secondFrom, width - split);
    }
}

// Rows [0, split) from `first` starting at row firstFrom, the rest from `second`
// starting at row secondFrom.
void PaintRows(const RgbFrame& first, int firstFrom, const RgbFrame& second, int secondFrom, int split, RgbFrame& out)
{
    const int width = out.Width();
    for (int y = 0; y < out.Height(); ++y) {
        if (y < split)
            CopyPixels(out.Row(y), first.Row(firstFrom + y), width);
        else
            CopyPixels(out.Row(y), second.Row(secondFrom + y - split), width);
    }
}

// Copies A, then draws B over it, shrunk into a centred rectangle by taking single pixels. At
// width 1920 and progress 0.5 the rectangle is 960 wide from column 480, and column 481 reads B's
// column 1 × 1920 / 960 = 2.
void PaintZoom(double progress, const RgbFrame& a, const RgbFrame& b, RgbFrame& out)
{
    const int width = out.Width(), height = out.Height();
    const int zoomWidth = Scaled(width, progress), zoomHeight = Scaled(height, progress);
    const int left = (width - zoomWidth) / 2, top = (height - zoomHeight) / 2;
    for (int y = 0; y < height; ++y) {
        const bool rowInside = zoomHeight > 0 && y >= top && y < top + zoomHeight;
        // A zoomHeight of 0 makes rowInside false, so the division is not reached with a zero
        // divisor.
        const uint32_t* rowB = rowInside ? b.Row(static_cast<int>(int64_t(y - top) * height / zoomHeight)) : nullptr;
        uint32_t* row = out.Row(y);
        CopyPixels(row, a.Row(y), width);
        if (!rowInside || zoomWidth == 0)
            continue;
        for (int x = left; x < left + zoomWidth; ++x)
            row[x] = rowB[static_cast<int64_t>(x - left) * width / zoomWidth];
    }
}

} // namespace

void PaintTransition(TransitionType type, double progress, const RgbFrame& a, const RgbFrame& b, RgbFrame& out)
{
    out.Allocate(a.Width(), a.Height());
    // Pictures of different sizes are not mixed: out then has A's size, but no transition is
    // painted into it.
    if (out.Empty() || b.Width() != a.Width() || b.Height() != a.Height())
        return;
    progress = std::clamp(progress, 0.0, 1.0);
    const int width = out.Width(), height = out.Height();
    const double centreX = width / 2.0, centreY = height / 2.0;
    const size_t pixels = static_cast<size_t>(width) * height;

    switch (type) {
    // A sinks to black in the first half and B rises from it in the second: progress 0.25 gives A
    // the weight 128, and 0.5 gives B the weight 0, a black frame.
    case TransitionType::Fade:
        if (progress < 0.5)
            Darken(a.Data(), out.Data(), pixels, static_cast<uint32_t>(std::lround((1.0 - 2.0 * progress) * 256)));
        else
            Darken(b.Data(), out.Data(), pixels, static_cast<uint32_t>(std::lround((2.0 * progress - 1.0) * 256)));
        return;
    case TransitionType::CrossFade:
        Blend(a.Data(), b.Data(), out.Data(), pixels, static_cast<uint32_t>(std::lround(progress * 256)));
        return;
    case TransitionType::WipeLeft: {
        // A wipe uncovers B in place, so B is read from the column it is written to: at width 100
        // and progress 0.3, edge is 70 and columns 70 to 99 show B.
        const int edge = width - Scaled(width, progress);
        return PaintColumns(a, 0, b, edge, edge, out);
    }
    case TransitionType::WipeRight: {
        const int edge = Scaled(width, progress);
        return PaintColumns(b, 0, a, edge, edge, out);
    }
    case TransitionType::WipeUp: {
        const int edge = height - Scaled(height, progress);
        return PaintRows(a, 0, b, edge, edge, out);
    }
    case TransitionType::WipeDown: {
        const int edge = Scaled(height, progress);
        return PaintRows(b, 0, a, edge, edge, out);
    }
    case TransitionType::BarnDoorHorizontal: {
        // Pixels are tested at their centres, hence the 0.5. At width 100 and progress 0.5, half
        // is 25 and columns 25 to 74 show B; the strict comparison keeps progress 0 all A.
        const double half = centreX * progress;
        return PaintByMask(a, b, out, [&](int x, int) { return std::abs(x + 0.5 - centreX) < half; });
    }
    case TransitionType::BarnDoorVertical: {
        const double half = centreY * progress;
        return PaintByMask(a, b, out, [&](int, int y) { return std::abs(y + 0.5 - centreY) < half; });
    }
    case TransitionType::IrisBox:
        return PaintByMask(a, b, out, [&](int x, int y) {
            return std::abs(x + 0.5 - centreX) < centreX * progress && std::abs(y + 0.5 - centreY) < centreY * progress;
        });
    case TransitionType::IrisCircle: {
        // The radius grows to half the diagonal so that the corners are reached too.
        const double radius = std::hypot(centreX, centreY) * progress;
        return PaintByMask(a, b, out,
                           [&](int x, int y) { return std::hypot(x + 0.5 - centreX, y + 0.5 - centreY) < radius; });
    }
    case TransitionType::IrisDiamond:
        return PaintByMask(a, b, out, [&](int x, int y) {
            // Each term nears 1 at its edge, so the sum nears 2 in the corners and the limit must
            // grow to 2. At progress 0.5 the diamond's tips touch the edges.
            return std::abs(x + 0.5 - centreX) / centreX + std::abs(y + 0.5 - centreY) / centreY < 2.0 * progress;
        });
    case TransitionType::IrisCross:
        return PaintByMask(a, b, out, [&](int x, int y) {
            return std::abs(x + 0.5 - centreX) < centreX * progress || std::abs(y + 0.5 - centreY) < centreY * progress;
        });
    case TransitionType::ClockWipe: {
        const double sweep = 2.0 * std::numbers::pi * progress;
        return PaintByMask(a, b, out, [&](int x, int y) {
            // Clockwise from twelve o'clock.
            double angle = std::atan2(x + 0.5 - centreX, centreY - (y + 0.5));
            // atan2 gives negative angles left of the centre; the full turn puts nine o'clock at
            // 1.5π, reached at progress 0.75.
            if (angle < 0.0)
                angle += 2.0 * std::numbers::pi;
            return angle < sweep;
        });
    }
    case TransitionType::BlindsHorizontal: {
        // At height 1080 a band is 108 rows, and progress 0.25 shows B in the first 27 rows of
        // each.
        const double band = static_cast<double>(height) / kBlindCount;
        return PaintByMask(a, b, out, [&](int, int y) { return std::fmod(y + 0.5, band) < band * progress; });
    }
    case TransitionType::BlindsVertical: {
        const double band = static_cast<double>(width) / kBlindCount;
        return PaintByMask(a, b, out, [&](int x, int) { return std::fmod(x + 0.5, band) < band * progress; });
    }
    case TransitionType::Checkerboard: {
        // Every other cell opens in the first half, the rest in the second.
        const double cellWidth = static_cast<double>(width) / kCheckerCells;
        const double cellHeight = static_cast<double>(height) / kCheckerCells;
        // At progress 0.25 early is 0.5 and late 0; at 0.75 early is 1 and late 0.5. Cells whose
        // column and row add up to an even number use early.
        const double early = std::min(1.0, 2.0 * progress), late = std::max(0.0, 2.0 * progress - 1.0);
        return PaintByMask(a, b, out, [&](int x, int y) {
            const int column = static_cast<int>(x / cellWidth), row = static_cast<int>(y / cellHeight);
            const double share = ((column + row) & 1) ? late : early;
            return x + 0.5 - column * cellWidth < cellWidth * share;
        });
    }
    case TransitionType::SlideLeft: {
        const int edge = width - Scaled(width, progress);
        return PaintColumns(a, 0, b, 0, edge, out);
    }
    case TransitionType::SlideRight: {
        const int edge = Scaled(width, progress);
        // B moves in with its right-hand columns first: at width 100 and edge 30 it is read from
        // column 70.
        return PaintColumns(b, width - edge, a, edge, edge, out);
    }
    case TransitionType::SlideUp: {
        const int edge = height - Scaled(height, progress);
        return PaintRows(a, 0, b, 0, edge, out);
    }
    case TransitionType::SlideDown: {
        const int edge = Scaled(height, progress);
        return PaintRows(b, height - edge, a, edge, edge, out);
    }
    case TransitionType::PushLeft: {
        // In a push both pictures move: at width 100 and moved 30, A is read from column 30 on and
        // B's first 30 columns follow it.
        const int moved = Scaled(width, progress);
        return PaintColumns(a, moved, b, 0, width - moved, out);
    }
    case TransitionType::PushRight: {
        const int moved = Scaled(width, progress);
        return PaintColumns(b, width - moved, a, 0, moved, out);
    }
    case TransitionType::PushUp: {
        const int moved = Scaled(height, progress);
        return PaintRows(a, moved, b, 0, height - moved, out);
    }
    case TransitionType::PushDown: {
        const int moved = Scaled(height, progress);
        return PaintRows(b, height - moved, a, 0, moved, out);
    }
    case TransitionType::ZoomIn:
        return PaintZoom(progress, a, b, out);
    }
    // An unknown type cuts straight to B.
    std::memcpy(out.Data(), b.Data(), pixels * 4);
}
