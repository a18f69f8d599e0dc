/*
 * Brings the typed folder into its final form first and checks the characters last, so a folder
 * refused for its characters is still returned.
 */
#include "ui/dialogs/core/WorkFolderCheck.h"

#include "ui/dialogs/core/DialogIds.h"

namespace {

const wxString kForbiddenCharacters = wxT("?*<>|\"");

} // namespace

WorkFolderText CheckWorkFolderText(const wxString& text, const wxString& programDataFolder)
{
    WorkFolderText result;
    wxString folder = wxString(text).Trim(true).Trim(false);
    if (folder.empty()) {
        result.refusal = IDS_WORK_FOLDER_EMPTY;
        return result;
    }
    if (!folder.EndsWith(wxT("/")))
        folder += wxT("/");
    if (!folder.StartsWith(wxT("/"))) {
        // With the data folder /data, the text "work" becomes /data/work/. The data folder's own
        // characters then go through the check below as well.
        wxString base = programDataFolder;
        if (!base.EndsWith(wxT("/")))
            base += wxT("/");
        folder = base + folder;
    }
    if (folder.find_first_of(kForbiddenCharacters) != wxString::npos)
        result.refusal = IDS_WORK_FOLDER_BAD_CHARACTERS;
    result.folder = folder;
    return result;
}
