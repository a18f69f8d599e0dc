/*
 * Shows a production summary and has no fields of its own, so Commit has nothing to store and
 * accepts each time after refreshing the text. SummaryType pins the summary to the player's MPEG-4
 * output type.
 */
#include "ui/wizards/formats/ProductionPage3175.h"

#include "document/output/OutputType.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/core/ProductionWizardIds.h"

ProductionPage3175::ProductionPage3175(ProductionWizard* wizard)
    : ProduceWizardPage(wizard, WizardPage::PlayerMpeg4Companion, WizardText::CompanionTitle,
                        WizardText::CompanionSubtitle, WizardHelp::PlayerMpeg4Companion)
{
}

void ProductionPage3175::CreateControls()
{
    CreateFrame(true);
}

void ProductionPage3175::OnInitDialog()
{
    InitPage();
    RefreshSummary();
}

uint32_t ProductionPage3175::SummaryType() const
{
    return OutputType::PlayerMpeg4;
}

bool ProductionPage3175::Commit()
{
    RefreshSummary();
    return true;
}
