#pragma once
// The captions row (stream 11): a mark per caption with its label, and the items of
// the stream. A left double-click or a left release reports the caption under the
// pointer by its number (extra), or -1.
#include "ui/timeline/TrackWnd.h"
#include "ui/timeline/core/tracks/CaptionTrack.h"

class Stream11TrackWnd : public TrackWnd {
public:
    Stream11TrackWnd(wxWindow* parent, TrackListener* listener, TimeScale* timeScale, const wxString& caption);

    int GetTrackKind() const override { return 11; }
    CaptionTrack& GetCaptions() { return m_captions; }
    // A removed caption leaves the model, and the others are numbered again.
    bool RemoveElement(TrackElement* element) override;
    // A dragged caption takes its label along: the labels are painted again.
    TrackPaneBase* DragStep(TrackPoint point, HitKind kind, int grabOffset, bool shiftDown) override;

protected:
    bool IsEntryElement(const TrackElement& element) const override
    {
        return element.ElementIsKindOf(TypeIdCaption);
    }
    std::optional<Report> ClickReport(const TrackElement* hit, bool isLeft, bool isDoubleClick,
                                      bool isDown) const override;
    std::optional<Report> MenuReport(const TrackElement* hit) const override;
    void DrawOverRow(ElementPainter& painter) override { m_captions.DrawLabels(painter); }

private:
    static int CaptionNumber(const TrackElement* hit);

    CaptionTrack m_captions{*this};
};
