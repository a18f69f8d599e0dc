/*
 * Puts a preset's name and description on the output type page it derives from, together with a
 * text about the checked type. CreateControls adds the controls to the base page's sizer,
 * OnInitDialog fills them from the entry, and from then on each edit is written back to the entry.
 * Moving forward passes CheckName first; the base page then decides where to go.
 */
#include "ui/wizards/presets/PresetWizardPage434.h"

#include <array>
#include <utility>

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "document/assets/PresetEntry.h"
#include "document/assets/PresetList.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/core/PresetNameRules.h"
#include "ui/wizards/core/PresetWizardIds.h"
#include "ui/wizards/core/ProductionWizardIds.h"

PresetWizardPage434::PresetWizardPage434(ProductionWizard* wizard, PresetEntry* entry, int ownIndex)
    : ProductionPage241(wizard, WizardPage::PresetStart, ownIndex < 0 ? PresetText::NewTitle : PresetText::EditTitle,
                        ownIndex < 0 ? PresetText::NewSubtitle : PresetText::EditSubtitle),
      m_entry(entry), m_ownIndex(ownIndex)
{
}

void PresetWizardPage434::CreateControls()
{
    // The base page must be built first: the two Insert calls below place the new controls around
    // what it has put in the sizer.
    ProductionPage241::CreateControls();
    auto* fields = new wxFlexGridSizer(2, wxSize(8, 6));
    fields->AddGrowableCol(1);
    m_name = new wxTextCtrl(this, IDC_PRESET_NAME);
    m_description = new wxTextCtrl(this, IDC_PRESET_DESCRIPTION);
    fields->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(PresetText::NameLabel)), 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(m_name, 1, wxEXPAND);
    fields->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(PresetText::DescriptionLabel)), 0,
                wxALIGN_CENTER_VERTICAL);
    fields->Add(m_description, 1, wxEXPAND);
    // The position counts from the items already there. Going in at 0 pushes the base page's first
    // item to 1, so the type text inserted at 2 lands directly below that item.
    GetSizer()->Insert(0, fields, 0, wxEXPAND | wxBOTTOM, 12);
    // Below the type radios: what the checked type makes.
    m_typeText = new wxStaticText(this, IDC_PRESET_TYPE_TEXT, wxString());
    GetSizer()->Insert(2, m_typeText, 0, wxEXPAND | wxBOTTOM, 12);
    // The fields change the preset at once, as the list beside the wizard shows it.
    m_name->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { m_entry->SetName(m_name->GetValue()); });
    m_description->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { m_entry->SetDescription(m_description->GetValue()); });
}

void PresetWizardPage434::OnInitDialog()
{
    ProductionPage241::OnInitDialog();
    // Only an entry without a name gets a default one, so a preset being edited keeps its own.
    if (m_entry->GetName().empty() && Wizard().presetList)
        m_entry->SetName(DefaultPresetName(*Wizard().presetList));
    // ChangeValue sends no text event, so filling the fields does not run the handlers that write
    // to the entry.
    m_name->ChangeValue(m_entry->GetName());
    m_description->ChangeValue(m_entry->GetDescription());
    m_name->SetFocus();
    m_name->SelectAll();
}

void PresetWizardPage434::OnTypeRadioClicked()
{
    ProductionPage241::OnTypeRadioClicked();
    // The text is null until CreateControls has made it, and the base page's controls are built
    // before that. A call that early does only the base page's work.
    if (!m_typeText)
        return;
    // The text wraps to the width of the two columns of radios.
    static constexpr int kTypeTextWidth = 600;
    // Type radio and the text that says what it makes.
    static constexpr std::array<std::pair<int, int>, 10> kTypeTexts = {{
        {IDC_TYPE_AVI, 408},
        {IDC_TYPE_PLAYER, 410},
        {IDC_TYPE_GIF, 409},
        {IDC_TYPE_SCREEN_CODEC, 411},
        {IDC_TYPE_ENCODER, 412},
        {IDC_TYPE_MOVIE, 413},
        {IDC_TYPE_PROFILE, 414},
        {IDC_TYPE_MPEG4, 1231},
        {IDC_TYPE_AUDIO_ONLY, 1374},
        {IDC_TYPE_PLAYER_MPEG4, 3182},
    }};
    // The first checked radio decides and ends the search; with none checked the old text stays.
    // Wrap puts line breaks into the label itself, so it is repeated for each new text, and Layout
    // then makes room for the new height.
    for (const auto& [radio, text] : kTypeTexts)
        if (TypeRadio(radio)->GetValue()) {
            m_typeText->SetLabel(LoadResourceString(text));
            m_typeText->Wrap(FromDIP(kTypeTextWidth));
            Layout();
            return;
        }
}

void PresetWizardPage434::OnSetActive()
{
    ProductionPage241::OnSetActive();
    // Set after the base call so that this choice of buttons is the one that holds: Next without
    // Back, matching OnWizardBack, which stays on the page.
    Sheet().SetWizardButtons(WizardNext);
}

bool PresetWizardPage434::CheckName()
{
    // The empty list stands in when the wizard has no preset list, so the name still goes through
    // the same check.
    static const PresetList kNoPresets;
    const PresetList& presets = Wizard().presetList ? *Wizard().presetList : kNoPresets;
    const PresetNameCheck check = CheckPresetName(m_name->GetValue(), presets, m_ownIndex);
    if (check.verdict == PresetNameCheck::Verdict::Accepted)
        return true;
    GetUserPrompt().Ask(check.message, PromptOk | PromptIconWarning);
    m_name->SetFocus();
    // A taken name is selected whole so that typing replaces it; other refusals only move the
    // focus.
    if (check.verdict == PresetNameCheck::Verdict::Taken)
        m_name->SelectAll();
    return false;
}

int PresetWizardPage434::OnWizardNext()
{
    if (!CheckName())
        return WizardPage::Stay;
    return ProductionPage241::OnWizardNext();
}

int PresetWizardPage434::OnWizardBack()
{
    return WizardPage::Stay;
}
