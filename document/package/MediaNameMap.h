#pragma once
// The names media files get when a project is written for a package: one plain file
// name per source path, in insertion order. Two different files of the same name get
// distinct names ("clip.avi", "clip(1).avi"); names are compared without regard to
// case, so that they stay distinct on any file system.
#include <vector>

#include <wx/string.h>

class MediaNameMap {
public:
    struct Entry {
        wxString sourcePath;
        wxString name;
    };

    // The name of path, adding an entry when path is new.
    wxString NameFor(const wxString& path);
    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    bool NameTaken(const wxString& name) const;
    std::vector<Entry> m_entries;
};

// How a project file names a media path: the path itself with full paths, else its
// file name, or with a map its name in the map.
wxString PathAsStored(const wxString& path, bool fullPaths, MediaNameMap* names);
