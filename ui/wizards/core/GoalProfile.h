#pragma once
// The encoded-video profile the goal road builds for its encoded output (type 4):
// the video data rate from a table by frame size and size level, the best sound
// format within the audio level's data rate, and the profile text the production
// reads.
#include <cstdint>
#include <optional>
#include <span>

#include "platform/wm/EncoderProfile.h"
#include "ui/wizards/core/GoalRecommendation.h"

// Which column of the rate table a frame area falls in (an area of 0 counts as 1).
int VideoSizeClass(int width, int height);
// Which row of the rate table the goal options choose.
int VideoRateMode(const GoalAnswers& answers);
// Kilobits per second of the table.
int VideoKilobitsPerSecond(int mode, int sizeClass, int level);
// Bits per second of the sound for the goal and audio level.
int AudioBitsPerSecond(int goal, int audioLevel);

// One sound format an encoder offers.
struct GoalAudioFormat {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 16;
    int bytesPerSecond = 0;
};
// The encoder's sound formats: the audio rows, each at kilobits x 1000 / 8 bytes
// per second.
std::span<const GoalAudioFormat> EncoderAudioFormats();
// The best format whose data rate is at most maxBitsPerSecond: each format that
// beats the best so far in data rate without losing channels, bits or sample rate
// (mono only unless stereo is allowed, at most 44100 Hz) becomes the best.
std::optional<GoalAudioFormat> FindBestAudioFormat(std::span<const GoalAudioFormat> formats, int maxBitsPerSecond,
                                                   bool allowStereo);

struct GoalProfileRequest {
    GoalAnswers answers;
    int width = 0;
    int height = 0;
    int sizeLevel = 0;
    int audioLevel = 0;
    bool hasAudio = true;
};
EncoderProfile BuildGoalProfile(const GoalProfileRequest& request);
