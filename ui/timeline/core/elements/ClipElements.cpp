/*
 * Implements the timeline's item elements: clips with thumbnails, transitions, category clips and
 * plain marks. An element holds its own start and end beside the model item's, so edits have to
 * change both, and cut ranges are offsets from the item's start rather than timeline times.
 * Thumbnail clips share one drawing path, from frame to pictures to caption, and subclasses
 * replace single steps of it. Committing a trim turns the difference between the dragged and the
 * former range into cuts or picture-in-picture ranges on the item.
 */
#include "ui/timeline/core/elements/ClipElements.h"

#include "model/timeline/ModelHandle.h"
#include "model/items/StreamType.h"
#include "platform/files/PathHelpers.h"
#include "resources/StringTable.h"
#include "ui/timeline/core/elements/BracketFrame.h"
#include "ui/timeline/core/TimelineStringIds.h"
#include "ui/timeline/core/layout/TimeScale.h"
#include "ui/timeline/core/tracks/TrackPaneBase.h"

#include <algorithm>

namespace {

// The audio that follows the second video, in the model's audio refresh masks.
constexpr int kSecondAudioMask = 4;

// Kinds other than these two get no flags at all and so cannot be selected.
int PlainItemFlags(ElementTypeId kind)
{
    return kind == TypeIdPlainItemA || kind == TypeIdPlainItemD ? ElementSelectable : 0;
}

// The mask of the audio streams whose items a range edit of type reaches; 0 for a
// type that names no audio stream.
int AudioStreamMask(int type)
{
    switch (type) {
    case StreamMainAudio: return 0x1;
    case StreamAudio: return 0x2;
    case StreamSecondAudio: return 0x4;
    case StreamExtraAudio: return 0x8;
    default: return 0;
    }
}

// The circle mark of kind D: dark blue, light cyan while hovered.
constexpr TrackColour kPlainMarkFill = 0x0000C8;
constexpr TrackColour kPlainMarkHoverFill = 0x80FFFF;

} // namespace

void ThumbnailClipElement::AddThumbnail(std::unique_ptr<ThumbnailPicture> picture, int64_t itemTime)
{
    // A new picture for the same item time replaces the old one, so the list holds no duplicates.
    std::erase_if(m_thumbnails, [itemTime](const ThumbnailRecord& record) { return record.itemTime == itemTime; });
    ThumbnailRecord record;
    record.itemTime = itemTime;
    // DrawThumbnails adds the element's start to this value, so it serves as an offset. It is
    // worked out once, when the picture arrives.
    record.timelineTime = itemTime == 0 ? 0 : m_item.ItemTimeToTimeline(itemTime, m_item.GetId());
    record.picture = std::move(picture);
    // Inserting before the first later record keeps the list in ascending order, which the drawing
    // relies on to leave out crowded pictures.
    const auto later = std::find_if(m_thumbnails.begin(), m_thumbnails.end(), [&](const ThumbnailRecord& other) {
        return other.timelineTime > record.timelineTime;
    });
    m_thumbnails.insert(later, std::move(record));
    Invalidate();
}

void ThumbnailClipElement::RetainThumbnails(const std::function<bool(ThumbnailRecord&)>& keep)
{
    // Walking backwards keeps the indexes still to be visited valid after an erase. The callback
    // may change a record, but the list is not sorted again, so it must keep the order of the
    // times.
    for (size_t i = m_thumbnails.size(); i-- > 0;) {
        if (!keep(m_thumbnails[i]))
            m_thumbnails.erase(m_thumbnails.begin() + static_cast<std::ptrdiff_t>(i));
    }
    Invalidate();
}

void ThumbnailClipElement::CutRange(int64_t from, int64_t to, int flags)
{
    // The element shrinks first, then the item: a clip from 1000 to 5000 cut from 500 to 1500 ends
    // at 4000.
    RemoveRange(from, to);
    // Markers and other attachments on the removed part go with it; later ones follow
    // the media they stand on.
    m_item.DeleteRangeFromAttachments(from, to, 1);
    // The cut comes after the attachments, whose range is measured on the item before it is
    // shortened.
    m_item.AddCut(from, to, flags);
}

void ThumbnailClipElement::RemoveRange(int64_t from, int64_t to)
{
    // Repainting is asked for before and after, since the area given up at the right lies outside
    // the new rectangle.
    Invalidate();
    SetEnd(GetEnd() - (to - from));
    Invalidate();
}

int ThumbnailClipElement::DrawThumbnails(ElementPainter& painter, const TrackRect& strip)
{
    const TrackRect content = strip.Inflated(-kSystemEdge, -kSystemEdge);
    const int height = content.Height();
    if (height <= 0)
        return content.left;
    if (m_thumbnails.empty()) {
        // An empty frame stands for the pictures still to come.
        const int width = height * 4 / 3;
        painter.FillRect({content.left, content.top, content.left + width, content.bottom},
                         GetOwner()->GetTrackPalette().emptyFrame);
        return content.left + width + 2 * kSystemEdge;
    }
    const TrackRect element = GetRect();
    int next = content.left; // where the caption may start
    int crowdedBefore = element.left; // a picture starting before this is left out
    for (const ThumbnailRecord& record : m_thumbnails) {
        // The source start is the part hidden at the front: offset 700 with a source start of 200
        // and an element starting at 1000 is drawn at time 1500.
        int x = GetTimeScale()->TimeToX(record.timelineTime - m_sourceStart + GetStart());
        if (x < element.left || x >= element.right)
            continue;
        // A picture at the very start is pushed inside the frame's edge instead of being lost.
        x = std::max(x, content.left);
        if (x < crowdedBefore)
            continue; // within two edges of the previous picture
        // The width follows the picture's proportions, so 160 by 90 at a height of 40 gives 71. A
        // picture without height is drawn square, which also avoids dividing by zero.
        const int width = record.picture->GetHeight() > 0
                              ? height * record.picture->GetWidth() / record.picture->GetHeight()
                              : height;
        painter.DrawPicture(*record.picture, {x, content.top, x + width, content.bottom});
        if (next == content.left) // the first picture drawn gives the row its thumbnail size
            GetOwner()->OnThumbnailMeasured(width, height);
        // Both limits move past the picture, so next no longer equals content.left and the row is
        // told its thumbnail size once per call.
        next = crowdedBefore = x + width + 2 * kSystemEdge;
        if (!ShowsAllThumbnails())
            break;
    }
    return next;
}

void ThumbnailClipElement::Draw(ElementPainter& painter)
{
    if (!IsValid() || GetOwner() == nullptr)
        return;
    const TrackRect rect = GetRect();
    TrackRect inner = DrawFrame(painter, rect);
    if (inner.IsEmpty())
        return;
    // Returns are only possible above this point; one added below must pop the clip first.
    painter.PushClip(inner);
    if (IsTitleStripShown())
        inner = DrawTitleStrip(painter, inner);
    FillItemArea(painter, inner);
    const int textLeft = DrawThumbnails(painter, inner);
    // The content gets the element's full height but begins after the pictures; the clip set above
    // keeps it within the frame.
    DrawContent(painter, {std::max(textLeft, rect.left), rect.top, rect.right, rect.bottom});
    if (IsSelected())
        DrawSelection(painter, inner);
    painter.PopClip();
}

ItemClipElement::ItemClipElement(TrackPaneBase* owner, TimeScale* timeScale, const ItemHandle& item)
    : ThumbnailClipElement(owner, timeScale, item, kClipElementFlags)
{
    wxString title;
    item.GetTitle(&title);
    // The caption shows only the file name, while the tooltip gives the title in full.
    SetText(GetFileNameOfPath(title));
}

wxString ItemClipElement::GetTooltipText() const
{
    wxString name, title;
    m_item.GetName(&name);
    m_item.GetTitle(&title);
    return name + wxT("\n") + title + wxT("\n") + RangeTooltipLine();
}

void ItemClipElement::CommitDrag()
{
    // Without a picture there are no attachments or cuts to settle here, and the general commit
    // does the work.
    if (!ShowsPicture()) {
        ItemElement::CommitDrag();
        return;
    }
    const int64_t front = TrimmedFromFront();
    const int64_t back = TrimmedFromEnd();
    // The attachments on what the trim took off go first, measured while the item
    // still starts where the clip started at the press.
    if (front > 0)
        m_item.DeleteRangeFromAttachments(0, front, 1);
    if (back > 0)
        m_item.DeleteRangeFromAttachments(GetDuration(), GetDuration() + back, 1);
    // With the source range cleared, DrawThumbnails counts from the element's start without an
    // offset.
    m_sourceStart = 0;
    m_sourceEnd = 0;
    m_item.SetOuterRange(0, 0);
    // The item spans what is left and what was taken off; each cut then shortens it
    // to the clip's range.
    m_item.Trim(GetStart(), GetEnd() + front + back);
    if (front > 0)
        m_item.AddCut(0, front, 0);
    if (back > 0)
        m_item.AddCut(GetDuration(), GetDuration() + back, 0);
}

NamedClipElement::NamedClipElement(TrackPaneBase* owner, TimeScale* timeScale, const ItemHandle& item)
    : ThumbnailClipElement(owner, timeScale, item, kClipElementFlags)
{
    wxString name;
    item.GetName(&name);
    SetText(name);
}

void NamedClipElement::DrawContent(ElementPainter& painter, const TrackRect& rect)
{
    const TrackRect inner = DrawBracketFrame(painter, rect);
    // An element too narrow to leave room between the brackets shows them without a caption.
    if (inner.right > inner.left)
        ThumbnailClipElement::DrawContent(painter, inner);
}

void NamedClipElement::CutRange(int64_t from, int64_t to, int flags)
{
    int64_t start = 0;
    int64_t end = 0;
    m_item.GetTimes(&start, &end);
    // The range is marked in timeline times while the item still has its old length: offsets 200
    // to 300 on an item starting at 1000 mark 1200 to 1300.
    m_item.SetPipRange(start + from, start + to);
    ThumbnailClipElement::CutRange(from, to, flags);
    // The base call has already shortened the element, so its end is the one the item must take
    // over.
    m_item.Resize(GetEnd(), 0);
}

void NamedClipElement::CommitDrag()
{
    // Moving the whole clip is no trim; it takes the general commit and skips the audio refresh
    // below.
    const bool trimmed = GetDragEdge() == DragEdge::Left || GetDragEdge() == DragEdge::Right;
    if (m_mediaKind != MediaKind::StillPicture || !trimmed) {
        ItemElement::CommitDrag();
    } else {
        // Shortening at the left from 1000 to 1200 marks 1000 to 1200 as a range. Pulling the edge
        // out to 800 instead shifts the existing ranges by 200.
        if (const int64_t front = TrimmedFromFront(); front > 0)
            m_item.SetPipRange(GetSavedStart(), GetStart());
        else if (const int64_t gain = GetSavedStart() - GetStart(); GetDragEdge() == DragEdge::Left && gain > 0)
            m_item.ShiftPipRange(gain);
        if (const int64_t back = TrimmedFromEnd(); back > 0)
            m_item.SetPipRange(GetEnd(), GetSavedEnd());
        // The ranges above are worked out from the saved and the dragged times before the item
        // takes its new range.
        m_item.Trim(GetStart(), GetEnd());
        m_sourceStart = 0;
        m_sourceEnd = 0;
        m_item.SetOuterRange(0, 0);
    }
    // This comes after both branches so that the refresh sees the committed item.
    if (trimmed)
        ModelHandle(m_item.GetModel()).RefreshAudioItems(kSecondAudioMask, GetStart(), GetEnd());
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
    // The item moves at once, not when a drag is committed, so whoever calls this changes the
    // model.
    m_item.MoveTo(start);
    return TrackElement::SetStart(start);
}

bool TransitionElement::SetEnd(int64_t end)
{
    // This also applies to RemoveRange, which shortens a transition's item through this override.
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
    wxString name;
    item.GetName(&name);
    SetText(name);
}

wxString CategoryClipElement::GetTooltipText() const
{
    wxString name;
    m_item.GetName(&name);
    return name + wxT("\n") + RangeTooltipLine();
}

void CategoryClipElement::ApplyEdit(int64_t from, int64_t to, int type, int flags)
{
    Invalidate();
    // Other audio items are reached only for a type that names an audio stream; with a mask of 0
    // the cut stays on this item.
    if (const int mask = AudioStreamMask(type); mask != 0) {
        int64_t itemStart = 0;
        int64_t itemEnd = 0;
        m_item.GetTimes(&itemStart, &itemEnd);
        // The audio items take timeline times, so the item's start is added, and it is read before
        // this item's own cut.
        ModelHandle(m_item.GetModel()).ApplyCutToAudioItems(mask, itemStart + from, itemStart + to, flags);
    }
    m_item.AddCut(from, to, flags);
    SetEnd(GetEnd() - (to - from));
    Invalidate();
}

PlainItemElement::PlainItemElement(TrackPaneBase* owner, TimeScale* timeScale, const ItemHandle& item,
                                   ElementTypeId kind)
    : ItemElement(owner, timeScale, item, PlainItemFlags(kind)), m_kind(kind)
{
}

int64_t PlainItemElement::GetStart() const
{
    // Kind D asks the item for its times on each call and so follows the model directly; the other
    // kinds use the general element's times.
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

TrackRect PlainItemElement::GetHitRect() const
{
    const TrackRect rect = GetRect();
    // The margins give a narrow mark an area the pointer can hit. With no width at x 100, kind B
    // reaches from 94 to 107 and kind D from 92 to 109, one pixel more at the right because that
    // edge is exclusive.
    if (m_kind == TypeIdPlainItemB)
        return {rect.left - 6, rect.top, rect.right + 7, rect.bottom};
    if (m_kind == TypeIdPlainItemD)
        return {rect.left - 8, rect.top, rect.right + 9, rect.bottom};
    return rect;
}

void PlainItemElement::Draw(ElementPainter& painter)
{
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
    // The widened rectangle is used for drawing too, since the item's own may be too narrow for
    // the mark. Its margins differ by one, and the halving below brings the centre back to the
    // item's position.
    const TrackRect rect = GetHitRect();
    GetOwner()->FillElementArea(painter, rect, true, 0);
    const int cx = (rect.left + rect.right) / 2;
    const int cy = (rect.top + rect.bottom) / 2;
    const int radius = rect.Height() / 3;
    painter.Line({cx, rect.top}, {cx, rect.bottom}, 0x000000);
    // The circle goes over the line, so the line shows only above and below it.
    painter.Ellipse({cx - radius, cy - radius, cx + radius, cy + radius}, IsHover() ? kPlainMarkHoverFill : kPlainMarkFill);
    if (IsSelected())
        painter.FrameRect(rect, 1, GetOwner()->GetTrackPalette().text);
}
