#pragma once
// A named time point of the renderer's chapter list.
#include <cstdint>

#include <wx/string.h>

struct ChapterEntry {
    wxString title;
    wxString target;   // file name of the point's target; empty when it has none
    int64_t time = 0;
    int64_t value = 0; // the point's 32-bit value, zero-extended
};

// A named time point as the renderer reports it, before it becomes a chapter.
struct NamedTimePoint {
    wxString title;
    uint32_t value = 0;
    wxString targetPath;
    int64_t time = 0;
};
