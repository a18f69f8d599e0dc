/*
 * Lets the user take one preset for all files or go on to a preset per file, and writes the choice
 * to the batch as soon as it is made. OnSetActive rebuilds the controls from the batch and the
 * current presets, and OnManagePresets calls it again once the manager has ended. OnWizardNext
 * reads the radio buttons to pick the page that follows.
 */
#include "ui/wizards/filelist/FileListWizardPage428.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>

#include "document/assets/PresetList.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/wizards/filelist/FileListBatch.h"
#include "ui/wizards/filelist/FileListWizard.h"
#include "ui/wizards/core/ProductionWizardIds.h"

namespace {
constexpr int kStrChoiceTitle = 226, kStrChoiceSubtitle = 227, kStrNoPresets = 286, kStrOneForAll = 28764,
              kStrPerFile = 28765;
constexpr int IDC_ONE_FOR_ALL = 1017, IDC_PER_FILE = 1018, IDC_PRESET_CHOICE = 1019;
constexpr int kChoiceIndent = 24;
} // namespace

FileListWizardPage428::FileListWizardPage428(FileListWizard* wizard)
    : WizardSheetPage(wizard, FileListPage::PresetChoice, kStrChoiceTitle, kStrChoiceSubtitle, FileListIds::Help),
      m_wizard(*wizard)
{
}

void FileListWizardPage428::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    // wxRB_GROUP starts a group that the second radio button joins, so choosing one clears the
    // other.
    m_oneForAll = new wxRadioButton(this, IDC_ONE_FOR_ALL, LoadResourceString(kStrOneForAll), wxDefaultPosition,
                                    wxDefaultSize, wxRB_GROUP);
    top->Add(m_oneForAll, wxSizerFlags().Border(wxBOTTOM, 6));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_presets = new wxChoice(this, IDC_PRESET_CHOICE);
    m_manage = new wxButton(this, FileListIds::ManagePresets, LoadResourceString(FileListIds::ManagePresetsText));
    row->Add(m_presets, wxSizerFlags(1).CenterVertical().Border(wxRIGHT, 8));
    row->Add(m_manage, wxSizerFlags().CenterVertical());
    top->Add(row, wxSizerFlags().Expand().Border(wxLEFT, kChoiceIndent).Border(wxBOTTOM, 12));
    m_perFile = new wxRadioButton(this, IDC_PER_FILE, LoadResourceString(kStrPerFile));
    top->Add(m_perFile);
    SetSizer(top);

    m_oneForAll->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnModeChosen(false); });
    m_perFile->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnModeChosen(true); });
    m_presets->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        m_wizard.Batch().SetPresetName(m_presets->GetStringSelection());
    });
    m_manage->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnManagePresets(); });
}

void FileListWizardPage428::OnSetActive()
{
    Sheet().SetWizardButtons(WizardBackNext);
    FileListBatch& batch = m_wizard.Batch();
    const std::vector<wxString> names = m_wizard.PresetNames();
    m_presets->Clear();
    for (const wxString& name : names)
        m_presets->Append(name);
    // Without presets the per-file page would have nothing to offer, so that mode is switched off
    // in the batch too; the manager button stays enabled.
    if (names.empty()) {
        batch.SetPerFileMode(false);
        m_oneForAll->SetValue(true);
        m_perFile->Disable();
        m_presets->Disable();
        m_manage->Enable();
        return;
    }
    // Undoes the disabling left by an earlier visit without presets.
    m_oneForAll->Enable();
    m_perFile->Enable();
    const int found = m_wizard.Presets().FindIndexByName(batch.PresetName());
    // An empty name or one no longer listed falls back to the first preset: with A, B and C, the
    // name B gives 1, while a deleted D is found at -1 and gives 0.
    const int start = batch.PresetName().empty() || found < 0 ? 0 : found;
    m_presets->SetSelection(start);
    // Writes the shown name back, so that the batch names a listed preset even if the user touches
    // nothing.
    batch.SetPresetName(names[start]);
    const bool perFile = batch.IsPerFileMode();
    m_oneForAll->SetValue(!perFile);
    m_perFile->SetValue(perFile);
    m_presets->Enable(!perFile);
    m_manage->Enable(!perFile);
}

void FileListWizardPage428::OnModeChosen(bool perFile)
{
    m_wizard.Batch().SetPerFileMode(perFile);
    m_presets->Enable(!perFile && m_presets->GetCount() > 0);
    m_manage->Enable(!perFile);
}

void FileListWizardPage428::OnManagePresets()
{
    // GetSelection is -1 when nothing is selected; the manager then starts at row 0.
    const int chosen = m_wizard.ManagePresets(this, std::max(m_presets->GetSelection(), 0));
    const std::vector<wxString> names = m_wizard.PresetNames();
    // The manager can change the list, so its row is tested against names read afterwards. If it
    // does not fit, the batch keeps its name and OnSetActive settles the selection.
    if (chosen >= 0 && chosen < static_cast<int>(names.size()))
        m_wizard.Batch().SetPresetName(names[chosen]);
    OnSetActive();
}

int FileListWizardPage428::OnWizardNext()
{
    if (m_wizard.Presets().GetCount() == 0) {
        ShowProblemAt(m_manage, LoadResourceString(kStrNoPresets));
        return WizardPage::Stay;
    }
    if (m_perFile->GetValue())
        return FileListPage::PerFilePresets;
    if (!m_oneForAll->GetValue())
        return WizardPage::Stay;
    // Checks the one preset for all; in per-file mode the next page runs its own check.
    return m_wizard.CheckPresetsOfFiles(false) ? FileListPage::Output : WizardPage::Stay;
}

int FileListWizardPage428::OnWizardBack()
{
    return FileListPage::Files;
}
