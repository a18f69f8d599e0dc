/*
 * Turns a stored colour and the stored skin setting into the texts used to describe a player.
 */
#include "production/player/PlayerPageTexts.h"

#include "document/output/OutputFileNames.h"
#include "document/settings/SettingsRoles.h"
#include "resources/StringTable.h"

namespace {

// The skin the program ships names itself by this string.
constexpr int kShippedSkinString = 34040;

} // namespace

// 0x123456 holds blue 12, green 34 and red 56 and gives "563412"; bits above the lowest 24 are
// dropped.
wxString PlayerColourText(uint32_t colour)
{
    return wxString::Format("%02X%02X%02X", colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

wxString PlayerSkinText(const ProductionSettings& settings)
{
    const wxString& skin = PlayerSkinPath(settings);
    // Compared without regard to case.
    return skin.IsSameAs(LoadResourceString(kShippedSkinString), false) ? wxString(OutputNames::kDefaultSkinName)
                                                                         : skin;
}
