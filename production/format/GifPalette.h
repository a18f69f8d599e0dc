#pragma once
// The palette of an animated GIF export: the colour depth from the number of colours
// the animation uses, fixed palettes up to 16 colours, and for 32 colours and more
// the animation's own colours (median cut) between two standard tables. The last
// entry is always the transparent key colour; no other entry may equal it.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "production/format/GifFile.h"

inline constexpr GifColour kGifKeyColour{254, 254, 254};
inline constexpr GifColour kGifKeyStandIn{253, 253, 253};

// Colour counts of the pixels of the frames (0x00RRGGBB keys).
using GifColourCounts = std::unordered_map<uint32_t, uint64_t>;

// Depth for the number of counted entries (the animation's colours other than black,
// plus one): up to 3 gives 2 bits, up to 7 gives 3, ... above 127 gives 8.
int GifDepthForCount(int countedEntries);
// The palette of 2^depth entries for the counted colours.
std::vector<GifColour> BuildGifPalette(int depth, const GifColourCounts& counts);

// Maps colours onto the palette's entries other than the last (the nearest colour by
// squared distance), remembering each colour it has seen.
class GifColourMapper {
public:
    explicit GifColourMapper(const std::vector<GifColour>& palette);
    uint8_t Map(uint32_t rgb);

private:
    std::vector<GifColour> m_palette;
    std::unordered_map<uint32_t, uint8_t> m_cache;
    uint32_t m_lastColour = 0;
    int m_lastIndex = -1; // the entry of m_lastColour; -1 before the first colour
};
