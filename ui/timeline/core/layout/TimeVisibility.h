#pragma once
// Where the timeline view scrolls to show a time: centred, or just inside the edge
// the time lay beyond. Both keep the view within the timeline's end. Positions are
// absolute pixels of the time scale for a view width pixels wide.
#include <cstdint>
#include <optional>

class TimeScale;

// The scroll position that puts time in the middle of the view.
int64_t CenteredScroll(const TimeScale& scale, int64_t time, int width);

// The scroll position that brings time into view a fifteenth of the width in from the
// edge it lay beyond (from the left with force); none when it is in view already.
std::optional<int64_t> ScrollToShowTime(const TimeScale& scale, int64_t time, int width, bool force);
