#pragma once
// The second video track: clips stay where they are dropped. Only clicks on a clip
// are reported; a context-menu request on no element is reported too.
#include "ui/timeline/TrackThumbnailWorker.h"
#include "ui/timeline/VideoTrackWnd.h"
#include "ui/timeline/core/tracks/SecondVideoEditor.h"

class SecondVideoTrackWnd : public VideoTrackWnd {
public:
    SecondVideoTrackWnd(wxWindow* parent, TrackListener* listener, TimeScale* timeScale, const wxString& caption,
                        const WorkerFactory& makeThumbnailWorker = MakeTrackThumbnailWorker);

    int GetTrackKind() const override { return 6; }
    void SlideElement(TrackElement* element, int64_t time, int64_t pointerTime) override;

protected:
    ClipTrackEditor& Editor() const override { return m_editor; }
    std::optional<Report> ClipReport(const TrackElement* hit) const override;
    std::optional<Report> MenuReport(const TrackElement* hit) const override;

private:
    mutable SecondVideoEditor m_editor{*this, *this};
};
