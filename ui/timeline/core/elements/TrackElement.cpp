/*
 * Keeps an element's times and state and draws it in layers. The range is stored as a start and a
 * duration, and its pixels are computed through the time scale whenever they are asked for, so a
 * change of scale leaves no stored position to update. Draw works from the outside in: frame,
 * clip, title strip, fill, caption, then the selection marks. Without an owner the element still
 * keeps its times, but the base rectangle is empty and no repaint is requested.
 */
#include "ui/timeline/core/elements/TrackElement.h"

#include "ui/timeline/core/layout/TimeScale.h"
#include "ui/timeline/core/tracks/TrackPaneBase.h"

#include <algorithm>

namespace {

constexpr int kEdgeWidth = 3;        // pixels of an edge rectangle
constexpr int kTitleStripHeight = 6; // 3 while Shift widens the hover frame
constexpr TrackColour kTitleStripColour = 0x1496AA;

} // namespace

TrackElement::TrackElement(TrackPaneBase* owner, TimeScale* timeScale, int flags)
    : m_flags(flags), m_owner(owner), m_timeScale(timeScale)
{
}

bool TrackElement::SetStart(int64_t start)
{
    m_start = start;
    return true;
}

void TrackElement::GetRange(int64_t* start, int64_t* end) const
{
    *start = GetStart();
    *end = GetEnd();
}

bool TrackElement::SetEnd(int64_t end)
{
    const int64_t start = GetStart();
    // An end before the start gives an empty range: start 5 and end 3 leave 5 to 5.
    m_duration = end >= start ? end - start : 0;
    return true;
}

int64_t TrackElement::GetDuration() const
{
    int64_t start = 0;
    int64_t end = 0;
    // Asked through the virtual GetRange, so a kind that overrides its range gets a matching
    // duration.
    GetRange(&start, &end);
    return end - start;
}

void TrackElement::BeginDrag()
{
    m_inDrag = true;
    GetRange(&m_savedStart, &m_savedEnd);
}

void TrackElement::EndDrag(bool keep)
{
    m_inDrag = false;
    if (!keep) {
        // The setters are virtual, so a kind that writes to the model puts the old range back
        // there as well. The start goes first because SetEnd measures the duration from it, and
        // m_inDrag is already false when the overrides run.
        SetStart(m_savedStart);
        SetEnd(m_savedEnd);
    }
}

int TrackElement::GetLeftX() const
{
    return m_timeScale->TimeToX(GetStart());
}

int TrackElement::GetWidthPixels() const
{
    return m_timeScale->TimeToX(GetEnd()) - GetLeftX();
}

TrackRect TrackElement::GetRect() const
{
    if (m_owner == nullptr)
        return {};
    TrackRect rect = m_owner->GetPaneRect();
    rect.left = GetLeftX();
    rect.right = m_timeScale->TimeToX(GetEnd());
    return rect;
}

TrackRect TrackElement::GetLeftEdgeRect() const
{
    // A narrow element offers no edge to grip, which leaves all of its few pixels to the body.
    if (GetWidthPixels() < GetMinEdgeWidth())
        return {};
    TrackRect rect = GetRect();
    rect.right = rect.left + kEdgeWidth;
    return rect;
}

TrackRect TrackElement::GetRightEdgeRect() const
{
    if (GetWidthPixels() < GetMinEdgeWidth())
        return {};
    TrackRect rect = GetRect();
    rect.left = rect.right - kEdgeWidth;
    return rect;
}

void TrackElement::Invalidate()
{
    if (m_owner != nullptr)
        m_owner->InvalidateRect(GetPaintRect(), false);
}

bool TrackElement::SetSelected(bool selected)
{
    if (!IsSelectable())
        return false;
    if (m_selected == selected)
        return true;
    m_selected = selected;
    if (!selected)
        m_dragEdge = DragEdge::None;
    if (m_owner != nullptr)
        m_owner->InvalidateRect(GetHitRect(), false);
    return true;
}

void TrackElement::SetHover(bool hover)
{
    m_hover = hover;
    OnHoverChanged();
}

void TrackElement::SetHighlightEdge(DragEdge edge)
{
    if (edge == m_highlightEdge || m_owner == nullptr)
        return;
    const DragEdge previous = m_highlightEdge;
    m_highlightEdge = edge;
    // Both the edge that loses the highlight and the one that gains it need a repaint; None
    // matches neither branch.
    for (const DragEdge changed : {previous, edge}) {
        if (changed == DragEdge::Left)
            m_owner->InvalidateRect(GetLeftEdgeRect(), false);
        else if (changed == DragEdge::Right)
            m_owner->InvalidateRect(GetRightEdgeRect(), false);
    }
}

void TrackElement::SetTitleStrip(bool show)
{
    m_showTitleStrip = show;
    if (m_owner != nullptr)
        m_owner->InvalidateRect(GetPaintRect(), true);
}

void TrackElement::Draw(ElementPainter& painter)
{
    const TrackRect rect = GetRect();
    TrackRect inner = DrawFrame(painter, rect);
    if (inner.IsEmpty())
        return;
    painter.PushClip(inner);
    if (m_showTitleStrip)
        inner = DrawTitleStrip(painter, inner);
    if (m_owner != nullptr)
        m_owner->FillElementArea(painter, inner, true, m_backgroundColour);
    // The caption is placed in the full rectangle, so a wider hover frame or the title strip does
    // not shift it; the clip keeps it off the frame.
    DrawContent(painter, rect);
    if (m_selected)
        DrawSelection(painter, inner);
    painter.PopClip();
}

TrackRect TrackElement::DrawFocusFrame(ElementPainter& painter, const TrackRect& rect)
{
    m_frameRect = rect;
    painter.DottedRect(rect);
    return rect;
}

void TrackElement::InvalidateFocusFrame()
{
    if (m_owner == nullptr)
        return;
    // Each strip reaches from the element's edge over the focus line, drawn inside it.
    const TrackRect rect = GetRect();
    const TrackRect focus = GetFocusFrameRect();
    m_owner->InvalidateRect({rect.left, rect.top, focus.left + 1, rect.bottom}, false);
    m_owner->InvalidateRect({focus.right - 1, rect.top, rect.right, rect.bottom}, false);
    m_owner->InvalidateRect({rect.left, rect.top, rect.right, focus.top + 1}, false);
    m_owner->InvalidateRect({rect.left, focus.bottom - 1, rect.right, rect.bottom}, false);
}

void TrackElement::DrawFramed(ElementPainter& painter, const TrackRect& rect)
{
    const TrackRect inner = DrawFrame(painter, rect);
    // A drawn frame leaves 3 pixels at the sides; without one the theme's edge stays clear.
    const int dx = inner != rect ? 3 : kSystemEdge;
    DrawFocusFrame(painter, rect.Inflated(-dx, -kSystemEdge));
}

TrackRect TrackElement::DrawFrame(ElementPainter& painter, const TrackRect& rect)
{
    const TrackPalette palette = m_owner != nullptr ? m_owner->GetTrackPalette() : TrackPalette();
    const TrackColour colour = m_hover ? palette.frameHover : m_selected ? palette.frameSelected : palette.frameNormal;
    // Hovering with Shift held gives 5 pixels, otherwise 2. An element 10 pixels wide has no
    // inside left under the wide frame, which is why Draw tests the result for emptiness.
    const int width = m_hover && m_owner != nullptr && m_owner->IsShiftDown() ? 5 : 2;
    painter.FrameRect(rect, width, colour);
    return rect.Inflated(-width, -width);
}

void TrackElement::DrawContent(ElementPainter& painter, const TrackRect& rect)
{
    if (m_text.empty() || m_owner == nullptr)
        return;
    const TrackPoint extent = painter.TextExtent(m_text);
    const int y = (rect.top + rect.bottom - extent.y) / 2;
    const TrackColour colour = m_owner->GetTrackPalette().text;
    if ((m_flags & ElementCaptionRepeat) != 0) {
        const int step = extent.x + 40 * kSystemEdge;
        int x = rect.left + 3 * kSystemEdge;
        const int visibleLeft = std::max(rect.left, 0);
        // Jumps right by whole steps to the first caption that starts in view: x = -250 with a
        // step of 100 rounds up to 3 steps and gives 50.
        if (x < visibleLeft)
            x += (visibleLeft - x + step - 1) / step * step;
        const int right = std::min(rect.right, m_owner->GetPaneRect().right);
        for (; x < right; x += step) {
            wxString text = m_text;
            // Near the element's end the caption is shortened until it fits.
            while (!text.empty() && x + painter.TextExtent(text).x > rect.right)
                text.RemoveLast();
            // Not even one character fits here, and later captions would start further right
            // still.
            if (text.empty())
                break;
            painter.Text({x, y}, text, colour);
        }
        return;
    }
    int x = rect.left + 3 * kSystemEdge;
    // Centring wins when both flags are set; with neither, the caption starts at the left.
    if ((m_flags & ElementCaptionCentred) != 0)
        x = rect.left + (rect.right - extent.x - rect.left) / 2;
    else if ((m_flags & ElementCaptionRight) != 0)
        x = rect.right - extent.x - kSystemEdge;
    painter.Text({x, y}, m_text, colour);
}

void TrackElement::DrawSelection(ElementPainter& painter, const TrackRect& rect)
{
    const TrackColour colour = m_owner != nullptr ? m_owner->GetTrackPalette().text : 0;
    const int middle = (rect.top + rect.bottom) / 2;
    // Small triangles at half height, pointing inwards from both sides. The rectangle's right is
    // exclusive, so its last column is right - 1.
    const TrackPoint left[] = {{rect.left, middle - 2}, {rect.left, middle + 2}, {rect.left + 2, middle}};
    const TrackPoint right[] = {{rect.right - 1, middle - 2}, {rect.right - 1, middle + 2}, {rect.right - 3, middle}};
    painter.Polygon(left, 3, colour);
    painter.Polygon(right, 3, colour);
}

TrackRect TrackElement::DrawTitleStrip(ElementPainter& painter, const TrackRect& rect)
{
    const bool narrow = m_hover && m_owner != nullptr && m_owner->IsShiftDown();
    const int height = narrow ? kTitleStripHeight / 2 : kTitleStripHeight;
    painter.FillRect({rect.left, rect.top, rect.right, rect.top + height}, kTitleStripColour);
    // Two pixels stay free below the strip, so the rest begins 8 pixels down, or 5 with the narrow
    // strip.
    return {rect.left, rect.top + height + 2, rect.right, rect.bottom};
}
