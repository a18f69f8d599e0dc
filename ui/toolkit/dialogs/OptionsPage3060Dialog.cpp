/*
 * Edits two texts and accepts them only when neither is empty. A repeating timer runs
 * ValidateTexts to keep the OK button current, and OnOK runs it again before copying the edits
 * into m_firstText and m_secondText. Until that copy the two members hold the texts given at
 * construction, so they are unchanged after a cancel.
 */
#include "ui/toolkit/dialogs/OptionsPage3060Dialog.h"

#include <wx/button.h>

#include "ui/toolkit/core/ToolkitIds.h"

OptionsPage3060Dialog::OptionsPage3060Dialog(wxWindow* parent, const wxString& title, const wxString& firstText,
                                             const wxString& secondText)
    : DialogBase(parent, IDD_ENTRY_TEXTS, title), m_firstText(firstText), m_secondText(secondText),
      m_timer(this, IDT_ENTRY_TEXTS_VALIDATE)
{
    m_first = new wxTextCtrl(this, IDC_ENTRY_FIRST_TEXT, firstText, wxDefaultPosition, wxSize(300, -1));
    m_second = new wxTextCtrl(this, IDC_ENTRY_SECOND_TEXT, secondText, wxDefaultPosition, wxSize(300, 80),
                              wxTE_MULTILINE);
    ContentSizer()->Add(m_first, 0, wxEXPAND);
    ContentSizer()->Add(m_second, 1, wxEXPAND | wxTOP, 5);
    FinishLayout(wxOK | wxCANCEL);
    Bind(wxEVT_BUTTON, &OptionsPage3060Dialog::OnOK, this, wxID_OK);
    Bind(wxEVT_TIMER, &OptionsPage3060Dialog::OnTimer, this, IDT_ENTRY_TEXTS_VALIDATE);
    m_timer.Start(ValidateMilliseconds);
}

bool OptionsPage3060Dialog::ValidateTexts()
{
    // Empty means no characters at all; a text of blanks counts as filled in.
    const bool oneEmpty = m_first->GetValue().empty() || m_second->GetValue().empty();
    if (wxWindow* ok = FindWindow(wxID_OK))
        ok->Enable(!oneEmpty);
    return oneEmpty;
}

void OptionsPage3060Dialog::OnOK(wxCommandEvent&)
{
    // The button may lag behind the edits by one timer period, so it can still be enabled just
    // after a text was cleared.
    if (ValidateTexts())
        return;
    m_firstText = m_first->GetValue();
    m_secondText = m_second->GetValue();
    m_timer.Stop();
    EndDialog(wxID_OK);
}

void OptionsPage3060Dialog::OnTimer(wxTimerEvent&)
{
    if (m_busy)
        return;
    m_busy = true;
    ValidateTexts();
    m_busy = false;
}
