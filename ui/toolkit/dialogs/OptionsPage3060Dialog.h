#pragma once
// The two texts with which the sorted list dialog adds or edits an entry. OK is
// enabled only while both texts are filled in (checked every 350 ms) and does nothing
// while one is empty.
#include <wx/textctrl.h>
#include <wx/timer.h>

#include "ui/toolkit/dialogs/DialogBase.h"

class OptionsPage3060Dialog : public DialogBase {
public:
    static constexpr int ValidateMilliseconds = 350;

    OptionsPage3060Dialog(wxWindow* parent, const wxString& title, const wxString& firstText,
                          const wxString& secondText);

    wxString FirstText() const { return m_firstText; }
    wxString SecondText() const { return m_secondText; }
    wxTextCtrl* FirstEdit() const { return m_first; }
    wxTextCtrl* SecondEdit() const { return m_second; }
    bool IsTimerRunning() const { return m_timer.IsRunning(); }

    // Enables OK while both texts are filled in; true when one of them is empty.
    bool ValidateTexts();
    void OnOK(wxCommandEvent& event);

private:
    void OnTimer(wxTimerEvent& event);

    wxString m_firstText;
    wxString m_secondText;
    wxTextCtrl* m_first;
    wxTextCtrl* m_second;
    wxTimer m_timer;
    bool m_busy = false;
};
