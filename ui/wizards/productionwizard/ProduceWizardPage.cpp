/*
 * Gives the format pages their common frame and behaviour. CreateFrame builds the mode radios, an
 * empty sizer that the derived page fills, and on request a summary box. The choice of mode lives
 * in tailOptions.useSliderSettings alone: a click writes it and calls the virtual UpdateControls,
 * which reads it back, so the derived page follows too. Leaving the page goes through Commit,
 * while ProductionPageFlow decides which page is next or previous.
 */
#include "ui/wizards/productionwizard/ProduceWizardPage.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "production/session/ProductionExportJob.h"
#include "resources/StringTable.h"
#include "ui/wizards/formats/FrameRateCombo.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/core/ProductionPageFlow.h"
#include "ui/wizards/core/ProductionWizardIds.h"
#include "ui/wizards/core/SummaryLines.h"
#include "ui/wizards/core/WizardSummaryWriters.h"

ProduceWizardPage::ProduceWizardPage(ProductionWizard* wizard, int templateId, int titleId, int subtitleId, int helpId)
    : ProductionWizardPage(wizard, templateId, titleId, subtitleId, helpId)
{
}

wxBoxSizer* ProduceWizardPage::CreateFrame(bool withSummary)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* modes = new wxBoxSizer(wxHORIZONTAL);
    // Created first because wxRB_GROUP starts the group that the custom radio then joins; on the
    // page the custom radio still stands to its left.
    m_useSliders = new wxRadioButton(this, IDC_USE_SLIDERS, LoadResourceString(WizardText::UseSliders),
                                     wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_useCustom = new wxRadioButton(this, IDC_USE_CUSTOM, LoadResourceString(WizardText::UseCustom));
    modes->Add(m_useCustom, 0, wxRIGHT, 16);
    modes->Add(m_useSliders);
    top->Add(modes, 0, wxBOTTOM, 8);
    auto* own = new wxBoxSizer(wxVERTICAL);
    top->Add(own, 0, wxEXPAND);
    if (withSummary) {
        auto* box = new wxStaticBoxSizer(wxVERTICAL, this, LoadResourceString(WizardText::SummaryGroup));
        m_summary = new wxStaticText(box->GetStaticBox(), IDC_SUMMARY, wxString());
        box->Add(m_summary, 1, wxEXPAND | wxALL, 4);
        top->Add(box, 1, wxEXPAND | wxTOP, 8);
    }
    SetSizer(top);
    // The setting must be written before UpdateControls, which sets the radios from it.
    m_useSliders->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
        Settings().tailOptions.useSliderSettings = 1;
        UpdateControls();
    });
    m_useCustom->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
        Settings().tailOptions.useSliderSettings = 0;
        UpdateControls();
    });
    return own;
}

void ProduceWizardPage::InitPage()
{
    UpdateControls();
}

// SetValue sends no radio event, so this does not call the handlers again.
void ProduceWizardPage::UpdateControls()
{
    const bool sliders = Settings().tailOptions.useSliderSettings != 0;
    m_useSliders->SetValue(sliders);
    m_useCustom->SetValue(!sliders);
}

bool ProduceWizardPage::CustomSettingsUsed() const
{
    return Settings().tailOptions.useSliderSettings == 0;
}

uint32_t ProduceWizardPage::SummaryType() const
{
    return OutputTypeOf(Settings());
}

// Does nothing on a page whose frame was made without a summary.
void ProduceWizardPage::RefreshSummary()
{
    if (!m_summary)
        return;
    wxString text = SummaryOfType(SummaryType(), Settings(), Job());
    text.Trim();
    // Layout runs only when the text has changed, which spares needless work and flicker on
    // repeated refreshes.
    if (m_summary->GetLabel() != text) {
        m_summary->SetLabel(text);
        Layout();
    }
}

void ProduceWizardPage::OnSetActive()
{
    // When the format pages come first there is no page to go back to, so only Next is offered.
    Sheet().SetWizardButtons(Wizard().formatPagesFirst ? WizardNext : WizardBackNext);
    UpdateControls();
}

bool ProduceWizardPage::OnKillActive()
{
    return Commit();
}

// A failed Commit leaves the field as the user typed it. Because rate is a reference, WholeRate
// reads the value as it stands after Commit.
bool ProduceWizardPage::CommitShowingRate(wxComboBox* field, const CodecSettings& rate)
{
    if (!Commit())
        return false;
    RewriteFrameRateField(field, WholeRate(rate));
    return true;
}

int ProduceWizardPage::OnWizardNext()
{
    return ProductionPageFlow::FormatPageNext(TemplateId());
}

int ProduceWizardPage::OnWizardBack()
{
    return ProductionPageFlow::FormatPageBack(Wizard().FlowState());
}
