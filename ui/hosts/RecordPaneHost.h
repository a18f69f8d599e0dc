#pragma once
// What the sound recording pane asks of the main window.
#include <wx/string.h>

#include "ui/hosts/RecordingHost.h"

class RecordPaneHost : public RecordingHost {
public:
    virtual void OnRecordPaneClosed() = 0;
    // Puts the recorded file into the media library and onto stream (1, 2, 12 or 7) at
    // start, ending the undo step; false when it could not be placed.
    virtual bool InsertRecordedFile(const wxString& path, int stream, int64_t start, int64_t length) = 0;
    // Asks, unless the user turned the question off, before a recording over [start,
    // end) (end -1: open) cuts a clip of stream in two; true cancels the recording.
    virtual bool ConfirmRecordRange(int64_t start, int64_t end, int stream) = 0;
    // Links or unlinks the main audio to the main video on the timeline.
    virtual void SetStream1Coupled(bool coupled) = 0;

protected:
    ~RecordPaneHost() = default;
};
