#pragma once
// Pictures that stand for files without a picture of their own: sound files (a
// waveform in a colour) and other media (a page).
#include <cstdint>

#include "platform/media/probe/RgbFrame.h"

namespace thumbnail {

// The size of both glyphs.
inline constexpr int kGlyphWidth = 96, kGlyphHeight = 72;

// A waveform in colour (0xRRGGBB) on white.
RgbFrame AudioGlyph(uint32_t colour);
// A grey page with a folded corner on white.
RgbFrame FileGlyph();

} // namespace thumbnail
