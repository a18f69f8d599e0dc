/*
 * Trims the typed text, gives it the package extension and returns the first refusal that applies;
 * the adjusted path is filled in even then, except for empty text.
 */
#include "ui/dialogs/core/PackagePathCheck.h"

#include "document/output/FileNameText.h"
#include "platform/files/PathHelpers.h"
#include "ui/dialogs/core/DialogIds.h"

PackagePath CheckPackagePath(const wxString& text, const wxString& extension)
{
    PackagePath result;
    const wxString typed = wxString(text).Trim(true).Trim(false);
    if (typed.empty()) {
        result.refusal = IDS_PATH_EMPTY;
        return result;
    }
    // The comparison ignores case, so a matching extension stays as it was typed.
    result.path = GetFileExtension(typed).CmpNoCase(extension) == 0 ? typed : SetFileExtension(typed, extension);
    const wxString name = GetFileNameOfPath(result.path);
    // The slash tests read the typed text, because result.path may already have had its extension
    // changed.
    if (!typed.StartsWith(wxT("/"))) {
        result.refusal = IDS_PATH_INVALID;
        result.detail = IDS_PATH_NOT_FULL;
    } else if (typed.EndsWith(wxT("/")) || !IsPlainFileName(name)) {
        result.refusal = IDS_PATH_INVALID;
        result.detail = IDS_PATH_NAME_MISSING;
    } else if (name.StartsWith(wxT("."))) {
        result.refusal = IDS_PATH_NO_NAME;
    }
    return result;
}
