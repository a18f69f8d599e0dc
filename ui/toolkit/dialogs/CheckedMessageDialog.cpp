/*
 * Stacks a wrapped message and a check box in the base's content area, then has FinishLayout add
 * the buttons and fit the dialog.
 */
#include "ui/toolkit/dialogs/CheckedMessageDialog.h"

#include <wx/stattext.h>

namespace {

constexpr int kTextWidth = 360;

} // namespace

CheckedMessageDialog::CheckedMessageDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                           const wxString& message, const wxString& checkText, long buttonFlags)
    : DialogBase(parent, id, title)
{
    auto* text = new wxStaticText(this, wxID_ANY, message);
    // Wrapped before FinishLayout, which takes the dialog's size from its contents.
    text->Wrap(FromDIP(kTextWidth));
    ContentSizer()->Add(text, wxSizerFlags().Border(wxBOTTOM, Margin));
    m_check = new wxCheckBox(this, wxID_ANY, checkText);
    ContentSizer()->Add(m_check);
    FinishLayout(buttonFlags);
    m_check->SetFocus();
}
