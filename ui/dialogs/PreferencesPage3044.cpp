/*
 * Edits a clean-up record: a switch, a number of days and whether to ask. The constructor loads
 * the record from the profile and fills the controls from it; Leave checks the days and moves the
 * controls' values into the record, and Commit saves the record without looking at the controls
 * again.
 */
#include "ui/dialogs/PreferencesPage3044.h"

#include <wx/stattext.h>

#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/dialogs/core/DialogIds.h"

namespace {

enum CleanupLabel {
    kCleanupCleanUp = IDS_CLEANUP_FIRST_LABEL,
    kCleanupDays,
    kCleanupAsk,
};

} // namespace

PreferencesPage3044::PreferencesPage3044(wxWindow* parent, const PreferencesContext& context)
    : PreferencesPage(parent, IDD_PREFERENCES_CLEANUP, IDS_PREFERENCES_PAGE_CLEANUP), m_context(context)
{
    // Without a profile the record keeps its initial values, and Commit saves nothing.
    if (context.profile)
        m_record.Load(*context.profile, context.profileSection);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_on = new wxCheckBox(this, IDC_CLEANUP_ON, LoadResourceString(kCleanupCleanUp));
    m_days = new wxTextCtrl(this, IDC_CLEANUP_DAYS, wxString::Format("%d", m_record.days), wxDefaultPosition,
                            wxSize(FromDIP(48), -1));
    m_daysLabel = new wxStaticText(this, IDC_CLEANUP_DAYS_LABEL, LoadResourceString(kCleanupDays));
    row->Add(m_on, wxSizerFlags().CenterVertical());
    row->Add(m_days, wxSizerFlags().CenterVertical().Border(wxLEFT, Gap));
    row->Add(m_daysLabel, wxSizerFlags().CenterVertical().Border(wxLEFT, Gap));
    Column()->Add(row, wxSizerFlags().Border(wxBOTTOM, Gap));
    m_ask = new wxCheckBox(this, IDC_CLEANUP_ASK, LoadResourceString(kCleanupAsk));
    Column()->Add(m_ask, wxSizerFlags().Border(wxLEFT | wxBOTTOM, 2 * Gap));
    AddKeptNote(Column(), this, IDC_KEPT_NOTE, IDS_KEPT_CLEANUP, {m_on, m_days, m_ask});
    m_on->SetValue(m_record.optionOn != 0);
    m_ask->SetValue(m_record.optionAsk != 0);
    m_on->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { FollowCleanUp(); });
    // Called once by hand, because SetValue sends no check box event.
    FollowCleanUp();
}

// Only the days follow the switch; the ask box can be changed at any time.
void PreferencesPage3044::FollowCleanUp()
{
    m_days->Enable(m_on->GetValue());
    m_daysLabel->Enable(m_on->GetValue());
}

bool PreferencesPage3044::Leave()
{
    long days = 0;
    // The text must be a number as a whole once outer blanks are gone: " 30 " gives 30, while
    // "30x" is refused.
    const bool number = m_days->GetValue().Trim(true).Trim(false).ToLong(&days);
    const bool inRange = number && days >= DaysOptionRecord::kMinimumDays && days <= DaysOptionRecord::kMaximumDays;
    // Bad days hold up the sheet only while cleaning up is on. The record is still untouched here,
    // so a refusal leaves no half-taken values.
    if (m_on->GetValue() && !inRange) {
        m_days->SetFocus();
        m_days->SelectAll();
        GetUserPrompt().Ask(LoadResourceString(IDS_DAYS_OUT_OF_RANGE), PromptOk | PromptIconWarning);
        return false;
    }
    // With cleaning up off, a text such as 0 is dropped and the record keeps its earlier days.
    if (inRange)
        m_record.days = static_cast<int>(days);
    m_record.optionOn = m_on->GetValue() ? 1 : 0;
    m_record.optionAsk = m_ask->GetValue() ? 1 : 0;
    return true;
}

void PreferencesPage3044::Commit()
{
    if (m_context.profile)
        m_record.Save(*m_context.profile, m_context.profileSection);
}
