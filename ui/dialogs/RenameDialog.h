#pragma once
// A name to change: one text, shown selected. The marker and overlay object commands
// ask through it.
#include <wx/textctrl.h>

#include "ui/toolkit/dialogs/DialogBase.h"

class RenameDialog : public DialogBase {
public:
    RenameDialog(wxWindow* parent, const wxString& caption, const wxString& name);

    wxString GetName() const { return m_edit->GetValue(); }
    wxTextCtrl* NameEdit() const { return m_edit; }

protected:
    // The dialog's and the edit's ids; withLabel puts the "Name" label above the edit.
    RenameDialog(wxWindow* parent, int dialogId, int editId, const wxString& caption, const wxString& name,
                 bool withLabel);

private:
    wxTextCtrl* m_edit;
};
