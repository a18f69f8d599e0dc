#include "ui/wizards/SelectionKeepingEdit.h"

SelectionKeepingEdit::SelectionKeepingEdit(wxWindow* parent, wxWindowID id, long style)
    : wxTextCtrl(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, style)
{
    Bind(wxEVT_KILL_FOCUS, &SelectionKeepingEdit::OnKillFocus, this);
    Bind(wxEVT_SET_FOCUS, &SelectionKeepingEdit::OnSetFocus, this);
}

void SelectionKeepingEdit::OnKillFocus(wxFocusEvent& event)
{
    GetSelection(&m_start, &m_end);
    event.Skip();
}

// GTK selects a whole field that gets the focus by the keyboard; the saved selection
// is put back after that has happened.
void SelectionKeepingEdit::OnSetFocus(wxFocusEvent& event)
{
    event.Skip();
    CallAfter([this] {
        SetSelection(m_start, m_end);
        ShowPosition(m_end);
    });
}
