#pragma once
// The output types a production record names in its output type word. The word is
// stored as a number and other values occur (1, 2 and 10 name render copies), so
// the names compare with it directly: `type == OutputType::Player`.
#include <cstdint>

namespace OutputType {
enum Value : uint32_t {
    Render = 0,           // the timeline rendered to an AVI file
    Encoder = 3,          // the encoder engine's file
    TimelineEncoder = 4,  // the encoder engine fed from the timeline
    FrameExport = 5,      // an animated GIF made from the rendered frames
    ScreenCodec = 6,      // our lossless screen codec
    Movie = 7,            // a QuickTime movie
    Player = 8,           // a packaged player with its own movie
    PlayerStream = 9,     // a packaged player over a streamed video
    Animation = 11,       // rendered to a file like AudioOnly (sound alone)
    Mpeg4 = 12,           // an MPEG-4 movie
    AudioOnly = 13,       // sound alone
    PlayerMpeg4 = 14,     // a packaged player over an MPEG-4 video
};
} // namespace OutputType
