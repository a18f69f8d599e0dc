/*
 * Lets the user type a speed and shows at once how long the clip would then be. Each change of the
 * edit leads through TypedPercent to the label, and OK goes through Confirm, which reads the edit
 * in the same way. The accepted percentage is kept apart from the typed one, so the getter gives
 * the opening value until Confirm succeeds.
 */
#include "ui/dialogs/PercentDialog.h"

#include <wx/valtext.h>

#include "model/TimeText.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/dialogs/core/DialogIds.h"
#include "ui/dialogs/core/PercentOfDuration.h"

namespace {

// The values count on from a string id, so their order must match the string table.
enum PercentLabel {
    kPercentSpeed = IDS_PERCENT_FIRST_LABEL + 1,
    kPercentLengthNow,
    kPercentNewLength,
};

wxString TimeText(int64_t time)
{
    wxString text;
    FormatTimeText(time, &text, 0);
    return text;
}

} // namespace

PercentDialog::PercentDialog(wxWindow* parent, const wxString& caption, unsigned percent, int64_t length)
    : DialogBase(parent, IDD_PERCENT, caption), m_length(length), m_percent(percent)
{
    // Two columns: each label must be added right before its value.
    auto* grid = new wxFlexGridSizer(2, wxSize(Margin, Margin / 2));
    const auto label = [this, grid](int id) {
        grid->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(id)), wxSizerFlags().CenterVertical());
    };
    label(kPercentSpeed);
    m_edit = new wxTextCtrl(this, IDC_PERCENT, wxString::Format("%u", percent), wxDefaultPosition,
                            wxSize(FromDIP(56), -1), 0, wxTextValidator(wxFILTER_DIGITS));
    m_edit->SetMaxLength(kLongestPercent);
    grid->Add(m_edit);
    label(kPercentLengthNow);
    grid->Add(new wxStaticText(this, IDC_PERCENT_DURATION, TimeText(DurationAtPercent(length, percent))));
    label(kPercentNewLength);
    m_newLength = new wxStaticText(this, IDC_PERCENT_NEW_DURATION, wxString());
    grid->Add(m_newLength, wxSizerFlags().Expand());
    ContentSizer()->Add(grid);
    ShowNewLength();
    FinishLayout(wxOK | wxCANCEL);
    m_edit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { ShowNewLength(); });
    CloseOnOkWhen([this] { return Confirm(); });
    m_edit->SetFocus();
    m_edit->SelectAll();
}

// Text that is no number, such as an empty edit, gives 0, the value Confirm refuses. Three typed
// digits reach 999 at most, so the cast loses nothing.
unsigned PercentDialog::TypedPercent() const
{
    unsigned long percent = 0;
    return m_edit->GetValue().ToULong(&percent) ? static_cast<unsigned>(percent) : 0;
}

void PercentDialog::ShowNewLength()
{
    // The edit may be empty while the user types, and DurationAtPercent is then called with 0
    // percent.
    m_newLength->SetLabel(TimeText(DurationAtPercent(m_length, TypedPercent())));
}

bool PercentDialog::Confirm()
{
    const unsigned percent = TypedPercent();
    if (percent == 0) {
        GetUserPrompt().Ask(LoadResourceString(IDS_PERCENT_ZERO), PromptOk | PromptIconWarning);
        m_edit->SetFocus();
        return false;
    }
    m_percent = percent;
    return true;
}
