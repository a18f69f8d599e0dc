#pragma once
// A message with a check box under it and a row of buttons: the shared layout of the
// notices and questions that the user may switch off. Focus starts on the check box,
// so Space ticks it and Return presses the default button.
#include <wx/checkbox.h>

#include "ui/toolkit/dialogs/DialogBase.h"

class CheckedMessageDialog : public DialogBase {
public:
    // buttonFlags as DialogBase::FinishLayout takes them.
    CheckedMessageDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxString& message,
                         const wxString& checkText, long buttonFlags);

    bool IsChecked() const { return m_check->GetValue(); }

private:
    wxCheckBox* m_check;
};
