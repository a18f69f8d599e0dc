/*
 * Follows sound from raw sample bytes to the level lines drawn for it, and checks the clock that
 * paces a preview. The first tests feed small hand-made buffers to the converter and read the
 * lines back through a snapshot; a format has to be set before bytes are converted. The player
 * test then plays a generated tone to its end and looks for lines of the matching height. The last
 * test runs the preview clock with no sound loaded.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "playback/audio/AudioLevelPoints.h"
#include "platform/thread/Event.h"

namespace {

// Copies the samples in the machine's own byte order, two bytes each. For two channels the caller
// lists them interleaved: left, right, left, right.
std::vector<uint8_t> Pcm16(std::initializer_list<int16_t> samples)
{
    std::vector<uint8_t> bytes(samples.size() * 2);
    std::memcpy(bytes.data(), std::data(samples), bytes.size());
    return bytes;
}

std::vector<int32_t> Levels(const std::vector<LevelPoint>& line)
{
    std::vector<int32_t> levels;
    for (const LevelPoint& point : line)
        levels.push_back(point.y);
    return levels;
}

TEST(AudioLevelPoints, ConvertsEightAndSixteenBitSamples)
{
    AudioLevelPoints points;
    points.SetFormat(1, 8, 1);
    // Eight-bit samples are unsigned and 127 is taken as the zero line: 0 gives -127, 127 gives 0
    // and 255 gives 128.
    const uint8_t bytes8[] = {0, 127, 255};
    points.Convert(bytes8, sizeof bytes8);
    auto lines = points.Snapshot();
    ASSERT_EQ(lines.size(), 1u); // mono: one line
    EXPECT_EQ(Levels(lines[0]), (std::vector<int32_t>{-127, 0, 128}));
    EXPECT_EQ(lines[0][2].x, 2);

    points.SetFormat(2, 16, 4);
    // The left line gets the samples at even places and the right line the others. Levels are the
    // samples divided by 256, rounded towards zero: -32768 gives -128, 32767 gives 127, and -255
    // gives 0, where a right shift would give -1.
    const auto bytes16 = Pcm16({-32768, 32767, -255, 0, 32767, -32768});
    points.Convert(bytes16.data(), bytes16.size());
    lines = points.Snapshot();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Levels(lines[0]), (std::vector<int32_t>{-128, 0, 127}));
    EXPECT_EQ(Levels(lines[1]), (std::vector<int32_t>{127, 0, -128}));
}

TEST(AudioLevelPoints, ALongerBufferWrapsOntoTheFirstPoints)
{
    AudioLevelPoints points;
    points.SetFormat(1, 16, 2);
    const auto first = Pcm16({256, 512});
    points.Convert(first.data(), first.size());
    // The first buffer fixed the line at two points. Of these three samples, 768 gives 3 at point
    // 0, 1024 gives 4 at point 1, and 1280 gives 5, which wraps round and replaces the 3.
    const auto longer = Pcm16({768, 1024, 1280});
    points.Convert(longer.data(), longer.size());
    EXPECT_EQ(Levels(points.Snapshot()[0]), (std::vector<int32_t>{5, 4}));
}

TEST(AudioLevelPoints, AFormatWithoutSampleFramesMakesNoLines)
{
    const uint8_t bytes[] = {1, 2, 3, 4};
    struct Case {
        int channels, bits, blockAlign;
    } const cases[] = {{0, 16, 0}, {2, 0, 4}, {2, 16, 0}, {6, 16, 12}, {1, 24, 3}};
    for (const Case& c : cases) {
        AudioLevelPoints points;
        points.SetFormat(c.channels, c.bits, c.blockAlign);
        points.Convert(bytes, sizeof bytes);
        const auto lines = points.Snapshot();
        // Passes with no lines as well as with lines that stay at zero; what may not happen is a
        // level made from the nonzero bytes.
        for (const auto& line : lines)
            for (const LevelPoint& point : line)
                EXPECT_EQ(point.y, 0);
    }
    AudioLevelPoints closed;
    EXPECT_TRUE(closed.Snapshot().empty());
    EXPECT_EQ(closed.PointCount(), 0);
}

} // namespace

#include "playback/audio/AudioFilePlayer.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"

namespace {

TEST(AudioFilePlayer, PlaysAToneToItsEndAndDrawsItsLevels)
{
    TempDir dir;
    testmedia::ClipSpec tone;
    tone.frameCount = 0;
    tone.audioRate = 8000;
    tone.audioChannels = 2;
    tone.toneHz = 400.0;
    tone.toneAmplitude = 0.5;
    tone.audioSeconds = 0.3;
    ASSERT_EQ(testmedia::WriteClip(dir / "tone.wav", tone), "");
    // This clip has pictures but no sound, so the player must refuse it and stay without content.
    testmedia::ClipSpec silent;
    silent.frameCount = 3;
    ASSERT_EQ(testmedia::WriteClip(dir / "silent.mkv", silent), "");

    AudioFilePlayer player;
    EXPECT_EQ(player.Open(wxString::FromUTF8((dir / "silent.mkv").string())), E_FAIL);
    EXPECT_FALSE(player.HasContent());
    ASSERT_EQ(player.Open(wxString::FromUTF8((dir / "tone.wav").string())), S_OK);
    // The handlers can be called while this thread is blocked in WaitFor, so the count is atomic
    // and the end is signalled through an Event.
    std::atomic<int> buffers{0};
    Event ended;
    player.SetHandlers([&] { ++buffers; }, [&] { ended.Set(); });
    ASSERT_TRUE(player.Play());
    ASSERT_TRUE(ended.WaitFor(std::chrono::seconds(10)));
    EXPECT_GE(buffers.load(), 3);

    // Half of full scale: the lines swing to about ±64 on both channels.
    const auto lines = player.Levels().Snapshot();
    ASSERT_EQ(lines.size(), 2u);
    // A line holds one point for each sample frame of one buffer, so its length is the sample rate
    // divided by the buffers per second.
    EXPECT_EQ(lines[0].size(), 8000u / AudioFilePlayer::kBuffersPerSecond);
    for (const auto& line : lines) {
        int32_t low = 0, high = 0;
        for (const LevelPoint& point : line) {
            low = std::min(low, point.y);
            high = std::max(high, point.y);
        }
        EXPECT_NEAR(high, 64, 3);
        EXPECT_NEAR(low, -64, 3);
    }
    EXPECT_FALSE(player.IsPlaying());
    // It stops at the end of the sound (within the buffer the device still held).
    EXPECT_NEAR(static_cast<double>(player.GetPosition()), static_cast<double>(player.GetDuration()), 1'000'000.0);
    player.Close();
    EXPECT_TRUE(player.Levels().Snapshot().empty());
}

} // namespace

#include <thread>

#include "playback/preview/PreviewAudio.h"

namespace {

TEST(PreviewAudio, WithoutSoundTheClockRunsWhilePlayingAndStandsBetweenPlays)
{
    PreviewAudio audio; // nothing loaded: silence on the null device
    const int64_t before = audio.Now();
    audio.Start(0, 10'000'000);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const int64_t playing = audio.Now();
    EXPECT_GT(playing, before);
    EXPECT_LT(playing - before, 20'000'000); // paced, not run ahead
    audio.Stop();
    // Read after Stop because the clock may still advance between the reading of playing and the
    // stop; from here on it must stand exactly still.
    const int64_t stopped = audio.Now();
    EXPECT_GE(stopped, playing);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(audio.Now(), stopped);
    audio.Start(0, 10'000'000); // goes on from where it stood
    EXPECT_GE(audio.Now(), stopped);
    audio.Stop();
}

} // namespace
