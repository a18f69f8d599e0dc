#include "production/player/PlayerPageLooks.h"

#include <algorithm>

#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "resources/StringTable.h"

namespace {

// The button size list's texts, small to large, as the looks page offers them.
constexpr int kStrButtonSizeFirst = 1210624;

} // namespace

PlayerButtonSize PlayerButtonSizeOf(const wxString& choice)
{
    for (const PlayerButtonSize size : {PlayerButtonSize::Small, PlayerButtonSize::Standard, PlayerButtonSize::Large})
        if (choice == LoadResourceString(kStrButtonSizeFirst + static_cast<int>(size)))
            return size;
    return PlayerButtonSize::Standard;
}

namespace {

constexpr double kUnitsPerSecond = 10'000'000.0;

StartTextPlace StartTextPlaceOf(int choice)
{
    switch (choice) {
    case 1: return StartTextPlace::Top;
    case 2: return StartTextPlace::Bottom;
    case 3: return StartTextPlace::OverControls;
    default: return StartTextPlace::Centre;
    }
}

// The looks page of a player with annotations and its dialogs: how the video loads,
// starts and ends, the start box, the closing page and the browser window.
void AddAnnotatedPlayerLooks(const ProductionSettings& settings, PlayerPageLooks& looks)
{
    const PlayerPageSettings& page = settings.playerPage;
    const OutputSettings& output = settings.output;
    looks.startSeconds = looks.start == PlayerStart::OnClick ? double(page.time2318) / kUnitsPerSecond : 0.0;
    looks.loop = looks.start == PlayerStart::AtOnce && page.option2400 != 0;
    looks.startTextPlace = StartTextPlaceOf(page.choice2316);
    looks.preload = page.option2398 != 0;
    looks.fillWindow = page.option1882 != 0;
    looks.fullAddresses = page.option2304 == 0;
    if (ShowsStartBox(settings)) {
        PlayerStartBox& box = looks.startBox;
        box.text = output.sourceChoice3118 == 1 ? page.text1868.Strip(wxString::both) : wxString();
        box.caption = page.text1869.Strip(wxString::both);
        box.linkText = output.text3129Alt.Strip(wxString::both);
        box.width = page.boxWidth;
        box.height = page.boxHeight;
        box.framed = page.option2289Inverse == 0;
        const std::vector<PlayerPageFile> files = PlayerPageFiles(wxString(), settings);
        box.shown = !box.text.empty() || !box.caption.empty() || !box.linkText.empty() ||
                    FindPlayerPageFile(files, PlayerPageFileRole::StartPicture) ||
                    FindPlayerPageFile(files, PlayerPageFileRole::StartBackground);
    }
    if (page.option383) {
        PlayerClosingPage& closing = looks.closingPage;
        const wxString& named = PageAddressSetting(settings);
        closing.webAddress = IsWebAddress(named) ? named.Strip(wxString::both) : wxString();
        closing.shown = !closing.webAddress.empty() ||
                        FindPlayerPageFile(PlayerPageFiles(wxString(), settings), PlayerPageFileRole::ClosingPage);
        closing.sizePercent = std::clamp(page.value386, 1, 100);
        closing.delaySeconds = std::clamp(page.value387, 0, 60);
    }
}

} // namespace

PlayerPageLooks PlayerPageLooksOf(const ProductionSettings& settings)
{
    const PlayerPageSettings& page = settings.playerPage;
    // The looks page of a player with annotations has its own time switch and no
    // switches for the contents and the bar's controls.
    const bool withAnnotations = AnnotationsEnabled(page) != 0;
    PlayerPageLooks looks;
    looks.heading = page.option1863 != 0;
    looks.time = (withAnnotations ? page.option1875Alt : page.option1875) != 0;
    looks.start = PlayerStartOf(settings);
    looks.startText = page.text1879.Strip(wxString::both);
    if (withAnnotations) {
        // Its heading text is the start box's; the bar's dialog gives the bar a text.
        looks.barText = page.text3129.Strip(wxString::both);
        AddAnnotatedPlayerLooks(settings, looks);
        return looks;
    }
    looks.headingText = page.text1868.Strip(wxString::both);
    looks.contents = page.option1873 != 0;
    looks.volume = page.option1870 != 0;
    looks.position = page.option1871 != 0;
    looks.buttons = PlayerButtonSizeOf(page.choice1872);
    looks.fullAddresses = page.option1874 != 0;
    return looks;
}
