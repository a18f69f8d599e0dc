// Loads arbitrary bytes as a SWF movie (plain or compressed) and looks for the
// constant-pool replacements a player page would make; every patch must lie inside
// the movie and keep the constant's length.
#include <cstddef>
#include <cstdint>

#include "production/format/SwfMovie.h"
#include "production/format/SwfStringReplacer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<SwfMovie> movie = ParseSwfBytes(std::vector<uint8_t>(data, data + size));
    if (!movie)
        return 0;
    const SwfStringPairs pairs = {{"title", "T"}, {"a", ""}, {"url", "http://example.invalid/"}};
    for (const SwfConstantPatch& patch : FindSwfStringPatches(*movie, pairs)) {
        if (patch.offset + patch.bytes.size() > movie->bytes.size())
            __builtin_trap();
        for (size_t i = 0; i < patch.bytes.size(); ++i)
            if (movie->bytes[patch.offset + i] == 0)
                __builtin_trap(); // a patch never reaches past its constant's terminator
    }
    return 0;
}
