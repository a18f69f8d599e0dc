#pragma once
// The movie codec types the export settings name, with their display names and the
// libavcodec encoders that write them.
#include <cstdint>

#include <wx/string.h>

struct MovieCodec {
    uint32_t type;       // big-endian four characters, as in the atoms
    const char* name;    // display name
    const char* encoder; // libavcodec encoder
};

// The codec of that type, null when there is none.
const MovieCodec* FindMovieCodec(uint32_t type);
// Whether this libavcodec has the codec's encoder.
bool IsMovieEncoderAvailable(uint32_t type);
