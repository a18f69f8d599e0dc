// The engine's sound processing from any point: a span rendered after a jump (a seek
// in the preview) sounds as it does when the run reaches it buffer after buffer.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/media/edit/EditTrack.h"
#include "platform/media/render/RenderEngine.h"
#include "platform/thread/QueueDispatcher.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"
#include "tests/support/media/ToneMeasure.h"

// Renders the span from 2.0 s to 2.2 s of one clip twice with a single engine, first as the end of
// an unbroken run from zero, then straight after a buffer from elsewhere. The two results are
// compared by level and pitch, not sample by sample, so small differences in the processing state
// are allowed.
TEST(SoundProcessingRender, ASpanAfterAJumpSoundsAsInARun)
{
    constexpr int kRate = 48000;
    TempDir dir;
    const auto clip = dir / "hiss.wav";
    testmedia::ClipSpec spec;
    spec.frameCount = 0;
    spec.audioRate = kRate;
    spec.audioSeconds = 3.0;
    spec.toneAmplitude = 0.1;
    spec.burstAmplitude = 0.6;
    spec.hissAmplitude = 0.02;
    ASSERT_EQ(testmedia::WriteClip(clip, spec), "");
    EditTimeline timeline;
    EditGroup* group = timeline.AddGroup(EditGroup::MediaType::Audio);
    group->SetAudioFormat(kRate, 1);
    SoundProcessing processing;
    // The tone's amplitude of 0.1 is -20 dB, above the -30 dB threshold set below, so the
    // compressor has work to do during the span.
    processing.denoise = processing.floorLearned = processing.compress = true;
    processing.noiseFloorDb = -40.0;
    processing.ratio = 4.0;
    processing.thresholdDb = -30.0;
    group->SetProcessing(processing);
    ASSERT_EQ(S_OK, group->InsertTrack()->AddSource(std::make_unique<EditSource>(clip.string(), 0, 30'000'000, 0,
                                                                                30'000'000)));
    QueueDispatcher dispatcher;
    RenderEngine engine(dispatcher);
    ASSERT_EQ(S_OK, engine.SetTimeline(timeline));

    const int buffer = kRate / 25;
    std::vector<int16_t> samples;
    std::vector<float> inRun;
    // Buffers are 1920 samples, so the run makes 55 calls without a gap and keeps the last five,
    // 9600 samples from 96000 on.
    for (int64_t first = 0; first < 2 * kRate + 5 * buffer; first += buffer) {
        ASSERT_EQ(S_OK, engine.RenderAudio(0, first, buffer, samples));
        if (first >= 2 * kRate)
            for (const float value : testmedia::ToFloatSamples(samples))
                inRun.push_back(value);
    }
    std::vector<float> afterJump;
    // This leaves the engine at sample 25920, so the request for 96000 is a jump forward and can't
    // continue from the run above.
    ASSERT_EQ(S_OK, engine.RenderAudio(0, kRate / 2, buffer, samples)); // elsewhere first
    for (int64_t first = 2 * kRate; first < 2 * kRate + 5 * buffer; first += buffer) {
        ASSERT_EQ(S_OK, engine.RenderAudio(0, first, buffer, samples));
        for (const float value : testmedia::ToFloatSamples(samples))
            afterJump.push_back(value);
    }
    ASSERT_EQ(afterJump.size(), inRun.size());
    const double level = testmedia::ToneLevel(inRun, 1);
    // Without this floor, two nearly silent spans could agree and pass. The 0.5 dB allowed below
    // is about 6 percent in level.
    EXPECT_GT(level, 0.01);
    EXPECT_NEAR(20.0 * std::log10(testmedia::ToneLevel(afterJump, 1) / level), 0.0, 0.5);
    EXPECT_NEAR(testmedia::ToneFrequency(afterJump, 1, kRate), 440.0, 15.0);
}
