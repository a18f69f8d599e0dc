#pragma once
// An object placed over the video, bound to an item (its owner) of the timeline. The
// object keeps its core start and end in the owner's media time (timeline position =
// owner start - owner outer in + stored value), so that it travels with its owner;
// the host (the model's item services) maps them to and from the timeline. An object
// without host, or without owner, keeps plain timeline times.
#include "model/overlays/ObjectTimeAnchor.h"
#include "model/overlays/RectF.h"

#include <cstdint>
#include <memory>
#include <string>

#include <wx/string.h>

class TimelineItems;
struct OverlayObjectRecord;

// Nine-slice margins of an object's picture, in the object's order.
struct SliceMargins {
    int top = 0, left = 0, right = 0, bottom = 0;
    bool operator==(const SliceMargins&) const = default;
};

class OverlayObject {
public:
    // Type code bits: owned objects have a timeline item (stream 4) and count in their
    // owner's lists; marker-timed objects may follow a marker. The kinds add 4, 32, 64.
    enum : int {
        KindOwned = 0x1,
        KindMarkerTimed = 0x2,
        KindHighlight = 0x4,
        KindKeyframes = 0x20,
        KindShape = 0x40,
    };

    OverlayObject() = default;
    OverlayObject(TimelineItems* host, int ownerItemId) : ownerItemId(ownerItemId), host(host) {}
    virtual ~OverlayObject() = default;
    OverlayObject(const OverlayObject&) = default;
    OverlayObject& operator=(const OverlayObject&) = default;

    // A new object of the same kind, copied from this one (host and owner included).
    virtual std::unique_ptr<OverlayObject> Clone() const { return std::make_unique<OverlayObject>(*this); }
    // The name by which stored objects are created again.
    virtual wxString GetTypeName() const { return wxT("object"); }
    // Returns the object to its state before it was placed; argument 0 keeps its content.
    virtual void Reset(int /*argument*/) {}
    // Removes the item-relative range [from, to) from the object's own timed content.
    virtual void CutRange(int64_t /*from*/, int64_t /*to*/) {}

    // Core start and end: set relative to the owner's timeline start, read on the timeline.
    virtual void SetStart(int64_t time) { coreStart = ToStoredTime(time); }
    virtual void SetEnd(int64_t time) { coreEnd = ToStoredTime(time); }
    virtual int64_t GetStart() const { return ToTimelineTime(coreStart); }
    virtual int64_t GetEnd() const { return ToTimelineTime(coreEnd); }
    virtual int64_t GetTailLength() const { return tailLength; }
    // The shown start: the start, earlier by the owner's lead-in for an object that
    // begins at its owner's outer in.
    int64_t GetDisplayStart() const;
    // Outer span on the timeline: lead-in before the core start (never before 0), tail after its end.
    int64_t GetStartOffset() const;
    int64_t GetEndOffset() const;
    wxString GetKey() const { return key; }

    int64_t ToStoredTime(int64_t time) const;
    int64_t ToTimelineTime(int64_t stored) const;
    // The same, without holding the time inside the owner.
    int64_t ToTimelineTimeUnclamped(int64_t stored) const;

    // Keeps the times and owner in the saved copies, or takes them back.
    void SaveTimes();
    void RestoreTimes();

    // The kind's name, as the editors tell kinds apart.
    wxString GetKindName() const { return GetTypeName(); }
    // Opacity as a fraction from 0 to 1; kinds that keep a strength of their own map it.
    virtual float GetOpacityFraction() const { return opacity; }
    virtual void SetOpacityFraction(float fraction) { opacity = fraction; }
    // True when the orientation (0 to 7) changed.
    bool SetOrientation(int value);
    // 0: no shape flag, 1: the first, 2: the second.
    int GetShapeOption() const { return shapeFlags[1] ? 2 : shapeFlags[0] ? 1 : 0; }
    void SetShapeOption(int index);
    // Takes the style's picture, name, margins and default size.
    void ApplyStyleRecord(const OverlayObjectRecord& record);
    // Takes every value the object kinds share (times, owner and id included).
    void CopyPropertiesFrom(const OverlayObject& source) { OverlayObject::operator=(source); }
    // The size an object that sizes itself to its content takes in a frame: the default
    // size given (the object's own when a value is -1, a quarter of the frame when that
    // is unset too), no larger than the frame.
    void ComputeContentSize(int* width, int* height, int defaultWidth, int defaultHeight, int frameWidth,
                            int frameHeight) const;

    wxString name;
    int ownerItemId = -1;
    int lane = -1;
    int kind = KindOwned;  // the type code
    int id = -1;
    int64_t coreStart = 0; // stored (owner media time)
    int64_t coreEnd = 0;
    int64_t anchors[2] = {0, 0};
    wxString key;          // links the object to its style (the path of the style's picture)
    TimelineItems* host = nullptr;
    int64_t leadIn = 0;
    int64_t tailLength = 0;
    int mark = 0;
    int locked = 0;
    // What a click on the object does in the packaged player (ModeMark: the object's
    // time follows a marker).
    ObjectTimeAnchor anchor;
    // Where the object is drawn, in project frame pixels; no area covers the frame.
    RectF placement;

    // ----- What the object editor edits -----
    std::string richText;  // the object's formatted text as RTF; empty: none
    wxString styleName;    // the display name of its style
    uint32_t colourA = 0xFFFFFFFF; // ARGB
    uint32_t colourB = 0xFF000000;
    float opacity = 1.0f;
    int orientation = 0;   // rotate-and-flip type of its picture, 0 to 7
    int textPlacement = 1; // the text at the top (0), middle (1) or bottom (2)
    int textOption = 0;    // non-zero: the text shrinks to fit the object
    bool keepAspect = false;
    bool sizeFromContent = false;
    bool smoothEdges = true; // edges of drawn shapes anti-aliased
    bool recolour = false;   // its style's picture takes colours A and B
    int shapeFlags[2] = {0, 0};
    SliceMargins slice;
    int defaultWidth = -1, defaultHeight = -1;
    int editState = 0; // 1 while the object editor edits it
    bool selected = false;

private:
    bool IsPlaced() const { return host != nullptr && ownerItemId >= 0; }

    struct SavedTimes {
        int64_t coreStart = 0, coreEnd = 0, leadIn = 0, tailLength = 0;
        int ownerItemId = -1;
    } m_saved;
};
