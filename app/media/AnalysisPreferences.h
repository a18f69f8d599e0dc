#pragma once
// The user's choices for the input-activity analysis, kept in the profile: whether
// every new recording is analysed on its own (automatic on and mode 1; the main
// window writes mode 2 when the project's second video makes that unsuitable), the
// shortest time a region keyframe holds and whether keyframes keep the output size.
#include <cstdint>

#include "analysis/AnalysisSettings.h"

class ProfileStore;
class ProductionSettings;

struct AnalysisPreferences {
    static constexpr int kModeEachNewRecording = 1;
    static constexpr int kModeUnsuitable = 2;

    bool automatic = false;
    int mode = kModeEachNewRecording;
    int64_t minimumKeyframeDuration = 10'000'000; // 100-ns units
    bool keepOutputSize = false;

    static AnalysisPreferences Load(const ProfileStore& profile);
    void Save(ProfileStore& profile) const;
    bool AnalysesNewRecordings() const { return automatic && mode == kModeEachNewRecording; }
    // What the analyzer reads: these choices and the project's frame size.
    AnalysisSettings ForAnalyzer(const ProductionSettings& settings) const;
};
