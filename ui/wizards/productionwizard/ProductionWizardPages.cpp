/*
 * Builds the pages of three kinds of wizard and hands each to the wizard as soon as it is
 * constructed, so the constructors run in page order. The full production path takes its format
 * pages from AddOutputFormatPages, between its own first pages and the destinations. The list for
 * changing format options is written out separately, in a slightly different order. Its page
 * classes all occur in the production path too, so a wizard should get one list or the other, not
 * both.
 */
#include "ui/wizards/productionwizard/ProductionWizardPages.h"

#include "ui/wizards/productionwizard/CheckTreePage.h"
#include "ui/wizards/goals/ChoiceDestinationPage.h"
#include "ui/wizards/goals/LauncherDestinationPage.h"
#include "ui/wizards/goals/MailDestinationPage.h"
#include "ui/wizards/goals/OpenFolderDestinationPage.h"
#include "ui/wizards/productionwizard/OutputSizePage.h"
#include "ui/wizards/productionwizard/ProductionPage1474.h"
#include "ui/wizards/goals/ProductionPage1518.h"
#include "ui/wizards/goals/ProductionPage1534.h"
#include "ui/wizards/goals/ProductionPage1536.h"
#include "ui/wizards/goals/ProductionPage1538.h"
#include "ui/wizards/goals/ProductionPage1544.h"
#include "ui/wizards/goals/ProductionPage1718.h"
#include "ui/wizards/goals/ProductionPage1761.h"
#include "ui/wizards/goals/ProductionPage1849.h"
#include "ui/wizards/player/ProductionPage1940.h"
#include "ui/wizards/productionwizard/ProductionPage241.h"
#include "ui/wizards/productionwizard/ProductionPage244.h"
#include "ui/wizards/formats/ProductionPage245.h"
#include "ui/wizards/formats/ProductionPage246.h"
#include "ui/wizards/formats/ProductionPage247.h"
#include "ui/wizards/formats/ProductionPage248.h"
#include "ui/wizards/formats/ProductionPage249.h"
#include "ui/wizards/formats/ProductionPage250.h"
#include "ui/wizards/formats/ProductionPage3082.h"
#include "ui/wizards/productionwizard/ProductionPage425.h"
#include "ui/wizards/formats/ProductionPage3083.h"
#include "ui/wizards/formats/ProductionPage3175.h"
#include "ui/wizards/productionwizard/ProductionPage34014.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/core/GoalRoadIds.h"

void AddProductionPages(ProductionWizard& wizard)
{
    // The call order here is the order in which the wizard receives the pages, so a new page goes
    // where it should stand in the sheet.
    wizard.AddPage(new ProductionPage34014(&wizard));
    wizard.AddPage(new ProductionPage241(&wizard));
    wizard.AddPage(new ProductionPage1518(&wizard));
    wizard.AddPage(new ProductionPage1534(&wizard));
    wizard.AddPage(new ProductionPage1536(&wizard));
    wizard.AddPage(new ProductionPage1761(&wizard));
    wizard.AddPage(new ProductionPage1538(&wizard));
    wizard.AddPage(new ProductionPage1544(&wizard));
    wizard.AddPage(new ProductionPage1718(&wizard));
    wizard.AddPage(new ProductionPage1849(&wizard));
    wizard.AddPage(new OutputSizePage(&wizard));
    // CheckTreePage is told which page it stands for; here that is the chapter page.
    wizard.AddPage(new CheckTreePage(&wizard, WizardPage::Chapters));
    wizard.AddPage(new ProductionPage1940(&wizard));
    wizard.AddPage(new ProductionPage244(&wizard));
    // Ten pages come in at this point. One added to AddOutputFormatPages therefore lands here,
    // ahead of the destinations, and in any other wizard that calls that function.
    AddOutputFormatPages(wizard);
    wizard.AddPage(CreateFolderDestinationPage(&wizard));
    wizard.AddPage(new LauncherDestinationPage(&wizard));
    // The same class serves two destinations and is told apart by the id alone; the second one
    // follows the device page below.
    wizard.AddPage(new OpenFolderDestinationPage(&wizard, WizardPage::DestinationDisc));
    wizard.AddPage(new MailDestinationPage(&wizard));
    wizard.AddPage(CreateDeviceDestinationPage(&wizard));
    wizard.AddPage(new OpenFolderDestinationPage(&wizard, WizardPage::DestinationOther));
    wizard.AddPage(new ProductionPage425(&wizard));
}

void AddFormatOptionPages(ProductionWizard& wizard)
{
    // Here page 247 comes before 246, while AddOutputFormatPages has them the other way round. A
    // new format page has to be added to both functions by hand.
    wizard.AddPage(new ProductionPage245(&wizard));
    wizard.AddPage(new ProductionPage247(&wizard));
    wizard.AddPage(new ProductionPage246(&wizard));
    wizard.AddPage(new ProductionPage248(&wizard));
    wizard.AddPage(new ProductionPage250(&wizard));
    wizard.AddPage(new ProductionPage249(&wizard));
    // The player and size pages stand among the format pages here, because this list does not get
    // them from AddProductionPages.
    wizard.AddPage(new ProductionPage1940(&wizard));
    wizard.AddPage(new OutputSizePage(&wizard));
    wizard.AddPage(new ProductionPage3082(&wizard));
    wizard.AddPage(new ProductionPage3083(&wizard));
    wizard.AddPage(new ProductionPage3175(&wizard));
}

void AddOutputFormatPages(ProductionWizard& wizard)
{
    wizard.AddPage(new ProductionPage245(&wizard));
    wizard.AddPage(new ProductionPage246(&wizard));
    wizard.AddPage(new ProductionPage247(&wizard));
    wizard.AddPage(new ProductionPage248(&wizard));
    wizard.AddPage(new ProductionPage250(&wizard));
    wizard.AddPage(new ProductionPage249(&wizard));
    // This page is missing from AddFormatOptionPages; the other nine pages of this list are in
    // both.
    wizard.AddPage(new ProductionPage1474(&wizard));
    wizard.AddPage(new ProductionPage3082(&wizard));
    wizard.AddPage(new ProductionPage3083(&wizard));
    wizard.AddPage(new ProductionPage3175(&wizard));
}
