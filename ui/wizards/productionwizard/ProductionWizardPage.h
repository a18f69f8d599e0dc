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
    ProductionWizardPage(ProductionWizard* wizard, wxWindow* parent, int templateId, int titleId, int subtitleId,
                         int helpId);

protected:
    ProductionWizard& Wizard() const { return *m_wizard; }
    // The record the page edits: the wizard's, or the one given to EditSettings.
    ProductionSettings& Settings() const;
    // Makes the page edit settings (a dialog's copy) instead of the wizard's record.
    void EditSettings(ProductionSettings& settings) { m_settings = &settings; }
    // The production's export job; null in the preset wizard.
    ExportJob* Job() const;

private:
    ProductionWizard* m_wizard;
    ProductionSettings* m_settings = nullptr;
};
