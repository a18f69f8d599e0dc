// Opening a project package: the package is unpacked into a folder the user chooses
// and the project it carries is opened from there.
#include "app/AppStringIds.h"
#include "app/media/DroppedFiles.h"
#include "app/frame/MainFrame.h"
#include "document/ProjectPackages.h"
#include "platform/files/PathHelpers.h"
#include "resources/AskUser.h"
#include "resources/StringTable.h"

namespace {

constexpr int kStrPackageNotOpened = 965;
constexpr int kStrChooseUnpackFolder = 244;
constexpr int kStrPackageMissing = 1796;

} // namespace

void MainFrame::OpenPackage(const wxString& requested)
{
    wxString package = requested;
    if (package.empty()) {
        FileChoice choice;
        choice.filter = LoadResourceString(kStringPackageFilter);
        choice.folder = ProjectDialogFolder();
        const std::optional<wxString> chosen = GetUserPrompt().ChooseFile(choice);
        if (!chosen)
            return;
        package = *chosen;
    }
    if (!FileExists(package)) {
        AskUser(PromptOk | PromptIconWarning, kStrPackageMissing, package);
        return;
    }
    FileChoice target;
    target.title = LoadResourceString(kStrChooseUnpackFolder);
    target.folder = ProjectDialogFolder();
    const std::optional<wxString> folder = GetUserPrompt().ChooseFolder(target);
    if (!folder)
        return;
    wxString projectPath;
    // The package reader checks every entry name, so nothing lands outside the folder.
    const HResult result = ProjectPackages::OpenPackage(package, *folder, &GetSettings(), &projectPath);
    if (result == E_FAIL) {
        AskUser(PromptOk | PromptIconError, kStrPackageNotOpened, package);
        return;
    }
    // Asked only now, so that unsaved changes are never given up for a package that
    // did not open.
    if (result != S_OK || projectPath.empty() || (IsProjectModified() && AskSaveChanges() == AnswerCancel))
        return;
    RememberProjectFolder(projectPath);
    LoadProject(projectPath);
}

void MainFrame::OpenHandedPackage(const wxString& path)
{
    OpenPackage(path);
}
