/*
 * Turns a media path stored in a project into one to open, refusing parent folder steps with an
 * empty result.
 */
#include "document/project/StoredMediaPath.h"

#include <wx/filename.h>

wxString ResolveStoredMediaPath(const wxString& stored, const wxString& projectPath)
{
    const wxFileName file(stored);
    for (const wxString& part : file.GetDirs()) {
        if (part == wxT(".."))
            return wxString();
    }
    if (file.IsAbsolute())
        return stored;
    // Folders are dropped: "clips/a.mp4" becomes "a.mp4" beside the project.
    const wxString name = file.GetFullName();
    if (name.empty() || name == wxT("..") || name == wxT("."))
        return wxString();
    if (projectPath.empty())
        return name;
    return wxFileName(wxFileName(projectPath).GetPath(), name).GetFullPath();
}
