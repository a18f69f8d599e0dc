/*
 * Hands out package file names from a list of entries that is searched in full for every request.
 * A known source path gets its earlier name back; a new one is numbered until no entry holds the
 * name, then added.
 */
#include "document/package/MediaNameMap.h"

#include <wx/filename.h>

wxString MediaNameMap::NameFor(const wxString& path)
{
    for (const Entry& entry : m_entries) {
        if (entry.sourcePath == path)
            return entry.name;
    }
    const wxFileName file(path);
    wxString name = file.GetFullName();
    for (int counter = 1; NameTaken(name); ++counter) {
        // The number is put on the original name each time: clip.avi, clip(1).avi, clip(2).avi.
        name = wxString::Format(wxT("%s(%d)"), file.GetName(), counter);
        if (file.HasExt())
            name += wxT(".") + file.GetExt();
    }
    m_entries.push_back({path, name});
    return name;
}

bool MediaNameMap::NameTaken(const wxString& name) const
{
    for (const Entry& entry : m_entries) {
        if (entry.name.IsSameAs(name, false))
            return true;
    }
    return false;
}

wxString PathAsStored(const wxString& path, bool fullPaths, MediaNameMap* names)
{
    if (fullPaths)
        return path;
    const wxString fileName = wxFileName(path).GetFullName();
    // A path without a file name gives an empty string and adds no entry.
    if (!names || fileName.empty())
        return fileName;
    return names->NameFor(path);
}
