/*
 * Turns each call on the handle into a call on the attached model, after a null test that picks a
 * fixed answer when there is none. Counts and positions then fall back to 0, pointers to null, and
 * lanes, references and object ids to -1. Model calls that report a status are narrowed to bool or
 * to a null pointer here, so callers never see the code itself. The handle keeps no state besides
 * the pointer, so calls need no order among themselves.
 */
#include "model/timeline/ModelHandle.h"

#include "model/timeline/TimelineModel.h"

bool ModelHandle::Reflow(const ReflowOptions& options) const
{
    // True tells only that a model took the request; the reflow itself reports nothing back
    // through the handle.
    if (!m_model)
        return false;
    m_model->ReflowTimeline(options);
    return true;
}

bool ModelHandle::MoveClipToIndex(int from, int to) const
{
    if (!m_model)
        return false;
    // The result is kept before the reflow so that the answer describes the move alone. Comparing
    // with S_OK makes every other status, success codes such as S_FALSE included, read as false.
    const HResult moved = m_model->MoveClipToIndex(0, from, to);
    m_model->ReflowTimeline();
    return moved == S_OK;
}

int ModelHandle::RemoveItemWithTransitions(int id, int reflow, const std::vector<int>* streams,
                                           int withLinkedAudio) const
{
    return m_model ? m_model->RemoveItemWithTransitions(id, reflow, streams, withLinkedAudio) : 0;
}

bool ModelHandle::DeleteItem(int id, const std::vector<int>* streams) const
{
    // The null test comes first and short-circuits, so the model is not touched without one. The
    // same pattern carries the bool methods below.
    return m_model && m_model->DeleteItem(0, id, 1, streams, 1) == S_OK;
}

bool ModelHandle::SetItemLength(int id, int64_t length, const std::vector<int>* streams) const
{
    return m_model && m_model->SetItemLength(id, length, streams) == S_OK;
}

bool ModelHandle::GetItemLength(int id, int64_t* out) const
{
    // On false, *out should not be relied on: without a model nothing is written to it.
    return m_model && m_model->GetItemLengthChecked(id, out) == S_OK;
}

bool ModelHandle::GetItemTransitionTypeName(int id, wxString* out) const
{
    return m_model && m_model->GetItemTransitionTypeName(id, out) == S_OK;
}

bool ModelHandle::SetTransitionType(int id, const wxString& name) const
{
    return m_model && m_model->SetTransitionType(id, name) == S_OK;
}

int ModelHandle::CountObjectsOfGroup(int ownerId) const
{
    return m_model ? m_model->CountObjectsOfGroup(ownerId) : 0;
}

int ModelHandle::GetObjectLane(int objectId) const
{
    return m_model ? m_model->GetObjectLane(objectId) : -1;
}

int ModelHandle::GetNthObjectId(int n) const
{
    return m_model ? m_model->GetNthObjectId(n) : -1;
}

int ModelHandle::GetItemReference(int id) const
{
    return m_model ? m_model->GetItemReference(id) : -1;
}

bool ModelHandle::IsEditable() const
{
    // A handle without a model counts as editable here. HasEditableModel answers false in that one
    // case; with a model attached both give the same answer.
    return !m_model || !m_model->IsEditBlocked();
}

bool ModelHandle::HasEditableModel() const
{
    return m_model && !m_model->IsEditBlocked();
}

int ModelHandle::RemoveRangeFromCaptions(int64_t start, int64_t end) const
{
    return m_model ? m_model->DeleteCaptionRange(start, end) : 0;
}

int ModelHandle::GetCaptionCount() const
{
    return m_model ? m_model->GetCaptionCount() : 0;
}

void ModelHandle::GetCaptionText(int index, wxString* out) const
{
    // An index outside 0 to count - 1 leaves *out as the caller set it, so give it a start value
    // first.
    if (m_model && index >= 0 && index < m_model->GetCaptionCount())
        m_model->GetCaptionText(index, out);
}

CaptionRecord* ModelHandle::GetCaptionAt(int index) const
{
    return m_model ? m_model->GetCaptionAt(index) : nullptr;
}

int64_t ModelHandle::GetCaptionTime(int index) const
{
    // 0 is both the answer for a bad index and a possible time; check the index against
    // GetCaptionCount when the difference matters.
    return m_model && index >= 0 && index < m_model->GetCaptionCount() ? m_model->GetCaptionTime(index) : 0;
}

void ModelHandle::DeleteCaption(int index) const
{
    if (m_model)
        m_model->DeleteCaption(index, 0);
}

int ModelHandle::GetZoomKeyframeCount() const
{
    // Starts at 0 because the model fills it through a pointer and its status is not looked at.
    int count = 0;
    if (m_model)
        m_model->GetZoomKeyframeCount(&count);
    return count;
}

void ModelHandle::RemoveZoomKeyframe(int id) const
{
    if (m_model)
        m_model->RemoveZoomKeyframeById(id);
}

ZoomKeyframe* ModelHandle::GetZoomKeyframe(int id) const
{
    ZoomKeyframe* keyframe = nullptr;
    // The pointer is reset on failure, so whatever the lookup may have written before failing does
    // not reach the caller. GetZoomKeyframeAt does the same by position.
    if (m_model && Failed(m_model->GetZoomKeyframeById(id, &keyframe)))
        keyframe = nullptr;
    return keyframe;
}

ZoomKeyframe* ModelHandle::GetZoomKeyframeAt(int index) const
{
    ZoomKeyframe* keyframe = nullptr;
    if (m_model && Failed(m_model->GetZoomKeyframeAt(index, &keyframe)))
        keyframe = nullptr;
    return keyframe;
}

int ModelHandle::GetMarkCount() const
{
    return m_model ? m_model->GetMarkerCount() : 0;
}

TimelineMarker* ModelHandle::GetMarkAt(int index) const
{
    return m_model ? m_model->GetMarkerAt(index) : nullptr;
}

int ModelHandle::FindMarkIndex(int id) const
{
    // The answer without a model is 0, not -1, so it cannot be told from the first position;
    // FindMark gives null instead.
    return m_model ? m_model->FindMarkerIndex(id) : 0;
}

TimelineMarker* ModelHandle::FindMark(int id) const
{
    return m_model ? m_model->FindMarker(id) : nullptr;
}

void ModelHandle::RemoveMark(int id) const
{
    if (m_model)
        m_model->RemoveMarker(id);
}

int ModelHandle::GetAnnotationElementCount() const
{
    return m_model ? m_model->GetAnnotationElementCount() : 0;
}

AnnotationElement* ModelHandle::GetAnnotationElementAt(int index) const
{
    return m_model ? m_model->GetAnnotationElementAt(index) : nullptr;
}

int ModelHandle::FindAnnotationElementIndex(int id) const
{
    return m_model ? m_model->FindAnnotationElementIndex(id) : 0;
}

AnnotationElement* ModelHandle::FindAnnotationElement(int id) const
{
    return m_model ? m_model->FindAnnotationElement(id) : nullptr;
}

void ModelHandle::RemoveAnnotationElement(int id) const
{
    if (m_model)
        m_model->RemoveAnnotationSubRecord(id, -1, 1);
}

bool ModelHandle::RefreshAudioItems(int mask, int64_t start, int64_t end) const
{
    return m_model && m_model->RefreshAudioItems(mask, start, end) == 0;
}

bool ModelHandle::ApplyCutToAudioItems(int mask, int64_t start, int64_t end, int flags) const
{
    return m_model && m_model->ApplyCutToAudioItems(mask, start, end, flags) == 0;
}

ItemHandle ModelHandle::NthObjectItem(int ownerId, int n) const
{
    if (!m_model)
        return {};
    int id = 0;
    // A failed lookup still returns a handle with the model attached, but with id 0 and lane -1.
    // Only a missing model gives the fully cleared handle, so testing GetModel() does not show
    // whether an object was found.
    if (!m_model->NthObjectItem(ownerId, n, &id))
        id = 0;
    return {m_model, id, -1};
}
