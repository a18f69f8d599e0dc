/*
 * Ties the six pages together by template id and passes wxWizard's events to them. Before a
 * forward move the current page's LeaveForward may veto it; after a move the new page's
 * OnSetActive refreshes its controls. Next and Back are resolved through PageOf. RunSetupWizard
 * gives each run its own copy of the settings and writes it back only after Finish, repeating
 * while the run-again flag is set.
 */
#include "ui/wizards/setup/SetupWizard.h"

#include <wx/sizer.h>

#include "platform/files/UserFolders.h"
#include "resources/StringTable.h"
#include "ui/toolkit/services/HelpSystem.h"
#include "ui/wizards/setup/SetupExtraFilesPage.h"
#include "ui/wizards/setup/SetupFinishPage.h"
#include "ui/wizards/setup/SetupPlayerPage.h"
#include "ui/wizards/setup/SetupRelatedPage.h"
#include "ui/wizards/setup/SetupSourcePage.h"
#include "ui/wizards/setup/SetupWizardIds.h"
#include "ui/wizards/setup/SetupWizardOptions.h"

SetupWizard::SetupWizard(wxWindow* parent, ProductionSettings& workingCopy, SetupPackageEngineFactory createEngine,
                         const wxString& dataFolder)
    : wxWizard(parent, wxID_ANY, LoadResourceString(IDS_SETUP_CAPTION)),
      m_copy(workingCopy),
      m_createEngine(std::move(createEngine)),
      m_dataFolder(dataFolder)
{
    SetExtraStyle(GetExtraStyle() | wxWIZARD_EX_HELPBUTTON);
    // The pages are child windows of the wizard, so wxWidgets destroys them with it and these
    // pointers are not deleted here.
    m_source = new SetupSourcePage(this);
    m_finish = new SetupFinishPage(this);
    m_player = new SetupPlayerPage(this, false);
    m_playerExtra = new SetupPlayerPage(this, true);
    m_extraFiles = new SetupExtraFilesPage(this);
    m_related = new SetupRelatedPage(this);
    for (SetupWizardPage* page : std::initializer_list<SetupWizardPage*>{m_source, m_finish, m_player, m_playerExtra,
                                                                         m_extraFiles, m_related}) {
        m_pages[page->TemplateId()] = page;
        // Every page is added, because the chain from the first page follows the current source
        // kind and would leave out pages on the other routes when the wizard works out its size.
        GetPageAreaSizer()->Add(page);
    }
    // This event comes after Next is pressed but before GetNext is called. LeaveForward can
    // therefore still change the source kind and with it the page that follows; the later
    // page-changing event would be too late.
    Bind(wxEVT_WIZARD_BEFORE_PAGE_CHANGED, &SetupWizard::OnBeforePageChanged, this);
    Bind(wxEVT_WIZARD_PAGE_CHANGED, &SetupWizard::OnPageChanged, this);
    Bind(wxEVT_WIZARD_CANCEL, &SetupWizard::OnCancel, this);
    Bind(wxEVT_WIZARD_HELP, &SetupWizard::OnHelp, this);
}

bool SetupWizard::Run()
{
    return RunWizard(m_source);
}

wxWizardPage* SetupWizard::PageOf(int templateId) const
{
    const auto found = m_pages.find(templateId);
    // An id without a page, such as 0, gives null. wxWizard reads that as the end of the chain: no
    // way back from the first page, and Finish in place of Next on the last.
    return found == m_pages.end() ? nullptr : found->second;
}

void SetupWizard::OnBeforePageChanged(wxWizardEvent& event)
{
    auto* page = static_cast<SetupWizardPage*>(event.GetPage());
    // Going back skips the check, so a page with incomplete fields can still be left that way.
    if (event.GetDirection() && !page->LeaveForward())
        event.Veto();
}

void SetupWizard::OnPageChanged(wxWizardEvent& event)
{
    static_cast<SetupWizardPage*>(event.GetPage())->OnSetActive();
}

void SetupWizard::OnHelp(wxWizardEvent& event)
{
    static const std::map<int, int> kHelpContexts = {
        {IDD_SETUP_SOURCE, 9869958},      {IDD_SETUP_FINISH, 9869968},   {IDD_SETUP_PLAYER, 9869948},
        {IDD_SETUP_PLAYER_EXTRA, 9869948}, {IDD_SETUP_EXTRA_FILES, 9869988}, {IDD_SETUP_RELATED, 9869978},
    };
    const int page = static_cast<SetupWizardPage*>(event.GetPage())->TemplateId();
    // Both player pages share one help context. at() throws for an id not in the map, so a new
    // page needs an entry there too.
    HelpSystem(GetShippedDataFolder() + "help").ShowContext(kHelpContexts.at(page));
}

void SetupWizard::OnCancel(wxWizardEvent& event)
{
    // While the finish page is busy, Cancel is vetoed and the wizard stays open.
    if (m_finish->IsBusy())
        event.Veto();
}

void RunSetupWizard(wxWindow* parent, ProductionSettings& settings, const SetupPackageEngineFactory& createEngine,
                    const wxString& dataFolder, const std::function<void(const ProductionSettings&)>& applied)
{
    for (bool again = true; again;) {
        // Each round starts from the settings as the last Finish left them. The wizard keeps a
        // reference to the copy, so the copy must be declared first and outlive it.
        ProductionSettings copy(settings);
        SetupWizard wizard(parent, copy, createEngine, dataFolder);
        const bool finished = wizard.Run();
        again = false;
        if (finished) {
            // Assigned before the callback runs, so applied sees the new values. An empty callback
            // is skipped, as calling one would throw.
            settings = copy;
            if (applied)
                applied(settings);
            // The flag is read from the finished copy; a cancelled run ends the loop whatever its
            // flag says.
            again = SetupWizardOptions(copy.flagSet).RunAgain() != 0;
        }
    }
    if (parent)
        parent->SetFocus();
}
