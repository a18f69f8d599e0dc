#pragma once
// Where a stretch of time inserted into a stream at a time goes, given the item under
// that time: inside the item, more than a frame from both its ends, the item is split
// there; within a frame of its end the stretch goes in at that end, within a frame of
// its start at the end of the item before. Keeps a stretch from leaving a sliver of
// less than a frame.
#include <cstdint>

enum class GapPlacement { Split, AtItemEnd, AtPreviousItemEnd };

GapPlacement PlaceGap(int64_t time, int64_t itemStart, int64_t itemEnd, int64_t frame);
