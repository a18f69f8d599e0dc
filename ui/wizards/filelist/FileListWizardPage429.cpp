/*
 * Collects the files to produce, from the file dialog or from a drop, and keeps the visible list
 * and the batch in step: row N of the list is file N of the batch. The dialog, dropped files and
 * scanned folders all end in AddFile, which decides whether a file is taken and appends it to
 * both. RemoveSelected takes rows out of both. On Next, CheckListedFiles examines the paths and
 * its findings become the files' statuses.
 */
#include "ui/wizards/filelist/FileListWizardPage429.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/dir.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

#include "document/settings/ProductionSettings.h"
#include "platform/files/PathHelpers.h"
#include "platform/files/UserFolders.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/wizards/filelist/FileDropTarget.h"
#include "ui/wizards/filelist/FileListBatch.h"
#include "ui/wizards/filelist/FileListWizard.h"
#include "ui/wizards/core/FileListChecks.h"
#include "ui/wizards/core/ProductionWizardIds.h"

namespace {

constexpr int kStrFilesTitle = 224, kStrFilesSubtitle = 225, kStrNoFiles = 578,
              kStrCannotAdd = 283, kStrFolderRefused = 1148, kStrAddTitle = 162, kStrAddButton = 28762,
              kStrRemoveButton = 28763, kStrFilterAll = 124, kStrFilterProjects = 123, kStrFilterMedia = 122;
constexpr int IDC_ADD_FILES = 1022, IDC_REMOVE_FILES = 1023;

// Serves the file dialog's first filter only; whether a chosen file is taken is decided in
// AddFile, so an extension listed here is no promise.
const char* const kAllPattern = "*.fwp;*.avi;*.mp4;*.mov;*.mkv;*.webm;*.wmv;*.mpg;*.mp3;*.wav;*.fwrec";

// wxWidgets expects label and pattern in turn, separated by bars; here that makes three pairs, the
// last of which shows all files.
wxString AddFilesFilter()
{
    return LoadResourceString(kStrFilterAll) + "|" + kAllPattern + "|" + LoadResourceString(kStrFilterProjects) +
           "|*.fwp|" + LoadResourceString(kStrFilterMedia) + "|*";
}

} // namespace

FileListWizardPage429::FileListWizardPage429(FileListWizard* wizard)
    : WizardSheetPage(wizard, FileListPage::Files, kStrFilesTitle, kStrFilesSubtitle, FileListIds::Help),
      m_wizard(*wizard)
{
}

void FileListWizardPage429::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_list = new wxListCtrl(this, FileListIds::FileList, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxBORDER_SUNKEN);
    m_list->InsertColumn(0, LoadResourceString(FileListIds::FileColumnText));
    top->Add(m_list, wxSizerFlags(1).Expand().Border(wxBOTTOM, 8));
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_add = new wxButton(this, IDC_ADD_FILES, LoadResourceString(kStrAddButton));
    m_remove = new wxButton(this, IDC_REMOVE_FILES, LoadResourceString(kStrRemoveButton));
    buttons->Add(m_add, wxSizerFlags().Border(wxRIGHT, 8));
    buttons->Add(m_remove);
    top->Add(buttons);
    SetSizer(top);
    m_remove->Disable();

    // Skip lets the list handle the resize itself as well. The width is kept at 1 or more, because
    // an empty client area would give 0 and negative widths have special meanings.
    m_list->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        m_list->SetColumnWidth(0, std::max(m_list->GetClientSize().x, 1));
    });
    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { UpdateRemoveButton(); });
    m_list->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) { UpdateRemoveButton(); });
    // Other keys are skipped so that the list's own keyboard handling still works.
    m_list->Bind(wxEVT_LIST_KEY_DOWN, [this](wxListEvent& event) {
        if (event.GetKeyCode() == WXK_DELETE || event.GetKeyCode() == WXK_NUMPAD_DELETE)
            RemoveSelected();
        else
            event.Skip();
    });
    m_add->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAddFiles(); });
    m_remove->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RemoveSelected(); });
    // The window takes ownership of the drop target.
    SetDropTarget(new FileDropTarget([this](const wxArrayString& names) { return AddDropped(names); }));
}

void FileListWizardPage429::OnSetActive()
{
    Sheet().SetWizardButtons(WizardNext);
}

void FileListWizardPage429::OnAddFiles()
{
    GeneralSettings& general = m_wizard.Settings().general;
    FileChoice choice;
    choice.title = LoadResourceString(kStrAddTitle);
    choice.filter = AddFilesFilter();
    choice.folder = general.lastAddFolder.empty() ? GetUserDocumentsFolder() : general.lastAddFolder;
    for (const wxString& path : GetUserPrompt().ChooseFiles(choice))
        AddFile(path, false);
}

bool FileListWizardPage429::AddFile(const wxString& path, bool silent)
{
    wxString folder;
    // The folder is remembered before the file is judged, so a refused file also moves the
    // dialog's next starting folder.
    SplitFolderAndName(path, &folder, nullptr);
    m_wizard.Settings().general.lastAddFolder = folder;
    const FileListWizardHooks& hooks = m_wizard.Hooks();
    // The tests run from cheap to costly: the hook, which reads the file, is asked only about an
    // existing file that is not a project. Without that hook only projects are accepted.
    const bool producible =
        FileExists(path) && (IsProjectFileName(path) || (hooks.isMediaFile && hooks.isMediaFile(path)));
    if (!producible) {
        if (!silent)
            GetUserPrompt().Ask(FormatResourceString(kStrCannotAdd, path), PromptOk | PromptIconWarning);
        return false;
    }
    // Both appends belong together; removal and the status update address files by their row.
    m_wizard.Batch().AddFile(path);
    m_list->InsertItem(m_list->GetItemCount(), GetFileNameOfPath(path));
    return true;
}

// Files are tried silently during the scan and the refused ones gathered, so a folder with many
// bad files does not raise a prompt for each.
void FileListWizardPage429::AddFolder(const wxString& folder, bool recurse)
{
    std::vector<wxString> failures;
    ScanFolder(folder, recurse, failures);
    if (!failures.empty())
        GetUserPrompt().Ask(FormatResourceString(kStrFolderRefused, ListedNames(failures)),
                            PromptOk | PromptIconWarning);
}

void FileListWizardPage429::ScanFolder(const wxString& folder, bool recurse, std::vector<wxString>& failures)
{
    wxDir dir(folder);
    // A folder that cannot be opened adds nothing and is not counted as a failure.
    if (!dir.IsOpened())
        return;
    std::vector<wxString> names;
    wxString name;
    for (bool found = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS); found; found = dir.GetNext(&name))
        names.push_back(name);
    // Directory order is not guaranteed, so sorting makes the rows predictable. The comparison is
    // case-sensitive: B.avi comes before a.avi.
    std::sort(names.begin(), names.end());
    const FileListWizardHooks& hooks = m_wizard.Hooks();
    for (const wxString& entry : names) {
        const wxString path = WithTrailingSeparator(folder) + entry;
        if (FolderExists(path)) {
            if (recurse)
                AddFolder(path, recurse);
            continue;
        }
        // Judged by name first, so that unrelated files in the folder are passed over without a
        // word; only a file with a fitting name that AddFile refuses is reported.
        const bool supported = IsProjectFileName(path) || (hooks.isMediaName && hooks.isMediaName(path));
        if (supported && !AddFile(path, true))
            failures.push_back(path);
    }
}

bool FileListWizardPage429::AddDropped(const wxArrayString& names)
{
    bool added = false;
    for (const wxString& name : names) {
        if (FolderExists(name)) {
            // AddFolder returns nothing, so growth of the list shows whether it took a file.
            const int before = m_list->GetItemCount();
            AddFolder(name, false);
            added = added || m_list->GetItemCount() > before;
        } else {
            // AddFile stands left of the || so that it runs for each file; the other way round,
            // the first success would keep later files from being added.
            added = AddFile(name, false) || added;
        }
    }
    return added;
}

void FileListWizardPage429::RemoveSelected()
{
    // The rows are gathered before the first deletion, as deleting while searching would shift the
    // indexes. With rows 1 and 3 selected, 3 goes first, then 1, each from the list and the batch.
    std::vector<long> rows;
    for (long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row >= 0;
         row = m_list->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        rows.push_back(row);
    // From the end, so that the rows still to go keep their indexes.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        m_list->DeleteItem(*row);
        m_wizard.Batch().RemoveFile(static_cast<int>(*row));
    }
    UpdateRemoveButton();
}

void FileListWizardPage429::UpdateRemoveButton()
{
    m_remove->Enable(m_list->GetSelectedItemCount() > 0);
}

// An empty message passes without a prompt. Any answer but Yes keeps the page and leaves the
// statuses as they were.
int FileListWizardPage429::OnWizardNext()
{
    FileListBatch& batch = m_wizard.Batch();
    if (batch.GetFileCount() == 0) {
        ShowProblemAt(m_add, LoadResourceString(kStrNoFiles));
        return WizardPage::Stay;
    }
    const FileListCheckResult checked = CheckListedFiles(batch.Paths());
    if (!checked.message.empty() &&
        GetUserPrompt().Ask(checked.message, PromptYesNo | PromptIconQuestion) != AnswerYes)
        return WizardPage::Stay;
    // The results are matched to files by position. Files that passed are set to Usable again,
    // which clears a mark from an earlier check.
    for (int index = 0; index < static_cast<int>(checked.failed.size()); ++index)
        batch.SetStatus(index, checked.failed[index] ? BatchFileStatus::Marked : BatchFileStatus::Usable);
    return FileListPage::PresetChoice;
}
