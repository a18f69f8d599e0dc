/*
 * Integer arithmetic on rectangles and scroll positions, with no state kept between calls. HitTest
 * searches the rectangles that HandleRects builds, and the handle index it returns is what
 * CursorOfHandle takes.
 */
#include "ui/toolkit/core/TrackerGeometry.h"

#include <algorithm>

namespace TrackerGeometry {

std::array<PixelRect, HandleCount> HandleRects(const PixelRect& rect)
{
    const int s = HandleSize;
    const int left = rect.x - s, right = rect.Right(), top = rect.y - s, bottom = rect.Bottom();
    // Halves are rounded down: with x 10, width 20 and s 5, middleX is 10 + 10 - 2 = 18, so the
    // handle covers 18 to 22 around the centre at 20.
    const int middleX = rect.x + rect.width / 2 - s / 2, middleY = rect.y + rect.height / 2 - s / 2;
    return {{
        {left, top, s, s},
        {right, top, s, s},
        {right, bottom, s, s},
        {left, bottom, s, s},
        {middleX, top, s, s},
        {right, middleY, s, s},
        {middleX, bottom, s, s},
        {left, middleY, s, s},
    }};
}

int HitTest(const PixelRect& rect, int x, int y)
{
    const auto contains = [x, y](const PixelRect& r) {
        return x >= r.x && x < r.Right() && y >= r.y && y < r.Bottom();
    };
    const auto handles = HandleRects(rect);
    // On a rectangle narrower than 5 the top and bottom handles overlap a corner; the lower index
    // wins, so the corner is hit.
    for (int handle = 0; handle < HandleCount; ++handle)
        if (contains(handles[static_cast<size_t>(handle)]))
            return handle;
    return contains(rect) ? HitInside : HitNothing;
}

int CursorOfHandle(int handle)
{
    static constexpr std::array<int, HandleCount> cursors = {0, 1, 0, 1, 2, 3, 2, 3};
    // HitInside equals HandleCount, so it falls outside the table and gives -1, as HitNothing
    // does.
    return handle >= 0 && handle < HandleCount ? cursors[static_cast<size_t>(handle)] : -1;
}

int ScrollStep(ScrollCode code, int page, int position, int maximum, int trackPosition)
{
    switch (code) {
    case ScrollCode::LineUp:
        return position - page / 20;
    case ScrollCode::LineDown:
        // The last position is maximum - page: with page 200 and maximum 1000 a line is 10, and
        // 795 moves to 800, not 805.
        return std::min(position + page / 20, maximum - page);
    case ScrollCode::PageUp:
        return std::max(position - page, 0);
    case ScrollCode::PageDown:
        return std::min(position + page, maximum - page);
    case ScrollCode::ThumbTrack:
        return trackPosition;
    case ScrollCode::Top:
        return 0;
    case ScrollCode::Bottom:
        return maximum - page;
    case ScrollCode::Other:
        break;
    }
    return position;
}

PixelRect FitToWorkArea(const PixelRect& workArea, const PixelRect& window, int clientWidth, int clientHeight,
                        int requestedWidth, int requestedHeight)
{
    if (workArea.Empty())
        return window;
    constexpr int Margin = 40;
    // The frame is window minus client. A request of 500 with window 320 and client 300 gives 500
    // + 20 + 40 = 560. The work area limit is applied last, so it wins even over the present size.
    const int width = std::min(std::max(requestedWidth + window.width - clientWidth + Margin, window.width),
                               workArea.width);
    const int height = std::min(std::max(requestedHeight + window.height - clientHeight + Margin, window.height),
                                workArea.height);
    return {workArea.x + workArea.width / 2 - width / 2, workArea.y + workArea.height / 2 - height / 2, width,
            height};
}

} // namespace TrackerGeometry
