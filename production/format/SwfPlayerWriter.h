#pragma once
// Writes the SWF movie of a packaged player output: the stage size and rate, the
// player's configuration text (metadata tag), the image assets (each file's bytes in
// a DefineBitsJPEG2 tag, which takes JPEG, PNG and GIF data), the name of the video the
// player plays (a variable set by a DoAction tag), and, for a player with its own
// movie, the tags of that movie (its video frames) in place of a single frame.
#include <cstdint>
#include <string>
#include <vector>

#include "production/format/SwfMovie.h"

struct SwfImageAsset {
    uint16_t characterId = 0;
    std::vector<uint8_t> bytes;
};

struct SwfPlayerMovie {
    static constexpr uint8_t kVersion = 8;
    int width = 0, height = 0; // pixels
    double frameRate = 0.0;
    std::string configuration;  // UTF-8
    std::string videoName;      // UTF-8; empty: the player plays its own movie
    std::vector<SwfImageAsset> images;
    const SwfMovie* ownMovie = nullptr; // its tags are copied (not its end tag)
};

// The uncompressed ("FWS") file bytes.
std::vector<uint8_t> WriteSwfPlayer(const SwfPlayerMovie& movie);
