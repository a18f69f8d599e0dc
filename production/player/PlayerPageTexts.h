#pragma once
// Texts the player of a packaged output is told about its page settings, the same in
// the production description and for add-ins.
#include <cstdint>

#include <wx/string.h>

class ProductionSettings;

// A colour stored 0xBBGGRR as "RRGGBB".
wxString PlayerColourText(uint32_t colour);
// The player's skin: the stored path, or the default skin's name for the skin the
// program ships.
wxString PlayerSkinText(const ProductionSettings& settings);
