/*
 * Looks up the settings record and the export job at each call instead of caching them, so a page
 * follows the wizard when its record is switched.
 */
#include "ui/wizards/productionwizard/ProductionWizardPage.h"

#include "production/session/ProductionExportJob.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"

ProductionWizardPage::ProductionWizardPage(ProductionWizard* wizard, int templateId, int titleId, int subtitleId,
                                           int helpId)
    : WizardSheetPage(wizard, templateId, titleId, subtitleId, helpId), m_wizard(wizard)
{
}

ProductionWizardPage::ProductionWizardPage(ProductionWizard* wizard, wxWindow* parent, int templateId, int titleId,
                                           int subtitleId, int helpId)
    : WizardSheetPage(wizard, parent, templateId, titleId, subtitleId, helpId), m_wizard(wizard)
{
}

ProductionSettings& ProductionWizardPage::Settings() const
{
    // A record given to EditSettings wins; without one, the wizard's settings must already be set.
    return m_settings ? *m_settings : *m_wizard->settings;
}

ExportJob* ProductionWizardPage::Job() const
{
    return m_wizard->exportJob;
}
