#pragma once
// The audio track and the base of the main and second audio tracks: clips of one
// category (0 here) stay where they are dropped and never overlap. Clicks and
// context-menu requests on a clip or on no element are reported; the plain audio
// track names the stream of the clip's item as the track kind. The clips draw their
// sound; its levels are decoded on the track's worker, never on the UI thread.
#include "model/media/LevelDecodeWorker.h"
#include "ui/timeline/ClipTrackWnd.h"
#include "ui/timeline/core/tracks/AudioClipEditor.h"

class AudioTrackWnd : public ClipTrackWnd {
public:
    AudioTrackWnd(wxWindow* parent, TrackListener* listener, TimeScale* timeScale, const wxString& caption);

    int GetTrackKind() const override { return 2; }
    TrackElement* FindAudioElement(int itemId) const { return FindClipElement(itemId); }

protected:
    AudioTrackWnd(wxWindow* parent, TrackListener* listener, TimeScale* timeScale, const wxString& caption,
                  int category);
    ClipTrackEditor& Editor() const override { return m_editor; }
    std::optional<Report> ClipReport(const TrackElement* hit) const override;
    int ReportKind(const TrackElement* hit) const override;
    // Queues the item's files on the level worker; the clip repaints when they are done.
    void RequestSoundLevels(const ItemHandle& item) override;

private:
    mutable AudioClipEditor m_editor;
    LevelDecodeWorker m_levelWorker; // last: joined before the rest of the window goes
};
