#pragma once
// Builds the set-up wizard's package: names the output, gives the engine its settings,
// adds the source and what belongs with it, adds the command that runs when the
// package is opened, and runs the engine on a worker behind the progress dialog.
// Called on the UI thread; returns once the run has ended. A failed or cancelled run
// leaves no package behind (an older package of that name stays as it was).
#include <vector>

#include <wx/string.h>

#include "ui/wizards/setup/SetupPackageEngine.h"
#include "ui/wizards/setup/SetupSourceKind.h"
#include "ui/wizards/setup/SetupWizardOptions.h"

struct SetupPackageRequest {
    SetupSourceKind kind = SetupSourceKind::OtherFile;
    wxString source;
    wxString packagePath;
    // PlayerOutput: the companion page and the related files found beside it.
    wxString companion;
    std::vector<wxString> relatedFiles;
    // OtherFile: the further files.
    wxString firstExtra;
    wxString secondExtra;
    bool includeSecond = false;
    // ScreenVideo and OtherVideo: the player page's choices.
    SetupPlayerOptions player;
    bool addExtraFile = false;
    // The settings' output folder text and the folder of the shipped package files.
    wxString outputFolderText;
    wxString dataFolder;
};

// The shipped files a package may take from the data folder.
inline const wxString SetupDescriptionFile = wxT("setup/package-info.txt");
inline const wxString SetupExtraFile = wxT("setup/screen-codec.txt");
inline const wxString SetupPlayerFile = wxT("setup/package-player.html");

// True when the package was built; failures were reported to the user.
bool RunSetupPackageJob(const SetupPackageRequest& request, const SetupPackageEngineFactory& createEngine);
