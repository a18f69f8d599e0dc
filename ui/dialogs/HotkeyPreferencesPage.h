#pragma once
// The hotkeys of the main window: a key with Ctrl, Alt and Shift for each, refused when
// another hotkey or a menu command has it (FindHotkeyClashes). The page edits copies;
// the hotkey table and the settings copy take the keys only when the sheet is
// confirmed, and the main window's accelerators are rebuilt after that.
#include <vector>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include "document/preferences/HotkeyRecord.h"
#include "ui/dialogs/PreferencesContext.h"
#include "ui/dialogs/PreferencesPage.h"

class ProductionSettings;

class HotkeyPreferencesPage : public PreferencesPage {
public:
    HotkeyPreferencesPage(wxWindow* parent, ProductionSettings& settings, const PreferencesContext& context);

    bool Leave() override;
    void Commit() override;

    wxListBox* List() const { return m_list; }
    wxChoice* Key() const { return m_key; }
    wxCheckBox* Ctrl() const { return m_ctrl; }
    wxCheckBox* Alt() const { return m_alt; }
    wxCheckBox* Shift() const { return m_shift; }
    wxTextCtrl* Description() const { return m_description; }
    const std::vector<HotkeyRecord>& WorkingRecords() const { return m_records; }

    // Tells every clash of the record at currentIndex; true when there was one.
    bool CheckClashes();
    // Every record back to its default key.
    void ResetAll();

private:
    // Tells the clashes of the record at index and selects it; true when there was one.
    bool TellClashes(int index);
    void ShowSelected();
    void OnKeyChanged();
    void OnListSelected();

    ProductionSettings& m_settings;
    const PreferencesContext& m_context;
    std::vector<HotkeyRecord> m_records;
    int m_currentIndex = 0;
    wxListBox* m_list;
    wxTextCtrl* m_description;
    wxChoice* m_key;
    wxCheckBox* m_ctrl;
    wxCheckBox* m_alt;
    wxCheckBox* m_shift;
};
