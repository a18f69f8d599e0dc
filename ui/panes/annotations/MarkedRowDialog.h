#pragma once
// One row of a choice question: its text, and the text shown after it is chosen,
// the options' default for its mark or one of its own with an extra text.
#include "model/overlays/AnnotationElement.h"
#include "ui/toolkit/dialogs/DialogBase.h"

class wxRadioButton;
class wxTextCtrl;

class MarkedRowDialog : public DialogBase {
public:
    // row is written only once OK is confirmed.
    MarkedRowDialog(wxWindow* parent, ThreeStrings& row, const AnnotationSubRecord& subRecord,
                    const AnnotationElement* element, bool marked);

    // OK: stores the row; false when the user chose to go on editing.
    bool Confirm();
    wxTextCtrl& FirstText() { return *m_first; }
    wxTextCtrl& SecondText() { return *m_second; }
    wxTextCtrl& ThirdText() { return *m_third; }
    wxRadioButton& DefaultChoice() { return *m_default; }
    wxRadioButton& OwnChoice() { return *m_own; }

private:
    wxString DefaultRowText() const;
    void UpdateControls();

    ThreeStrings& m_row;
    const AnnotationOptions m_options;
    bool m_marked;
    wxTextCtrl* m_first;
    wxRadioButton* m_default;
    wxRadioButton* m_own;
    wxTextCtrl* m_second;
    wxTextCtrl* m_third;
};
