#pragma once
// Asks for one real number between a minimum and a maximum: typed into the edit or
// stepped with the spin button in tenths. OK refuses a text outside the range with a
// message and keeps the dialog open with the last valid value.
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include "ui/toolkit/dialogs/DialogBase.h"
#include "ui/toolkit/core/NumberEntry.h"

class NumberEntryDialog : public DialogBase {
public:
    NumberEntryDialog(wxWindow* parent, double minimum, double maximum, double value = 0.0,
                      const wxString& caption = {});

    // The value: as given before the dialog is shown, the accepted number after OK.
    double Value() const { return m_entry.Value(); }
    wxTextCtrl* Edit() const { return m_edit; }
    wxSpinButton* Spin() const { return m_spin; }

    bool TransferDataFromWindow() override;

private:
    void ShowValue();
    void OnSpin(wxSpinEvent& event);

    NumberEntry m_entry;
    wxTextCtrl* m_edit;
    wxSpinButton* m_spin;
};
