/*
 * Runs the modal dialog that lists the presets and lets the user create, edit and delete them. It
 * works directly on the caller's PresetList, with m_current as the selected index, or -1 when the
 * list is empty. Each accepted change is saved at once and followed by Refresh, which rebuilds the
 * list, corrects m_current and has ShowCurrent fill in the description and summary.
 */
#include "ui/wizards/presets/PresetManagerDialog.h"

#include <memory>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filefn.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "document/assets/PresetEntry.h"
#include "document/assets/PresetFolders.h"
#include "document/assets/PresetList.h"
#include "document/output/SettingsSummary.h"
#include "platform/files/PathHelpers.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/wizards/LabelledFields.h"
#include "ui/wizards/presets/PresetManager.h"
#include "ui/wizards/presets/PresetWizard.h"
#include "ui/wizards/core/PresetWizardIds.h"

namespace {

// Serves both as the summary's starting width and as the least width the description is wrapped
// to.
constexpr int kDescriptionWidth = 380;

// Where a preset named name is stored.
wxString PresetFileOf(const wxString& name)
{
    wxString folder;
    GetPresetFolder(&folder, false);
    return PresetFilePath(folder, name);
}

} // namespace

PresetManagerDialog::PresetManagerDialog(wxWindow* parent, PresetList& presets, int current)
    : DialogBase(parent, IDD_PRESET_MANAGER, LoadResourceString(PresetText::ManagerCaption),
                 wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_presets(presets), m_current(current)
{
    m_choice = new wxChoice(this, IDC_PRESET_COMBO);
    m_description = new wxStaticText(this, IDC_PRESET_DESCRIPTION_TEXT, wxString());
    m_summary = new wxTextCtrl(this, IDC_PRESET_SUMMARY, wxString(), wxDefaultPosition, wxSize(kDescriptionWidth, 120),
                               wxTE_MULTILINE | wxTE_READONLY);
    // Kept in a local because it is never disabled: with no presets, New is the one command still
    // open.
    auto* create = new wxButton(this, IDC_PRESET_NEW, LoadResourceString(PresetText::NewButton));
    m_edit = new wxButton(this, IDC_PRESET_EDIT, LoadResourceString(PresetText::EditButton));
    m_delete = new wxButton(this, IDC_PRESET_DELETE, LoadResourceString(PresetText::DeleteButton));

    ContentSizer()->Add(LabelledRow(PresetText::PresetsLabel, m_choice, true), 0, wxEXPAND | wxBOTTOM, 8);
    ContentSizer()->Add(m_description, 0, wxEXPAND | wxBOTTOM, 8);
    ContentSizer()->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(PresetText::SummaryLabel)), 0, wxBOTTOM, 4);
    ContentSizer()->Add(m_summary, 1, wxEXPAND | wxBOTTOM, 8);
    auto* commands = new wxBoxSizer(wxHORIZONTAL);
    for (wxButton* button : {create, m_edit, m_delete})
        commands->Add(button, 0, wxRIGHT, 6);
    ContentSizer()->Add(commands);

    m_choice->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        m_current = m_choice->GetSelection();
        ShowCurrent();
    });
    create->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNew(); });
    m_edit->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnEdit(); });
    m_delete->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDelete(); });
    // Fills the controls and corrects the caller's index before the layout is finished.
    Refresh();
    FinishLayout(wxCLOSE);
    // Close is both the escape and the affirmative button, because changes are saved as they are
    // made and there is nothing left to cancel.
    SetEscapeId(wxID_CLOSE);
    SetAffirmativeId(wxID_CLOSE);
}

// Refills the controls from the list, keeping the list's order so that a choice row is also a
// preset index.
void PresetManagerDialog::Refresh()
{
    m_choice->Clear();
    for (int i = 0; i < m_presets.GetCount(); ++i)
        m_choice->Append(m_presets.GetAt(i)->GetName());
    const bool any = m_presets.GetCount() > 0;
    // An index out of range falls back to the first preset, or to -1 if there is none: 5 in a list
    // of three becomes 0, and 0 after the last preset is deleted becomes -1.
    if (m_current < 0 || m_current >= m_presets.GetCount())
        m_current = any ? 0 : -1;
    m_choice->SetSelection(m_current);
    // The casts give the braced list one element type, without which the loop would not compile.
    for (wxWindow* control : {static_cast<wxWindow*>(m_choice), static_cast<wxWindow*>(m_edit),
                              static_cast<wxWindow*>(m_delete)})
        control->Enable(any);
    ShowCurrent();
}

// With no valid selection both texts are emptied, so nothing of a deleted preset stays on show.
void PresetManagerDialog::ShowCurrent()
{
    if (m_current < 0 || m_current >= m_presets.GetCount()) {
        m_description->SetLabel(wxString());
        m_summary->Clear();
        return;
    }
    PresetEntry& preset = *m_presets.GetAt(m_current);
    m_description->SetLabel(preset.GetDescription());
    // Wrap puts line breaks into the label itself, so it has to follow a fresh SetLabel. A summary
    // 500 wide wraps at 500, a narrower one at 380.
    m_description->Wrap(std::max(m_summary->GetSize().x, kDescriptionWidth));
    wxString summary;
    ProductionSettingsSummary(summary, preset.Settings(), m_summaryWriters, nullptr);
    // ChangeValue, unlike SetValue, sends no text event.
    m_summary->ChangeValue(summary);
    Layout();
}

void PresetManagerDialog::OnNew()
{
    // The entry belongs to this method until the wizard is accepted; after a cancel it is simply
    // destroyed and the list is untouched.
    auto entry = std::make_unique<PresetEntry>();
    if (RunPresetWizard(this, m_presets, *entry, -1, entry->Settings())) {
        // Read before the move, after which entry is null. The name then finds the preset's row
        // without assuming it was added at the end.
        const wxString name = entry->GetName();
        m_presets.Add(std::move(entry));
        m_presets.SaveAll();
        m_current = std::max(m_presets.FindIndexByName(name), 0);
    }
    Refresh();
}

void PresetManagerDialog::OnEdit()
{
    if (m_current < 0 || m_current >= m_presets.GetCount())
        return;
    PresetEntry& entry = *m_presets.GetAt(m_current);
    // The wizard works on the entry in the list itself, so its name and description are kept for
    // putting back after a cancel.
    const wxString oldName = entry.GetName();
    const wxString oldDescription = entry.GetDescription();
    const wxString oldFile = entry.GetFilePath();
    // The settings are edited in a copy and written back only on acceptance, so a cancel needs no
    // undo for them.
    ProductionSettings edited = entry.Settings();
    if (RunPresetWizard(this, m_presets, entry, m_current, edited)) {
        entry.Settings() = edited;
        m_presets.SaveAll();
        // The renamed preset's new file is in place before its old one goes.
        const wxString newFile = PresetFileOf(entry.GetName());
        if (entry.GetName() != oldName && !oldFile.empty() && oldFile != newFile && FileExists(newFile))
            wxRemoveFile(oldFile);
    } else {
        entry.SetName(oldName);
        entry.SetDescription(oldDescription);
    }
    // Looked up again by name, so the selection follows the preset even if its position has
    // changed.
    m_current = std::max(m_presets.FindIndexByName(entry.GetName()), 0);
    Refresh();
}

void PresetManagerDialog::OnDelete()
{
    if (m_current < 0 || m_current >= m_presets.GetCount())
        return;
    if (GetUserPrompt().Ask(LoadResourceString(PresetText::DeleteQuestion), PromptYesNo | PromptIconQuestion) !=
        AnswerYes)
        return;
    // The presets are saved only if the removal succeeded.
    if (m_presets.RemoveAt(m_current) == S_OK)
        m_presets.SaveAll();
    // Selects the first preset; Refresh turns this into -1 if the list is now empty.
    m_current = 0;
    Refresh();
}

// The selection is read once the modal loop has ended; the -1 of an empty list is returned as 0.
int ShowPresetManager(wxWindow* parent, PresetList& presets, int current)
{
    PresetManagerDialog dialog(parent, presets, current);
    dialog.ShowModal();
    return std::max(dialog.Current(), 0);
}
