/*
 * Shows the outcome of a finished production and, on Finish, offers to run add-ins. SetResult
 * stores the summary and output path, and OnSetActive puts them on the page, so the result must be
 * set before the page is shown. The button opens the output's folder at any time while the page is
 * up.
 */
#include "ui/wizards/ProductionPage425.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "document/ProductionSettings.h"
#include "platform/prompt/UserPrompt.h"
#include "production/AddInManager.h"
#include "resources/StringTable.h"
#include "ui/wizards/DestinationPage.h"
#include "ui/wizards/ProductionWizard.h"
#include "ui/wizards/core/GoalRoadIds.h"

namespace {
constexpr int kResultTitle = 1081, kResultSubtitle = 1082, kResultOpenFolder = 28544, kResultRunWizardAddIn = 1359,
              kResultRunFinishingAddIn = 169;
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
    m_openFolder = new wxButton(this, IDC_RESULT_OPEN_FOLDER, LoadResourceString(kResultOpenFolder));
    top->Add(m_openFolder, 0);
    SetSizer(top);
    // The path is read at the click, so it may be set after the controls were created.
    m_openFolder->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OpenFolderOfOutput(m_outputPath); });
}

void ProductionPage425::SetResult(const wxString& summary, const wxString& outputPath)
{
    // Only stores the texts and touches no control, so it can be called before the page has been
    // created. A page already showing is not refreshed.
    m_summary = summary;
    m_outputPath = outputPath;
}

void ProductionPage425::OnSetActive()
{
    Sheet().SetWizardButtons(WizardFinish);
    // Path first, then an empty line, then the summary. ChangeValue sends no text event.
    m_result->ChangeValue(m_outputPath + wxT("\n\n") + m_summary);
}

// The production is done: there is no way back into its pages.
int ProductionPage425::OnWizardBack()
{
    return WizardPage::Stay;
}

WizardSheetPage::FinishAnswer ProductionPage425::OnWizardFinish()
{
    // The add-ins run before the answer to close is returned, while the wizard they are started
    // through still exists.
    RunPostProductionAddIns();
    return FinishAnswer::Close;
}

void ProductionPage425::RunPostProductionAddIns()
{
    const GeneralSettings& general = Settings().general;
    UserPrompt& prompt = GetUserPrompt();
    // The option is tested first, so the user is not asked about add-ins that are turned off.
    if (general.runAddInOption &&
        prompt.Ask(LoadResourceString(kResultRunWizardAddIn), PromptYesNo | PromptIconQuestion) == AnswerYes)
        Wizard().RunAddIns(AddInManager::KindWizard);
    // Independent of the first question: answering No there still leads to this one if its option
    // is set. The option is read through the reference only now, after any wizard add-ins have
    // been started.
    if (general.runSecondAddIn &&
        prompt.Ask(LoadResourceString(kResultRunFinishingAddIn), PromptYesNo | PromptIconQuestion) == AnswerYes)
        Wizard().RunAddIns(AddInManager::KindFinishing);
}
