#include "production/player/PlayerColourSchemes.h"

#include <array>

#include "document/DocumentIds.h"
#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "production/player/PlayerPageTexts.h"
#include "resources/StringTable.h"

namespace {

// The colours the looks page and the bar's dialog start with: no colour chosen.
constexpr uint32_t kUnchosenPlayerColour = 0xC0C0C0;
constexpr uint32_t kUnchosenBarColour = 0x1A1A1A;

constexpr uint32_t Rgb(uint32_t red, uint32_t green, uint32_t blue)
{
    return red | (green << 8) | (blue << 16);
}

// The first row holds the colours the player had before there were schemes: a
// settings file whose name matches no row keeps that look.
constexpr std::array kSchemes{
    PlayerColourScheme{1212114, Rgb(0x1E, 0x1E, 0x1E), Rgb(0xF0, 0xF0, 0xF0), Rgb(0x3A, 0x3A, 0x3A),
                       Rgb(0x50, 0x50, 0x50)},
    PlayerColourScheme{1212110, Rgb(0xDC, 0xEB, 0xF7), Rgb(0x10, 0x32, 0x4A), Rgb(0x4A, 0x90, 0xC8),
                       Rgb(0x2E, 0x6A, 0x9E)},
    PlayerColourScheme{1212111, Rgb(0x2F, 0x3A, 0x44), Rgb(0xE6, 0xEB, 0xEF), Rgb(0x6B, 0x7F, 0x8E),
                       Rgb(0x46, 0x54, 0x5F)},
    PlayerColourScheme{1212112, Rgb(0xE6, 0xF2, 0xDC), Rgb(0x24, 0x40, 0x1A), Rgb(0x6A, 0xA8, 0x4F),
                       Rgb(0x3F, 0x7A, 0x2C)},
    PlayerColourScheme{1212113, Rgb(0x0B, 0x10, 0x20), Rgb(0xC8, 0xD0, 0xE8), Rgb(0x3C, 0x4A, 0x80),
                       Rgb(0x1A, 0x22, 0x40)},
};

} // namespace

std::span<const PlayerColourScheme> PlayerColourSchemes()
{
    return kSchemes;
}

wxString PlayerSchemeName(const PlayerColourScheme& scheme)
{
    return LoadResourceString(static_cast<int>(scheme.nameId));
}

int PlayerSchemeRow(const wxString& layoutName)
{
    for (size_t row = 0; row < kSchemes.size(); ++row)
        if (PlayerSchemeName(kSchemes[row]) == layoutName)
            return static_cast<int>(row);
    return 0;
}

const PlayerColourScheme& PlayerSchemeOf(const wxString& layoutName)
{
    return kSchemes[static_cast<size_t>(PlayerSchemeRow(layoutName))];
}

wxString CssColour(uint32_t colour)
{
    return "#" + PlayerColourText(colour);
}

std::optional<uint32_t> ChosenPlayerColour(const ProductionSettings& settings)
{
    const PlayerPageSettings& page = settings.playerPage;
    const uint32_t colour = page.colour1991 & 0xFFFFFF;
    if (colour == kUnchosenPlayerColour || page.layoutName == LoadResourceString(kStrPlayerLayoutName))
        return std::nullopt;
    return colour;
}

std::optional<uint32_t> ChosenBarColour(const ProductionSettings& settings)
{
    const PlayerPageSettings& page = settings.playerPage;
    const uint32_t colour = page.colour2334 & 0xFFFFFF;
    if (AnnotationsEnabled(page) == 0 || colour == kUnchosenBarColour)
        return std::nullopt;
    return colour;
}

uint32_t ReadableTextColour(uint32_t background)
{
    // Relative luminance by the usual weights of red, green and blue.
    const double luminance =
        0.299 * (background & 0xFF) + 0.587 * ((background >> 8) & 0xFF) + 0.114 * ((background >> 16) & 0xFF);
    return luminance >= 140.0 ? 0x000000 : 0xFFFFFF;
}

wxString PlayerSchemeStyle(const ProductionSettings& settings)
{
    const PlayerColourScheme& scheme = PlayerSchemeOf(settings.playerPage.layoutName);
    const std::optional<uint32_t> chosen = ChosenPlayerColour(settings);
    const uint32_t background = chosen.value_or(scheme.background);
    const uint32_t pageText = chosen ? ReadableTextColour(*chosen) : scheme.text;
    const std::optional<uint32_t> chosenBar = ChosenBarColour(settings);
    const uint32_t bar = chosenBar.value_or(scheme.bar);
    // The accents are too faint for text on their backgrounds: the contents' entries
    // take the page's text colour, and the accent marks the current one.
    return wxString::Format("<style>:root{--fw-background:%s;--fw-text:%s;--fw-accent:%s;--fw-bar:%s;"
                            "--fw-page-text:%s;--fw-link:%s;--fw-bar-text:%s}</style>\n",
                            CssColour(background), CssColour(scheme.text), CssColour(scheme.accent), CssColour(bar),
                            CssColour(pageText), CssColour(pageText), CssColour(ReadableTextColour(bar)));
}
