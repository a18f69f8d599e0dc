/*
 * Gathers what all the wizard's pages hold into one request, runs the package job on it and, on
 * success, opens the result if asked. Leaving forward is the build itself, so a failed or
 * cancelled job keeps the user on this page. The two check boxes start from the working copy's
 * flags and are written back only after a successful build.
 */
#include "ui/wizards/setup/SetupFinishPage.h"

#include <cerrno>

#include <wx/checkbox.h>
#include <wx/utils.h>
#include <wx/sizer.h>

#include "platform/files/PathHelpers.h"
#include "resources/AskUser.h"
#include "ui/wizards/setup/SetupExtraFilesPage.h"
#include "ui/wizards/setup/SetupPackageJob.h"
#include "ui/wizards/setup/SetupPlayerPage.h"
#include "ui/wizards/setup/SetupRelatedPage.h"
#include "ui/wizards/setup/SetupSourcePage.h"
#include "ui/wizards/setup/SetupWizard.h"
#include "ui/wizards/setup/SetupWizardIds.h"

SetupFinishPage::SetupFinishPage(SetupWizard* wizard) : SetupWizardPage(wizard, IDD_SETUP_FINISH)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_openWhenDone = new wxCheckBox(this, IDC_SETUP_OPEN_WHEN_DONE, LoadResourceString(IDS_SETUP_PAGE_OPEN_WHEN_DONE));
    m_runAgain = new wxCheckBox(this, IDC_SETUP_RUN_AGAIN, LoadResourceString(IDS_SETUP_PAGE_RUN_AGAIN));
    sizer->Add(m_openWhenDone, 0, wxBOTTOM, 8);
    sizer->Add(m_runAgain);
    SetSizerAndFit(sizer);

    SetupWizardOptions options(wizard->WorkingCopy().flagSet);
    m_openWhenDone->SetValue(options.OpenWhenDone() != 0);
    m_runAgain->SetValue(options.RunAgain() != 0);
    // SetValue sends no check box event, so the rule has to be applied once by hand.
    ApplyExclusion();
    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { ApplyExclusion(); });
}

void SetupFinishPage::ApplyExclusion()
{
    m_runAgain->Enable(!m_openWhenDone->GetValue());
    m_openWhenDone->Enable(!m_runAgain->GetValue());
}

int SetupFinishPage::BackTemplate() const
{
    // The source page decides which page follows it, so asking it again finds the page in between.
    // When it leads straight here there is none, and Back goes to the source page itself.
    const int next = Wizard().SourcePage().NextTemplate();
    return next == IDD_SETUP_FINISH ? IDD_SETUP_SOURCE : next;
}

// Fills the fields of every kind of source without regard to which apply; the job picks by
// request.kind.
SetupPackageRequest SetupFinishPage::MakeRequest() const
{
    const SetupSourcePage& source = Wizard().SourcePage();
    ProductionSettings& copy = Wizard().WorkingCopy();
    SetupPackageRequest request;
    request.kind = source.Kind();
    request.source = source.SourcePath();
    request.packagePath = source.PackagePath();
    const SetupRelatedPage& related = Wizard().RelatedPage();
    request.companion = related.Companion();
    request.relatedFiles = related.RelatedFiles();
    const SetupExtraFilesPage& extra = Wizard().ExtraFilesPage();
    request.firstExtra = extra.FirstPath();
    request.secondExtra = extra.SecondPath();
    request.includeSecond = extra.IncludesSecond();
    // Two player pages exist, and the source kind tells which one holds the choices. Reading the
    // other would give options the user did not set for this source.
    const SetupPlayerPage& player =
        request.kind == SetupSourceKind::ScreenVideo ? Wizard().PlayerExtraPage() : Wizard().PlayerPage();
    request.player = player.Options();
    SetupWizardOptions options(copy.flagSet);
    // Comes from the working copy, not from a control: the player page stores it there in its
    // LeaveForward.
    request.addExtraFile = options.AddExtraFile() != 0;
    request.outputFolderText = copy.general.workFolder;
    request.dataFolder = Wizard().DataFolder();
    return request;
}

bool SetupFinishPage::LeaveForward()
{
    // The job shows a modal progress dialog, which keeps handling events, so a second Finish could
    // arrive before the first has ended.
    if (m_busy)
        return false;
    m_busy = true;
    const SetupPackageRequest request = MakeRequest();
    const bool built = RunSetupPackageJob(request, Wizard().EngineFactory());
    m_busy = false;
    if (!built)
        return false;
    // A package that cannot be opened only brings a warning; it has been built, so the page is
    // still left.
    if (m_openWhenDone->GetValue() && !wxLaunchDefaultApplication(request.packagePath))
        AskUser(PromptOk | PromptIconWarning, IDS_SETUP_OPEN_FAILED, FileExists(request.packagePath) ? EIO : ENOENT,
                request.source);
    SetupWizardOptions options(Wizard().WorkingCopy().flagSet);
    options.OpenWhenDone() = m_openWhenDone->GetValue() ? 1 : 0;
    options.RunAgain() = m_runAgain->GetValue() ? 1 : 0;
    return true;
}
