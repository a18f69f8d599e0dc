/*
 * Closes a production by listing its files and offering two ways on. SetTexts has to deliver the
 * summary and files before the page is activated, because OnSetActive builds the label from them.
 * OnWizardNext then either returns to the start page or passes the same files and summary to the
 * destination page that fits the goal.
 */
#include "ui/wizards/goals/ProductionPage1849.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "document/settings/ProductionSettings.h"
#include "resources/StringTable.h"
#include "ui/wizards/goals/DestinationPage.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/core/GoalRoadFlow.h"
#include "ui/wizards/core/GoalRoadIds.h"

namespace {
constexpr int kHandOffTitle = 28528, kHandOffSubtitle = 1471, kAgain = 28530;

// Goals without a text of their own, GoalNone among them, get the default one, which OnSetActive
// also uses for a missing destination page.
int DestinationTextOf(int goal)
{
    switch (goal) {
    case GoalRoadFlow::GoalWeb: return 1020;
    case GoalRoadFlow::GoalMail: return 1022;
    case GoalRoadFlow::GoalDisc: return 1024;
    case GoalRoadFlow::GoalShare: return 3034;
    case GoalRoadFlow::GoalMovie: return 1150;
    default: return 1021;
    }
}
} // namespace

ProductionPage1849::ProductionPage1849(ProductionWizard* wizard)
    : ProductionWizardPage(wizard, WizardPage::GoalHandOff, kHandOffTitle, kHandOffSubtitle, WizardHelp::Destination)
{
}

void ProductionPage1849::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_path = new wxStaticText(this, IDC_HANDOFF_PATH, wxString(), wxDefaultPosition, wxDefaultSize,
                              wxST_ELLIPSIZE_MIDDLE);
    m_path->SetFont(m_path->GetFont().Bold());
    top->Add(m_path, 0, wxEXPAND | wxBOTTOM, 12);
    // wxRB_GROUP starts the group and the next radio button joins it, so creating another radio
    // button between the two would split the choice.
    m_destination = new wxRadioButton(this, IDC_HANDOFF_DESTINATION, wxString(), wxDefaultPosition, wxDefaultSize,
                                      wxRB_GROUP);
    m_again = new wxRadioButton(this, IDC_HANDOFF_AGAIN, LoadResourceString(kAgain));
    top->Add(m_destination, 0, wxBOTTOM, 8);
    top->Add(m_again, 0);
    SetSizer(top);
}

void ProductionPage1849::SetTexts(const wxString& summary, const std::vector<wxString>& producedFiles)
{
    m_summaryText = summary;
    m_producedFiles = producedFiles;
    // Without files the path is empty; otherwise it is the first entry, so the caller's order
    // matters.
    m_outputPath = producedFiles.empty() ? wxString() : producedFiles.front();
}

wxString ProductionPage1849::FilesText() const
{
    wxString text;
    // The break goes before each file but the first, so two files give two lines with no trailing
    // one.
    for (const wxString& file : m_producedFiles)
        text += (text.empty() ? wxString() : wxString("\n")) + file;
    return text;
}

void ProductionPage1849::OnSetActive()
{
    Sheet().SetWizardButtons(WizardNext);
    // Each visit starts on the destination choice, even if the user picked another production last
    // time.
    m_destination->SetValue(true);
    m_path->SetLabel(FilesText());
    // A goal whose own destination the sheet lacks opens the output's folder.
    const int goal = Settings().tailOptions.productionGoal;
    // The same lookup decides the page in OnWizardNext, which keeps the label in step with where
    // Next leads.
    const bool ownPage = Wizard().FindPageById(GoalRoadFlow::DestinationPageOf(goal)) != nullptr;
    m_destination->SetLabel(LoadResourceString(ownPage ? DestinationTextOf(goal) : DestinationTextOf(GoalRoadFlow::GoalNone)));
    Layout();
}

int ProductionPage1849::OnWizardNext()
{
    ProductionWizard& wizard = Wizard();
    if (!m_destination->GetValue()) {
        wizard.HideHistoryButton();
        return WizardPage::Start;
    }
    int page = GoalRoadFlow::DestinationPageOf(Settings().tailOptions.productionGoal);
    // Destinations the sheet does not hold open the output's folder.
    if (!wizard.FindPageById(page))
        page = WizardPage::DestinationOther;
    // The cast gives null when the page is absent or of another type; its id is still returned,
    // just without texts handed over.
    if (auto* destination = dynamic_cast<DestinationPage*>(wizard.FindPageById(page)))
        destination->SetTexts(m_producedFiles, m_summaryText);
    return page;
}
