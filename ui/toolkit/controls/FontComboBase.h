#pragma once
// What the font name and font size boxes share: reading and selecting by text, a
// remembered text limit, the default GUI font, Tab to the next control, and Up or
// Down opening the closed list.
#include <wx/combobox.h>

class FontComboBase {
public:
    explicit FontComboBase(wxComboBox* combo);

    // The selected item's text, or the typed text when nothing is selected.
    wxString GetCurrentText() const;
    // Selects the first item with text (or starting with it, when not exact); without
    // one the selection is cleared and the text typed into the box.
    void SelectText(const wxString& text, bool exact);
    void LimitText(int count);
    int TextLimit() const { return m_textLimit; }

private:
    void OnKeyDown(wxKeyEvent& event);

    wxComboBox* m_combo;
    int m_textLimit = 0;
};
