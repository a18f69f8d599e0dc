#include <gtest/gtest.h>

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
        {{32767, -32768}, 0},              // one frame: no half to divide by
        {{512, -512, 256, 0}, 5},          // (2 + 2 + 1 + 0) / 1
        {{255, -255, 255, -255}, 0},       // below one step of 256
        {{1024, 1024, 1024, 1024, 1024, 1024, 0, 0}, 12}, // 24 / 2
    };
    for (const Case& c : cases)
        EXPECT_EQ(StereoBufferLevel(c.samples.data(), c.samples.size() / 2), c.level) << c.samples.size();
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
