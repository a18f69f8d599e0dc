#include "document/output/ProductionResult.h"

#include "document/output/FileNameText.h"
#include "document/output/OutputFileNames.h"
#include "document/output/OutputNaming.h"
#include "document/settings/ProductionSettings.h"
#include "document/output/ResultLauncher.h"
#include "document/settings/SettingsRoles.h"
#include "platform/files/PathHelpers.h"
#include "resources/AskUser.h"

namespace {

enum : int {
    kStrOpenFailed = 61528,     // %s: the output
    kStrPlayFailed = 420,       // %s: the output (encoder and compressed outputs)
    kStrPlayerFailed = 135,     // %s: the output (movie, MP4 and player outputs)
};

constexpr const char* kAddressPrefix = "file://";
constexpr const char* kCompanionPageExtension = "html";

void TellFailure(uint32_t type, const wxString& path)
{
    const int id = type == 3 || type == 6 ? kStrPlayFailed
                 : type == 7 || type == 12 || type == 14 ? kStrPlayerFailed : kStrOpenFailed;
    AskUser(PromptOk | PromptIconWarning, id, path);
}

} // namespace

void ShowProductionResult(const wxString& path, const ProductionSettings* settings, const std::vector<wxString>& files)
{
    if (!settings)
        return;
    ResultLauncher& launcher = GetResultLauncher();
    const uint32_t type = OutputTypeOf(*settings);
    if (ListingOn(*settings) || SecondListingOn(*settings)) {
        // Without a browser the user still learns where the page is, to open it himself.
        const wxString page = MakePageFileName(path, settings);
        if (!launcher.OpenAddress(CanonicalizeUrl(kAddressPrefix + page)))
            AskUser(PromptOk | PromptIconWarning, kStrOpenFailed, page);
        return;
    }
    bool opened = true;
    switch (type) {
    case 6: // the re-compressed output plays in its companion page
        opened = launcher.OpenFile(SetFileExtension(path, kCompanionPageExtension));
        break;
    case 12: {
        wxString player;
        ReadRegistryDefaultValue(&player);
        opened = player.empty() ? launcher.OpenFile(path) : launcher.StartProgram(player, {path});
        break;
    }
    case 8: case 9: case 14:
        if (PageStyle(*settings) == 0)
            return;
        if (PlayerPageOn(*settings)) {
            wxString folder, title;
            SplitFolderAndName(path, &folder, nullptr);
            SplitOutputPath(path, &title, nullptr, settings);
            const wxString content = type == 8 ? path : folder + title + OutputNames::kPageSuffixA;
            launcher.ShowPopup(content, 0, 0, files);
            return;
        }
        opened = launcher.OpenFile(path);
        break;
    default:
        opened = launcher.OpenFile(path);
        break;
    }
    if (!opened)
        TellFailure(type, path);
}
