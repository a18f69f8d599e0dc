/*
 * Builds one row for choosing a path and hands back only its edit; the caller reads the path
 * there, while the button does nothing but run the callback.
 */
#include "ui/dialogs/PathRow.h"

#include <wx/button.h>
#include <wx/stattext.h>

#include "resources/StringTable.h"
#include "ui/dialogs/core/DialogIds.h"

wxTextCtrl* AddPathRow(wxWindow* parent, wxSizer* sizer, int labelId, int editId, const wxString& text,
                       std::function<void()> browse)
{
    sizer->Add(new wxStaticText(parent, wxID_ANY, LoadResourceString(labelId)), wxSizerFlags().Border(wxBOTTOM, 2));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* edit = new wxTextCtrl(parent, editId, text, wxDefaultPosition, wxSize(parent->FromDIP(380), -1));
    // The button takes the id after the edit's, so editId + 1 must be free in the dialog.
    auto* button = new wxButton(parent, editId + 1, LoadResourceString(IDS_BROWSE));
    row->Add(edit, wxSizerFlags(1).CenterVertical());
    row->Add(button, wxSizerFlags().CenterVertical().Border(wxLEFT, 6));
    sizer->Add(row, wxSizerFlags().Expand().Border(wxBOTTOM, 8));
    // Captured by value, because the button outlives this call.
    button->Bind(wxEVT_BUTTON, [browse](wxCommandEvent&) { browse(); });
    return edit;
}
