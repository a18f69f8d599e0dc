#pragma once
// An object placed over the video, bound to an item. This is the part of the object
// family that the model's record services use; the kinds add their own drawing data.
#include <cstdint>
#include <memory>

#include <wx/string.h>

class OverlayObject {
public:
    // Kind bits: owned objects belong to an owner item and count in its lists.
    enum : int { KindOwned = 0x1, KindMarkerTimed = 0x2 };

    virtual ~OverlayObject() = default;

    virtual std::unique_ptr<OverlayObject> Clone() const { return std::make_unique<OverlayObject>(*this); }
    // Returns the object to its state before it was placed; argument 0 keeps its content.
    virtual void Reset(int /*argument*/) {}
    // Shown start on the timeline and the length the object lingers after its core end.
    virtual int64_t GetStart() const { return coreStart; }
    virtual int64_t GetTailLength() const { return tailLength; }

    int kind = KindOwned;
    int ownerItemId = -1;
    int lane = -1;
    int id = -1;
    wxString name;
    int64_t coreStart = 0;
    int64_t coreEnd = 0;
    int64_t tailLength = 0;
    int mark = 0;
    int locked = 0;
    int timingMode = 0;    // 3: the object's time follows a marker
    int markerId = -1;
    int64_t markerTime = 0;
};
