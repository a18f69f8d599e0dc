#pragma once
// The main video track: a sequence of clips with transitions between them. Clicks on
// a clip or on no element are reported with the clip's item; a context-menu request
// on a transition names the transition's item with extra 1.
#include "ui/timeline/TrackThumbnailWorker.h"
#include "ui/timeline/VideoTrackWnd.h"
#include "ui/timeline/core/tracks/MainVideoEditor.h"

class MainVideoTrackWnd : public VideoTrackWnd {
public:
    MainVideoTrackWnd(wxWindow* parent, TrackListener* listener, TimeScale* timeScale, const wxString& caption,
                      const WorkerFactory& makeThumbnailWorker = MakeTrackThumbnailWorker);

    int GetTrackKind() const override { return 0; }
    // The sequence operations: transitions, laying out, clean-up.
    MainVideoEditor& GetSequence() { return m_editor; }
    void SlideElement(TrackElement* element, int64_t time, int64_t pointerTime) override;

protected:
    ClipTrackEditor& Editor() const override { return m_editor; }
    std::optional<Report> ClipReport(const TrackElement* hit) const override;
    std::optional<Report> MenuReport(const TrackElement* hit) const override;

private:
    mutable MainVideoEditor m_editor{*this, *this};
};
