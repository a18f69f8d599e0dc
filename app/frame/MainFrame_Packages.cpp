// Opening a project package: the user names the package and the folder it is unpacked
// into, and the project it carries is opened from there.
#include "app/AppStringIds.h"
#include "app/media/DroppedFiles.h"
#include "app/frame/MainFrame.h"
#include "document/package/ProjectPackages.h"
#include "platform/files/PathHelpers.h"
#include "resources/AskUser.h"
#include "resources/StringTable.h"
#include "ui/dialogs/FilePathDialog2.h"

namespace {

constexpr int kStrPackageNotOpened = 965;

} // namespace

void MainFrame::OpenPackage(const wxString& requested)
{
    FilePathDialog2 dialog(this, GetSettings(), requested, LoadResourceString(kStringPackageFilter));
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxString package = dialog.GetPackage();
    wxString projectPath;
    // The package reader checks every entry name, so nothing lands outside the folder.
    const HResult result = ProjectPackages::OpenPackage(package, dialog.GetFolder(), &GetSettings(), &projectPath);
    if (result == E_FAIL) {
        AskUser(PromptOk | PromptIconError, kStrPackageNotOpened, package);
        return;
    }
    // Asked only now, so that unsaved changes are never given up for a package that
    // did not open.
    if (result != S_OK || projectPath.empty() || !dialog.IsOptionChecked() ||
        (IsProjectModified() && AskSaveChanges() == AnswerCancel))
        return;
    RememberProjectFolder(projectPath);
    LoadProject(projectPath);
}

void MainFrame::OpenHandedPackage(const wxString& path)
{
    OpenPackage(path);
}
