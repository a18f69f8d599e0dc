/*
 * Shows a single check and opens the output folder on finish when it is ticked. The choice is kept
 * in destinationOpenFolder2, which ShowFields reads and both the click handler and OnWizardFinish
 * write. The template id comes from the caller, so one class can serve several wizard pages.
 */
#include "ui/wizards/goals/OpenFolderDestinationPage.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

#include "document/settings/ProductionSettings.h"
#include "resources/StringTable.h"

namespace {
constexpr int kOpenFolderSubtitle = 1471, kOpenFolder = 28535;
} // namespace

OpenFolderDestinationPage::OpenFolderDestinationPage(ProductionWizard* wizard, int templateId)
    : DestinationPage(wizard, templateId, kOpenFolderSubtitle)
{
}

void OpenFolderDestinationPage::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_openFolder = new wxCheckBox(this, IDC_DEST_OPEN_FOLDER, LoadResourceString(kOpenFolder));
    top->Add(m_openFolder, 0);
    SetSizer(top);
    m_openFolder->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        Settings().tailOptions.destinationOpenFolder2 = m_openFolder->GetValue() ? 1 : 0;
    });
}

void OpenFolderDestinationPage::ShowFields()
{
    m_openFolder->SetValue(Settings().tailOptions.destinationOpenFolder2 != 0);
}

WizardSheetPage::FinishAnswer OpenFolderDestinationPage::OnWizardFinish()
{
    // Stored from the control once more, so the setting matches what the next line acts on even if
    // no click was made.
    Settings().tailOptions.destinationOpenFolder2 = m_openFolder->GetValue() ? 1 : 0;
    if (m_openFolder->GetValue())
        OpenOutputFolder();
    return FinishAnswer::Close;
}
