/*
 * Gives callers one pointer-sized object to hold in place of the model itself. Attach, Assign and
 * Clear decide which model is reached, and the remaining methods pass their arguments on to it.
 * NthObjectItem leads from here to a single item by returning an ItemHandle bound to the same
 * model.
 */
#pragma once
// The value handle through which views reach a model. Copied freely and owning
// nothing; every operation answers a fixed neutral value when no model is attached (a
// view whose project was closed keeps working harmlessly) and never throws.
#include "model/timeline/ItemHandle.h"
#include "model/timeline/ReflowOptions.h"

#include <cstdint>
#include <vector>

#include <wx/string.h>

// Forward declarations are enough, since only pointers to these types appear here; code that looks
// inside a returned record must include its header.
class TimelineModel;
class TimelineMarker;
class AnnotationElement;
struct CaptionRecord;
struct ZoomKeyframe;

// The pointer is not told when the model is destroyed, so Clear the handle, and its copies, before
// that happens.
class ModelHandle {
public:
    ModelHandle() = default;
    // Explicit, so that a raw model pointer does not turn into a handle unnoticed in a call.
    explicit ModelHandle(TimelineModel* model) : m_model(model) {}

    void Clear() { m_model = nullptr; }
    void Attach(TimelineModel* model) { m_model = model; }
    void Assign(const ModelHandle& other) { m_model = other.m_model; }
    TimelineModel* GetModel() const { return m_model; }

    // The methods are const because they leave the pointer alone; a const handle can still change
    // the model.
    bool Reflow(const ReflowOptions& options) const;
    // Reflows even when the move fails; true when the move succeeded.
    bool MoveClipToIndex(int from, int to) const;
    int RemoveItemWithTransitions(int id, int reflow, const std::vector<int>* streams, int withLinkedAudio) const;
    bool DeleteItem(int id, const std::vector<int>* streams) const;
    bool SetItemLength(int id, int64_t length, const std::vector<int>* streams) const;
    bool GetItemLength(int id, int64_t* out) const;
    bool GetItemTransitionTypeName(int id, wxString* out) const;
    bool SetTransitionType(int id, const wxString& name) const;
    int CountObjectsOfGroup(int ownerId) const;
    int GetObjectLane(int objectId) const;
    int GetNthObjectId(int n) const;
    int GetItemReference(int id) const;
    // True without a model; use HasEditableModel when an edit needs one to work on.
    bool IsEditable() const;
    bool HasEditableModel() const;
    int RemoveRangeFromCaptions(int64_t start, int64_t end) const;
    int GetCaptionCount() const;
    // Leaves *out unchanged when there is no such caption.
    void GetCaptionText(int index, wxString* out) const;
    // The record belongs to the model's side; the caller must not delete it or keep it across
    // edits of the list.
    CaptionRecord* GetCaptionAt(int index) const;
    int64_t GetCaptionTime(int index) const;
    void DeleteCaption(int index) const;
    int GetZoomKeyframeCount() const;
    void RemoveZoomKeyframe(int id) const;
    ZoomKeyframe* GetZoomKeyframe(int id) const;
    ZoomKeyframe* GetZoomKeyframeAt(int index) const;
    int GetMarkCount() const;
    TimelineMarker* GetMarkAt(int index) const;
    int FindMarkIndex(int id) const;
    TimelineMarker* FindMark(int id) const;
    void RemoveMark(int id) const;
    int GetAnnotationElementCount() const;
    AnnotationElement* GetAnnotationElementAt(int index) const;
    int FindAnnotationElementIndex(int id) const;
    AnnotationElement* FindAnnotationElement(int id) const;
    void RemoveAnnotationElement(int id) const;
    bool RefreshAudioItems(int mask, int64_t start, int64_t end) const;
    bool ApplyCutToAudioItems(int mask, int64_t start, int64_t end, int flags) const;
    ItemHandle NthObjectItem(int ownerId, int n) const;

private:
    // Null means detached, the state the methods test for.
    TimelineModel* m_model = nullptr;
};
