#include "production/addins/AddInFileProduction.h"

#include <vector>

#include "document/output/FileNameText.h"
#include "document/output/OutputFileSet.h"
#include "document/settings/ProductionSettings.h"
#include "platform/files/PathHelpers.h"
#include "production/addins/AddInHostCallbacks.h"
#include "production/addins/AddInOutputList.h"
#include "production/finishing/OutputNameCharacters.h"
#include "production/session/ProductionIds.h"
#include "production/session/ProductionSession.h"
#include "resources/AskUser.h"

bool ProduceFileWithAddIn(const wxString& path, int kind, AddInManager::Folders folders)
{
    wxString folder, name, title;
    SplitFolderAndName(path, &folder, &name);
    folder = NormalizePath(WithTrailingSeparator(folder));
    SplitFileTitle(name, &title, nullptr);
    if (kind != kFinishingAddInFile) {
        const wxString disallowed = DisallowedNameCharacters(title);
        if (!disallowed.empty()) {
            AskUser(PromptOk | PromptIconWarning, IDS_ADDIN_FILE_BAD_CHARACTERS, disallowed);
            return false;
        }
    }

    ProductionSettings settings;
    settings.general.runAddInOption = 0;
    // Add-ins find the outputs in the settings' output folder: the file's own.
    settings.output.format.outputFolder = folder;
    OutputFileSet files;
    files.Init(path, folder, nullptr, &settings, nullptr);
    const std::vector<wxString> outputNames = AddInOutputList::OutputNamesFor(path, folder);
    const std::vector<wxString> sourceNames = {name};
    files.AddOutputNames(&outputNames);
    files.AddSourceNames(&sourceNames);
    ProductionSession session(path, nullptr, nullptr, &settings, &files);
    AddInHostCallbacks callbacks(&session, session.fileSet.get());
    AddInManager manager(&callbacks, std::move(folders));

    if (!manager.LoadAddIns()) {
        AskUser(PromptOk | PromptIconError, IDS_ADDIN_NOT_INSTALLED);
        return false;
    }
    const int addInKind = kind == kWizardAddInFile ? AddInManager::KindWizard : AddInManager::KindFinishing;
    const int index = manager.FindByKind(addInKind);
    if (index == -1) {
        if (addInKind == AddInManager::KindWizard)
            AskUser(PromptOk | PromptIconError, IDS_ADDIN_NOT_INSTALLED);
        return false;
    }
    if (kind != kFinishingAddInFile && !manager.RunAddInCommand(index, AddInManager::ReadyCommand))
        return false;
    if (!manager.LoadAndRun(index))
        return false;
    const bool ran = manager.RunAddIn(index);
    manager.ConfigureAddIn(index);
    return ran;
}
