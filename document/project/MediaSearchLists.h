#pragma once
// What one load learns about media that moved: each missing path with the file that
// replaces it, and the folders in which missing files are looked for. Later entries
// of the same load find their file again without asking.
#include <vector>

#include <wx/string.h>

class TimelineModel;

struct MediaSearchLists {
    std::vector<wxString> missingPaths;
    std::vector<wxString> replacements; // same index as missingPaths
    std::vector<wxString> searchFolders;

    // The replacement recorded for path, or an empty text.
    wxString ReplacementOf(const wxString& path) const;
    // The first search folder holding a file of path's name, or an empty text; a hit is
    // recorded as a replacement.
    wxString SearchFolders(const wxString& path);
    void AddFolder(const wxString& folder);
    void AddReplacement(const wxString& path, const wxString& replacement);
    // Adds the replacements and folders the model already knows.
    void TakeReplacementsFrom(const TimelineModel& model);
};
