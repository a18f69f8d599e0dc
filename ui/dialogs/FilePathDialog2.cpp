/*
 * Asks for a project package and the folder to unpack it into. The constructor fills in the given
 * package and the folder used last, and each browse button rewrites its own field. OK runs
 * Confirm, which checks the package first and then the folder, and stops at the first problem
 * through Refuse. The unpacking itself is not done here.
 */
#include "ui/dialogs/FilePathDialog2.h"

#include "document/package/PackageIds.h"
#include "document/settings/ProductionSettings.h"
#include "document/package/ProjectPackages.h"
#include "platform/files/PathHelpers.h"
#include "platform/files/UserFolders.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/dialogs/PathRow.h"
#include "ui/dialogs/core/DialogIds.h"

namespace {

// Continues after the four labels of the saving dialog, which take the first id and the three
// after it.
enum OpenPackageLabel {
    kOpenPackageTitle = IDS_FILE_PATH_FIRST_LABEL + 4,
    kOpenPackageFolder,
    kOpenPackageOpen,
};
// The same label as the file row of the saving dialog.
constexpr int kOpenPackageFile = IDS_FILE_PATH_FIRST_LABEL + 1;

} // namespace

FilePathDialog2::FilePathDialog2(wxWindow* parent, ProductionSettings& settings, const wxString& packagePath,
                                 const wxString& filter)
    : DialogBase(parent, IDD_FILE_PATH_OPEN, LoadResourceString(kOpenPackageTitle)), m_settings(settings),
      m_filter(filter)
{
    wxString folder;
    if (!settings.general.unpackFolders.GetLatest(folder))
        folder = GetUserDocumentsFolder();
    // The folder is captured by value because the handler runs after the constructor has returned.
    // Browsing for a package starts there even if the folder field has since changed.
    m_package = AddPathRow(this, ContentSizer(), kOpenPackageFile, IDC_FILE_PATH, packagePath, [this, folder] {
        FileChoice choice;
        choice.filter = m_filter;
        choice.folder = folder;
        if (const std::optional<wxString> chosen = GetUserPrompt().ChooseFile(choice))
            m_package->SetValue(*chosen);
    });
    m_folder = AddPathRow(this, ContentSizer(), kOpenPackageFolder, IDC_PACKAGE_FOLDER, folder, [this] {
        FileChoice choice;
        choice.title = LoadResourceString(IDS_PACKAGE_FOLDER_TITLE);
        // Starts from the folder now in the field, not from the one first proposed.
        choice.folder = m_folder->GetValue();
        if (const std::optional<wxString> chosen = GetUserPrompt().ChooseFolder(choice)) {
            m_folder->SetFocus();
            m_folder->SetValue(*chosen);
        }
    });
    m_option = new wxCheckBox(this, IDC_PACKAGE_OPEN_OPTION, LoadResourceString(kOpenPackageOpen));
    m_option->SetValue(true);
    ContentSizer()->Add(m_option);
    FinishLayout(wxOK | wxCANCEL);
    // The dialog stays open as long as Confirm returns false.
    CloseOnOkWhen([this] { return Confirm(); });
}

// Returns false every time, so that Confirm can tell the reason, move the focus to the field at
// fault and leave in one statement.
bool FilePathDialog2::Refuse(wxTextCtrl* edit, const wxString& text)
{
    GetUserPrompt().Ask(text, PromptOk | PromptIconWarning);
    edit->SetFocus();
    return false;
}

bool FilePathDialog2::Confirm()
{
    // Trim changes the string it is called on, so it works on a copy; the two calls cut the right
    // and then the left end.
    const wxString package = wxString(m_package->GetValue()).Trim(true).Trim(false);
    if (package.empty())
        return Refuse(m_package, LoadResourceString(IDS_PATH_EMPTY));
    if (!FileExists(package))
        return Refuse(m_package, FormatResourceString(IDS_PACKAGE_MISSING, package));
    const wxString folder = wxString(m_folder->GetValue()).Trim(true).Trim(false);
    if (folder.empty())
        return Refuse(m_folder, LoadResourceString(IDS_PACKAGE_FOLDER_EMPTY));
    // Refused here as the unpacking would refuse it, before anything is created.
    if (const int refusal = ProjectPackages::CheckUnpackFolder(folder, m_settings))
        return Refuse(m_folder, FormatResourceString(refusal, folder));
    // Creating the folder is the last step that can fail, so a refused package or folder leaves
    // nothing behind on disk.
    if (!CreateFolderPath(folder))
        return Refuse(m_folder, FormatResourceString(IDS_FOLDER_NOT_CREATED, folder));
    m_chosenFolder = WithTrailingSeparator(folder);
    // Remembered only once the folder exists; the next dialog proposes it.
    m_settings.general.unpackFolders.Add(m_chosenFolder);
    return true;
}
