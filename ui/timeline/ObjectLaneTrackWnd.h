#pragma once
// One object lane: a row of overlay objects, each carried by a clip of the main
// video. Its objects never overlap. A release is always reported first (with no item),
// then a click on an object with the object's reference.
#include "ui/timeline/TrackWnd.h"
#include "ui/timeline/core/tracks/ObjectLane.h"

class ObjectLaneTrackWnd : public TrackWnd, public ObjectLaneOwner {
public:
    static constexpr int kLaneHeight = 20;

    ObjectLaneTrackWnd(wxWindow* parent, TrackListener* listener, TimeScale* timeScale, const wxString& caption);

    int GetTrackKind() const override { return 4; }
    ObjectLane& GetLane() { return m_lane; }
    const ObjectLane& GetLane() const { return m_lane; }
    ObjectElement* AddElementForObject(const ItemHandle& object, const ItemHandle& carrier)
    {
        return m_lane.AddElementForObject(object, carrier);
    }
    int CountObjectElements() const { return m_lane.CountObjectElements(); }

    void SlideElement(TrackElement* element, int64_t time, int64_t pointerTime) override;
    TrackPaneBase* DragStep(TrackPoint point, HitKind kind, int grabOffset, bool shiftDown) override;
    // A moved or resized object closes the edit its press opened.
    void EndDrag() override;

    void ReportLanePointer(int reference, int64_t time) override { m_lane.ReportLanePointer(reference, time); }
    void ReportObjectGrabbed(int reference) override { m_lane.ReportObjectGrabbed(reference); }

protected:
    bool OnMouseButton(TrackPoint point, bool isLeft, bool isDoubleClick, bool isDown) override;
    std::optional<Report> ClickReport(const TrackElement* hit, bool isLeft, bool isDoubleClick,
                                      bool isDown) const override;
    std::optional<Report> MenuReport(const TrackElement* hit) const override;

private:
    ObjectLane m_lane{*this};
};
