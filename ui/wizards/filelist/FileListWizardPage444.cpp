/*
 * Fills the output page from the wizard's general settings and, on Finish, turns its controls into
 * a run request. OnSetActive reloads every control each time the page opens, so the settings and
 * not the controls carry values between visits. OnWizardFinish checks and creates the folder,
 * stores the choices, then hands a FileListRunRequest to the wizard's runBatch hook. A failure at
 * any of these steps shows a message at the folder field and keeps the wizard open.
 */
#include "ui/wizards/filelist/FileListWizardPage444.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "document/settings/ProductionSettings.h"
#include "platform/files/PathHelpers.h"
#include "platform/files/UserFolders.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/wizards/filelist/FileListBatch.h"
#include "ui/wizards/filelist/FileListWizard.h"
#include "ui/wizards/core/ProductionWizardIds.h"

namespace {
constexpr int kStrOutputTitle = 230, kStrOutputSubtitle = 231, kStrNoFolder = 580, kStrFolderNotMade = 28767,
              kStrNothingToProduce = 922, kStrFolderLabel = 28768, kStrBrowse = 28769, kStrShowReport = 28770,
              kStrSubFolder = 28771, kStrChooseFolder = 28772;
constexpr int IDC_OUTPUT_FOLDER = 305, IDC_BROWSE_FOLDER = 306, IDC_SHOW_REPORT = 308, IDC_SUB_FOLDER = 1936;
constexpr unsigned kFolderTextLimit = 259;
} // namespace

FileListWizardPage444::FileListWizardPage444(FileListWizard* wizard)
    : WizardSheetPage(wizard, FileListPage::Output, kStrOutputTitle, kStrOutputSubtitle, FileListIds::Help),
      m_wizard(*wizard)
{
}

void FileListWizardPage444::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(kStrFolderLabel)),
             wxSizerFlags().Border(wxBOTTOM, 4));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_folder = new wxComboBox(this, IDC_OUTPUT_FOLDER);
    m_browse = new wxButton(this, IDC_BROWSE_FOLDER, LoadResourceString(kStrBrowse));
    row->Add(m_folder, wxSizerFlags(1).CenterVertical().Border(wxRIGHT, 8));
    row->Add(m_browse, wxSizerFlags().CenterVertical());
    top->Add(row, wxSizerFlags().Expand().Border(wxBOTTOM, 12));
    m_subFolder = new wxCheckBox(this, IDC_SUB_FOLDER, LoadResourceString(kStrSubFolder));
    m_showReport = new wxCheckBox(this, IDC_SHOW_REPORT, LoadResourceString(kStrShowReport));
    top->Add(m_subFolder, wxSizerFlags().Border(wxBOTTOM, 6));
    top->Add(m_showReport);
    SetSizer(top);
    m_browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(); });
}

void FileListWizardPage444::OnInitDialog()
{
    m_folder->SetMaxLength(kFolderTextLimit);
    m_showReport->SetValue(m_wizard.Settings().general.batchShowReport != 0);
}

void FileListWizardPage444::OnSetActive()
{
    const GeneralSettings& general = m_wizard.Settings().general;
    m_subFolder->SetValue(general.batchSubFolderPerFile != 0);
    // Emptied first, since the page can be opened repeatedly and the history would otherwise be
    // listed twice. Clearing also drops the edit text, so the value is set after the list is
    // filled.
    m_folder->Clear();
    for (const wxString& folder : general.outputFolderHistory.Entries())
        m_folder->Append(folder);
    wxString latest;
    // GetLatest fills latest before the conditional reads it; with no history the documents folder
    // is offered.
    m_folder->SetValue(general.outputFolderHistory.GetLatest(latest) ? latest : GetUserDocumentsFolder());
    m_showReport->SetValue(general.batchShowReport != 0);
    Sheet().SetWizardButtons(WizardBackFinish);
}

void FileListWizardPage444::OnBrowse()
{
    FileChoice choice;
    choice.title = LoadResourceString(kStrChooseFolder);
    choice.folder = m_folder->GetValue();
    // A cancelled prompt returns no folder and leaves the typed text alone.
    if (const std::optional<wxString> folder = GetUserPrompt().ChooseFolder(choice))
        m_folder->SetValue(*folder);
}

int FileListWizardPage444::OnWizardBack()
{
    // Must match the way forward: the page before this one depends on whether presets are chosen
    // per file.
    return m_wizard.Batch().IsPerFileMode() ? FileListPage::PerFilePresets : FileListPage::PresetChoice;
}

WizardSheetPage::FinishAnswer FileListWizardPage444::OnWizardFinish()
{
    GeneralSettings& general = m_wizard.Settings().general;
    general.batchSubFolderPerFile = m_subFolder->GetValue() ? 1 : 0;
    // Trimmed before the test, so a field holding only blanks counts as empty.
    const wxString folder = m_folder->GetValue().Strip(wxString::both);
    if (folder.empty()) {
        ShowProblemAt(m_folder, LoadResourceString(kStrNoFolder));
        return FinishAnswer::Stay;
    }
    wxString error;
    // Creation comes before the history is updated, so a folder that could not be made is never
    // remembered.
    if (!CreateFolderPath(folder, &error)) {
        ShowProblemAt(m_folder, FormatResourceString(kStrFolderNotMade, folder, error));
        return FinishAnswer::Stay;
    }
    m_folder->SetValue(folder);
    general.outputFolderHistory.Add(folder);
    general.batchShowReport = m_showReport->GetValue() ? 1 : 0;

    FileListRunRequest request;
    request.outputFolder = folder;
    request.subFolderPerFile = general.batchSubFolderPerFile != 0;
    request.showReport = general.batchShowReport != 0;
    const FileListWizardHooks& hooks = m_wizard.Hooks();
    // An unset hook is treated like a batch that did not run. By now the folder exists and the
    // choices are stored, so a second Finish starts from them.
    if (!hooks.runBatch || !hooks.runBatch(request)) {
        ShowProblemAt(m_folder, LoadResourceString(kStrNothingToProduce));
        return FinishAnswer::Stay;
    }
    return FinishAnswer::Close;
}
