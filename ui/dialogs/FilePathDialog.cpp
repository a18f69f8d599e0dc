/*
 * Lets the user choose where a project package is written. The constructor proposes a path from
 * the last package folder and the project's title, and Browse may replace it. OK runs Confirm,
 * which checks the path, asks about replacing, creates the folder and only then records the
 * result. Until Confirm succeeds, GetPath does not return the text in the field.
 */
#include "ui/dialogs/FilePathDialog.h"

#include "document/output/FileNameText.h"
#include "document/settings/ProductionSettings.h"
#include "platform/files/PathHelpers.h"
#include "platform/files/UserFolders.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/dialogs/PathRow.h"
#include "ui/dialogs/core/DialogIds.h"
#include "ui/dialogs/core/PackagePathCheck.h"

namespace {

// The values run on from the first label's id, so their order must match the string table.
enum SavePackageLabel {
    kSavePackageTitle = IDS_FILE_PATH_FIRST_LABEL,
    kSavePackageFile,
    kSavePackageBrowse,
    kSavePackageRecordings,
};

constexpr int kStrUntitled = 215;

} // namespace

FilePathDialog::FilePathDialog(wxWindow* parent, ProductionSettings& settings, const wxString& nameSource,
                               const wxString& extension, const wxString& filter)
    : DialogBase(parent, IDD_FILE_PATH, LoadResourceString(kSavePackageTitle)), m_settings(settings),
      m_extension(extension), m_filter(filter)
{
    wxString folder;
    // With no folder remembered, the documents folder is proposed.
    if (!settings.general.packageFolders.GetLatest(folder))
        folder = GetUserDocumentsFolder();
    wxString title;
    SplitFileTitle(GetFileNameOfPath(nameSource), &title, nullptr);
    if (title.empty())
        title = LoadResourceString(kStrUntitled);
    m_path = AddPathRow(this, ContentSizer(), kSavePackageFile, IDC_FILE_PATH,
                        WithTrailingSeparator(folder) + title + "." + extension, [this] { OnBrowse(); });
    m_option = new wxCheckBox(this, IDC_FILE_PATH_OPTION, LoadResourceString(kSavePackageRecordings));
    m_option->SetValue(true);
    ContentSizer()->Add(m_option);
    FinishLayout(wxOK | wxCANCEL);
    CloseOnOkWhen([this] { return Confirm(); });
}

void FilePathDialog::OnBrowse()
{
    FileChoice choice;
    choice.save = true;
    choice.filter = m_filter;
    const wxString typedFolder = GetFolderOfPath(m_path->GetValue());
    // The typed folder may not exist yet, since it is created on OK; browsing then starts in the
    // documents folder.
    choice.folder = FolderExists(typedFolder) ? typedFolder : GetUserDocumentsFolder();
    choice.fileName = GetFileNameOfPath(m_path->GetValue());
    // Replacing is asked once, on OK.
    choice.confirmOverwrite = false;
    if (const std::optional<wxString> chosen = GetUserPrompt().ChooseFile(choice))
        m_path->SetValue(*chosen);
}

bool FilePathDialog::Confirm()
{
    const PackagePath checked = CheckPackagePath(m_path->GetValue(), m_extension);
    // Shows a message, puts the focus back on the path and passes on the answer, so it serves the
    // replace question as well as plain refusals.
    const auto refuse = [this](const wxString& text, unsigned style) {
        const PromptAnswer answer = GetUserPrompt().Ask(text, style);
        m_path->SetFocus();
        return answer;
    };
    if (checked.refusal != 0) {
        wxString text = LoadResourceString(checked.refusal);
        if (checked.detail != 0)
            text += "\n" + LoadResourceString(checked.detail);
        refuse(text, PromptOk | PromptIconWarning);
        return false;
    }
    // The checked path is shown before the question below, so the user sees the name that will
    // really be used.
    m_path->ChangeValue(checked.path);
    if (FileExists(checked.path) &&
        refuse(FormatResourceString(IDS_PATH_REPLACE, checked.path), PromptYesNo | PromptIconQuestion) != AnswerYes)
        return false;
    const wxString folder = GetFolderOfPath(checked.path);
    // Comes after the replace question, so answering No creates nothing.
    if (!CreateFolderPath(folder)) {
        refuse(FormatResourceString(IDS_FOLDER_NOT_CREATED, folder), PromptOk | PromptIconError);
        return false;
    }
    // Reached only when everything has succeeded; a refused path neither enters the remembered
    // folders nor becomes the chosen one.
    m_settings.general.packageFolders.Add(folder);
    m_chosen = checked.path;
    return true;
}
