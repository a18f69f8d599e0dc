/*
 * Keeps one rectangle in two forms: m_region in whole frame pixels, the lasting value, and m_rect
 * in view pixels, which drags work on. BeginDrag stores the starting rectangle, DragTo applies the
 * pointer's movement to it through Adjust, and EndDrag commits a changed result. Commit converts
 * the view rectangle to frame pixels and places it again, so both forms agree. New bounds or a new
 * frame size place m_region afresh, so resizing the view adds no rounding error to it.
 */
#include "playback/preview/RegionTracker.h"

#include <algorithm>
#include <cmath>

namespace {

// Added before the view rectangle's far edges are cut to whole pixels.
constexpr double kRounding = 0.5;
// The share of a size change that an edge handle moves the opposite axis's start by,
// so that the region grows from its middle.
constexpr double kCentreShare = 0.5;

// A corner passes two of these four edge tests, one per axis, which is how dragging it moves both
// axes.
bool MovesLeftEdge(int hit)
{
    return hit == RegionTracker::kTopLeft || hit == RegionTracker::kBottomLeft || hit == RegionTracker::kLeft;
}

bool MovesTopEdge(int hit)
{
    return hit == RegionTracker::kTopLeft || hit == RegionTracker::kTopRight || hit == RegionTracker::kTop;
}

bool MovesRightEdge(int hit)
{
    return hit == RegionTracker::kTopRight || hit == RegionTracker::kBottomRight || hit == RegionTracker::kRight;
}

bool MovesBottomEdge(int hit)
{
    return hit == RegionTracker::kBottomRight || hit == RegionTracker::kBottomLeft || hit == RegionTracker::kBottom;
}

} // namespace

void RegionTracker::SetAspectRatio(int frameWidth, int frameHeight)
{
    m_frameWidth = std::max(frameWidth, 0);
    m_frameHeight = std::max(frameHeight, 0);
    SetFrameRect(m_region);
}

void RegionTracker::SetBounds(const VideoRect& bounds)
{
    m_bounds = bounds;
    SetFrameRect(m_region);
}

// Without a frame size, a frame pixel counts as one view pixel. The floor of 1 keeps the divisions
// in ToViewX defined when the bounds are empty too.
double RegionTracker::FrameWidthOr1() const
{
    return m_frameWidth > 0 ? m_frameWidth : std::max(m_bounds.Width(), 1);
}

double RegionTracker::FrameHeightOr1() const
{
    return m_frameHeight > 0 ? m_frameHeight : std::max(m_bounds.Height(), 1);
}

int RegionTracker::ToViewX(double frameX) const
{
    return m_bounds.left + static_cast<int>(m_bounds.Width() / FrameWidthOr1() * frameX);
}

int RegionTracker::ToViewY(double frameY) const
{
    return m_bounds.top + static_cast<int>(m_bounds.Height() / FrameHeightOr1() * frameY);
}

// Rounds to the nearest frame pixel, but view pixels can be coarser: with 1920 frame pixels over
// 640 view pixels, frame x 100 shows at view 33, which reads back as 99.
double RegionTracker::ToFrameX(int viewX) const
{
    return m_bounds.Width() > 0 ? std::round((viewX - m_bounds.left) * FrameWidthOr1() / m_bounds.Width()) : 0.0;
}

double RegionTracker::ToFrameY(int viewY) const
{
    return m_bounds.Height() > 0 ? std::round((viewY - m_bounds.top) * FrameHeightOr1() / m_bounds.Height()) : 0.0;
}

void RegionTracker::SetFrameRect(const FrameRegion& region)
{
    m_region = region;
    m_rect = {ToViewX(region.left), ToViewY(region.top), ToViewX(region.left + region.width),
              ToViewY(region.top + region.height)};
    // With keepAspect set, placing a region leaves the ratio in use unchanged. While that is still
    // 0, Adjust takes it from m_dragStart.
    if (!keepAspect)
        m_aspect = region.height > 0 ? static_cast<double>(region.width) / region.height : 1.0;
}

FrameRegion RegionTracker::GetFrameRect() const
{
    // The size is the difference of two separately rounded edges, so it can vary by a pixel with
    // the position; Commit corrects this for moves.
    const int left = static_cast<int>(ToFrameX(m_rect.left)), top = static_cast<int>(ToFrameY(m_rect.top));
    return {left, top, static_cast<int>(ToFrameX(m_rect.right)) - left, static_cast<int>(ToFrameY(m_rect.bottom)) - top};
}

VideoRect RegionTracker::HandleBox(int hit) const
{
    const VideoRect& r = m_rect;
    const int s = kHandleSize;
    // For a region from 100 to 200 and a handle of 5, the middle box covers 148 to 152 and the
    // right one 195 to 199.
    const int middleX = (r.left + r.right) / 2 - s / 2, middleY = (r.top + r.bottom) / 2 - s / 2;
    const int left = MovesLeftEdge(hit) ? r.left : MovesRightEdge(hit) ? r.right - s : middleX;
    const int top = MovesTopEdge(hit) ? r.top : MovesBottomEdge(hit) ? r.bottom - s : middleY;
    return {left, top, left + s, top + s};
}

int RegionTracker::HitTest(int x, int y) const
{
    const VideoRect& r = m_rect;
    if (r.Width() <= 0 || r.Height() <= 0)
        return kNothing;
    // Corners come before edges and edges before the inside, so where boxes overlap in a small
    // region the corner wins.
    for (int hit = kTopLeft; hit <= kLeft; ++hit) {
        const VideoRect box = HandleBox(hit);
        if (x >= box.left && x < box.right && y >= box.top && y < box.bottom)
            return hit;
    }
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom ? kInside : kNothing;
}

bool RegionTracker::AllowsHit(int hit) const
{
    return hit != kNothing && !locked && (!moveOnly || hit == kInside);
}

bool RegionTracker::BeginDrag(int x, int y)
{
    const int hit = HitTest(x, y);
    if (!AllowsHit(hit))
        return false;
    m_dragHit = hit;
    m_dragX = x;
    m_dragY = y;
    m_dragStart = m_rect;
    return true;
}

void RegionTracker::DragTo(int x, int y)
{
    if (!IsDragging())
        return;
    // The movement is measured from the drag's start, not from the last step, so a pointer that
    // overshoots a bound and returns brings the region back with it.
    const int dx = x - m_dragX, dy = y - m_dragY;
    VideoRect dragged = m_dragStart;
    if (m_dragHit == kInside || MovesLeftEdge(m_dragHit))
        dragged.left += dx;
    if (m_dragHit == kInside || MovesRightEdge(m_dragHit))
        dragged.right += dx;
    if (m_dragHit == kInside || MovesTopEdge(m_dragHit))
        dragged.top += dy;
    if (m_dragHit == kInside || MovesBottomEdge(m_dragHit))
        dragged.bottom += dy;
    m_rect = Adjust(m_dragHit, dragged);
}

bool RegionTracker::EndDrag()
{
    if (!IsDragging())
        return false;
    // An unchanged rectangle is not committed, which spares m_region a needless trip through view
    // pixels.
    m_dragHit = kNothing;
    const VideoRect& s = m_dragStart;
    if (m_rect.left == s.left && m_rect.top == s.top && m_rect.right == s.right && m_rect.bottom == s.bottom)
        return false;
    Commit();
    return true;
}

// Turns a dragged rectangle into an allowed one: into the bounds, up to the minimum size, to the
// kept ratio, and into the bounds again, because growing can push it out. It reads m_dragStart,
// which must be set first, and leaves the hit in m_lastHit for Commit.
VideoRect RegionTracker::Adjust(int hit, VideoRect r)
{
    const VideoRect& b = m_bounds;
    if (keepAspect && m_aspect <= 0.0)
        m_aspect = m_dragStart.Height() > 0 ? static_cast<double>(m_dragStart.Width()) / m_dragStart.Height() : 1.0;
    double minWidth = minimumSize, minHeight = minimumSize;
    // The shorter side gets minimumSize and the longer one follows the ratio: with a minimum of
    // 10, a ratio of 2 asks for 20 by 10 and a ratio of 0.5 for 10 by 20.
    if (keepAspect)
        (m_aspect >= 1.0 ? minWidth : minHeight) = minimumSize * (m_aspect >= 1.0 ? m_aspect : 1.0 / m_aspect);
    // In a view smaller than the minimum, the view's own size is the minimum.
    minWidth = std::min(minWidth, static_cast<double>(b.Width()));
    minHeight = std::min(minHeight, static_cast<double>(b.Height()));

    // Inside the bounds; a move keeps the size.
    if (hit == kInside) {
        // With bounds from 0 to 100, a region from -5 to 45 shifts by 5 to 0 to 50. When it
        // overhangs on both sides the two terms work against each other, and the last clamp
        // settles the place.
        const int shiftX = std::max(b.left - r.left, 0) - std::max(r.right - b.right, 0);
        const int shiftY = std::max(b.top - r.top, 0) - std::max(r.bottom - b.bottom, 0);
        r = {r.left + shiftX, r.top + shiftY, r.right + shiftX, r.bottom + shiftY};
    } else {
        r = {std::max(r.left, b.left), std::max(r.top, b.top), std::min(r.right, b.right), std::min(r.bottom, b.bottom)};
    }
    // At least the minimum size, grown on the side being dragged.
    if (r.Width() < minWidth) {
        if (MovesLeftEdge(hit))
            r.left = r.right - static_cast<int>(minWidth);
        else
            r.right = r.left + static_cast<int>(minWidth);
    }
    if (r.Height() < minHeight) {
        if (MovesTopEdge(hit))
            r.top = r.bottom - static_cast<int>(minHeight);
        else
            r.bottom = r.top + static_cast<int>(minHeight);
    }

    FloatRect f{double(r.left), double(r.top), double(r.Width()), double(r.Height())};
    if (keepAspect && hit != kInside) {
        // The side handles set the height from the width; the other handles set the width from the
        // height, so a corner follows the pointer's vertical movement. At ratio 2, widening 100 by
        // 50 to 120 gives height 60, and the top moves up by 5 to stay centred.
        if (hit == kLeft || hit == kRight) {
            f.height = f.width / m_aspect;
            f.y = m_dragStart.top - kCentreShare * (f.height - m_dragStart.Height());
        } else {
            f.width = f.height * m_aspect;
            if (hit == kTopLeft || hit == kBottomLeft)
                f.x = r.right - f.width;
            else if (hit == kTop || hit == kBottom)
                f.x = m_dragStart.left - kCentreShare * (f.width - m_dragStart.Width());
        }
    } else if (!keepAspect && f.height > 0) {
        m_aspect = f.width / f.height;
    }

    // Back inside the bounds, cut to them where larger.
    f.x = std::max(std::min(f.x, b.right - f.width), double(b.left));
    f.y = std::max(std::min(f.y, b.bottom - f.height), double(b.top));
    f.width = std::min(f.width, b.right - f.x);
    f.height = std::min(f.height, b.bottom - f.y);
    if (keepAspect && hit != kInside) {
        // A cut side takes the other with it, from the edge being dragged.
        const double height = std::min(f.height, f.width / m_aspect);
        // At ratio 2, a region cut to 80 by 60 becomes 80 by 40.
        const double width = std::min(f.width, f.height * m_aspect);
        // The height given up comes off the dragged top edge, so the bottom edge stays where it
        // is.
        if (MovesTopEdge(hit))
            f.y += f.height - height;
        if (hit == kLeft || hit == kTopLeft || hit == kBottomLeft)
            f.x += f.width - width;
        f.width = width;
        f.height = height;
    }
    m_lastHit = hit;
    // Without the added half, a far edge at 43.7 would be cut to 43 instead of landing on 44.
    return {static_cast<int>(f.x), static_cast<int>(f.y), static_cast<int>(f.x + f.width + kRounding),
            static_cast<int>(f.y + f.height + kRounding)};
}

bool RegionTracker::HandleArrow(Arrow arrow)
{
    if (locked)
        return false;
    const bool horizontal = arrow == Arrow::Left || arrow == Arrow::Right;
    const int sign = arrow == Arrow::Left || arrow == Arrow::Up ? -1 : 1;
    const int start = horizontal ? m_rect.left : m_rect.top;
    const int limit = horizontal ? m_bounds.Width() : m_bounds.Height();
    const auto toFrame = [&](int view) { return horizontal ? ToFrameX(view) : ToFrameY(view); };
    // One press moves at least one frame pixel.
    int step = 1;
    // Where the view enlarges the frame, one view pixel may not reach the next frame pixel: with
    // 640 frame pixels over 1920 view pixels, a step right from the left bound needs 2. The limit
    // ends the search when no step makes a difference.
    while (step < limit && toFrame(start + sign * step) == toFrame(start))
        ++step;
    VideoRect moved = m_rect;
    (horizontal ? moved.left : moved.top) += sign * step;
    (horizontal ? moved.right : moved.bottom) += sign * step;
    // A press that would cross a bound is refused whole, not shortened.
    if (moved.left < m_bounds.left || moved.top < m_bounds.top || moved.right > m_bounds.right ||
        moved.bottom > m_bounds.bottom)
        return false;
    m_rect = moved;
    m_lastHit = kInside;
    Commit();
    return true;
}

void RegionTracker::BeginMove()
{
    // Adjust falls back on m_dragStart for the ratio when none is known yet.
    m_dragStart = m_rect;
    m_rect = Adjust(kInside, m_rect);
    Commit();
}

void RegionTracker::Commit()
{
    FrameRegion region = GetFrameRect();
    // The stored size replaces the one read back from the view, so repeated moves cannot shrink or
    // grow the region.
    if (m_lastHit == kInside) {
        // A move keeps the size.
        region.width = m_region.width;
        region.height = m_region.height;
    } else if (keepAspect) {
        if (m_frameAspect <= 0.0)
            m_frameAspect = m_region.height > 0 ? static_cast<double>(m_region.width) / m_region.height : 1.0;
        // The frame ratio is kept from commit to commit rather than taken from the cut result: at
        // ratio 2, width 151 gives height 75, whose own ratio would already be 2.013.
        region.height = static_cast<int>(region.width / m_frameAspect);
    } else {
        m_frameAspect = region.height > 0 ? static_cast<double>(region.width) / region.height : 1.0;
    }
    // Placing the region again snaps the shown rectangle to the whole frame pixels just stored.
    SetFrameRect(region);
}
