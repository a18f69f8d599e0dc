#pragma once
// The preset manager: the user's production presets in a list, the chosen one's
// description and settings summary, and the commands that create, edit (through the
// preset wizard) and delete presets. Every kept change is saved at once; a renamed
// preset's new file is written before its old one is removed.
#include "ui/toolkit/dialogs/DialogBase.h"
#include "ui/wizards/core/WizardSummaryWriters.h"

class PresetList;
class wxButton;
class wxChoice;
class wxStaticText;
class wxTextCtrl;

class PresetManagerDialog : public DialogBase {
public:
    PresetManagerDialog(wxWindow* parent, PresetList& presets, int current);

    // The row selected (-1 when the list is empty).
    int Current() const { return m_current; }

    void OnNew();
    void OnEdit();
    void OnDelete();

    wxChoice* PresetChoice() const { return m_choice; }
    wxStaticText* DescriptionText() const { return m_description; }
    wxTextCtrl* SummaryText() const { return m_summary; }

private:
    // Fills the list, selects the current row and shows it; enables what needs a preset.
    void Refresh();
    void ShowCurrent();

    PresetList& m_presets;
    int m_current;
    WizardSummaryWriters m_summaryWriters;
    wxChoice* m_choice;
    wxStaticText* m_description;
    wxTextCtrl* m_summary;
    wxButton* m_edit;
    wxButton* m_delete;
};
