#pragma once
// Chooses the kind (0, 1 or 2) of a new sub-record. For elements of variant 0 a kind
// that cannot be chosen says so beside its name.
#include "ui/toolkit/dialogs/DialogBase.h"

class wxRadioButton;

class SubRecordKindDialog : public DialogBase {
public:
    SubRecordKindDialog(wxWindow* parent, int kind, int variant);

    // The chosen kind after OK; -1 when no button is checked.
    int GetKind() const { return m_kind; }
    void SetChoice(int kind);
    bool Confirm();

private:
    wxRadioButton* m_buttons[3];
    int m_kind;
};
