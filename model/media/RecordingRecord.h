#pragma once
// What the model knows of a numbered recording: its number, name, frame size and the
// recording's file.
#include <wx/string.h>

struct RecordingRecord {
    int number = -1;
    wxString name;
    int width = 0;
    int height = 0;
    wxString filePath; // the recording file; empty when the recording has none yet
};
