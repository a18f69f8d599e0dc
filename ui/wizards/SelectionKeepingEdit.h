#pragma once
// A text field that keeps its selection when it loses the focus and shows it again,
// scrolled into view, when it gets the focus back (the wizard's summaries).
#include <wx/textctrl.h>

class SelectionKeepingEdit : public wxTextCtrl {
public:
    SelectionKeepingEdit(wxWindow* parent, wxWindowID id, long style = wxTE_MULTILINE | wxTE_READONLY);

    // The selection saved when the focus left: start and end.
    long SavedStart() const { return m_start; }
    long SavedEnd() const { return m_end; }

private:
    void OnKillFocus(wxFocusEvent& event);
    void OnSetFocus(wxFocusEvent& event);

    long m_start = 0;
    long m_end = 0;
};
