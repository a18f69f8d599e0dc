#pragma once
// The description stored in a package beside its project file: which entry is the
// project, which are its media, overlay-object file pairs, recording files and the
// files of numbered recordings. Every name is a bare file name inside the package.
#include <utility>
#include <vector>

#include <wx/string.h>

class PackageManifest {
public:
    // What follows a package's title in the description's file name.
    static const wxString FileSuffix;

    wxString ToText() const;
    // False when the text is not a description at all. A description without its
    // version line reads with hasVersion false and nothing else.
    bool FromText(const wxString& text);
    // Every name the description lists, in the order of its sections.
    std::vector<wxString> AllNames() const;

    bool hasVersion = false;
    double version = 0.0;
    wxString projectName;
    std::vector<wxString> mediaNames;
    std::vector<std::pair<wxString, wxString>> objectFiles; // key file, companion file
    std::vector<wxString> recordingFiles;
    std::vector<wxString> recordingRecordFiles;
};
