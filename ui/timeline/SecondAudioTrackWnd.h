#pragma once
// The second audio track: clips of category 2000, only for items with a level segment,
// reported as track kind 7.
#include "ui/timeline/AudioTrackWnd.h"

class SecondAudioTrackWnd : public AudioTrackWnd {
public:
    SecondAudioTrackWnd(wxWindow* parent, TrackListener* listener, TimeScale* timeScale, const wxString& caption)
        : AudioTrackWnd(parent, listener, timeScale, caption, AudioClipEditor::kSecondCategory)
    {
    }
    int GetTrackKind() const override { return 7; }

protected:
    int ReportKind(const TrackElement*) const override { return GetTrackKind(); }
};
