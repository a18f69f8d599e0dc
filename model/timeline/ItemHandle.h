#pragma once
// A value handle on one item of a model (by id, with the item's lane); neutral
// answers without a model. A cleared handle is {null, 0, -1}.
#include "model/FrameCanvas.h"
#include "platform/base/HResult.h"

#include <cstdint>
#include <vector>

#include <wx/string.h>

class OverlayObject;
class TimelineModel;

class ItemHandle {
public:
    ItemHandle() = default;
    ItemHandle(TimelineModel* model, int id, int lane) : m_model(model), m_id(id), m_lane(lane) {}
    void Clear() { *this = ItemHandle(); }
    void Assign(const ItemHandle& other) { *this = other; }
    TimelineModel* GetModel() const { return m_model; }
    int GetId() const { return m_id; }
    int GetLane() const { return m_lane; }

    bool IsFlag2OrNotFlag1() const;
    bool IsFlag4() const;
    void GetName(wxString* out) const;
    void GetTitle(wxString* out) const;
    void GetTransitionName(wxString* out) const;
    void GetMediaIn(int64_t* out) const;
    void GetTimes(int64_t* start, int64_t* end) const;
    void MoveTo(int64_t time) const;
    bool GetOuterRange(int64_t* in, int64_t* out) const;
    void Resize(int64_t end, int flag) const;
    bool SetOptionalRange(int64_t start, int64_t end) const;
    bool GetOptionalRange(int64_t* start, int64_t* end) const;
    bool GetSourceTimes(int64_t* in, int64_t* out) const;
    bool SetOuterRange(int64_t in, int64_t out) const;
    void TrimEnd(int64_t amount, int flag) const;
    int AddCut(int64_t from, int64_t to, int flags) const;
    int DeleteRangeFromAttachments(int64_t from, int64_t to, int shiftBeyondEnd) const;
    void SetPictureTime(int64_t time) const;
    bool SetPipRange(int64_t start, int64_t end) const;
    bool ShiftPipRange(int64_t delta) const;
    int TrimAttachments(int64_t head, int atHead) const;
    bool IsLastOfStream() const;
    int EnsureMedia(int options) const;
    void RefreshMedia() const;
    // Draws the item's frames (its sound's levels) over span; never decodes: while the
    // levels of a file it plays are not decoded, draws nothing and says so.
    FramesDrawn DrawFrames(FrameCanvas& canvas, const FrameSpan& span) const;
    // The files whose levels DrawFrames needs; none without a media object.
    std::vector<wxString> GetLevelSourcePaths() const;
    int GetIndexInStream() const;
    bool HasMediaSegmentOrAudio() const;
    bool Trim(int64_t start, int64_t end) const;
    int ApplyPictureSettings() const;
    int ApplyPictureSettingsNoRefresh() const;
    void GetPictureTimes(int index, int64_t* a, int64_t* b) const;
    int64_t TimelineToItemTime(int64_t time, int id) const;
    int64_t ItemTimeToTimeline(int64_t time, int id) const;
    int GetReference() const;
    bool IsValid() const;
    int64_t GetObjectStart() const;
    int64_t GetObjectEnd() const;
    void SetObjectMark(int value) const;
    // The lane value stored for the item's overlay object; -1 when none.
    int GetObjectLane() const;
    void SetObjectLane(int lane) const;
    bool IsObjectOfType2() const;
    // The lengths of the overlay object's fade-in (lead-in) and fade-out (tail); 0 and 0
    // when the item has no object.
    void GetObjectFades(int64_t* fadeIn, int64_t* fadeOut) const;
    ItemHandle FromItemId(int id) const;

private:
    // The overlay object of an item of the object stream, or null.
    OverlayObject* FindObject() const;

    TimelineModel* m_model = nullptr;
    int m_id = 0;
    int m_lane = -1;
};
