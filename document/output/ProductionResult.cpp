#include "document/output/ProductionResult.h"

#include "document/output/FileNameText.h"
#include "document/output/OutputNaming.h"
#include "document/settings/ProductionSettings.h"
#include "document/output/ResultLauncher.h"
#include "document/settings/SettingsRoles.h"
#include "platform/base/FrameSize.h"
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

// The player's whole size as the player page chose it, else its video's size.
FrameSize PlayerSizeOf(const ProductionSettings& settings)
{
    const GeneralSettings& general = settings.general;
    if (general.playerTotalWidth > 0 && general.playerTotalHeight > 0)
        return {general.playerTotalWidth, general.playerTotalHeight};
    return {settings.output.format.customWidth, settings.output.format.customHeight};
}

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
            // The popup shows the player page the production wrote beside the video, with
            // the player at its own size.
            const wxString page = PlayerPagePath(path);
            const bool pageWritten = WritesPlayerPage(*settings) && FileExists(page);
            const FrameSize player = PlayerSizeOf(*settings);
            launcher.ShowPopup(pageWritten ? page : path, player.width, player.height, files);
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
