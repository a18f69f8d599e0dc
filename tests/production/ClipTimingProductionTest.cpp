// Produced files play each clip at its speed and move both pictures over a transition
// slot. The source is a 3 s clip whose pictures carry their frame numbers, with a tone;
// each produced file is read back: its length, its pictures against the source
// pictures they should be (PSNR), and its sound's pitch and level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "platform/media/edit/TransitionType.h"
#include "platform/media/probe/AudioStreamReader.h"
#include "platform/media/probe/FrameConverter.h"
#include "platform/media/probe/VideoStreamReader.h"
#include "playback/renderer/TimelineRenderer.h"
#include "production/session/ModelProduction.h"
#include "production/session/ProductionExportJob.h"
#include "production/session/ProductionSession.h"
#include "tests/production/NumberedProject.h"
#include "tests/production/ProducedFileFacts.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"
#include "tests/support/media/ToneMeasure.h"
#include "tests/support/PathText.h"
#include "tests/support/TimeUnits.h"
#include "tests/production/SoundRate.h"
#include "ui/toolkit/core/ProgressTaskList.h"

namespace {

constexpr int64_t Frame = Sec / 25;
constexpr double kToneHz = 440.0;

RgbFrame FrameOf(VideoStreamReader& reader, int64_t time)
{
    const AVFrame* decoded = nullptr;
    RgbFrame frame;
    FrameConverter converter;
    if (Succeeded(reader.FrameAt(time, decoded)))
        converter.ConvertWhole(*decoded, frame);
    return frame;
}

TEST(ClipTimingProduction, AFasterOrSlowerClipPlaysItsFramesAndSoundAtItsSpeed)
{
    struct Case {
        double speed;
        const char* file;
        double minimumPsnr; // lossless or lossy
    };
    const Case cases[] = {{2.0, "fast.avi", 35.0}, {0.5, "slow.avi", 35.0}, {2.0, "fast.mov", 28.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        NumberedProject project;
        const int clip = project.AddClip(0, 3 * Sec, 0, 0);
        const std::vector<int> streams{StreamMainAudio};
        ASSERT_EQ(project.model.ChangeClipSpeed(clip, c.speed, &streams), S_OK);
        const auto path = project.Produce(c.file);

        const int64_t length = std::llround(3 * Sec / c.speed);
        const ProducedFileFacts facts = ReadProducedFileFacts(path);
        ASSERT_TRUE(facts.opened);
        EXPECT_LE(std::llabs(facts.duration - length), Frame) << facts.duration;
        EXPECT_EQ(facts.videoFrames, (length + Frame - 1) / Frame) << "a frame for every frame time in it";

        VideoStreamReader pictures;
        ASSERT_EQ(pictures.Open(PathText(path)), S_OK);
        for (const int frame : {2, 11, 29}) {
            const int expected = static_cast<int>(frame * c.speed);
            const RgbFrame produced = FrameOf(pictures, frame * Frame);
            EXPECT_EQ(testmedia::ReadFrameNumber(produced), expected) << frame;
            EXPECT_GT(testmedia::Psnr(produced, testmedia::PatternFrame(project.spec, expected)), c.minimumPsnr)
                << frame;
        }

        AudioStreamReader sound;
        ASSERT_EQ(sound.Open(PathText(path), kSoundRate, 2), S_OK);
        std::vector<float> samples(static_cast<size_t>(kSoundRate / 5) * 2);
        ASSERT_EQ(sound.Read(length * kSoundRate / Sec / 2, kSoundRate / 5, samples.data()), S_OK);
        EXPECT_NEAR(testmedia::ToneFrequency(samples, 2, kSoundRate), kToneHz, kToneHz * 0.03) << "the pitch is kept";
        EXPECT_NEAR(testmedia::ToneLevel(samples, 2), project.spec.toneAmplitude / std::sqrt(2.0), 0.05);
    }
}

// Every speed the speed dialog offers produces, from a hundredth to ten times the
// media's own: the file lasts what the clip does and its sound, pitch kept, fills it
// to its end. Each clip plays as much media as keeps its output a few seconds at most,
// from 1 s into the source (past the fade-in its sound encoder gives its start).
TEST(ClipTimingProduction, EverySpeedProducesItsSoundStretchedToTheClip)
{
    for (const double speed : {0.01, 0.1, 0.3, 3.0, 7.0, 10.0}) {
        SCOPED_TRACE(speed);
        NumberedProject project([](testmedia::ClipSpec& spec) { spec.frameCount = 100; });
        const int64_t media = speed < 1.0 ? std::max<int64_t>(Frame, std::llround(2 * Sec * speed)) : 3 * Sec;
        const int clip = project.AddClip(0, media, Sec, 0);
        const std::vector<int> streams{StreamMainAudio};
        ASSERT_EQ(project.model.ChangeClipSpeed(clip, speed, &streams), S_OK);
        const auto path = project.Produce("speed.avi");

        const int64_t length = std::llround(static_cast<double>(media) / speed);
        const ProducedFileFacts facts = ReadProducedFileFacts(path);
        ASSERT_TRUE(facts.opened);
        EXPECT_LE(std::llabs(facts.duration - length), Frame) << facts.duration;

        AudioStreamReader sound;
        ASSERT_EQ(sound.Open(PathText(path), kSoundRate, 2), S_OK);
        const int64_t lengthFrames = length * kSoundRate / Sec;
        const int window = static_cast<int>(lengthFrames / 5);
        std::vector<float> samples(static_cast<size_t>(window) * 2);
        for (const double at : {0.1, 0.4, 0.75}) {
            SCOPED_TRACE(at);
            ASSERT_EQ(sound.Read(std::llround(at * static_cast<double>(lengthFrames)), window, samples.data()), S_OK);
            EXPECT_NEAR(testmedia::ToneFrequency(samples, 2, kSoundRate), kToneHz, kToneHz * 0.03);
            EXPECT_NEAR(testmedia::ToneLevel(samples, 2), project.spec.toneAmplitude / std::sqrt(2.0), 0.05);
        }
    }
}

// A [0, 1 s) plays the source from 0, B [1.5 s, 2.5 s) from 2 s; over the slot between
// them A plays on from its file and B starts early, mixed by the cross-fade.
TEST(ClipTimingProduction, BothPicturesMoveOverATransitionSlot)
{
    NumberedProject project;
    project.AddClip(0, Sec, 0, 0);
    project.AddClip(15 * Sec / 10, 25 * Sec / 10, 2 * Sec, 1);
    auto fade = std::make_unique<TimelineItem>();
    fade->stream = StreamTransition;
    fade->start = Sec;
    fade->end = 15 * Sec / 10;
    fade->transitionType = static_cast<int>(TransitionType::CrossFade);
    project.model.InsertItem(std::move(fade));
    const auto path = project.Produce("slot.avi");

    VideoStreamReader pictures;
    ASSERT_EQ(pictures.Open(PathText(path)), S_OK);
    for (const int frame : {27, 30, 35}) {
        SCOPED_TRACE(frame);
        const double weight = (frame - 25) / 12.5;
        const int outgoing = frame, incoming = frame + 12; // A on from 1 s, B up to 2 s
        const RgbFrame expected = testmedia::Blend(testmedia::PatternFrame(project.spec, outgoing),
                                                   testmedia::PatternFrame(project.spec, incoming), weight);
        EXPECT_GT(testmedia::Psnr(FrameOf(pictures, frame * Frame), expected), 35.0);
    }
}

} // namespace
