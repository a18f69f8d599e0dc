#pragma once
// The production defaults of the goal road: once the output type is chosen, the
// size and audio levels fill that type's settings through fixed tables. Pure but
// for the question which video compressors this program has.
#include <cstdint>

#include <wx/string.h>

class ProductionSettings;

// What the defaults read of the production.
struct GoalJobFacts {
    double frameRate = 25.0;
    int colourDepth = 24;
    bool hasAudio = true;
    int width = 0;  // the output frame size, for the encoded-video profile
    int height = 0;
    double secondVideoRate = 0.0; // the largest second-video clip's, for the companion video
    // Which of the two better sound codecs the program has.
    bool speechCodec = false;
    bool fullRateCodec = true;
};

struct GoalVideoCodec {
    bool found = false;
    wxString name;
    uint32_t handler = 0;
};
// The first of the compact video compressors that this program has.
GoalVideoCodec ProbeGoalVideoCodec();

// The frame rate and colour depth of a size level: the job's, capped by the level.
struct GoalRateAndDepth {
    int framesPerSecond = 0;
    int bits = 0;
};
GoalRateAndDepth FrameRateAndDepthOf(const GoalJobFacts& job, int level);

// The AVI output's compressor and rates (output type 0).
void ApplyVideoCodecDefaults(ProductionSettings& settings, const GoalJobFacts& job, const GoalVideoCodec& codec,
                             bool highDataRate);
// The AVI output's sound format; a record without one gets one.
void DefaultAudioFormat(ProductionSettings& settings, const GoalJobFacts& job);
// Fills the settings of the goal's output type from the two levels.
void ApplyGoalDefaults(ProductionSettings& settings, const GoalJobFacts& job, bool highDataRate);
