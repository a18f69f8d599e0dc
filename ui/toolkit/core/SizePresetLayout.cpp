#include "ui/toolkit/core/SizePresetLayout.h"

#include "ui/toolkit/core/TrackerGeometry.h"

namespace {

// Each edge the mean of the two rectangles' edges.
PixelRect HalfwayBetween(const PixelRect& outer, const PixelRect& inner)
{
    const int left = (outer.x + inner.x) / 2, top = (outer.y + inner.y) / 2;
    const int right = (outer.Right() + inner.Right()) / 2, bottom = (outer.Bottom() + inner.Bottom()) / 2;
    return {left, top, right - left, bottom - top};
}

} // namespace

std::vector<SizePresetEntry> LayOutSizePresets(const std::vector<FrameSize>& presets, int areaWidth, int areaHeight)
{
    std::vector<SizePresetEntry> entries;
    entries.reserve(presets.size());
    PixelRect previous;
    for (const FrameSize& size : presets) {
        SizePresetEntry entry{size, {areaWidth / 2 - size.width / 2, areaHeight / 2 - size.height / 2, size.width,
                                     size.height},
                              {}};
        if (!previous.Empty())
            entry.snapRect = HalfwayBetween(previous, entry.displayRect);
        // A preset too large for the area hands the whole area on as the next one's outer edge.
        const bool outside = entry.displayRect.x < 0 || entry.displayRect.y < 0;
        previous = outside ? PixelRect{0, 0, areaWidth, areaHeight} : entry.displayRect;
        entries.push_back(entry);
    }
    return entries;
}

bool RectContains(const PixelRect& rect, int x, int y)
{
    return x >= rect.x && x < rect.Right() && y >= rect.y && y < rect.Bottom();
}

int SnapSizePreset(const std::vector<SizePresetEntry>& entries, int currentIndex, int handle, int x, int y)
{
    using namespace TrackerGeometry;
    if (entries.empty())
        return -1;
    if (handle < 0 || handle >= HandleCount)
        return currentIndex >= 0 && currentIndex < static_cast<int>(entries.size()) ? currentIndex : 0;
    // A side handle moves along one axis only: its other coordinate is the middle of
    // the shown rectangle, which every nested preset shares.
    const int shown = currentIndex >= 0 && currentIndex < static_cast<int>(entries.size()) ? currentIndex : 0;
    const PixelRect& rect = entries[static_cast<size_t>(shown)].displayRect;
    if (handle == Top || handle == Bottom)
        x = rect.x + rect.width / 2;
    if (handle == Left || handle == Right)
        y = rect.y + rect.height / 2;
    for (int i = static_cast<int>(entries.size()) - 1; i >= 0; --i)
        if (RectContains(entries[static_cast<size_t>(i)].snapRect, x, y))
            return i;
    return 0;
}

int SizePresetAt(const std::vector<SizePresetEntry>& entries, const PixelRect& rect)
{
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].displayRect == rect)
            return static_cast<int>(i);
    return -1;
}
