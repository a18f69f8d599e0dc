// Reads arbitrary bytes as a movie settings container: a container that parses must
// serialize to bytes of the same length that parse to the same atoms (reserved header
// fields are written as zeros), and its encoder options and settings read-back must
// either succeed or refuse.
#include <cstddef>
#include <cstdint>

#include "platform/movie/AtomContainer.h"
#include "platform/movie/MovieEncoderOptions.h"
#include "production/format/MovieExportSettingsAtoms.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    AtomContainer atoms;
    if (Succeeded(AtomContainer::Parse(bytes, atoms))) {
        const std::vector<uint8_t> written = atoms.Serialize();
        AtomContainer again;
        if (written.size() != size || Failed(AtomContainer::Parse(written, again)) || !(again == atoms))
            __builtin_trap();
        MovieEncoderOptions options;
        if (Succeeded(ReadMovieEncoderOptions(atoms, options)))
            options.ConstantRateFactor();
    }
    QuickTimeExportSettings settings;
    if (MovieExportSettingsAtoms::Read(bytes, settings)) {
        MovieEncoderOptions options;
        if (Failed(MovieExportSettingsAtoms::Apply(settings, options)))
            __builtin_trap(); // what was read back must apply
    }
    return 0;
}
