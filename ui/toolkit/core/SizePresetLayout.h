#pragma once
// Where the size preset picker draws its presets and how a dragged handle snaps to
// them. The presets come largest first and are drawn as nested rectangles centred in
// the picker's area; each one after the first owns the zone halfway between its own
// rectangle and the one before it, so dragging a corner outwards jumps from preset
// to preset.
#include <vector>

#include "platform/base/FrameSize.h"
#include "platform/base/PixelRect.h"

struct SizePresetEntry {
    FrameSize size;
    PixelRect displayRect; // the preset centred in the area
    PixelRect snapRect;    // the zone that selects it while dragging; empty for the first
};

// The entries of presets in an area of areaWidth x areaHeight.
std::vector<SizePresetEntry> LayOutSizePresets(const std::vector<FrameSize>& presets, int areaWidth, int areaHeight);

// The entry a handle dragged to (x, y) snaps to: the last entry whose zone holds the
// dragged point, else the first. A corner handle drags its corner; a side handle
// drags the middle of its side, so only one coordinate of the point counts there.
// currentIndex is the entry shown when the drag began; -1 with no entries.
int SnapSizePreset(const std::vector<SizePresetEntry>& entries, int currentIndex, int handle, int x, int y);

// The entry whose rectangle is rect, or -1.
int SizePresetAt(const std::vector<SizePresetEntry>& entries, const PixelRect& rect);

// Whether (x, y) lies in rect, its right and bottom edges excluded.
bool RectContains(const PixelRect& rect, int x, int y);
