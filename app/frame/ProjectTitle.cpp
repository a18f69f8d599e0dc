/*
 * Derives the project's file name and window title from its path; an empty path yields the
 * untitled name with the project extension.
 */
#include "app/frame/ProjectTitle.h"

#include "app/AppStringIds.h"
#include "document/project/ProjectFormat.h"
#include "platform/files/PathHelpers.h"
#include "resources/StringTable.h"

namespace {

constexpr int kStrWindowTitle = 27013;

} // namespace

wxString EnsureProjectExtension(const wxString& path)
{
    const wxString extension = "." + ProjectFormat::ProjectExtension;
    return path.EndsWith(extension) ? path : path + extension;
}

wxString ProjectWindowTitle(const wxString& path, bool modified)
{
    wxString name;
    if (path.empty()) {
        name = EnsureProjectExtension(LoadResourceString(kStringUntitled));
    } else {
        wxString folder;
        SplitFolderAndName(path, &folder, &name);
    }
    // The mark joins the name before formatting, so it stands directly behind the name wherever
    // the title text places it.
    return FormatResourceString(kStrWindowTitle, name + (modified ? "*" : ""));
}
