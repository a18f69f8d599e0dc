#pragma once
// Asks before a command writes files into a folder: a message, and the folder with a
// browse button, so that the user may write elsewhere. OK refuses an empty folder.
#include <wx/textctrl.h>

#include "ui/toolkit/dialogs/DialogBase.h"

class FolderConfirmDialog : public DialogBase {
public:
    FolderConfirmDialog(wxWindow* parent, const wxString& caption, const wxString& message, const wxString& folder);

    wxTextCtrl* FolderEdit() const { return m_folder; }
    // The folder as typed, trimmed.
    wxString GetFolder() const;

private:
    wxTextCtrl* m_folder;
};
