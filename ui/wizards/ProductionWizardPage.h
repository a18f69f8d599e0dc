#pragma once
// A page of the production wizard: a sheet page that reaches what the wizard shares,
// above all the settings record the pages edit.
#include "ui/wizards/WizardSheetPage.h"

class ExportJob;
class ProductionSettings;
class ProductionWizard;

class ProductionWizardPage : public WizardSheetPage {
public:
    ProductionWizardPage(ProductionWizard* wizard, int templateId, int titleId, int subtitleId, int helpId);

protected:
    ProductionWizard& Wizard() const { return *m_wizard; }
    ProductionSettings& Settings() const;
    // The production's export job; null in the preset wizard.
    ExportJob* Job() const;

private:
    ProductionWizard* m_wizard;
};
