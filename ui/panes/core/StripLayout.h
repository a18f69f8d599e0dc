#pragma once
// Where the storyboard strip draws its cells: one row of clip cells (a thumbnail with
// its name under it), a smaller transition cell between each clip and the next, all
// scrolled sideways together. The sizes follow the strip's height; the answers are in
// client coordinates (the scroll position taken off). Also the strip's pointer and key
// arithmetic: which cell a point hits, where a drop goes, and where the arrow keys
// move the selection.
#include <optional>

#include "platform/base/EdgeRect.h"

enum class StripCell : int { None = 0, Transition = 1, Clip = 2 };

// A cell: clip i, or transition cell i (between clip i and clip i + 1).
struct StripPosition {
    int index = -1;
    StripCell kind = StripCell::None;
    bool operator==(const StripPosition&) const = default;
};

// What the layout is computed from, in pixels.
struct StripMetrics {
    int clientWidth = 0;
    int clientHeight = 0;
    int fontHeight = 0;
    int externalLeading = 0;
    int edge = 2;   // the theme's edge thickness
    int scroll = 0; // the horizontal scroll position
};

class StripLayout {
public:
    static constexpr int kMaxThumbnailHeight = 110;
    // Thumbnails keep the proportions of the pictures the workers make (118 x 100);
    // transition pictures are this share of a thumbnail.
    static constexpr int kThumbnailWidth = 118;
    static constexpr int kThumbnailHeight = 100;
    static constexpr int kTransitionPercent = 60;

    explicit StripLayout(const StripMetrics& metrics);

    int ThumbnailWidth() const { return m_thumbWidth; }
    int ThumbnailHeight() const { return m_thumbHeight; }
    // From one clip cell to the next.
    int Step() const { return m_step; }
    EdgeRect ClipRect(int index) const;
    EdgeRect TransitionRect(int index) const;
    // The band under clip index that shows its name, textHeight high plus an edge.
    EdgeRect NameBandRect(int index, int textHeight) const;

    // The cell under point; none when it hits no cell.
    std::optional<StripPosition> HitTest(EdgePoint point, int textHeight) const;
    // The width to scroll over: up to the cell after the last clip, at least the client.
    int ContentWidth(int clipCount) const;
    // The scroll position that shows rect (client coordinates) whole, or the current
    // one when it is shown.
    int ScrollToShow(const EdgeRect& rect) const;
    // The clip position a drop at x goes to: the first clip whose cell ends right of
    // x, else the end (clipCount).
    int ClipDropIndex(int x, int clipCount) const;
    // The transition cell a transition dropped at x goes to; -1 with fewer than two clips.
    int TransitionDropIndex(int x, int clipCount) const;

    // Keeps a position inside what the strip holds: a clip up to the empty cell after
    // the last one, a transition cell up to the last junction, and with no clips the
    // first cell. True when nothing had to change.
    static bool Clamp(StripPosition* position, int clipCount);
    // Where Left and Right move the selection from position (before clamping); Left
    // from the first clip stays where it is.
    static StripPosition StepLeft(StripPosition position, int clipCount);
    static StripPosition StepRight(StripPosition position, int clipCount);

private:
    StripMetrics m_metrics;
    int m_thumbWidth = 0;
    int m_thumbHeight = 0;
    int m_transitionWidth = 0;
    int m_transitionHeight = 0;
    int m_step = 0;
};
