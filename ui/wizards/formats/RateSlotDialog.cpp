/*
 * Edits the slot rates through one text field, working on a private copy of the caller's array.
 * StoreCurrent moves the field into the slot named by m_current, and it runs both before another
 * slot is shown and when the dialog is accepted. The caller's own array is not written; the result
 * is read through Rates().
 */
#include "ui/wizards/formats/RateSlotDialog.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/wizards/LabelledFields.h"
#include "ui/wizards/core/FrameRateText.h"
#include "ui/wizards/core/ProductionWizardIds.h"
#include "ui/wizards/core/RateSlotRules.h"

RateSlotDialog::RateSlotDialog(wxWindow* parent, const std::array<uint32_t, 8>& kbps)
    : DialogBase(parent, wxID_ANY, LoadResourceString(WizardText::RateSlotCaption)), m_kbps(kbps)
{
    m_slot = new wxChoice(this, IDC_RATE_SLOT);
    for (size_t row = 0; row < m_kbps.size(); ++row)
        m_slot->Append(FormatResourceString(WizardText::RateSlotName, static_cast<int>(row + 1)));
    m_rate = new wxTextCtrl(this, IDC_RATE_VALUE);
    auto* grid = new wxFlexGridSizer(2, wxSize(8, 6));
    AddGridRow(grid, WizardText::RateSlotLabel, m_slot);
    AddGridRow(grid, WizardText::RateValueLabel, m_rate);
    ContentSizer()->Add(grid, 0, wxBOTTOM, 8);
    auto* defaults = new wxButton(this, IDC_RATE_DEFAULTS, LoadResourceString(WizardText::DefaultsButton));
    ContentSizer()->Add(defaults);
    FinishLayout(wxOK | wxCANCEL);
    m_slot->SetSelection(0);
    m_rate->ChangeValue(wxString::Format("%u", m_kbps[0]));
    m_slot->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnSlotSelected(); });
    defaults->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDefaults(); });
}

bool RateSlotDialog::StoreCurrent()
{
    const uint32_t kbps = LeadingNumber(m_rate->GetValue());
    // No encoder tells its needs here: a slot needs a rate above 0.
    if (const int problem = CheckSlotRate(kbps, 0)) {
        GetUserPrompt().Ask(LoadResourceString(problem), PromptOk | PromptIconWarning);
        m_rate->SetFocus();
        return false;
    }
    m_kbps[m_current] = kbps;
    return true;
}

void RateSlotDialog::OnSlotSelected()
{
    // The old slot is stored before m_current moves, or its rate would land in the new slot. Going
    // from the first slot to the third with 300 typed sets m_kbps[0] to 300, then shows m_kbps[2].
    if (!StoreCurrent())
        return;
    m_current = static_cast<size_t>(std::max(m_slot->GetSelection(), 0));
    m_rate->ChangeValue(wxString::Format("%u", m_kbps[m_current]));
}

void RateSlotDialog::OnDefaults()
{
    m_kbps = DefaultSlotRates();
    // The field must be rewritten too, since StoreCurrent would otherwise put the old text back
    // over the default.
    m_rate->ChangeValue(wxString::Format("%u", m_kbps[static_cast<size_t>(std::max(m_slot->GetSelection(), 0))]));
}

bool RateSlotDialog::TransferDataFromWindow()
{
    // Returning false keeps the dialog open, so an unusable rate can be corrected.
    return StoreCurrent();
}
