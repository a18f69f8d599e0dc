#pragma once
// One chunk of a RIFF file as the walker found it: where its header starts, its id,
// its stored data size and, for "RIFF" and "LIST" chunks, the list type.
#include <cstdint>

#include "platform/avi/FourCC.h"

struct RiffChunk {
    uint32_t id = 0;
    uint32_t listType = 0; // RIFF and LIST chunks only
    uint64_t headerOffset = 0;
    uint32_t size = 0; // bytes of data, as stored

    bool IsList() const { return id == FourCC("RIFF") || id == FourCC("LIST"); }
    uint64_t DataOffset() const { return headerOffset + 8; }
    uint64_t DataEnd() const { return DataOffset() + size; }
    // Chunks start on even offsets: an odd-sized chunk is followed by a pad byte.
    uint64_t NextOffset() const { return DataEnd() + (size & 1u); }
    // Where the children of a list start (after its list type).
    uint64_t ChildrenOffset() const { return DataOffset() + 4; }
};
