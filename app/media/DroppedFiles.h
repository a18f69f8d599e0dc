#pragma once
// What a list of files dropped on the main window asks for: a project, package or
// recording among them is opened (the first one, the rest of the drop is left);
// otherwise the media files the editor reads go into the media library in the order
// they were dropped. Folders and unknown files are passed over.
#include <optional>
#include <vector>

#include <wx/string.h>

// The extension of a project packed with its media.
inline const wxString PackageExtension = wxT("fwpkg");

// Whether path is a project, package or recording file (not a folder) that a drop opens.
bool IsDroppableFile(const wxString& path);

struct DroppedFiles {
    std::optional<wxString> fileToOpen;
    std::vector<wxString> media;

    bool IsEmpty() const { return !fileToOpen && media.empty(); }
};

DroppedFiles SortDroppedFiles(const std::vector<wxString>& paths);
