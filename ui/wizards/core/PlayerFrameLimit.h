#pragma once
// The packaged movie (output type 8) holds a limited number of frames: its length in
// milliseconds times its whole frame rate may not pass 16,000,000 (16000 frames). With
// chapters produced as movies of their own, each chapter is held to it. Other output
// types always pass.
#include <cstdint>
#include <vector>

class ProductionSettings;

inline constexpr int kPackagedMovieFrames = 16000;

struct FrameLimitInput {
    int64_t jobDuration = 0;           // the production's length, in time units
    std::vector<int64_t> chapterStarts; // ascending, in time units
    bool adjust = false;               // a shorter length of the settings counts
};

struct FrameLimitResult {
    bool passes = true;
    int bestRate = 0; // the highest whole rate that passes (0: none does)
};

FrameLimitResult CheckFrameLimit(const ProductionSettings& settings, const FrameLimitInput& input);
