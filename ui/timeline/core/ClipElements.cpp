/*
 * Gives the timeline's item elements their texts, tooltips, hit areas and drawing. Clips and
 * transitions copy their text from the model item when they are constructed, while the category
 * clip asks for the name each time its tooltip is built. Transitions write every new start or end
 * to the model at once. PlainItemElement serves several kinds in one class and branches on m_kind;
 * kind D differs most, taking its times from the model and drawing itself as a mark wider than its
 * range.
 */
#include "ui/timeline/core/ClipElements.h"

#include "resources/StringTable.h"
#include "ui/timeline/core/TimelineStringIds.h"
#include "ui/timeline/core/TrackPaneBase.h"

namespace {

// Kinds A and D can be selected; other kinds get no flags.
int PlainItemFlags(ElementTypeId kind)
{
    return kind == TypeIdPlainItemA || kind == TypeIdPlainItemD ? ElementSelectable : 0;
}

// The circle mark of kind D: dark blue, light cyan while hovered.
constexpr TrackColour kPlainMarkFill = 0x0000C8;
constexpr TrackColour kPlainMarkHoverFill = 0x80FFFF;

} // namespace

ItemClipElement::ItemClipElement(TrackPaneBase* owner, TimeScale* timeScale, const ItemHandle& item)
    : ThumbnailClipElement(owner, timeScale, item, kClipElementFlags)
{
    wxString title;
    item.GetTitle(&title);
    SetText(title);
}

TransitionElement::TransitionElement(TrackPaneBase* owner, TimeScale* timeScale, const ItemHandle& item)
    : ThumbnailClipElement(owner, timeScale, item, kTransitionElementFlags)
{
    wxString name;
    item.GetTransitionName(&name);
    SetText(name);
}

bool TransitionElement::SetStart(int64_t start)
{
    // The model item is changed before the element, at every call and not only when a drag is
    // kept. SetEnd does the same.
    m_item.MoveTo(start);
    return TrackElement::SetStart(start);
}

bool TransitionElement::SetEnd(int64_t end)
{
    m_item.Resize(end, 0);
    return TrackElement::SetEnd(end);
}

wxString TransitionElement::GetTooltipText() const
{
    return LoadResourceString(kStringTransitionTooltip) + GetText() + wxT("\n") + RangeTooltipLine();
}

CategoryClipElement::CategoryClipElement(TrackPaneBase* owner, TimeScale* timeScale, const ItemHandle& item,
                                         int category)
    : ItemElement(owner, timeScale, item, kClipElementFlags), m_category(category)
{
}

wxString CategoryClipElement::GetTooltipText() const
{
    wxString name;
    m_item.GetName(&name);
    return name + wxT("\n") + RangeTooltipLine();
}

PlainItemElement::PlainItemElement(TrackPaneBase* owner, TimeScale* timeScale, const ItemHandle& item,
                                   ElementTypeId kind)
    : ItemElement(owner, timeScale, item, PlainItemFlags(kind)), m_kind(kind)
{
}

// Kind D asks the model each time, so a start stored in the element does not show here; GetEnd
// works the same way.
int64_t PlainItemElement::GetStart() const
{
    if (m_kind != TypeIdPlainItemD)
        return ItemElement::GetStart();
    int64_t start = 0;
    int64_t end = 0;
    m_item.GetTimes(&start, &end);
    return start;
}

int64_t PlainItemElement::GetEnd() const
{
    if (m_kind != TypeIdPlainItemD)
        return ItemElement::GetEnd();
    int64_t start = 0;
    int64_t end = 0;
    m_item.GetTimes(&start, &end);
    return end;
}

// Widens the narrow kinds so that the mouse can catch them. With left and right both at 100, kind
// B reaches from 94 to 107 and kind D from 92 to 109; the extra pixel on the right keeps the
// middle at 100, as (92 + 109) / 2 rounds down.
TrackRect PlainItemElement::GetHitRect() const
{
    const TrackRect rect = GetRect();
    if (m_kind == TypeIdPlainItemB)
        return {rect.left - 6, rect.top, rect.right + 7, rect.bottom};
    if (m_kind == TypeIdPlainItemD)
        return {rect.left - 8, rect.top, rect.right + 9, rect.bottom};
    return rect;
}

void PlainItemElement::Draw(ElementPainter& painter)
{
    // The owner supplies the background and the palette, so nothing can be drawn without one.
    if (!IsValid() || GetOwner() == nullptr)
        return;
    if (m_kind == TypeIdPlainItemA) {
        const TrackRect rect = GetRect();
        GetOwner()->FillElementArea(painter, rect, true, 0);
        DrawFrame(painter, rect);
        return;
    }
    if (m_kind != TypeIdPlainItemD) {
        ItemElement::Draw(painter);
        return;
    }
    // Kind D paints the whole hit area, since its own range may be too narrow to hold the mark.
    const TrackRect rect = GetHitRect();
    GetOwner()->FillElementArea(painter, rect, true, 0);
    const int cx = (rect.left + rect.right) / 2;
    const int cy = (rect.top + rect.bottom) / 2;
    // A row 30 high gives a circle 20 across. The line is drawn first so that the circle covers
    // its middle.
    const int radius = rect.Height() / 3;
    painter.Line({cx, rect.top}, {cx, rect.bottom}, 0x000000);
    painter.Ellipse({cx - radius, cy - radius, cx + radius, cy + radius}, IsHover() ? kPlainMarkHoverFill : kPlainMarkFill);
    if (IsSelected())
        painter.FrameRect(rect, 1, GetOwner()->GetTrackPalette().text);
}
