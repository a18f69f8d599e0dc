#pragma once
// What a movie settings container asks of the encoders: the spatial ("sptl"),
// temporal ("tprl") and data-rate ("drat") atoms of "vide", the sound atoms of "soun"
// ("ssct", "ssrt", "ssss", "sscc"), whether sound is on ("enso") and the AAC rate of
// the MPEG-4 presets ("arat"). Qualities are on the codec scale 0..1024 (0x400
// lossless); rates are 16.16 fixed as stored.
#include <cstdint>

#include "platform/base/HResult.h"
#include "platform/movie/Atom.h"
#include "platform/movie/AtomContainer.h"

struct MovieEncoderOptions {
    uint32_t videoCodec = AtomType("avc1");
    uint32_t codecComponent = 0;
    uint16_t depth = 24;
    uint32_t spatialQuality = 0x200;
    uint32_t temporalQuality = 0x200;
    uint32_t frameRateFixed = 0; // 0: the source's rate
    uint32_t keyFrameRate = 0;   // frames between key frames, 0: the encoder's choice
    uint32_t dataRate = 0;       // bytes per second, 0: driven by quality
    uint32_t minSpatialQuality = 0x100;
    uint32_t minTemporalQuality = 0x100;
    bool soundEnabled = true;
    uint32_t soundCodec = AtomType("mp4a");
    uint32_t sampleRateFixed = 0xAC440000; // 44100 Hz
    uint16_t sampleBits = 16;
    uint16_t channels = 1;
    uint32_t audioKbps = 0; // 0: the encoder's choice

    double FrameRate() const { return frameRateFixed / 65536.0; }
    int SampleRate() const { return static_cast<int>(sampleRateFixed >> 16); }
    // Bits per second; 0 when the quality or the encoder decides.
    int64_t VideoBitRate() const { return static_cast<int64_t>(dataRate) * 8; }
    int64_t AudioBitRate() const { return static_cast<int64_t>(audioKbps) * 1000; }
    // libx264's constant rate factor for the spatial quality (0 for lossless).
    int ConstantRateFactor() const;

    bool operator==(const MovieEncoderOptions&) const = default;
};

// Reads the options from a container. E_FAIL (options unchanged) when one of "sptl",
// "tprl", "drat" (under "vide") or "ssrt", "ssss", "sscc", "ssct" (under "soun") is
// missing or has the wrong size.
HResult ReadMovieEncoderOptions(const AtomContainer& atoms, MovieEncoderOptions& options);
// Writes the options into the container's atoms, adding the ones it lacks.
void WriteMovieEncoderOptions(const MovieEncoderOptions& options, AtomContainer& atoms);
// Writes only "sptl" and "tprl" (the qualities, rates and codec); "vide" is returned.
Atom& WriteMovieQualityAtoms(const MovieEncoderOptions& options, AtomContainer& atoms);
