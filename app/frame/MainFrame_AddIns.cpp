// Handing a file produced earlier to a production add-in, chosen by the user.
#include <optional>

#include "app/frame/MainFrame.h"
#include "platform/files/PathHelpers.h"
#include "platform/prompt/UserPrompt.h"
#include "production/addins/AddInFileProduction.h"
#include "production/finishing/OutputNameCharacters.h"
#include "resources/StringTable.h"

namespace {

// Asks the user for a file, with a filter picked by the kind, and passes the chosen path on with
// that kind to be produced using the default add-in folders.
constexpr int kStrFinishingAddInFilter = 1040;
constexpr int kStrWizardAddInFilter = 1591;

} // namespace

void MainFrame::OnProduceWithAddInFile(int kind)
{
    FileChoice choice;
    choice.filter = LoadResourceString(kind == kWizardAddInFile ? kStrWizardAddInFilter : kStrFinishingAddInFilter);
    const std::optional<wxString> chosen = GetUserPrompt().ChooseFile(choice);
    if (!chosen)
        return;
    // Only the wizard kind has its name checked, and the check sees the file name without its
    // folder. A refusal ends the command before anything is produced.
    if (kind == kWizardAddInFile && !CheckOutputNameCharacters(GetFileNameOfPath(*chosen)))
        return;
    ProduceWithAddIn(*chosen, kind);
}

bool MainFrame::ProduceWithAddIn(const wxString& path, int kind)
{
    return ProduceFileWithAddIn(path, kind, AddInManager::DefaultFolders());
}
