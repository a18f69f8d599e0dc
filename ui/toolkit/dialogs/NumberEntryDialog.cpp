/*
 * Keeps an edit and a spin button in step through m_entry, which holds the value. A spin step goes
 * into m_entry and comes back as text, whereas typed text is offered to it in
 * TransferDataFromWindow, when OK is pressed.
 */
#include "ui/toolkit/dialogs/NumberEntryDialog.h"

#include <wx/stattext.h>

#include "platform/prompt/UserPrompt.h"
#include "ui/toolkit/core/ToolkitIds.h"

NumberEntryDialog::NumberEntryDialog(wxWindow* parent, double minimum, double maximum, double value,
                                     const wxString& caption)
    : DialogBase(parent, IDD_NUMBER_ENTRY, caption), m_entry(minimum, maximum, value)
{
    // The caption says what the number is, also beside the title.
    if (!caption.empty())
        ContentSizer()->Add(new wxStaticText(this, wxID_ANY, caption), 0, wxBOTTOM, Margin / 2);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_edit = new wxTextCtrl(this, IDC_NUMBER_EDIT, wxString(), wxDefaultPosition, wxSize(100, -1));
    m_spin = new wxSpinButton(this, IDC_NUMBER_SPIN, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL | wxSP_ARROW_KEYS);
    const auto [low, high] = m_entry.SpinRange();
    m_spin->SetRange(low, high);
    m_spin->SetValue(m_entry.SpinPosition());
    row->Add(m_edit, 1, wxALIGN_CENTER_VERTICAL);
    row->Add(m_spin, 0, wxEXPAND | wxLEFT, 2);
    ContentSizer()->Add(row, 0, wxEXPAND);
    m_spin->Bind(wxEVT_SPIN, &NumberEntryDialog::OnSpin, this);
    ShowValue();
    FinishLayout(wxOK | wxCANCEL);
    m_edit->SetFocus();
}

void NumberEntryDialog::ShowValue()
{
    // ChangeValue, unlike SetValue, sends no text event.
    m_edit->ChangeValue(m_entry.Text());
}

void NumberEntryDialog::OnSpin(wxSpinEvent& event)
{
    // The step counts from the spin button's own position, so text typed but not yet accepted is
    // overwritten.
    m_entry.SetSpinPosition(event.GetPosition());
    ShowValue();
    m_edit->SelectAll();
    m_edit->ShowPosition(m_edit->GetLastPosition());
}

bool NumberEntryDialog::TransferDataFromWindow()
{
    if (!m_entry.Accept(m_edit->GetValue())) {
        GetUserPrompt().Ask(m_entry.RangeMessage(), PromptOk | PromptIconWarning);
        m_edit->SetFocus();
        m_edit->SelectAll();
        // False stops wxDialog's own OK handling from closing the dialog, so no handler for
        // wxID_OK is needed here.
        return false;
    }
    m_spin->SetValue(m_entry.SpinPosition());
    return true;
}
