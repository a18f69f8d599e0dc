#pragma once
// What the video recording pane asks of the main window.
#include <wx/string.h>

#include "ui/hosts/RecordingHost.h"

class AudioRecordHost : public RecordingHost {
public:
    virtual void OnAudioRecordClosed() = 0;
    // Puts the saved recording into the media library and onto the second video track
    // at start, ending the undo step; false when it could not be placed.
    virtual bool InsertRecordedMedia(const wxString& path, int64_t start) = 0;

protected:
    ~AudioRecordHost() = default;
};
