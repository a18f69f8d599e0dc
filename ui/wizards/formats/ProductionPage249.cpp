/*
 * Shows a summary of the movie settings and one button that opens the exporter's dialog on
 * Settings().quickTime. The page has no value fields of its own, so Commit has nothing to collect
 * and cannot refuse.
 */
#include "ui/wizards/formats/ProductionPage249.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "document/settings/ProductionSettings.h"
#include "platform/prompt/UserPrompt.h"
#include "production/view/MovieExportDialog.h"
#include "resources/StringTable.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/core/ProductionWizardIds.h"

ProductionPage249::ProductionPage249(ProductionWizard* wizard)
    : ProduceWizardPage(wizard, WizardPage::Movie, WizardText::MovieTitle, WizardText::MovieSubtitle,
                        WizardHelp::Movie)
{
}

void ProductionPage249::CreateControls()
{
    wxBoxSizer* own = CreateFrame(true);
    m_settings = new wxButton(this, IDC_MOVIE_SETTINGS, LoadResourceString(WizardText::MovieSettingsButton));
    own->Add(m_settings);
    m_settings->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnMovieSettings(); });
}

void ProductionPage249::OnInitDialog()
{
    InitPage();
}

void ProductionPage249::UpdateControls()
{
    ProduceWizardPage::UpdateControls();
    // The dialog can be reached only while custom settings are in use.
    m_settings->Enable(CustomSettingsUsed());
    RefreshSummary();
}

void ProductionPage249::OnMovieSettings()
{
    // A false result brings up a warning. The summary is redrawn in either case, so it matches
    // whatever the settings hold after the dialog.
    if (!ShowMovieExportDialog(this, Settings().quickTime))
        GetUserPrompt().Ask(LoadResourceString(WizardText::MovieSettingsFailed), PromptOk | PromptIconWarning);
    RefreshSummary();
}

bool ProductionPage249::Commit()
{
    RefreshSummary();
    return true;
}
