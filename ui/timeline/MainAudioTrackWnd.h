#pragma once
// The main audio track: clips of category 1000, only for items with a level segment,
// reported as track kind 1.
#include "ui/timeline/AudioTrackWnd.h"

class MainAudioTrackWnd : public AudioTrackWnd {
public:
    MainAudioTrackWnd(wxWindow* parent, TrackListener* listener, TimeScale* timeScale, const wxString& caption)
        : AudioTrackWnd(parent, listener, timeScale, caption, AudioClipEditor::kMainCategory)
    {
    }
    int GetTrackKind() const override { return 1; }

protected:
    int ReportKind(const TrackElement*) const override { return GetTrackKind(); }
};
