#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/capture/LevelHistory.h"
#include "platform/capture/SoundLevel.h"

namespace {

TEST(SoundLevelTest, LevelOfStereoBuffers)
{
    struct Case {
        std::vector<int16_t> samples; // interleaved left, right
        int level;
    };
    const Case cases[] = {
        {{}, 0},
        {{32767, -32768}, 127},            // one frame: (127 + 128) / 2
        {{512, -512, 256, 0}, 1},          // (2 + 2 + 1 + 0) / 4
        {{255, -255, 255, -255}, 0},       // below one step of 256
        {{1024, 1024, 1024, 1024, 1024, 1024, 0, 0}, 3}, // 24 / 8
    };
    for (const Case& c : cases)
        EXPECT_EQ(StereoBufferLevel(c.samples.data(), c.samples.size() / 2), c.level) << c.samples.size();
}

// The meter shows ordinary tones inside its range, in proportion to their amplitude:
// a sine of amplitude a (of full scale) has a mean absolute value of 2a/pi, less half
// a step for the truncation.
TEST(SoundLevelTest, TonesShowInProportionWithoutFillingTheMeter)
{
    struct Case {
        double dbfs;
        int level;
    };
    const Case cases[] = {{-20.0, 7}, {-6.0, 40}, {0.0, 80}};
    for (const Case& c : cases) {
        const double amplitude = 32767.0 * std::pow(10.0, c.dbfs / 20.0);
        std::vector<int16_t> tone;
        for (int frame = 0; frame < 2205; ++frame) { // 50 ms of 440 Hz at 44100 Hz
            const auto value = static_cast<int16_t>(std::lround(amplitude * std::sin(2 * M_PI * 440 * frame / 44100.0)));
            tone.push_back(value);
            tone.push_back(value);
        }
        const int level = StereoBufferLevel(tone.data(), tone.size() / 2);
        EXPECT_NEAR(level, c.level, 1) << c.dbfs << " dBFS";
        EXPECT_LT(level, kSoundLevelRange) << c.dbfs << " dBFS";
    }
    const std::vector<int16_t> square{32767, 32767, -32768, -32768};
    EXPECT_EQ(StereoBufferLevel(square.data(), 2), 127) << "full-scale square wave: (127 + 128) / 2";
}

TEST(SoundLevelTest, HistoryKeepsOneMeanPer10MsAcrossBuffers)
{
    LevelHistory history(1000, 2); // 10 frames of 2 channels: 40 bytes a chunk
    ASSERT_EQ(history.ChunkBytes(), 40u);
    std::vector<int16_t> loud(20, -300), soft(20, 100);
    const auto bytes = [](const std::vector<int16_t>& samples) {
        return std::span(reinterpret_cast<const uint8_t*>(samples.data()), samples.size() * 2);
    };
    history.Feed(bytes(loud).first(30)); // a remainder waits
    EXPECT_TRUE(history.Levels().empty());
    history.Feed(bytes(loud).subspan(30));
    history.Feed(bytes(soft));
    history.Feed(bytes(soft).first(2));
    EXPECT_EQ(history.Levels(), (std::vector<int32_t>{300, 100}));
}

} // namespace
