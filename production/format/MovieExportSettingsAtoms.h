#pragma once
// The movie exporter's settings container kept in the QuickTime export settings:
// reading its values back into the settings, and turning it into encoder options.
#include <cstdint>
#include <span>

#include "document/settings/QuickTimeExportSettings.h"
#include "platform/base/HResult.h"
#include "platform/movie/MovieEncoderOptions.h"

class MovieExportSettingsAtoms {
public:
    // Takes the exporter's container: fills the codec, quality, rate and sound fields
    // of settings from it and stores it as the settings' container. A temporal quality
    // of 0 takes the spatial quality (0 becoming 1) and both atoms are rewritten. False
    // (settings unchanged) when the container cannot be read or lacks a needed atom.
    static bool Read(std::span<const uint8_t> container, QuickTimeExportSettings& settings);
    // The encoder options of the stored container; E_FAIL when none is stored or it
    // cannot be read.
    static HResult Apply(const QuickTimeExportSettings& settings, MovieEncoderOptions& options);
};
