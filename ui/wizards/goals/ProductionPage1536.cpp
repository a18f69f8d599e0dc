/*
 * Takes the sound quality as a slider level and stores it, switching audio on for the output as it
 * does so. OnSetActive loads the slider and Commit writes it back when the page is left.
 * OnWizardNext also fixes the output type for the two player outputs before the road's next page
 * is worked out.
 */
#include "ui/wizards/goals/ProductionPage1536.h"

#include <wx/sizer.h>
#include <wx/slider.h>

#include <algorithm>

#include "document/output/OutputType.h"
#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "ui/wizards/goals/GoalRoadContext.h"
#include "ui/wizards/LabelledFields.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/core/GoalRoadIds.h"

namespace {
// The slider label uses the same string, 28521, as the size page, so a new wording shows on both.
constexpr int kAudioTitle = 28522, kAudioSubtitle = 28523, kAudioQualityLabel = 28521;
constexpr int kPlayerControlsAtTheBottom = 2;
} // namespace

ProductionPage1536::ProductionPage1536(ProductionWizard* wizard)
    : ProductionWizardPage(wizard, WizardPage::GoalAudio, kAudioTitle, kAudioSubtitle, WizardHelp::GoalSize)
{
}

void ProductionPage1536::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_level = new wxSlider(this, IDC_GOAL_AUDIO_LEVEL, 0, 0, 4, wxDefaultPosition, wxDefaultSize,
                           wxSL_HORIZONTAL | wxSL_AUTOTICKS);
    m_level->SetTickFreq(1);
    top->Add(LabelledRow(kAudioQualityLabel, m_level), 0, wxEXPAND);
    SetSizer(top);
}

void ProductionPage1536::OnSetActive()
{
    Sheet().SetWizardButtons(WizardBackNext);
    // A stored level outside the slider's range is pulled to its nearest end, so 7 shows as 4, and
    // Commit then stores 4.
    m_level->SetValue(std::clamp(Settings().tailOptions.audioQualityLevel, 0, 4));
}

bool ProductionPage1536::Commit()
{
    ProductionSettings& settings = Settings();
    settings.output.format.includeAudio = 1;
    settings.tailOptions.audioQualityLevel = m_level->GetValue();
    return true;
}

int ProductionPage1536::OnWizardNext()
{
    ProductionSettings& settings = Settings();
    const int type = settings.tailOptions.goalOutputType;
    // Other output types are not copied here; outside preset mode the location page copies the
    // goal's type, whatever it is.
    if (type == OutputType::Player || type == OutputType::PlayerStream) {
        settings.output.format.outputType = static_cast<uint32_t>(type);
        PlayerControlsMode(settings.playerPage) = kPlayerControlsAtTheBottom;
    }
    return GoalRoadFlow::AudioNext(RoadStateOf(Wizard()));
}
