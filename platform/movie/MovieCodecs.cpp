/*
 * Maps an atom type to a display name and a libavcodec encoder through a fixed table, searched
 * from the front.
 */
#include "platform/movie/MovieCodecs.h"

#include <array>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "platform/movie/Atom.h"

namespace {

const std::array kCodecs = {
    MovieCodec{AtomType("avc1"), "H.264", "libx264"},
    MovieCodec{AtomType("mp4v"), "MPEG-4 Video", "mpeg4"},
    MovieCodec{AtomType("jpeg"), "Photo - JPEG", "mjpeg"},
    MovieCodec{AtomType("mp4a"), "AAC", "aac"},
    MovieCodec{AtomType("twos"), "16-bit Big Endian", "pcm_s16be"},
    MovieCodec{AtomType("sowt"), "16-bit Little Endian", "pcm_s16le"},
};

} // namespace

// The pointer leads into the static table, so the caller doesn't free it.
const MovieCodec* FindMovieCodec(uint32_t type)
{
    for (const MovieCodec& codec : kCodecs)
        if (codec.type == type)
            return &codec;
    return nullptr;
}

// False both for a type outside the table and for an encoder that this libavcodec was built
// without.
bool IsMovieEncoderAvailable(uint32_t type)
{
    const MovieCodec* codec = FindMovieCodec(type);
    return codec && avcodec_find_encoder_by_name(codec->encoder);
}
