/*
 * Forwards questions and edits about one timeline item to the model, naming the item by its id, so
 * each call looks the item up afresh. Without a model, calls do nothing or return a neutral value
 * such as false, 0, -1 or null. Editing methods are const because they change the model, not the
 * handle.
 */
#include "model/timeline/ItemHandle.h"

#include "model/media/ItemMediaObject.h"
#include "model/overlays/OverlayObject.h"
#include "model/timeline/TimelineModel.h"

#include <algorithm>

bool ItemHandle::IsFlag2OrNotFlag1() const
{
    return m_model && m_model->IsFlag2OrNotFlag1(m_id);
}

bool ItemHandle::IsFlag4() const
{
    return m_model && m_model->ItemByIdHasFlag4(m_id);
}

void ItemHandle::GetName(wxString* out) const
{
    // Cleared first so that a handle without a model yields an empty name rather than the caller's
    // old text.
    out->clear();
    if (m_model)
        m_model->GetItemName(out, m_id);
}

void ItemHandle::GetTitle(wxString* out) const
{
    out->clear();
    if (m_model)
        m_model->GetItemTitle(out, m_id);
}

void ItemHandle::GetTransitionName(wxString* out) const
{
    out->clear();
    if (m_model)
        m_model->GetTransitionName(out, m_id);
}

void ItemHandle::GetMediaIn(int64_t* out) const
{
    // Without a model the output keeps its value, so the caller must initialise it; GetTimes
    // behaves the same way.
    if (!m_model)
        return;
    int64_t unused = 0;
    m_model->GetItemMediaRange(m_id, out, &unused);
}

void ItemHandle::GetTimes(int64_t* start, int64_t* end) const
{
    if (m_model)
        m_model->GetItemTimes(m_id, start, end);
}

void ItemHandle::MoveTo(int64_t time) const
{
    if (m_model)
        m_model->MoveItemTo(m_id, time);
}

bool ItemHandle::GetOuterRange(int64_t* in, int64_t* out) const
{
    // This reads the model's edit range. The range that SetOuterRange writes is read back by
    // GetSourceTimes.
    return m_model && m_model->GetItemEditRange(m_id, in, out);
}

void ItemHandle::Resize(int64_t end, int flag) const
{
    if (m_model)
        m_model->SetItemEnd(m_id, end, flag);
}

bool ItemHandle::SetOptionalRange(int64_t start, int64_t end) const
{
    // Only S_OK counts as success; any other code, even a non-error one such as S_FALSE, gives
    // false.
    return m_model && m_model->SetItemOptionalRange(m_id, start, end) == S_OK;
}

bool ItemHandle::GetOptionalRange(int64_t* start, int64_t* end) const
{
    return m_model && m_model->GetItemOptionalRange(m_id, start, end) == S_OK;
}

bool ItemHandle::GetSourceTimes(int64_t* in, int64_t* out) const
{
    return m_model && m_model->GetItemOuterRange(m_id, in, out) == S_OK;
}

bool ItemHandle::SetOuterRange(int64_t in, int64_t out) const
{
    return m_model && m_model->SetItemOuterRange(m_id, in, out) == S_OK;
}

void ItemHandle::TrimEnd(int64_t amount, int flag) const
{
    if (m_model)
        m_model->TrimItemEnd(m_id, amount, flag);
}

int ItemHandle::AddCut(int64_t from, int64_t to, int flags) const
{
    return m_model && m_model->AddItemCut(m_id, from, to, flags) ? 1 : 0;
}

int ItemHandle::DeleteRangeFromAttachments(int64_t from, int64_t to, int shiftBeyondEnd) const
{
    return m_model && m_model->DeleteRangeFromAttachments(m_id, from, to, shiftBeyondEnd) ? 1 : 0;
}

void ItemHandle::SetPictureTime(int64_t time) const
{
    if (m_model)
        m_model->SetPictureTime(m_id, time);
}

bool ItemHandle::SetPipRange(int64_t start, int64_t end) const
{
    return m_model && m_model->SetPictureRange(m_id, start, end);
}

bool ItemHandle::ShiftPipRange(int64_t delta) const
{
    return m_model && m_model->ShiftPictureRange(m_id, delta);
}

int ItemHandle::TrimAttachments(int64_t head, int atHead) const
{
    return m_model && m_model->TrimItemAttachments(m_id, head, atHead) ? 1 : 0;
}

bool ItemHandle::IsLastOfStream() const
{
    return m_model && m_model->IsLastItemOfStream(m_id);
}

int ItemHandle::EnsureMedia(int options) const
{
    return m_model ? m_model->EnsureItemMedia(m_id, options) : 0;
}

void ItemHandle::RefreshMedia() const
{
    // Segments are applied only while the model still holds the item, since a handle can outlive
    // it.
    if (m_model && m_model->HasItem(m_id))
        m_model->ApplySegmentsToMedia(m_id);
}

// Draws one level column per pixel. With 100 units per pixel, a duration of 250 and elementLeft
// 10, columns 10, 11 and 12 cover 0-100, 100-200 and 200-250, and column 13 ends the loop.
FramesDrawn ItemHandle::DrawFrames(FrameCanvas& canvas, const FrameSpan& span) const
{
    TimelineItem* item = nullptr;
    if (!m_model || !m_model->FindItem(m_id, &item) || !item->media)
        return FramesDrawn::Nothing;
    ItemMediaObject& media = *item->media;
    // Distinct from Nothing, so the caller can tell levels that are not there yet from an item
    // without media.
    if (!media.HasLevels())
        return FramesDrawn::LevelsPending;
    // At least 1, so that each column covers a non-empty range and the position advances.
    const int64_t unitsPerPixel = std::max<int64_t>(1, span.unitsPerPixel);
    // Starting no further left than the element keeps the offset from going negative.
    for (int x = std::max(span.left, span.elementLeft); x < span.right; ++x) {
        // Widened to 64 bits before the multiplication, which could overflow an int on long items.
        const int64_t from = int64_t{x - span.elementLeft} * unitsPerPixel;
        if (from >= span.duration)
            break;
        const int64_t to = std::min(from + unitsPerPixel, span.duration);
        // Offsets count from the element's left edge; outerStart shifts them to the times the
        // media is asked for.
        canvas.LevelColumn(x, media.GetLevel(span.outerStart + from, span.outerStart + to));
    }
    return FramesDrawn::Drawn;
}

std::vector<wxString> ItemHandle::GetLevelSourcePaths() const
{
    // Unlike DrawFrames, this does not wait for the levels, so the paths can be had before they
    // are loaded.
    TimelineItem* item = nullptr;
    if (!m_model || !m_model->FindItem(m_id, &item) || !item->media)
        return {};
    return item->media->LevelSourcePaths();
}

int ItemHandle::GetIndexInStream() const
{
    return m_model ? m_model->GetIndexInStream(m_id) : 0;
}

bool ItemHandle::HasMediaSegmentOrAudio() const
{
    return m_model && m_model->ItemHasMediaSegmentOrAudio(m_id);
}

bool ItemHandle::Trim(int64_t start, int64_t end) const
{
    // Trim goes through the model's range setter with a last argument of 0, and anything but S_OK
    // is reported as false.
    return m_model && m_model->SetItemRange(m_id, start, end, 0) == S_OK;
}

int ItemHandle::ApplyPictureSettings() const
{
    return m_model ? m_model->ApplyToRecordOfObject(m_id, 1) : 0;
}

int ItemHandle::ApplyPictureSettingsNoRefresh() const
{
    return m_model ? m_model->ApplyToRecordOfObject(m_id, 0) : 0;
}

void ItemHandle::GetPictureTimes(int index, int64_t* a, int64_t* b) const
{
    if (m_model)
        m_model->GetItemRecordTimes(m_id, index, a, b, 1);
}

// Converts for the item given by id, not for the handle's own; ItemTimeToTimeline does likewise.
int64_t ItemHandle::TimelineToItemTime(int64_t time, int id) const
{
    return m_model ? m_model->TimelineToItemTime(time, id) : 0;
}

int64_t ItemHandle::ItemTimeToTimeline(int64_t time, int id) const
{
    return m_model ? m_model->ItemTimeToTimeline(time, id) : 0;
}

int ItemHandle::GetReference() const
{
    return m_model ? m_model->GetItemReferenceOrZero(m_id) : 0;
}

bool ItemHandle::IsValid() const
{
    return m_model && m_model->IsValidItemId(m_id);
}

int64_t ItemHandle::GetObjectStart() const
{
    int64_t start = 0, end = 0;
    // A failed lookup gives 0, which a caller cannot tell from an object that starts at 0.
    if (!m_model || Failed(m_model->GetItemObjectTimes(m_id, &start, &end)))
        return 0;
    return start;
}

int64_t ItemHandle::GetObjectEnd() const
{
    int64_t start = 0, end = 0;
    if (!m_model || Failed(m_model->GetItemObjectTimes(m_id, &start, &end)))
        return 0;
    return end;
}

void ItemHandle::SetObjectMark(int value) const
{
    if (m_model)
        m_model->SetItemObjectMark(m_id, value);
}

// Goes from the item to its reference and from there to the object. The result is null without a
// model, on a failed lookup, or when the model no longer has the item. The other object methods
// here that use it rely on that one null test.
OverlayObject* ItemHandle::FindObject() const
{
    OverlayObject* object = nullptr;
    if (m_model && Failed(m_model->GetOverlayObject(m_model->GetItemReference(m_id), &object)))
        object = nullptr;
    return m_model != nullptr && m_model->HasItem(m_id) ? object : nullptr;
}

int ItemHandle::GetObjectLane() const
{
    const OverlayObject* object = FindObject();
    return object ? object->lane : -1;
}

void ItemHandle::SetObjectLane(int lane) const
{
    // A non-null object implies a model, so m_model needs no test of its own. The lane is set
    // under the object's id, not the item's.
    if (const OverlayObject* object = FindObject())
        m_model->SetOverlayObjectLane(object->id, lane);
}

bool ItemHandle::IsObjectOfType2() const
{
    return m_model && m_model->IsItemObjectOfType2(m_id);
}

void ItemHandle::GetObjectFades(int64_t* fadeIn, int64_t* fadeOut) const
{
    const OverlayObject* object = FindObject();
    *fadeIn = object ? object->leadIn : 0;
    *fadeOut = object ? object->tailLength : 0;
}

// Makes a handle for another item of the same model. An unknown id still gives a handle carrying
// that id, with lane -1; a negative lane also becomes -1.
ItemHandle ItemHandle::FromItemId(int id) const
{
    if (!m_model)
        return {};
    TimelineItem* item = nullptr;
    const int lane = m_model->FindItem(id, &item) && item->lane >= 0 ? item->lane : -1;
    return {m_model, id, lane};
}
