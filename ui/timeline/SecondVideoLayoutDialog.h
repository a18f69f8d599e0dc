#pragma once
// Asks how a second video is combined with the main one: inside the main picture
// (choice 0) or apart from it (choice 1), and whether to remember the answer. The
// caller presets both and reads them back after OK.
#include <wx/checkbox.h>
#include <wx/radiobut.h>

#include "ui/toolkit/dialogs/DialogBase.h"

class SecondVideoLayoutDialog : public DialogBase {
public:
    static constexpr int kDialogId = 1990;

    SecondVideoLayoutDialog(wxWindow* parent, int choice, bool remember);

    int GetChoice() const { return m_inside->GetValue() ? 0 : 1; }
    bool GetRemember() const { return m_remember->GetValue(); }

private:
    wxRadioButton* m_inside;
    wxRadioButton* m_apart;
    wxCheckBox* m_remember;
};
