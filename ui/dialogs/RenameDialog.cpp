/*
 * Builds a dialog around a single text edit. The public constructor hands fixed ids to the
 * protected one, which does the work and also serves derived dialogs with ids of their own.
 */
#include "ui/dialogs/RenameDialog.h"

#include <wx/stattext.h>

#include "resources/StringTable.h"
#include "ui/dialogs/core/DialogIds.h"

RenameDialog::RenameDialog(wxWindow* parent, const wxString& caption, const wxString& name)
    : RenameDialog(parent, IDD_RENAME, IDC_RENAME_NAME, caption, name, true)
{
}

RenameDialog::RenameDialog(wxWindow* parent, int dialogId, int editId, const wxString& caption,
                           const wxString& name, bool withLabel)
    : DialogBase(parent, dialogId, caption)
{
    // FromDIP scales the 320 to the display, to 480 on Windows at 150 %; -1 leaves the height to
    // the control.
    m_edit = new wxTextCtrl(this, editId, name, wxDefaultPosition, wxSize(FromDIP(320), -1));
    if (withLabel)
        ContentSizer()->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(IDS_RENAME_LABEL)),
                            wxSizerFlags().Border(wxBOTTOM, 4));
    ContentSizer()->Add(m_edit, wxSizerFlags().Expand());
    FinishLayout(wxOK | wxCANCEL);
    m_edit->SetFocus();
    // A long name shows its end, where the caret is, then is selected whole.
    m_edit->ShowPosition(m_edit->GetLastPosition());
    m_edit->SelectAll();
}
