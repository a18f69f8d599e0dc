/*
 * Shows one zoom keyframe as a ramp with a diamond and writes a dragged time back to the model.
 * The keyframe is looked up by its id on each use, so no pointer outlives a change in the model,
 * and a failed look-up makes the element invalid. GetStart feeds GetRect, which Draw and its marks
 * are measured from, so a change to either moves the whole picture.
 */
#include "ui/timeline/core/elements/AnnotationElementView.h"

#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "model/overlays/ZoomKeyframe.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/AskUser.h"
#include "resources/StringTable.h"
#include "ui/timeline/core/layout/TimeScale.h"
#include "ui/timeline/core/TimelineStringIds.h"
#include "ui/timeline/core/tracks/TrackPaneBase.h"

namespace {

constexpr TrackColour kRegionFill = 0x5A9BFF;
constexpr TrackColour kRegionHoverFill = 0x0064FF;

} // namespace

ZoomKeyframe* AnnotationElementView::FindKeyframe() const
{
    ZoomKeyframe* keyframe = nullptr;
    if (m_model == nullptr || Failed(m_model->GetZoomKeyframeById(m_entryId, &keyframe)))
        return nullptr;
    return keyframe;
}

int64_t AnnotationElementView::GetStart() const
{
    const ZoomKeyframe* keyframe = FindKeyframe();
    return DraggedOr(keyframe != nullptr ? m_model->GetZoomKeyframeTime(*keyframe) : 0);
}

bool AnnotationElementView::IsValid() const
{
    return FindKeyframe() != nullptr;
}

bool AnnotationElementView::WriteTime(int64_t* time, bool)
{
    ZoomKeyframe* keyframe = FindKeyframe();
    if (keyframe == nullptr)
        return false;
    // The region hangs on the clip under its time.
    const int owner = m_model->FindItemAtOrEndingAt(*time, StreamMainVideo);
    // Where no clip is found the keyframe stays untouched and the caller gets false.
    if (owner < 0)
        return false;
    int64_t ownerStart = 0;
    int64_t ownerEnd = 0;
    m_model->GetItemTimes(owner, &ownerStart, &ownerEnd);
    // Owner, flag and offset belong together, because start is now counted from the owner's start:
    // time 5000 on a clip starting at 3000 is stored as 2000.
    keyframe->ownerItemId = owner;
    keyframe->relativeTime = 1;
    keyframe->start = *time - ownerStart;
    return true;
}

bool AnnotationElementView::IsTooCloseToOthers(int64_t time) const
{
    // The model gives no count here; the walk ends at the first index that fails or yields null.
    for (int index = 0;; ++index) {
        ZoomKeyframe* other = nullptr;
        if (Failed(m_model->GetZoomKeyframeAt(index, &other)) || other == nullptr)
            return false;
        const int64_t distance = m_model->GetZoomKeyframeTime(*other) - time;
        // The element's own keyframe is skipped by id, or it would always be too close to itself.
        // A distance of exactly kMinimumSpacing is allowed on either side.
        if (other->id != m_entryId && distance < kMinimumSpacing && -distance < kMinimumSpacing)
            return true;
    }
}

int AnnotationElementView::TooCloseMessage() const
{
    return kStringZoomKeyframesTooClose;
}

bool AnnotationElementView::DeleteFromModel()
{
    // An invalid entry answers false without a question. True only reports the user's consent;
    // nothing is removed here.
    return IsValid() && AskUser(PromptYesNo | PromptIconQuestion | PromptDefaultSecondButton,
                                kStringDeleteZoomKeyframe) == AnswerYes;
}

wxString AnnotationElementView::GetTooltipText() const
{
    return LoadResourceString(kStringZoomKeyframeTooltip);
}

TrackColour AnnotationElementView::MarkFill(bool hover) const
{
    return hover ? kRegionHoverFill : kRegionFill;
}

TrackRect AnnotationElementView::GetRect() const
{
    if (GetOwner() == nullptr)
        return {};
    const ZoomKeyframe* keyframe = FindKeyframe();
    const int64_t leadIn = keyframe != nullptr ? keyframe->length : 0;
    TrackRect rect = GetOwner()->GetPaneRect();
    rect.left = GetTimeScale()->TimeToX(GetStart() - leadIn);
    // The extra quarter of the height makes room for the right half of the diamond, whatever the
    // time scale.
    rect.right = GetTimeScale()->TimeToX(GetStart()) + rect.Height() / 4;
    return rect;
}

void AnnotationElementView::Draw(ElementPainter& painter)
{
    if (!IsValid() || GetOwner() == nullptr)
        return;
    const TrackRect rect = GetRect();
    const int quarter = rect.Height() / 4;
    // This undoes the quarter added in GetRect: with a height of 40 and the start at x 100, right
    // is 110 and the mark stands at 99.
    const int mark = rect.right - quarter - 1;
    const int cy = (rect.top + rect.bottom) / 2;
    // A lead-in that ends up behind the diamond's left half gets no ramp.
    if (rect.left < mark - quarter) {
        const TrackPoint ramp[] = {{rect.left, rect.bottom}, {mark, rect.top}, {mark, rect.bottom}};
        painter.Polygon(ramp, 3, GetOwner()->GetTrackPalette().selection);
    }
    painter.Line({mark, rect.top}, {mark, cy - quarter}, 0x000000);
    painter.Line({mark, rect.bottom}, {mark, cy + quarter}, 0x000000);
    if (IsSelected())
        painter.FrameRect(rect, 1, 0x000000);
    // The diamond is drawn last so that it lies over the ramp and the selection frame.
    const TrackPoint diamond[] = {{mark, cy - quarter}, {rect.right, cy}, {mark, cy + quarter}, {mark - quarter, cy}};
    painter.Polygon(diamond, 4, MarkFill(IsHover()));
}
