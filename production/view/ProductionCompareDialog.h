#pragma once
// Two productions side by side: each one's name above its settings and results, with
// the values that differ from the other's in bold.
#include "ui/toolkit/dialogs/DialogBase.h"

class wxTextCtrl;

class ProductionCompareDialog : public DialogBase {
public:
    ProductionCompareDialog(wxWindow* parent, const wxString& leftName, const wxString& leftText,
                            const wxString& rightName, const wxString& rightText);

    wxTextCtrl* LeftText() const { return m_left; }
    wxTextCtrl* RightText() const { return m_right; }

private:
    wxTextCtrl* m_left;
    wxTextCtrl* m_right;
};
