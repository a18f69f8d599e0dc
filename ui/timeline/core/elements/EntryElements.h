#pragma once
// Point elements that show one entry of a model list (a marker, a list entry, a
// caption). They
// move in time only, write the entry's time at every drag step, and refuse a drop
// that puts two entries too close together (the time at the press comes back).
#include "ui/timeline/core/elements/TrackElement.h"

class AnnotationElement;
class TimelineModel;

class ModelEntryElement : public TrackElement {
public:
    ModelEntryElement(TrackPaneBase* owner, TimeScale* timeScale, TimelineModel* model, int entryId);

    int GetEntryId() const { return m_entryId; }
    // A point in time: start and end are both the entry's time.
    void GetRange(int64_t* start, int64_t* end) const override;
    int64_t GetEnd() const override { return GetStart(); }
    // 13 pixels around the point.
    TrackRect GetHitRect() const override;
    // A vertical line broken by a diamond at the middle.
    void Draw(ElementPainter& painter) override;
    // Writes the time to the model; false when the entry is gone.
    bool SetStart(int64_t start) override;
    void BeginDrag() override;
    void EndDrag(bool keep) override;

protected:
    // Whether a drop at time would come too close to another entry of the list, and
    // the message that says so.
    virtual bool IsTooCloseToOthers(int64_t time) const = 0;
    virtual int TooCloseMessage() const;
    // Writes *time to the entry, with applyLimits after limiting it as the list
    // needs; false when the entry is gone.
    virtual bool WriteTime(int64_t* time, bool applyLimits) = 0;
    int64_t DraggedOr(int64_t modelTime) const { return IsInDrag() ? m_start : modelTime; }
    // The fill of the mark's diamond, normally and while hovered.
    virtual TrackColour MarkFill(bool hover) const = 0;

    TimelineModel* m_model;
    int m_entryId;
};

class MarkerElement : public ModelEntryElement {
public:
    // Markers closer than this to each other are refused: 0.1 second.
    static constexpr int64_t kMinimumSpacing = 1'000'000;

    using ModelEntryElement::ModelEntryElement;
    ElementTypeId GetTypeId() const override { return TypeIdMarker; }
    bool ElementIsKindOf(ElementTypeId id) const override { return id == TypeIdMarker; }
    int64_t GetStart() const override;
    bool IsValid() const override;
    wxString GetTooltipText() const override;
    // Removes the marker from the model.
    bool DeleteFromModel() override;

protected:
    bool IsTooCloseToOthers(int64_t time) const override;
    bool WriteTime(int64_t* time, bool applyLimits) override;
    TrackColour MarkFill(bool hover) const override;
};

// An entry of the model's second list (its annotation elements), found by its id.
// It keeps no spacing to the others.
class ListEntryElement : public ModelEntryElement {
public:
    using ModelEntryElement::ModelEntryElement;
    ElementTypeId GetTypeId() const override { return TypeIdListEntry; }
    bool ElementIsKindOf(ElementTypeId id) const override { return id == TypeIdListEntry; }
    int64_t GetStart() const override;
    bool IsValid() const override;
    // The time, a separator and the entry's name.
    wxString GetTooltipText() const override;
    // Asks the user first (No is the default), then takes the entry out of the model;
    // false when the user says no or the model keeps it.
    bool DeleteFromModel() override;

protected:
    bool IsTooCloseToOthers(int64_t) const override { return false; }
    bool WriteTime(int64_t* time, bool applyLimits) override;
    TrackColour MarkFill(bool hover) const override;

private:
    AnnotationElement* FindEntry() const;
};

class CaptionElement : public ModelEntryElement {
public:
    // A caption stays this far from its neighbours while dragged.
    static constexpr int64_t kMinimumSpacing = 333'333;

    // entryId is the caption's index in the list.
    using ModelEntryElement::ModelEntryElement;
    ElementTypeId GetTypeId() const override { return TypeIdCaption; }
    bool ElementIsKindOf(ElementTypeId id) const override { return id == TypeIdCaption; }
    int64_t GetStart() const override;
    bool SetEnd(int64_t) override { return true; }
    bool IsValid() const override;
    wxString GetTooltipText() const override;
    // Asks the user first (No is the default); the owner takes the caption out,
    // since the other caption elements name theirs by position.
    bool DeleteFromModel() override;

protected:
    bool IsTooCloseToOthers(int64_t time) const override;
    bool WriteTime(int64_t* time, bool applyLimits) override;
    TrackColour MarkFill(bool hover) const override;
};
