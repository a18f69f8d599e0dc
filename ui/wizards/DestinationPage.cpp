/*
 * Offers one check box and, on Finish, opens the folder of the output if it is set. SetTexts must
 * hand over the output path before Finish, as the folder is derived from it. The check lives in
 * the tail options of the settings: it is read when the page becomes active and written on each
 * click and again on Finish.
 */
#include "ui/wizards/DestinationPage.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

#include "document/ProductionSettings.h"
#include "document/ResultLauncher.h"
#include "platform/files/PathHelpers.h"
#include "resources/StringTable.h"
#include "ui/wizards/ProductionWizard.h"
#include "ui/wizards/core/GoalRoadIds.h"

namespace {
constexpr int kDestinationTitle = 28529, kDestinationSubtitle = 1471, kOpenFolder = 28535;
} // namespace

DestinationPage::DestinationPage(ProductionWizard* wizard, int templateId)
    : ProductionWizardPage(wizard, templateId, kDestinationTitle, kDestinationSubtitle, WizardHelp::Destination)
{
}

void DestinationPage::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_openFolder = new wxCheckBox(this, IDC_DEST_OPEN_FOLDER, LoadResourceString(kOpenFolder));
    top->Add(m_openFolder, 0);
    SetSizer(top);
    // Storing on each click keeps the choice when the user goes Back without finishing.
    m_openFolder->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OpenFolderField() = m_openFolder->GetValue(); });
}

// Returns a reference into the settings, so the same accessor both reads and writes the value.
int& DestinationPage::OpenFolderField() const
{
    TailOptionSettings& tail = Settings().tailOptions;
    return tail.destinationOpenFolder2;
}

void DestinationPage::SetTexts(const wxString& outputPath, const wxString& summary)
{
    m_outputPath = outputPath;
    m_summary = summary;
}

void DestinationPage::OnSetActive()
{
    Sheet().SetWizardButtons(WizardBackFinish);
    // SetValue sends no check box event, so loading the value does not write it back.
    m_openFolder->SetValue(OpenFolderField() != 0);
}

bool DestinationPage::OpenOutputFolder() const
{
    wxString folder, name;
    SplitFolderAndName(m_outputPath, &folder, &name);
    // An empty folder gives false without calling the opener.
    return !folder.empty() && GetResultLauncher().OpenFile(folder);
}

WizardSheetPage::FinishAnswer DestinationPage::OnWizardFinish()
{
    OpenFolderField() = m_openFolder->GetValue() ? 1 : 0;
    // The result is not used: the wizard closes even if the folder could not be opened.
    if (m_openFolder->GetValue())
        OpenOutputFolder();
    return FinishAnswer::Close;
}
