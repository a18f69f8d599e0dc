// Sound played faster or slower than its media: the engine keeps the tone's pitch and
// level and stays in step with the media, whether it is rendered buffer after buffer
// (playback, production) or from any point (a seek).
#include <gtest/gtest.h>

#include "platform/media/edit/EditTrack.h"
#include "platform/media/render/RenderEngine.h"
#include "platform/thread/QueueDispatcher.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"
#include "tests/support/media/ToneMeasure.h"
#include "tests/support/TimeUnits.h"

namespace {

constexpr int kRate = 48000;
constexpr double kToneHz = 500.0;
constexpr double kAmplitude = 0.5;

class SoundAtSpeedTest : public testing::Test {
protected:
    SoundAtSpeedTest()
    {
        testmedia::ClipSpec spec;
        spec.frameCount = 0;
        spec.audioRate = kRate;
        spec.audioChannels = 2;
        spec.audioSeconds = 4.0;
        spec.toneHz = kToneHz;
        spec.toneAmplitude = kAmplitude;
        EXPECT_EQ("", testmedia::WriteClip(m_tone, spec));
    }

    // One source on the timeline from 0 to timelineLength playing the media from
    // mediaStart at speed.
    void Play(int64_t timelineLength, int64_t mediaStart, double speed)
    {
        EditTimeline timeline;
        EditGroup* group = timeline.AddGroup(EditGroup::MediaType::Audio);
        group->SetAudioFormat(kRate, 2);
        const auto mediaStop = mediaStart + static_cast<int64_t>(static_cast<double>(timelineLength) * speed);
        ASSERT_EQ(S_OK, group->InsertTrack()->AddSource(
                            std::make_unique<EditSource>(m_tone.string(), 0, timelineLength, mediaStart, mediaStop)));
        ASSERT_EQ(S_OK, m_engine.SetTimeline(timeline));
    }

    std::vector<float> Render(int64_t first, int count)
    {
        std::vector<int16_t> samples;
        EXPECT_EQ(S_OK, m_engine.RenderAudio(0, first, count, samples));
        return testmedia::ToFloatSamples(samples);
    }

    TempDir m_dir;
    std::filesystem::path m_tone = m_dir / "tone.wav";
    QueueDispatcher m_dispatcher;
    RenderEngine m_engine{m_dispatcher};
};

TEST_F(SoundAtSpeedTest, TheToneKeepsItsPitchAndLevelAtEverySpeed)
{
    for (const double speed : {2.0, 0.5, 3.0, 0.3, 1.25}) {
        SCOPED_TRACE(speed);
        Play(static_cast<int64_t>(4 * Sec / speed), 0, speed);
        // Buffers of 100 ms one after another, as playback and productions ask for them,
        // then one after a jump.
        for (const int64_t first : {int64_t{0}, int64_t{kRate / 10}, int64_t{kRate / 5}, int64_t{kRate}}) {
            SCOPED_TRACE(first);
            std::vector<float> samples = Render(first, kRate / 10);
            if (first == 0) // the filter's first window fades in
                samples.erase(samples.begin(), samples.begin() + kRate / 50 * 2);
            EXPECT_NEAR(testmedia::ToneFrequency(samples, 2, kRate), kToneHz, kToneHz * 0.03);
            EXPECT_NEAR(testmedia::ToneLevel(samples, 2), kAmplitude / std::sqrt(2.0), 0.05);
        }
    }
}

TEST_F(SoundAtSpeedTest, TheSoundStaysInStepWithTheMedia)
{
    // Twice as fast from 3.5 s of a 4 s tone: its last half second plays over the
    // first quarter second, silence after.
    Play(Sec, 35 * Sec / 10, 2.0);
    for (const bool fromTheStart : {true, false}) {
        SCOPED_TRACE(fromTheStart);
        if (fromTheStart)
            for (int64_t first = 0; first < kRate / 10; first += kRate / 100)
                Render(first, kRate / 100);
        EXPECT_GT(testmedia::ToneLevel(Render(kRate / 10, kRate / 10), 2), 0.3) << "inside the tone";
        EXPECT_LT(testmedia::ToneLevel(Render(kRate * 3 / 10, kRate / 10), 2), 0.02) << "past its end";
    }
}

} // namespace
