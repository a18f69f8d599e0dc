// The set-up wizard of the Produce menu: it packs one media file, what belongs with it
// and optionally a player into a package file. Its pages work on a copy of the
// window's settings; a finished run's copy becomes the window's settings.
#include <wx/menu.h>

#include "app/frame/MainFrame.h"
#include "platform/files/UserFolders.h"
#include "resources/StringTable.h"
#include "ui/wizards/setup/ArchiveSetupPackageEngine.h"
#include "ui/wizards/setup/SetupWizard.h"

namespace {

constexpr int kStrSetupWizardMenu = 713604;

} // namespace

void MainFrame::AppendSetupWizardItem(wxMenu& produce)
{
    produce.AppendSeparator();
    produce.Append(CmdSetupWizard, LoadResourceString(kStrSetupWizardMenu));
}

void MainFrame::BindSetupWizardCommand()
{
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { RunSetupWizard(); }, CmdSetupWizard);
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(!IsProducing()); }, CmdSetupWizard);
}

void MainFrame::RunSetupWizard()
{
    // Each run starts from a copy of the settings as the run before left them.
    ProductionSettings settings = GetSettings();
    ::RunSetupWizard(this, settings, CreateArchiveSetupPackageEngine, GetShippedDataFolder(),
                     [this](const ProductionSettings& finished) { ApplyPreferences(finished); });
    SetFocus();
}
