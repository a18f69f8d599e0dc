/*
 * Keeps an overlay object's range in step with the model while it is moved, trimmed or handed to
 * another lane, and draws it with its fades. A new start or end is fitted to the carrier, written
 * to the model, stored in the base and then read back, because the model may settle on other
 * times; the read-back must come last. Two flags steer a drag: BeginDrag clears m_freeResize, and
 * a change of owner during a drag sets m_handingOver for the next BeginDrag.
 */
#include "ui/timeline/core/elements/ObjectElement.h"

#include "ui/timeline/core/tracks/ObjectLaneOwner.h"
#include "ui/timeline/core/layout/TimeScale.h"
#include "ui/timeline/core/tracks/TrackPaneBase.h"

#include <algorithm>

namespace {

constexpr int kEdgeWidth = 3;
// The fill of an object that follows a marker: red, shaded towards white.
constexpr TrackColour kMarkerTimedFill = 0xFFB4B4;

} // namespace

ObjectElement::ObjectElement(TrackPaneBase* owner, TimeScale* timeScale, const ItemHandle& object,
                             const ItemHandle& carrier)
    : ItemElement(owner, timeScale, object, kClipElementFlags), m_carrier(carrier)
{
    wxString title;
    m_item.GetTitle(&title);
    SetText(title);
}

// Null when the element has no owner or its pane is not an object lane, so callers test the
// result.
ObjectLaneOwner* ObjectElement::GetLane() const
{
    return dynamic_cast<ObjectLaneOwner*>(GetOwner());
}

void ObjectElement::ReadTimes()
{
    int64_t start = 0;
    int64_t end = 0;
    m_item.GetTimes(&start, &end);
    // Naming the base setters keeps this a pure read: the overrides here would write the times
    // back to the model and call ReadTimes again. The start goes first because the base measures
    // the duration from it.
    TrackElement::SetStart(start);
    TrackElement::SetEnd(std::max<int64_t>(end, 0));
}

void ObjectElement::GetCarrierRange(int64_t* start, int64_t* end) const
{
    *start = 0;
    *end = INT64_MAX;
    if (m_carrier.IsValid())
        m_carrier.GetTimes(start, end);
}

// With a carrier from 0 to 10 s, a 3 s object asked to start at 9 s lands at 7 s. An object longer
// than its carrier starts at the carrier's start, as that limit is applied last.
bool ObjectElement::SetStart(int64_t start)
{
    int64_t carrierStart = 0;
    int64_t carrierEnd = 0;
    GetCarrierRange(&carrierStart, &carrierEnd);
    // The whole object stays on its carrier: the model would cut off what lies past the
    // carrier's end, and the object would come back shorter.
    start = std::max(carrierStart, std::min(start, carrierEnd - std::max(kEndMargin, GetDuration())));
    if (IsInDrag() && GetDragEdge() == DragEdge::None) {
        if (ObjectLaneOwner* lane = GetLane())
            lane->ReportLanePointer(GetReference(), start);
    }
    const TrackRect before = GetRect();
    m_item.MoveTo(start);
    TrackElement::SetStart(start);
    if (IsValid())
        ReadTimes(); // the model keeps the object inside the clip that owns it
    InvalidateAround(before);
    return true;
}

bool ObjectElement::SetEnd(int64_t end)
{
    int64_t carrierStart = 0;
    int64_t carrierEnd = 0;
    GetCarrierRange(&carrierStart, &carrierEnd);
    int64_t fadeIn = 0;
    int64_t fadeOut = 0;
    GetFades(&fadeIn, &fadeOut);
    // The fades win over the carrier's end: a start at 2 s with fades of 0.5 s and 1 s keeps the
    // end at 3.5 s or later.
    end = std::max(std::min(end, carrierEnd), GetStart() + fadeIn + fadeOut);
    const TrackRect before = GetRect();
    m_item.Resize(end, m_freeResize ? 1 : 0);
    TrackElement::SetEnd(end);
    if (IsValid())
        ReadTimes(); // the model stops the end at the next object of the lane while dragged
    InvalidateAround(before);
    return true;
}

void ObjectElement::InvalidateAround(const TrackRect& before)
{
    if (GetOwner() == nullptr)
        return;
    GetOwner()->InvalidateRect(before, true);
    GetOwner()->InvalidateRect(GetRect(), true);
}

void ObjectElement::BeginDrag()
{
    m_item.SetObjectMark(1);
    if (!m_handingOver) {
        if (ObjectLaneOwner* lane = GetLane())
            lane->ReportObjectGrabbed(GetReference());
    }
    m_handingOver = false;
    m_freeResize = false;
    TrackElement::BeginDrag();
}

void ObjectElement::EndDrag(bool keep)
{
    m_item.SetObjectMark(0);
    // Set before the base restores a cancelled drag, so that the resize back to the saved end
    // passes 1 to the model rather than 0.
    m_freeResize = true;
    TrackElement::EndDrag(keep);
}

void ObjectElement::SetOwner(TrackPaneBase* owner)
{
    // Compared before the owner is replaced; afterwards the two would be equal and the next
    // BeginDrag would report a new grab.
    m_handingOver = IsInDrag() && owner != GetOwner();
    TrackElement::SetOwner(owner);
    if (owner == nullptr || owner->GetListener() == nullptr)
        return;
    const int lane = owner->GetListener()->GetObjectLaneValue(owner);
    if (lane >= 0 && lane != m_item.GetObjectLane())
        m_item.SetObjectLane(lane);
}

// ----- Geometry -----

TrackRect ObjectElement::GetRect() const
{
    TrackRect rect = TrackElement::GetRect();
    rect.right = std::max(rect.right, rect.left + kMinimumWidth);
    return rect;
}

int ObjectElement::FadeInX() const
{
    int64_t fadeIn = 0;
    int64_t fadeOut = 0;
    GetFades(&fadeIn, &fadeOut);
    return GetTimeScale()->TimeToX(GetStart() + fadeIn);
}

int ObjectElement::FadeOutX() const
{
    int64_t fadeIn = 0;
    int64_t fadeOut = 0;
    GetFades(&fadeIn, &fadeOut);
    return GetTimeScale()->TimeToX(GetEnd() - fadeOut);
}

int ObjectElement::GetMinEdgeWidth() const
{
    const TrackRect rect = TrackElement::GetRect();
    // Both fades in pixels plus 10: fades of 20 and 30 pixels ask for a width of 60, below which
    // there are no trim edges.
    return (FadeInX() - rect.left) + (rect.right - FadeOutX()) + kMinimumWidth;
}

TrackRect ObjectElement::GetBodyRect() const
{
    TrackRect rect = GetRect();
    const int left = FadeInX();
    const int right = FadeOutX();
    // When the fades meet or cross, nothing is left between them and the whole element counts as
    // body.
    if (left < right) {
        rect.left = left;
        rect.right = right;
    }
    return rect;
}

TrackRect ObjectElement::GetLeftEdgeRect() const
{
    if (GetWidthPixels() < GetMinEdgeWidth())
        return {};
    TrackRect rect = GetRect();
    rect.left = FadeInX();
    rect.right = rect.left + kEdgeWidth;
    return rect;
}

TrackRect ObjectElement::GetRightEdgeRect() const
{
    if (GetWidthPixels() < GetMinEdgeWidth())
        return {};
    TrackRect rect = GetRect();
    rect.right = FadeOutX();
    rect.left = rect.right - kEdgeWidth;
    return rect;
}

// ----- Drawing -----

void ObjectElement::Draw(ElementPainter& painter)
{
    if (!IsValid() || GetOwner() == nullptr)
        return;
    const TrackRect rect = GetRect();
    painter.PushClip(rect);
    const TrackRect inner = DrawFrame(painter, rect);
    if (inner.IsEmpty()) {
        painter.PopClip();
        return;
    }
    painter.PushClip(inner);
    GetOwner()->FillElementArea(painter, inner, true, 0);
    // Each fade is a ramp rising from the element's outer edge to where the fade ends.
    const TrackColour ramp = GetOwner()->GetTrackPalette().selection;
    const int fadeInX = FadeInX();
    const int fadeOutX = FadeOutX();
    if (fadeInX > rect.left) {
        const TrackPoint fadeIn[] = {{rect.left, inner.bottom}, {fadeInX, inner.top}, {fadeInX, inner.bottom}};
        painter.Polygon(fadeIn, 3, ramp);
    }
    if (fadeOutX < TrackElement::GetRect().right) {
        // The ramp starts at the object's real end, not at rect.right, which the minimum width may
        // have pushed further right.
        const int right = TrackElement::GetRect().right;
        const TrackPoint fadeOut[] = {{right, inner.bottom}, {fadeOutX, inner.top}, {fadeOutX, inner.bottom}};
        painter.Polygon(fadeOut, 3, ramp);
    }
    const TrackRect content{std::max(inner.left, fadeInX), inner.top, std::min(inner.right, fadeOutX), inner.bottom};
    if (m_item.IsObjectOfType2() && !content.IsEmpty())
        painter.FillRect(content, kMarkerTimedFill);
    if (content.Width() > 0)
        DrawContent(painter, content);
    if (IsSelected())
        DrawSelection(painter, inner);
    painter.PopClip();
    painter.PopClip();
}
