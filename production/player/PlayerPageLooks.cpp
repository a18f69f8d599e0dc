#include "production/player/PlayerPageLooks.h"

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

PlayerPageLooks PlayerPageLooksOf(const ProductionSettings& settings)
{
    const PlayerPageSettings& page = settings.playerPage;
    // The looks page of a player with annotations has its own time switch and no
    // switches for the contents and the bar's controls.
    const bool withAnnotations = AnnotationsEnabled(page) != 0;
    PlayerPageLooks looks;
    looks.heading = page.option1863 != 0;
    looks.time = (withAnnotations ? page.option1875Alt : page.option1875) != 0;
    if (withAnnotations) {
        // Its heading text is the start box's; the bar's dialog gives the bar a text.
        looks.barText = page.text3129.Strip(wxString::both);
        return looks;
    }
    looks.headingText = page.text1868.Strip(wxString::both);
    looks.contents = page.option1873 != 0;
    looks.volume = page.option1870 != 0;
    looks.position = page.option1871 != 0;
    looks.buttons = PlayerButtonSizeOf(page.choice1872);
    return looks;
}
