/*
 * Turns the goal road's answers, frame size and levels into an encoder profile with one video
 * stream and, where a format fits, a sound stream ahead of it. The sound is found by taking a bit
 * rate ceiling from goal and audio level and searching the encoder's formats below it. The video
 * rate is looked up by mode, size class and level. Table indexes are clamped, so a level out of
 * range gives the nearest entry instead of a read past the table.
 */
#include "ui/wizards/core/GoalProfile.h"

#include <algorithm>
#include <vector>

#include "document/settings/AudioRowTable.h"
#include "resources/StringTable.h"
#include "ui/wizards/core/GoalRoadFlow.h"
#include "ui/wizards/core/GoalRoadTexts.h"

namespace {

// Size levels and audio levels share this count, so the rate tables must all keep the same length
// for ClampLevel to protect them.
constexpr int kLevels = 5;
// Kilobits per second by mode, size class and level.
constexpr int kVideoRates[5][5][kLevels] = {
    {{25, 50, 100, 150, 200}, {50, 100, 300, 500, 1000}, {50, 100, 400, 600, 1100}, {100, 150, 500, 700, 1200},
     {100, 150, 500, 700, 1200}},
    {{50, 100, 150, 200, 300}, {50, 100, 200, 300, 500}, {100, 200, 300, 400, 600}, {150, 300, 400, 500, 700},
     {250, 400, 600, 700, 800}},
    {{50, 100, 200, 400, 600}, {200, 300, 700, 1100, 1700}, {400, 500, 800, 1200, 1800}, {500, 600, 900, 1300, 1900},
     {700, 800, 1100, 1500, 2000}},
    {{50, 100, 200, 400, 600}, {100, 300, 700, 1100, 1700}, {100, 400, 800, 1200, 1800}, {200, 500, 900, 1300, 1900},
     {300, 700, 1100, 1500, 2000}},
    {{50, 100, 175, 225, 300}, {100, 200, 500, 700, 1000}, {100, 300, 600, 800, 1100}, {150, 400, 700, 900, 1200},
     {200, 600, 900, 1100, 1400}},
};
constexpr int kSmallAudioRates[kLevels] = {8000, 32000, 48000, 64000, 96000};
constexpr int kAudioRates[kLevels] = {32000, 64000, 96000, 128000, 196000};
constexpr int kMaxSampleRate = 44100;
// Seconds between key frames of the built profile.
constexpr int kKeyFrameSeconds = 5;

int ClampLevel(int level)
{
    return std::clamp(level, 0, kLevels - 1);
}

} // namespace

// Classes go by area, not shape, and each upper bound is inclusive: 640 x 480 is 307200 and still
// class 1, while 1280 x 720 is 921600 and falls in class 4.
int VideoSizeClass(int width, int height)
{
    // Negative sides become 0, and widening before the multiplication keeps large sizes from
    // overflowing int.
    const uint64_t area = static_cast<uint64_t>(std::max(width, 0)) * static_cast<uint64_t>(std::max(height, 0));
    if (area == 0)
        return 1;
    if (area <= 76800)
        return 0;
    if (area <= 307200)
        return 1;
    if (area <= 480000)
        return 2;
    if (area <= 786432)
        return 3;
    return 4;
}

// option1 is tested first, so option3 has no effect beside it. option2 alone, or none of the
// three, gives mode 2.
int VideoRateMode(const GoalAnswers& answers)
{
    if (answers.option1)
        return answers.option2 ? 3 : 0;
    if (answers.option3)
        return answers.option2 ? 4 : 1;
    return 2;
}

int VideoKilobitsPerSecond(int mode, int sizeClass, int level)
{
    return kVideoRates[std::clamp(mode, 0, 4)][std::clamp(sizeClass, 0, 4)][ClampLevel(level)];
}

int AudioBitsPerSecond(int goal, int audioLevel)
{
    const bool small = goal == GoalRoadFlow::GoalWeb || goal == GoalRoadFlow::GoalStream;
    return (small ? kSmallAudioRates : kAudioRates)[ClampLevel(audioLevel)];
}

// Built on the first call and never changed afterwards, so the returned span stays valid for later
// callers. A row of 64 kilobits becomes 8000 bytes per second.
std::span<const GoalAudioFormat> EncoderAudioFormats()
{
    static const std::vector<GoalAudioFormat> formats = [] {
        std::vector<GoalAudioFormat> all;
        for (int row = 0; row < kAudioRowCount; ++row) {
            const AudioRow audio = GetAudioRow(row);
            all.push_back({audio.sampleRate, audio.channels, 16, audio.kilobitsPerSecond * 1000 / 8});
        }
        return all;
    }();
    return formats;
}

// A single greedy pass, so the order of formats matters: once a stereo format is best, a faster
// mono one can no longer replace it. The result is empty when no format passes the limits.
std::optional<GoalAudioFormat> FindBestAudioFormat(std::span<const GoalAudioFormat> formats, int maxBitsPerSecond,
                                                   bool allowStereo)
{
    std::optional<GoalAudioFormat> best;
    for (const GoalAudioFormat& format : formats) {
        const int bitsPerSecond = format.bytesPerSecond * 8;
        if (bitsPerSecond > maxBitsPerSecond || format.sampleRate > kMaxSampleRate)
            continue;
        if (!allowStereo && format.channels != 1)
            continue;
        // An equal data rate does not replace the best, so of two equals the earlier one stays.
        if (best && (bitsPerSecond <= best->bytesPerSecond * 8 || format.channels < best->channels ||
                     format.bitsPerSample < best->bitsPerSample || format.sampleRate < best->sampleRate))
            continue;
        best = format;
    }
    return best;
}

EncoderProfile BuildGoalProfile(const GoalProfileRequest& request)
{
    EncoderProfile profile;
    profile.name = LoadResourceString(GoalRoadText::ProfileName);
    profile.description = LoadResourceString(GoalRoadText::ProfileDescription);
    if (request.hasAudio) {
        const auto format = FindBestAudioFormat(EncoderAudioFormats(),
                                                AudioBitsPerSecond(request.answers.goal, request.audioLevel),
                                                request.answers.option5);
        // Without a format under the ceiling the profile simply has no sound stream.
        if (format) {
            EncoderProfileStream audio;
            audio.kind = EncoderProfileStream::Kind::Audio;
            audio.bitsPerSecond = format->bytesPerSecond * 8;
            audio.sampleRate = format->sampleRate;
            audio.channels = format->channels;
            profile.streams.push_back(audio);
        }
    }
    EncoderProfileStream video;
    video.kind = EncoderProfileStream::Kind::Video;
    // Here a kilobit counts 1024 bits, unlike the 1000 of the sound rows. With no options set, 640
    // x 480 at level 3 reads 1100 and gives 1126400 bits per second.
    video.bitsPerSecond = int64_t{VideoKilobitsPerSecond(VideoRateMode(request.answers),
                                                         VideoSizeClass(request.width, request.height),
                                                         request.sizeLevel)} * 1024;
    video.keyFrameSeconds = kKeyFrameSeconds;
    profile.streams.push_back(video);
    return profile;
}
