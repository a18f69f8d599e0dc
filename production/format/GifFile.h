#pragma once
// Writes an animated GIF (GIF89a) that loops without end: one global palette, frames
// of palette indices placed on the canvas, each with its delay, left in place for the
// next one ("not disposed"), and an optional transparent index.
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "platform/base/HResult.h"

struct GifColour {
    uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const GifColour&) const = default;
};

struct GifFrame {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<uint8_t> indices; // width × height, rows top-down
    int delayCentiseconds = 0;
    bool transparent = false;     // the palette's last entry is see-through in this frame
};

struct GifAnimation {
    int width = 0, height = 0;
    int depth = 1;                  // bits per index, 1..8; the palette has 2^depth entries
    std::vector<GifColour> palette; // 2^depth entries
    std::vector<GifFrame> frames;
};

// The file's bytes.
std::vector<uint8_t> EncodeGif(const GifAnimation& animation);
// Writes the file in one step (an existing file stays whole until the new one is
// complete); E_FAIL with reason (when given) saying why it cannot be written.
HResult SaveGif(const GifAnimation& animation, const wxString& path, wxString* reason = nullptr);
