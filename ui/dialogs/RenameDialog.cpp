#include "ui/dialogs/RenameDialog.h"

#include <wx/stattext.h>

#include "resources/StringTable.h"
#include "ui/dialogs/core/DialogIds.h"

RenameDialog::RenameDialog(wxWindow* parent, const wxString& caption, const wxString& name)
    : DialogBase(parent, IDD_RENAME, caption)
{
    m_edit = new wxTextCtrl(this, IDC_RENAME_NAME, name, wxDefaultPosition, wxSize(FromDIP(320), -1));
    ContentSizer()->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(IDS_RENAME_LABEL)),
                        wxSizerFlags().Border(wxBOTTOM, 4));
    ContentSizer()->Add(m_edit, wxSizerFlags().Expand());
    FinishLayout(wxOK | wxCANCEL);
    m_edit->SetFocus();
    m_edit->SelectAll();
}
