#pragma once
// The workings of one object lane, beside the row that shows it: an element per
// overlay object, moves that never let two objects of the lane overlap, and the reports
// an object makes while it is dragged.
#include "ui/timeline/core/elements/ObjectElement.h"
#include "ui/timeline/core/tracks/ObjectLaneOwner.h"
#include "ui/timeline/core/tracks/TrackRow.h"

#include <vector>

class ObjectLane : public ObjectLaneOwner {
public:
    explicit ObjectLane(TrackRow& row) : m_row(row) {}

    // Shows the object (carried by the clip carrier) in the row; the row takes the
    // object's model. An object that lands on another is moved off it.
    ObjectElement* AddElementForObject(const ItemHandle& object, const ItemHandle& carrier);
    // Moves element towards time: onto another object's first half it goes before that
    // object, onto its second half after it. A place before 0, or one that would meet a
    // further object, keeps the element where it was. keep: element is being dragged
    // (not in the row's list).
    void SlideObject(TrackElement* element, int64_t time, bool keep);
    // Every object element, the dragged one last.
    std::vector<ObjectElement*> GetObjectElements() const;
    int CountObjectElements() const;
    // The first element showing the object of that reference, or null.
    ObjectElement* FindElementForObject(int reference) const;
    // Objects whose start lies within clip (its end too when it ends its stream) are
    // carried by it from now on.
    void RebindObjectElements(const ItemHandle& clip);
    // The x the pointer was last dragged at.
    void NotePointer(int x) { m_pointerX = x; }

    void ReportLanePointer(int reference, int64_t time) override;
    void ReportObjectGrabbed(int reference) override;

private:
    bool OverlapsOtherObject(const TrackElement* element, int64_t start, int64_t end,
                             const TrackElement* except) const;

    TrackRow& m_row;
    int m_pointerX = 0;
};
