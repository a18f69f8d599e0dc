#pragma once
// The colour schemes of the packaged player: a fixed table, each row a name (a string
// id) and the player's four colours. The settings keep the chosen scheme's name in
// layoutName; the player page and its preview take their colours from the row of
// that name through four CSS custom properties.
#include <cstdint>
#include <optional>
#include <span>

#include <wx/string.h>

class ProductionSettings;

// Colours are stored 0xBBGGRR, as everywhere in the settings.
struct PlayerColourScheme {
    uint32_t nameId;
    uint32_t background;
    uint32_t text;
    uint32_t accent;
    uint32_t bar;
};

// Every scheme, in the order the scheme list shows them.
std::span<const PlayerColourScheme> PlayerColourSchemes();
wxString PlayerSchemeName(const PlayerColourScheme& scheme);
// The index of the scheme named layoutName; 0 when no scheme has that name (the
// default layout name included).
int PlayerSchemeRow(const wxString& layoutName);
const PlayerColourScheme& PlayerSchemeOf(const wxString& layoutName);

// A colour stored 0xBBGGRR as a CSS colour "#RRGGBB".
wxString CssColour(uint32_t colour);
// The player colour the looks page chose, when there is one: a colour other than the
// unchosen 0xC0C0C0 under a scheme of the user's (the default layout draws the player
// in its own colours, and the looks page offers no colour there).
std::optional<uint32_t> ChosenPlayerColour(const ProductionSettings& settings);
// The bar colour the player bar's dialog chose for a player with annotations (whose
// looks page opens that dialog), when it is not the colour the dialog starts with.
std::optional<uint32_t> ChosenBarColour(const ProductionSettings& settings);
// Black or white, whichever reads better on background (0xBBGGRR).
uint32_t ReadableTextColour(uint32_t background);
// The page's <style> block that sets --fw-background, --fw-text, --fw-accent and
// --fw-bar to the colours of the settings' scheme, --fw-page-text and --fw-link to
// what is written on the page's background and --fw-bar-text to what is written on the
// bar. A chosen player or bar colour replaces the scheme's, and what is written on it
// turns black or white.
wxString PlayerSchemeStyle(const ProductionSettings& settings);
