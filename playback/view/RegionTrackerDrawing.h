#pragma once
// What every window that shows a region tracker shares: the frame and its handles
// drawn over the picture, the cursor of each hit, and the arrow keys that move it.
#include <optional>

#include <wx/cursor.h>
#include <wx/dc.h>

#include "playback/preview/RegionTracker.h"

inline constexpr uint32_t kRegionFrameColour = 0x00FF00;

// The region's frame 2 pixels wide and, unless it is locked or move-only, its eight
// sizing handles.
void DrawRegionTracker(wxDC& dc, const RegionTracker& tracker);
wxStockCursor CursorForRegionHit(int hit);
// The tracker's arrow of an arrow key; none for other keys.
std::optional<RegionTracker::Arrow> RegionArrowOfKey(int keyCode);
