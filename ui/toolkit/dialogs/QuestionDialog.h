#pragma once
// A Yes/No question with a check box for not asking again. ShowModal answers wxID_YES
// or wxID_NO; Escape and closing the window answer No.
#include "ui/toolkit/dialogs/CheckedMessageDialog.h"

class QuestionDialog : public CheckedMessageDialog {
public:
    QuestionDialog(wxWindow* parent, const wxString& title, const wxString& text);

    bool GetDoNotAskAgain() const { return IsChecked(); }
};
