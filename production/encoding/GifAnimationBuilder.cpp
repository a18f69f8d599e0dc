#include "production/encoding/GifAnimationBuilder.h"

#include <algorithm>
#include <utility>

namespace {

constexpr uint32_t kRgbMask = 0x00FFFFFF;
constexpr int kStatisticsEntries = 256;

} // namespace

// The bounding rectangle of the pixels that differ between two frames of one size.
GifAnimationBuilder::Rect GifAnimationBuilder::ChangedRect(const RgbFrame& before, const RgbFrame& after)
{
    Rect rect{after.Width(), after.Height(), 0, 0};
    for (int y = 0; y < after.Height(); ++y) {
        const uint32_t* a = before.Row(y);
        const uint32_t* b = after.Row(y);
        for (int x = 0; x < after.Width(); ++x)
            if (((a[x] ^ b[x]) & kRgbMask) != 0) {
                rect.left = std::min(rect.left, x);
                rect.right = std::max(rect.right, x + 1);
                rect.top = std::min(rect.top, y);
                rect.bottom = std::max(rect.bottom, y + 1);
            }
    }
    return rect;
}

// Adds the frame's shown pixels to the counts, a run of one colour at a time: pictures
// hold long runs, and a lookup per pixel would cost most of the export.
void GifAnimationBuilder::CountColours(const KeptFrame& frame)
{
    const size_t size = frame.pixels.size();
    for (size_t i = 0; i < size;) {
        if (frame.transparent[i]) {
            ++i;
            continue;
        }
        const uint32_t colour = frame.pixels[i];
        size_t end = i + 1;
        while (end < size && frame.pixels[end] == colour && !frame.transparent[end])
            ++end;
        m_counts[colour] += end - i;
        i = end;
    }
}

GifAnimationBuilder::KeptFrame GifAnimationBuilder::Keep(const RgbFrame& frame, const RgbFrame* previous,
                                                         const Rect& rect, int64_t timeMs)
{
    KeptFrame kept;
    kept.left = rect.left;
    kept.top = rect.top;
    kept.width = rect.right - rect.left;
    kept.height = rect.bottom - rect.top;
    kept.timeMs = timeMs;
    kept.pixels.resize(static_cast<size_t>(kept.width) * static_cast<size_t>(kept.height));
    kept.transparent.assign(kept.pixels.size(), 0);
    size_t i = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x, ++i) {
            const uint32_t pixel = frame.Pixel(x, y) & kRgbMask;
            kept.pixels[i] = pixel;
            if (previous && (previous->Pixel(x, y) & kRgbMask) == pixel) {
                kept.transparent[i] = 1;
                kept.anyTransparent = true;
            }
        }
    return kept;
}

void GifAnimationBuilder::Add(const RgbFrame& frame, int64_t timeMs)
{
    if (frame.Empty())
        return;
    const bool sameSize = frame.Width() == m_previous.Width() && frame.Height() == m_previous.Height();
    if (m_kept.empty() || !sameSize) {
        m_kept.push_back(Keep(frame, nullptr, Rect{0, 0, frame.Width(), frame.Height()}, timeMs));
    } else {
        const Rect rect = ChangedRect(m_previous, frame);
        if (rect.Empty())
            return; // the kept frame simply lasts longer
        m_kept.push_back(Keep(frame, &m_previous, rect, timeMs));
    }
    CountColours(m_kept.back());
    m_previous = frame;
}

GifAnimation GifAnimationBuilder::Build(int64_t endMs)
{
    // Colour depth from the colours other than black, as many as a full palette holds.
    int used = 0;
    for (const auto& [rgb, count] : m_counts)
        used += rgb != 0 ? 1 : 0;
    GifAnimation animation;
    animation.depth = GifDepthForCount(std::min(used, kStatisticsEntries) + 1);
    animation.palette = BuildGifPalette(animation.depth, m_counts);
    const uint8_t keyIndex = static_cast<uint8_t>(animation.palette.size() - 1);
    GifColourMapper mapper(animation.palette);

    // Delays in centiseconds from the rounded frame times, so that they add up to the
    // duration without drift.
    for (size_t k = 0; k < m_kept.size(); ++k) {
        const KeptFrame& source = m_kept[k];
        GifFrame gif;
        gif.left = source.left;
        gif.top = source.top;
        gif.width = source.width;
        gif.height = source.height;
        gif.transparent = source.anyTransparent;
        const int64_t nextMs = k + 1 < m_kept.size() ? m_kept[k + 1].timeMs : endMs;
        gif.delayCentiseconds = static_cast<int>((nextMs + 5) / 10 - (source.timeMs + 5) / 10);
        gif.indices.resize(source.pixels.size());
        for (size_t i = 0; i < source.pixels.size(); ++i)
            gif.indices[i] = source.transparent[i] ? keyIndex : mapper.Map(source.pixels[i]);
        animation.width = std::max(animation.width, gif.left + gif.width);
        animation.height = std::max(animation.height, gif.top + gif.height);
        animation.frames.push_back(std::move(gif));
    }
    m_kept.clear();
    m_counts.clear();
    m_previous = RgbFrame();
    return animation;
}
