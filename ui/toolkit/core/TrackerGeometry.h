#pragma once
// The maths of the rectangle tracker dialogs: the eight resize handles of a tracked
// rectangle and what a point hits, the scroll step of the tracker view, and the size
// and place of a dialog fitted to the work area.
#include <array>

#include "platform/base/PixelRect.h"

namespace TrackerGeometry {

inline constexpr int HandleSize = 5;

// The handles in the tracker's order: the four corners (top-left, top-right,
// bottom-right, bottom-left), then the sides (top, right, bottom, left).
enum Handle { TopLeft, TopRight, BottomRight, BottomLeft, Top, Right, Bottom, Left, HandleCount };
inline constexpr int HitInside = HandleCount; // inside the rectangle, on no handle
inline constexpr int HitNothing = -1;

// Handles sit outside the rectangle's edges, centred on the sides.
std::array<PixelRect, HandleCount> HandleRects(const PixelRect& rect);
// The handle under a point (0..7), HitInside, or HitNothing.
int HitTest(const PixelRect& rect, int x, int y);
// Opposite corners and opposite sides share a cursor: 0 diagonal \, 1 diagonal /,
// 2 vertical, 3 horizontal.
int CursorOfHandle(int handle);

enum class ScrollCode { LineUp, LineDown, PageUp, PageDown, ThumbTrack, Top, Bottom, Other };
// The new scroll position; a line up may go below 0, the scroll bar clamps it.
int ScrollStep(ScrollCode code, int page, int position, int maximum, int trackPosition);

// The window rectangle of a dialog that shows requested content: grown by its frame
// and a margin of 40, not smaller than now, not larger than the work area, centred.
// An empty work area leaves the window as it is.
PixelRect FitToWorkArea(const PixelRect& workArea, const PixelRect& window, int clientWidth, int clientHeight,
                        int requestedWidth, int requestedHeight);

} // namespace TrackerGeometry

// The base record of the output-size layouts: eleven values whose meaning the
// derived layouts give.
class LayoutCalculatorBase {
public:
    virtual ~LayoutCalculatorBase() = default;
    void CopyFrom(const LayoutCalculatorBase* other)
    {
        if (other)
            m_values = other->m_values;
    }

protected:
    std::array<int, 11> m_values{};
};
