#pragma once
// What the model knows of a numbered recording: its number, name and frame size.
#include <wx/string.h>

struct RecordingRecord {
    int number = -1;
    wxString name;
    int width = 0;
    int height = 0;
};
