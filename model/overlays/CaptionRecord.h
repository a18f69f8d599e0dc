#pragma once
// One caption of the renderer's caption list: a time, its text and the line texts it
// is shown as.
#include <cstdint>
#include <vector>

#include <wx/string.h>

class TimelineCaptions;

// Put between the line texts of a caption when they are shown as one text.
inline const wxString CaptionLineSeparator = wxT("\n");

struct CaptionRecord {
    explicit CaptionRecord(TimelineCaptions* owner = nullptr) : owner(owner) {}

    int64_t time = 0;
    wxString text;
    std::vector<wxString> lines;
    TimelineCaptions* owner;
};
