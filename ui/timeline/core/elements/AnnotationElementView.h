#pragma once
// A zoom region of the model, shown as a mark at its start with its transition
// (lead-in) as a ramp before it. Dragged, the region is anchored to the main-video
// clip under its new time; it cannot start within 30 ms of another region.
#include "ui/timeline/core/elements/EntryElements.h"

struct ZoomKeyframe;

class AnnotationElementView : public ModelEntryElement {
public:
    static constexpr int64_t kMinimumSpacing = 30 * 10'000; // 30 ms

    using ModelEntryElement::ModelEntryElement;
    ElementTypeId GetTypeId() const override { return TypeIdAnnotation; }
    bool ElementIsKindOf(ElementTypeId id) const override { return id == TypeIdAnnotation; }
    int64_t GetStart() const override;
    bool IsValid() const override;
    // From the start of the lead-in to a quarter of the height after the start.
    TrackRect GetRect() const override;
    void Draw(ElementPainter& painter) override;
    wxString GetTooltipText() const override;
    // Asks the user first (No is the default); the row takes the region out.
    bool DeleteFromModel() override;

protected:
    bool IsTooCloseToOthers(int64_t time) const override;
    int TooCloseMessage() const override;
    bool WriteTime(int64_t* time, bool applyLimits) override;
    TrackColour MarkFill(bool hover) const override;

private:
    ZoomKeyframe* FindKeyframe() const;
};
