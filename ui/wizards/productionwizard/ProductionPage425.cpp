/*
 * Presents a finished production: the files written and the summary, a button for the output's
 * folder, and one that stores the settings as a preset. ShowProduction is the way in and fills the
 * page before activating it, because OnSetActive builds the text from what was handed over. The
 * page then owns the production's session, which keeps it alive until Finish runs the requested
 * add-ins over it.
 */
#include "ui/wizards/productionwizard/ProductionPage425.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "document/settings/ProductionSettings.h"
#include "platform/prompt/UserPrompt.h"
#include "production/session/ProductionSession.h"
#include "resources/StringTable.h"
#include "document/output/SettingsSummary.h"
#include "ui/wizards/goals/DestinationPage.h"
#include "ui/wizards/presets/PresetNameDialog.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/core/GoalRoadIds.h"
#include "ui/wizards/core/PresetNameRules.h"
#include "ui/wizards/core/PresetWizardIds.h"

namespace {
constexpr int kResultTitle = 1081, kResultSubtitle = 1082, kResultOpenFolder = 28544, kResultNote = 1133;
} // namespace

ProductionPage425::ProductionPage425(ProductionWizard* wizard)
    : ProductionWizardPage(wizard, WizardPage::Results, kResultTitle, kResultSubtitle, WizardHelp::GoalFinish)
{
}

void ProductionPage425::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_result = new wxTextCtrl(this, IDC_RESULT_TEXT, wxString(), wxDefaultPosition, wxDefaultSize,
                              wxTE_MULTILINE | wxTE_READONLY);
    top->Add(m_result, 1, wxEXPAND | wxBOTTOM, 8);
    m_note = new wxStaticText(this, IDC_DEST_CHOICE_ADDIN, LoadResourceString(kResultNote));
    top->Add(m_note, 0, wxEXPAND | wxBOTTOM, 8);
    m_openFolder = new wxButton(this, IDC_RESULT_OPEN_FOLDER, LoadResourceString(kResultOpenFolder));
    m_saveAsPreset = new wxButton(this, IDC_RESULT_SAVE_PRESET, LoadResourceString(PresetText::SaveAsButton));
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(m_openFolder, 0, wxRIGHT, 8);
    buttons->Add(m_saveAsPreset, 0);
    top->Add(buttons, 0);
    SetSizer(top);
    m_openFolder->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OpenFolderOfOutput(m_outputPath); });
    m_saveAsPreset->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SaveAsPreset(); });
}

// Defined here because the header only declares ProductionSession, and destroying the unique_ptr
// needs the complete type.
ProductionPage425::~ProductionPage425() = default;

bool ProductionPage425::ShowProduction(ProductionWizard& wizard, const wxString& summary, const wxString& outputPath,
                                       std::unique_ptr<ProductionSession> session)
{
    // A sheet without the page gives null here. The session was passed by value, so on that return
    // it is destroyed and the caller can't use it any more.
    auto* page = dynamic_cast<ProductionPage425*>(wizard.FindPageById(WizardPage::Results));
    if (!page)
        return false;
    page->m_summary = summary;
    page->m_outputPath = outputPath;
    page->m_session = std::move(session);
    const GeneralSettings& general = page->Settings().general;
    page->m_addIns.wizardAddIn = general.runAddInOption != 0;
    page->m_addIns.finishingAddIn = general.runSecondAddIn != 0;
    // The settings were produced: taking over others from the history has no use now.
    wizard.HideHistoryButton();
    // Activated last, once the texts, session and add-in choices are in place.
    return wizard.SetActivePage(WizardPage::Results);
}

void ProductionPage425::OnSetActive()
{
    Sheet().SetWizardButtons(WizardFinish);
    // The files the production wrote, one a line (the output alone when it kept no list).
    wxString files;
    if (m_session)
        for (const wxString& file : m_session->producedFiles)
            files += file + wxT("\n");
    // The list ends in a line break and one more is added, so a blank line parts it from the
    // summary: "a.mp4", "b.png", an empty line, then the summary. ChangeValue sets the text
    // without raising a text event.
    m_result->ChangeValue((files.empty() ? m_outputPath + wxT("\n") : files) + wxT("\n") + m_summary);
    // Showing or hiding the note changes the room left for the other controls, hence the layout
    // after it.
    m_note->Show(!Settings().tailOptions.destinationNote.empty());
    Layout();
}

// The production is done: there is no way back into its pages.
int ProductionPage425::OnWizardBack()
{
    return WizardPage::Stay;
}

void ProductionPage425::SaveAsPreset()
{
    ProductionWizard& wizard = Wizard();
    if (!wizard.presetList)
        return;
    wxString summary;
    ProductionSettingsSummary(summary, Settings(), wizard.SummaryWritersOfSheet(), Job());
    // Kept outside the loop so that after a refusal the dialog opens again with what the user
    // typed, not with the default name.
    wxString name = DefaultPresetName(*wizard.presetList), description;
    // Until the preset is stored or the user gives up; a refused name is asked again.
    for (;;) {
        PresetNameDialog dialog(this, name, description, summary);
        if (dialog.ShowModal() != wxID_OK)
            return;
        name = dialog.Name();
        description = dialog.Description();
        if (StoreAsPreset(*wizard.presetList, name, description, Settings(), GetUserPrompt()))
            return;
    }
}

WizardSheetPage::FinishAnswer ProductionPage425::OnWizardFinish()
{
    // The sheet closes whatever the add-ins do; without a session there is nothing to run them on.
    if (m_session)
        RunPostProductionAddIns(*m_session, Wizard().GetAddInManager(), m_addIns);
    return FinishAnswer::Close;
}
