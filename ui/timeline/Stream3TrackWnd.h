#pragma once
// The zoom row (main video stream): a mark per zoom region of the model and the
// clips of the stream as plain ranges. A click on a region, or a drag of one, reports
// the region's id; a removed region leaves the model.
#include "ui/timeline/TrackWnd.h"

class Stream3TrackWnd : public TrackWnd {
public:
    static constexpr int kRowHeight = 25;

    Stream3TrackWnd(wxWindow* parent, TrackListener* listener, TimeScale* timeScale, const wxString& caption);

    int GetTrackKind() const override { return 3; }
    TrackElement* AddElementForItem(const ItemHandle& item);
    // Null when the region is shown already or the model has none of that id.
    TrackElement* AddElementForAnnotation(int keyframeId);
    bool RemoveElement(TrackElement* element) override;
    // A region dropped onto another element goes back where it was.
    void SlideElement(TrackElement* element, int64_t time, int64_t pointerTime) override;
    // A moved region closes the edit its press opened.
    void EndDrag() override;

protected:
    bool IsEntryElement(const TrackElement& element) const override
    {
        return element.ElementIsKindOf(TypeIdAnnotation);
    }
    std::optional<Report> ClickReport(const TrackElement* hit, bool isLeft, bool isDoubleClick,
                                      bool isDown) const override;
    std::optional<Report> MenuReport(const TrackElement* hit) const override;
};
