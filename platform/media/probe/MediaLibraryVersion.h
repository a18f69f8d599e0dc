#pragma once
// The version of the media libraries the program runs with, and the oldest it can
// run with (the major version it was built against).
#include <cstdint>

#include <wx/string.h>

struct MediaLibraryVersion {
    uint32_t number = 0; // major << 16 | minor << 8 | micro
    wxString text;       // "major.minor.micro"
};

MediaLibraryVersion GetMediaLibraryVersion();
uint32_t GetMinimumMediaLibraryVersion();
