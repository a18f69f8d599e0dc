/*
 * Shows each file with its preset and lets the user change the preset in a cell editor. The batch
 * holds the assignments and the list mirrors them, with row and file index the same. OnSetActive
 * fills both, OnCellEdited carries an edit into the batch, and OnManagePresets repairs the
 * assignments after the preset list may have changed.
 */
#include "ui/wizards/filelist/FileListWizardPage430.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/sizer.h>

#include "document/assets/PresetList.h"
#include "platform/files/PathHelpers.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/wizards/filelist/CellComboEditor.h"
#include "ui/wizards/filelist/FileListBatch.h"
#include "ui/wizards/filelist/FileListView.h"
#include "ui/wizards/filelist/FileListWizard.h"
#include "ui/wizards/core/ProductionWizardIds.h"

namespace {
constexpr int kStrPerFileTitle = 228, kStrPerFileSubtitle = 229, kStrPresetColumn = 579;
} // namespace

FileListWizardPage430::FileListWizardPage430(FileListWizard* wizard)
    : WizardSheetPage(wizard, FileListPage::PerFilePresets, kStrPerFileTitle, kStrPerFileSubtitle, FileListIds::Help),
      m_wizard(*wizard)
{
}

void FileListWizardPage430::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_list = new FileListView(this, FileListIds::FileList, wxDefaultPosition, wxDefaultSize,
                              wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SUNKEN);
    m_list->InsertColumn(0, LoadResourceString(FileListIds::FileColumnText));
    m_list->InsertColumn(1, LoadResourceString(kStrPresetColumn));
    // The list opens no editor of its own; without this opener EditCell would return false.
    m_list->SetCellEditorOpener(OpenCellComboEditor);
    top->Add(m_list, wxSizerFlags(1).Expand().Border(wxBOTTOM, 8));
    m_manage = new wxButton(this, FileListIds::ManagePresets, LoadResourceString(FileListIds::ManagePresetsText));
    top->Add(m_manage);
    SetSizer(top);

    m_list->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        // Columns only grow: half the list each, or what their texts need.
        const int half = std::max(m_list->GetClientSize().x / 2, 1);
        // In a list 400 wide, half is 200: a column of 150 grows to 200, while one of 260 stays.
        for (int column = 0; column < 2; ++column)
            m_list->SetColumnWidth(column, std::max(m_list->GetColumnWidth(column), half));
    });
    // Bound on the page because the list sends the end of an edit to its parent.
    Bind(wxEVT_LIST_END_LABEL_EDIT, &FileListWizardPage430::OnCellEdited, this);
    m_manage->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnManagePresets(); });
}

// Each activation sets all files to the first preset, or to an empty name when there is none, so
// choices made on an earlier visit do not carry over.
void FileListWizardPage430::OnSetActive()
{
    Sheet().SetWizardButtons(WizardBackNext);
    FileListBatch& batch = m_wizard.Batch();
    const std::vector<wxString> names = m_wizard.PresetNames();
    m_list->SetChoices(names);
    m_list->DeleteAllItems();
    const wxString first = names.empty() ? wxString() : names.front();
    for (int index = 0; index < batch.GetFileCount(); ++index) {
        batch.SetPerFilePreset(index, first);
        m_list->InsertItem(index, GetFileNameOfPath(batch.GetFileInfo(index).path));
        ShowPreset(index);
    }
    for (int column = 0; column < 2; ++column) {
        const int before = m_list->GetColumnWidth(column);
        // Autosizing can also shrink a column, so the earlier width is the lower limit: 200 before
        // and 120 after fitting gives 200 again.
        m_list->SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
        m_list->SetColumnWidth(column, std::max(before, m_list->GetColumnWidth(column)));
    }
}

// Reads the name from the batch, so the batch must be updated before this is called.
void FileListWizardPage430::ShowPreset(int index)
{
    m_list->SetItem(index, FileListView::ChoiceColumn, m_wizard.Batch().PerFilePreset(index));
}

void FileListWizardPage430::OnCellEdited(wxListEvent& event)
{
    // A cancelled edit carries no text: the file keeps its preset.
    const wxString text = event.GetText();
    // Only the batch is updated here, since the list writes the text into the cell itself after
    // this event.
    if (!event.IsEditCancelled() && !text.empty())
        m_wizard.Batch().SetPerFilePreset(static_cast<int>(event.GetIndex()), text);
}

void FileListWizardPage430::OnManagePresets()
{
    m_wizard.ManagePresets(this, 0);
    const std::vector<wxString> names = m_wizard.PresetNames();
    m_list->SetChoices(names);
    FileListBatch& batch = m_wizard.Batch();
    const wxString first = names.empty() ? wxString() : names.front();
    for (int index = 0; index < batch.GetFileCount(); ++index) {
        // Files whose preset still exists keep it. If a file uses B and B is deleted from A and B,
        // it falls back to A; with no presets left the name becomes empty.
        if (m_wizard.Presets().FindIndexByName(batch.PerFilePreset(index)) < 0)
            batch.SetPerFilePreset(index, first);
        ShowPreset(index);
    }
}

int FileListWizardPage430::OnWizardNext()
{
    // True makes the check look up each file's own preset instead of the one for all.
    return m_wizard.CheckPresetsOfFiles(true) ? FileListPage::Output : WizardPage::Stay;
}

int FileListWizardPage430::OnWizardBack()
{
    return FileListPage::PresetChoice;
}
