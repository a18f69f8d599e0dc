#pragma once
// Ids of the texts that playback and preview use.

// The default caption font size, as a decimal number.
inline constexpr int IDS_CAPTION_FONT_SIZE = 61264;
