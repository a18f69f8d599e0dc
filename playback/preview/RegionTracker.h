#pragma once
// The rectangle the user drags and sizes over a preview's picture: a region of the
// video frame (an overlay object's place, a region item), kept in frame pixels and
// shown in view pixels inside the picture's bounds. A drag moves it (inside) or sizes it
// by one of eight handles; it stays inside the bounds and at least the minimum size,
// and with keepAspect a size change keeps its width-to-height ratio. The arrow keys move
// it by at least one frame pixel. Every committed change lands on whole frame pixels.
//
// Threads: UI thread.
#include "playback/preview/VideoPlacement.h"

// A region in frame pixels.
struct FrameRegion {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const FrameRegion&) const = default;
};

class RegionTracker {
public:
    // What a point hits: a corner, an edge's middle, the inside.
    enum Hit : int {
        kNothing = -1,
        kTopLeft = 0,
        kTopRight = 1,
        kBottomRight = 2,
        kBottomLeft = 3,
        kTop = 4,
        kRight = 5,
        kBottom = 6,
        kLeft = 7,
        kInside = 8,
    };
    enum class Arrow { Left, Up, Right, Down };
    static constexpr int kHandleSize = 5;

    // The size of the frame that frame pixels refer to.
    void SetAspectRatio(int frameWidth, int frameHeight);
    // The picture's rectangle in view pixels; the region follows it.
    void SetBounds(const VideoRect& bounds);
    const VideoRect& Bounds() const { return m_bounds; }
    // Places the region (frame pixels).
    void SetFrameRect(const FrameRegion& region);
    // The region as shown now, in frame pixels (to the view's precision).
    FrameRegion GetFrameRect() const;
    // The region as last placed or committed, in whole frame pixels: what listeners
    // store after a change.
    const FrameRegion& CommittedRegion() const { return m_region; }
    // The region in view pixels (right and bottom exclusive).
    const VideoRect& ViewRect() const { return m_rect; }

    // The view box of a sizing handle (kTopLeft to kLeft), inside the region.
    VideoRect HandleBox(int hit) const;
    int HitTest(int x, int y) const;
    // Whether a drag may start at that hit: never locked, only inside when move-only.
    bool AllowsHit(int hit) const;

    // A drag from the view point; false when nothing there may be dragged.
    bool BeginDrag(int x, int y);
    bool IsDragging() const { return m_dragHit != kNothing; }
    void DragTo(int x, int y);
    // Ends the drag; true (and committed) when the region changed.
    bool EndDrag();
    // Moves the region by at least one frame pixel; false for a move out of the bounds
    // or a locked region.
    bool HandleArrow(Arrow arrow);
    // Pulls the region back inside the bounds and to the minimum size (after the
    // bounds changed) and commits it.
    void BeginMove();

    bool locked = false;
    bool moveOnly = false;
    bool keepAspect = true;
    int minimumSize = 10; // smallest side in view pixels

    // A view point in frame pixels.
    double ToFrameX(int viewX) const;
    double ToFrameY(int viewY) const;

private:
    struct FloatRect {
        double x = 0, y = 0, width = 0, height = 0;
    };
    VideoRect Adjust(int hit, VideoRect dragged);
    void Commit();
    int ToViewX(double frameX) const;
    int ToViewY(double frameY) const;
    double FrameWidthOr1() const;
    double FrameHeightOr1() const;

    VideoRect m_bounds;
    VideoRect m_rect;
    VideoRect m_dragStart;
    int m_dragX = 0, m_dragY = 0;
    int m_dragHit = kNothing;
    int m_lastHit = kInside;
    int m_frameWidth = 0, m_frameHeight = 0;
    FrameRegion m_region; // as last placed from outside or committed
    double m_aspect = 0.0;      // width over height kept while sizing; 0: take it from the region
    double m_frameAspect = 0.0; // width over height of the committed region
};
