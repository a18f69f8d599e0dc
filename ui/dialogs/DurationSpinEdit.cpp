/*
 * Edits a duration through a text field and a spin button, converting between milliseconds, tenths
 * of a second and spin steps. Show fills both controls and remembers the exact value with the text
 * made from it. Read compares the field with that text and parses it only if it differs. The spin
 * button merely rewrites the text, so the field alone decides what Read returns.
 */
#include "ui/dialogs/DurationSpinEdit.h"

#include <algorithm>

#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/dialogs/core/DialogIds.h"
#include "ui/dialogs/core/DurationText.h"

DurationSpinEdit::DurationSpinEdit(wxWindow* parent, int editId, int minimumTenths, int maximumTenths,
                                   int tenthsPerStep)
    : m_sizer(new wxBoxSizer(wxHORIZONTAL)), m_minimumTenths(minimumTenths), m_maximumTenths(maximumTenths),
      m_tenthsPerStep(tenthsPerStep)
{
    m_edit = new wxTextCtrl(parent, editId, wxString(), wxDefaultPosition, wxSize(parent->FromDIP(64), -1));
    m_spin = new wxSpinButton(parent, editId + 1, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL | wxSP_ARROW_KEYS);
    // The button counts steps, not tenths: 10 to 6000 tenths in steps of 10 becomes 1 to 600.
    m_spin->SetRange(minimumTenths / tenthsPerStep, maximumTenths / tenthsPerStep);
    m_sizer->Add(m_edit, wxSizerFlags().CenterVertical());
    m_sizer->Add(m_spin, wxSizerFlags().Expand().Border(wxLEFT, 2));
    m_spin->Bind(wxEVT_SPIN, &DurationSpinEdit::OnSpin, this);
}

wxString DurationSpinEdit::TextOfTenths(int64_t tenths) const
{
    if (m_tenthsPerStep == 1)
        return DurationText::FromTenths(tenths);
    // Rounds half up to whole seconds: 25 tenths give (25 + 5) / 10 = 3.
    return wxString::Format("%lld", static_cast<long long>((tenths + 5) / 10));
}

void DurationSpinEdit::Show(int64_t milliseconds)
{
    const int64_t tenths = DurationText::TenthsOf(milliseconds);
    m_shownMilliseconds = milliseconds;
    m_shownText = TextOfTenths(tenths);
    m_edit->ChangeValue(m_shownText);
    const int64_t steps = (tenths + m_tenthsPerStep / 2) / m_tenthsPerStep;
    // Only the button is held to its range; the text still shows a duration outside it.
    m_spin->SetValue(static_cast<int>(std::clamp<int64_t>(steps, m_spin->GetMin(), m_spin->GetMax())));
}

std::optional<int64_t> DurationSpinEdit::Read()
{
    const wxString text = m_edit->GetValue();
    // Keeps what the text cannot show: 2500 ms in whole seconds reads "3" and would otherwise come
    // back as 3000. An untouched value also skips the range check.
    if (text == m_shownText)
        return m_shownMilliseconds;
    const std::optional<int64_t> tenths = DurationText::ParseTenths(text);
    if (!tenths || *tenths < m_minimumTenths || *tenths > m_maximumTenths) {
        m_edit->SetFocus();
        m_edit->SelectAll();
        GetUserPrompt().Ask(FormatResourceString(IDS_DURATION_OUT_OF_RANGE, m_minimumTenths / 10.0,
                                                 m_maximumTenths / 10.0),
                            PromptOk | PromptIconWarning);
        return std::nullopt;
    }
    return *tenths * DurationText::kMillisecondsPerTenth;
}

void DurationSpinEdit::OnSpin(wxSpinEvent& event)
{
    // ChangeValue sends no text event, unlike SetValue.
    m_edit->ChangeValue(TextOfTenths(static_cast<int64_t>(event.GetPosition()) * m_tenthsPerStep));
    m_edit->SetFocus();
    m_edit->SelectAll();
    m_edit->ShowPosition(m_edit->GetLastPosition());
}
