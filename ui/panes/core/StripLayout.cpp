/*
 * Computes the cell sizes once from the metrics, then derives each rectangle from its index, the
 * step and the scroll position. Hit testing and drop placement walk those same rectangles, so they
 * agree with what is drawn. An object describes one set of metrics; a new size or scroll position
 * needs a new one. HitTest knows no clip count and can name cells past the last clip, which Clamp
 * limits.
 */
#include "ui/panes/core/StripLayout.h"

#include <algorithm>

StripLayout::StripLayout(const StripMetrics& metrics) : m_metrics(metrics)
{
    const int e = metrics.edge;
    // With edge 2, client height 128, font height 16 and no leading, the thumbnail is 100 high and
    // 118 wide, the transition cell 70 by 60, and the step 118 + 70 + 16 = 204. A strip too low
    // for the text gives height 0, not a negative one.
    m_thumbHeight = std::clamp(metrics.clientHeight - 6 * e - metrics.externalLeading - metrics.fontHeight, 0,
                               kMaxThumbnailHeight);
    m_thumbWidth = m_thumbHeight * kThumbnailWidth / kThumbnailHeight;
    m_transitionWidth = m_thumbWidth * kTransitionPercent / 100;
    m_transitionHeight = m_thumbHeight * kTransitionPercent / 100;
    m_step = m_thumbWidth + m_transitionWidth + 8 * e;
}

EdgeRect StripLayout::ClipRect(int index) const
{
    const int e = m_metrics.edge;
    const int left = index * m_step + 4 * e - m_metrics.scroll;
    return {left, 2 * e, left + m_thumbWidth, 2 * e + m_thumbHeight};
}

EdgeRect StripLayout::TransitionRect(int index) const
{
    const int e = m_metrics.edge;
    // In that example clip 0 spans 8 to 126, transition 0 spans 134 to 204 and clip 1 starts at
    // 212, leaving four edges on either side of the transition.
    const int left = index * m_step + 8 * e + m_thumbWidth - m_metrics.scroll;
    // Centred on the clip cells beside it.
    const int top = 2 * e + (m_thumbHeight - m_transitionHeight) / 2;
    return {left, top, left + m_transitionWidth, top + m_transitionHeight};
}

EdgeRect StripLayout::NameBandRect(int index, int textHeight) const
{
    const EdgeRect clip = ClipRect(index);
    return {clip.left, clip.bottom, clip.right, clip.bottom + textHeight + m_metrics.edge};
}

std::optional<StripPosition> StripLayout::HitTest(EdgePoint point, int textHeight) const
{
    // A step of 0 would put every cell in the same place, and the loop below might never reach the
    // right border.
    if (m_metrics.clientWidth <= 0 || m_step <= 0)
        return std::nullopt;
    for (int i = 0;; ++i) {
        EdgeRect clip = ClipRect(i);
        clip.bottom = NameBandRect(i, textHeight).bottom; // the name belongs to its clip
        if (clip.Contains(point))
            return StripPosition{i, StripCell::Clip};
        if (TransitionRect(i).Contains(point))
            return StripPosition{i, StripCell::Transition};
        // Whatever follows this clip lies outside the client area, so the search can end.
        if (clip.right >= m_metrics.clientWidth)
            return std::nullopt;
    }
}

int StripLayout::ContentWidth(int clipCount) const
{
    // ClipRect has the scroll position taken off; adding it back makes the width independent of
    // scrolling.
    return std::max(ClipRect(clipCount).right + m_metrics.scroll, m_metrics.clientWidth);
}

int StripLayout::ScrollToShow(const EdgeRect& rect) const
{
    // In a client 500 wide at scroll 0, a cell spanning 416 to 534 gives 34, which puts its right
    // end on the border.
    if (rect.right > m_metrics.clientWidth)
        return m_metrics.scroll + rect.right - m_metrics.clientWidth;
    if (rect.left < 0)
        return std::max(0, m_metrics.scroll + rect.left);
    return m_metrics.scroll;
}

int StripLayout::ClipDropIndex(int x, int clipCount) const
{
    for (int i = 0; i < clipCount; ++i) {
        // A drop in the gap or transition cell after clip i goes in front of clip i + 1.
        if (ClipRect(i).right > x)
            return i;
    }
    return std::max(0, clipCount);
}

int StripLayout::TransitionDropIndex(int x, int clipCount) const
{
    if (clipCount < 2)
        return -1;
    for (int i = 0; i <= clipCount - 2; ++i) {
        if (TransitionRect(i).right > x)
            return i;
    }
    // Right of the last transition cell the drop still goes to the last junction.
    return clipCount - 2;
}

bool StripLayout::Clamp(StripPosition* position, int clipCount)
{
    const StripPosition before = *position;
    if (position->kind == StripCell::Clip) {
        position->index = std::min(position->index, clipCount);
    } else if (clipCount == 0) {
        *position = {0, StripCell::Clip};
    } else {
        position->index = std::min(position->index, clipCount - 2);
    }
    return *position == before;
}

StripPosition StripLayout::StepLeft(StripPosition position, int clipCount)
{
    if (position.kind == StripCell::Transition)
        return {position.index, StripCell::Clip};
    if (position.kind != StripCell::Clip || position.index <= 0)
        return position;
    // Clip i has transition i - 1 on its left, but the empty cell at clipCount has no junction
    // before it, so Left goes straight to the last clip.
    if (position.index < clipCount)
        return {position.index - 1, StripCell::Transition};
    return {position.index - 1, StripCell::Clip};
}

StripPosition StripLayout::StepRight(StripPosition position, int clipCount)
{
    if (position.kind == StripCell::Transition)
        return {position.index + 1, StripCell::Clip};
    if (position.kind != StripCell::Clip)
        return position;
    // No junction follows the last clip. With 3 clips, Right from clip 2 gives 3 and then 4, which
    // Clamp returns to 3.
    if (position.index >= clipCount - 1)
        return {position.index + 1, StripCell::Clip};
    return {position.index, StripCell::Transition};
}
