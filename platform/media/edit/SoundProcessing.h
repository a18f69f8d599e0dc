#pragma once
// The processing an audio group's mixed sound goes through before it is heard or
// written: a noise filter that lowers everything near a learned noise floor (tuned to
// the kind of noise), a cut of low rumble, a level compressor with its make-up gain and
// a peak limiter. Plain values; the render engine builds the filters from them.
#include <algorithm>

struct SoundProcessing {
    // The noise filter: noiseFloorDb is the level learned from a stretch of the sound
    // that holds only noise; strength (0..1) scales how far the noise is pulled down.
    bool denoise = false;
    bool floorLearned = false; // the filter acts only once a floor has been learned
    double noiseFloorDb = -50.0;
    double strength = 1.0;
    // The kind of noise the filter expects.
    enum NoiseKind : int { SteadyHiss = 0, Crackle = 1, OldRecording = 2 };
    int noiseKind = SteadyHiss;
    // Sound below kRumbleHz is cut away.
    bool cutRumble = false;
    // The compressor: above thresholdDb the level rises 1/ratio as fast; gainDb is added
    // afterwards.
    bool compress = false;
    double ratio = 2.0;
    double thresholdDb = -18.0;
    double gainDb = 0.0;
    // The limiter: no peak passes peakLevel (a fraction of full scale).
    bool limitPeaks = false;
    double peakLevel = 1.0;

    static constexpr double kLowestFloorDb = -80.0;
    static constexpr double kHighestFloorDb = -20.0;
    static constexpr double kMaxReductionDb = 40.0;
    static constexpr double kMaxRatio = 20.0;
    static constexpr double kLowestThresholdDb = -60.0;
    static constexpr double kLowestGainDb = -30.0;
    static constexpr double kHighestGainDb = 60.0;
    static constexpr double kRumbleHz = 80.0;
    static constexpr double kLowestPeakLevel = 0.0625;

    bool Active() const { return DenoiseActive() || compress || cutRumble || limitPeaks; }
    bool DenoiseActive() const { return denoise && floorLearned && strength > 0.0; }
    // The ratio the compressor works with: a stored ratio below 1 (or not a number)
    // compresses nothing.
    double EffectiveRatio() const { return ratio >= 1.0 ? std::min(ratio, kMaxRatio) : 1.0; }
    bool operator==(const SoundProcessing&) const = default;
};
