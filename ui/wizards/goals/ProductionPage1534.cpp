/*
 * Settles the output frame size and the size level. OnSetActive measures the project, builds the
 * list of sizes that fit the goal and takes its default unless the user's own pick still holds.
 * ChooseSize may replace m_chosen through the dialog, and UpdateSizeTexts then refreshes the
 * labels and the warning. Nothing reaches the output format until Commit runs, which happens when
 * the page is left.
 */
#include "ui/wizards/goals/ProductionPage1534.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>

#include "document/output/OutputType.h"
#include "document/settings/ProductionSettings.h"
#include "resources/StringTable.h"
#include "ui/toolkit/dialogs/SizePresetDialog.h"
#include "ui/wizards/goals/GoalRoadContext.h"
#include "ui/wizards/LabelledFields.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/core/GoalRoadIds.h"
#include "ui/wizards/core/GoalRoadTexts.h"

namespace {
constexpr int kSizeTitle = 28516, kSizeSubtitle = 28517, kProjectLabel = 28518, kOutputLabel = 28519,
              kChooseButton = 28520, kSizeQualityLabel = 28521, kDialogTitle = 28539;
} // namespace

ProductionPage1534::ProductionPage1534(ProductionWizard* wizard)
    : ProductionWizardPage(wizard, WizardPage::GoalSize, kSizeTitle, kSizeSubtitle, WizardHelp::GoalSize)
{
}

void ProductionPage1534::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_warning = new wxStaticText(this, IDC_GOAL_SIZE_WARNING, wxString());
    m_warning->SetFont(m_warning->GetFont().Bold());
    m_warning->Hide();
    top->Add(m_warning, 0, wxEXPAND | wxBOTTOM, 8);
    auto* grid = new wxFlexGridSizer(2, wxSize(8, 6));
    m_projectSize = new wxStaticText(this, IDC_GOAL_SIZE_PROJECT, wxString());
    m_chosenSize = new wxStaticText(this, IDC_GOAL_SIZE_CHOSEN, wxString());
    AddGridRow(grid, kProjectLabel, m_projectSize);
    AddGridRow(grid, kOutputLabel, m_chosenSize);
    top->Add(grid, 0, wxBOTTOM, 8);
    m_choose = new wxButton(this, IDC_GOAL_SIZE_CHOOSE, LoadResourceString(kChooseButton));
    top->Add(m_choose, 0, wxBOTTOM, 12);
    // The range 0 to 4 matches the clamp in OnSetActive and the five level texts the finish page
    // picks from.
    m_level = new wxSlider(this, IDC_GOAL_SIZE_LEVEL, 0, 0, 4, wxDefaultPosition, wxDefaultSize,
                           wxSL_HORIZONTAL | wxSL_AUTOTICKS);
    m_level->SetTickFreq(1);
    top->Add(LabelledRow(kSizeQualityLabel, m_level, true), 0, wxEXPAND);
    SetSizer(top);
    m_choose->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChooseSize(); });
}

void ProductionPage1534::OnSetActive()
{
    Sheet().SetWizardButtons(WizardBackNext);
    const ProductionSettings& settings = Settings();
    m_level->SetValue(std::clamp(settings.tailOptions.sizeLevel, 0, 4));
    ProjectFrameSize(Wizard(), &m_project.width, &m_project.height);
    const GoalAnswers answers = GoalAnswersOf(settings);
    m_choices = BuildGoalSizeList(m_project.width, m_project.height, answers);
    // A size picked in the dialog survives leaving and coming back only while the goal is the one
    // it was picked for. If the user goes back and changes the goal, the new list's default
    // replaces it.
    if (!m_userChose || m_goalAtChoice != answers.goal) {
        // The default index is held inside the list: with five sizes, -1 gives the first and 7
        // gives the fifth.
        const size_t at = std::min(static_cast<size_t>(std::max(m_choices.defaultIndex, 0)), m_choices.sizes.size() - 1);
        m_chosen = m_choices.sizes[at];
    }
    UpdateSizeTexts();
}

void ProductionPage1534::UpdateSizeTexts()
{
    m_projectSize->SetLabel(FormatResourceString(GoalRoadText::SizeIs, m_project.width, m_project.height));
    m_chosenSize->SetLabel(FormatResourceString(GoalRoadText::SizeIs, m_chosen.width, m_chosen.height));
    const GoalSizeWarning warning = SizeWarningOf(GoalAnswersOf(Settings()), m_chosen, 0);
    const bool player = Settings().tailOptions.goalOutputType == OutputType::Player ||
                        Settings().tailOptions.goalOutputType == OutputType::PlayerStream;
    // A text id of 0 means there is nothing to warn of, so no string is loaded and the old label
    // stays, hidden below.
    if (warning.textId)
        m_warning->SetLabel(FormatResourceString(warning.textId, LoadResourceString(warning.goalTextId)));
    // The two player output types never show the warning, however large the size is.
    m_warning->Show(warning.textId != 0 && !player);
    m_warning->Wrap(std::max(GetClientSize().x, 200));
    Layout();
}

void ProductionPage1534::ChooseSize()
{
    std::vector<FrameSize> presets;
    for (const GoalFrameSize& size : m_choices.sizes)
        presets.push_back({size.width, size.height});
    SizePresetDialog dialog(this, LoadResourceString(kDialogTitle), {m_project.width, m_project.height},
                            std::move(presets), {m_chosen.width, m_chosen.height});
    // Cancelling, or closing the dialog without a size, leaves the earlier size and the record of
    // who chose it unchanged.
    if (dialog.ShowModal() != wxID_OK || !dialog.ChosenSize())
        return;
    m_chosen = {dialog.ChosenSize()->width, dialog.ChosenSize()->height};
    m_userChose = true;
    // Remembered so that OnSetActive can tell whether this pick still belongs to the current goal.
    m_goalAtChoice = Settings().tailOptions.productionGoal;
    UpdateSizeTexts();
}

bool ProductionPage1534::Commit()
{
    OutputFormatRecord& format = Settings().output.format;
    Settings().tailOptions.sizeLevel = m_level->GetValue();
    format.sizeMode = 2;
    format.customWidth = m_chosen.width;
    // The renderer adds no area below the video, so the whole height is the video's;
    // without a frame height from the renderer the last valid height stays.
    const std::optional<int> share = VideoShareOfHeight(m_chosen.height, m_project.height, 0);
    // For example, with no share and a stored height of 480, 480 stays although 720 was chosen;
    // with a stored height of 0 the chosen 720 is taken.
    if (share)
        format.customHeight = *share;
    else if (format.customHeight <= 0)
        format.customHeight = m_chosen.height;
    // The disc goal sets this option to 1 along with the project's own size; a custom size needs
    // both fields changed together, so going through this page undoes that pair.
    format.sizeOption294 = 0;
    format.keepAspectRatio = 1;
    return true;
}

int ProductionPage1534::OnWizardNext()
{
    return GoalRoadFlow::SizeNext(RoadStateOf(Wizard()));
}
