// The project's sound processing in produced files: the noise filter, having learned
// the floor of a stretch that holds only hiss, pulls the hiss down while a tone over
// the same hiss keeps its level; the compressor brings loud stretches down by its
// ratio above its threshold, leaves quiet ones alone, and adds its gain; the rumble cut
// takes a low hum away and keeps a voice-range tone; the limiter holds bursts to its
// level without moving them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/media/probe/AudioStreamReader.h"
#include "tests/production/NumberedProject.h"
#include "tests/support/TimeUnits.h"
#include "tests/production/SoundRate.h"

namespace {

double Db(double level) { return 20.0 * std::log10(level); }

// The file's first channel over [from, to) seconds.
std::vector<float> FirstChannel(const std::filesystem::path& path, double from, double to)
{
    AudioStreamReader sound;
    EXPECT_EQ(sound.Open(NumberedProject::Text(path), kSoundRate, 2), S_OK);
    const auto count = static_cast<int>((to - from) * kSoundRate);
    std::vector<float> samples(static_cast<size_t>(count) * 2);
    EXPECT_EQ(sound.Read(std::llround(from * kSoundRate), count, samples.data()), S_OK);
    std::vector<float> channel;
    for (size_t i = 0; i < samples.size(); i += 2)
        channel.push_back(samples[i]);
    return channel;
}

// The RMS level in dB of the file's first channel over [from, to) seconds.
double LevelDb(const std::filesystem::path& path, double from, double to)
{
    const std::vector<float> samples = FirstChannel(path, from, to);
    double sum = 0.0;
    for (const float sample : samples)
        sum += static_cast<double>(sample) * sample;
    return Db(std::sqrt(sum / static_cast<double>(samples.size())) + 1e-9);
}

// The peak level of the file's first channel over [from, to) seconds.
double PeakOf(const std::filesystem::path& path, double from, double to)
{
    double peak = 0.0;
    for (const float sample : FirstChannel(path, from, to))
        peak = std::max(peak, static_cast<double>(std::abs(sample)));
    return peak;
}

TEST(SoundProcessingProduction, TheNoiseFilterLowersTheHissAndKeepsTheTone)
{
    // 2 s of hiss alone, then a tone over the same hiss.
    NumberedProject project([](testmedia::ClipSpec& spec) {
        spec.frameCount = 125;
        spec.toneAmplitude = 0.1;
        spec.toneFrom = 2.0;
        spec.hissAmplitude = 0.02;
    });
    project.AddClip(0, 5 * Sec, 0, 0);
    const auto plain = project.Produce("plain.avi");

    TimelineRenderer& renderer = project.Renderer();
    SoundProcessing processing;
    ASSERT_EQ(renderer.MeasureNoiseFloor(0, 2 * Sec, &processing.noiseFloorDb), S_OK);
    EXPECT_NEAR(processing.noiseFloorDb, Db(0.02 / std::sqrt(3.0)), 1.0) << "uniform hiss of peak a has RMS a/√3";
    processing.denoise = processing.floorLearned = true;
    renderer.SetSoundProcessing(processing);
    const auto filtered = project.Produce("filtered.avi");

    const double hissBefore = LevelDb(plain, 0.5, 1.8), hissAfter = LevelDb(filtered, 0.5, 1.8);
    EXPECT_LT(hissAfter, hissBefore - 10.0) << hissBefore << " -> " << hissAfter;
    const double toneAlone = Db(0.1 / std::sqrt(2.0));
    EXPECT_NEAR(LevelDb(filtered, 3.0, 4.5), toneAlone, 1.0) << "the tone keeps its level";
    // What comes out stays in step: the tone is there within its first 60 ms (the
    // filter opens over a few of its windows), and not before it starts.
    EXPECT_LT(LevelDb(filtered, 1.9, 1.99), toneAlone - 10.0);
    EXPECT_NEAR(LevelDb(filtered, 2.06, 2.12), toneAlone, 1.0);

    // At no strength the filter leaves the sound as it was.
    processing.strength = 0.0;
    renderer.SetSoundProcessing(processing);
    EXPECT_NEAR(LevelDb(project.Produce("off.avi"), 0.5, 1.8), hissBefore, 0.2);
}

TEST(SoundProcessingProduction, TheCompressorFollowsItsRatioThresholdAndGain)
{
    // A quiet tone whose first 50 ms of every half second are loud.
    NumberedProject project([](testmedia::ClipSpec& spec) {
        spec.toneAmplitude = 0.02;
        spec.burstAmplitude = 0.8;
        spec.burstPeriod = 0.5;
    });
    project.AddClip(0, 3 * Sec, 0, 0);
    // The steady middle of the burst at 1.5 s, and a quiet stretch after it.
    const auto loud = [](const std::filesystem::path& path) { return LevelDb(path, 1.525, 1.545); };
    const auto quiet = [](const std::filesystem::path& path) { return LevelDb(path, 1.8, 1.95); };
    const auto plain = project.Produce("plain.avi");
    const double loudBefore = loud(plain), quietBefore = quiet(plain);
    ASSERT_NEAR(loudBefore, Db(0.8 / std::sqrt(2.0)), 0.5);

    struct Case {
        double ratio, thresholdDb, gainDb;
    };
    for (const Case c : {Case{4.0, -30.0, 0.0}, Case{2.0, -20.0, 6.0}, Case{0.0, -20.0, 0.0}}) {
        SCOPED_TRACE(testing::Message() << c.ratio << ':' << c.thresholdDb << ':' << c.gainDb);
        SoundProcessing processing;
        processing.compress = true;
        processing.ratio = c.ratio;
        processing.thresholdDb = c.thresholdDb;
        processing.gainDb = c.gainDb;
        project.Renderer().SetSoundProcessing(processing);
        const auto produced = project.Produce("compressed.avi");
        // A stored ratio of 0 compresses nothing (it is never divided by).
        const double ratio = std::max(c.ratio, 1.0);
        const double expectedLoud = c.thresholdDb + (loudBefore - c.thresholdDb) / ratio + c.gainDb;
        EXPECT_NEAR(loud(produced), expectedLoud, 3.0);
        EXPECT_NEAR(quiet(produced), quietBefore + c.gainDb, 1.5) << "below the threshold only the gain acts";
    }
}

TEST(SoundProcessingProduction, TheRumbleCutAndTheLimiterActWhereTheyShould)
{
    struct Case {
        double toneHz;
        bool cutRumble;
        double expectedChangeDb; // of the tone's level
    };
    for (const Case c : {Case{40.0, true, -9.0}, Case{440.0, true, 0.0}}) {
        SCOPED_TRACE(c.toneHz);
        NumberedProject project([&](testmedia::ClipSpec& spec) {
            spec.toneHz = c.toneHz;
            spec.toneAmplitude = 0.3;
        });
        project.AddClip(0, 2 * Sec, 0, 0);
        const double before = LevelDb(project.Produce("plain.avi"), 0.5, 1.5);
        SoundProcessing processing;
        processing.cutRumble = c.cutRumble;
        project.Renderer().SetSoundProcessing(processing);
        const double after = LevelDb(project.Produce("cut.avi"), 0.5, 1.5);
        if (c.expectedChangeDb < 0.0)
            EXPECT_LT(after, before + c.expectedChangeDb) << before << " -> " << after;
        else
            EXPECT_NEAR(after, before, 1.0);
    }

    // Loud bursts every half second over a quiet tone, limited to a quarter of full scale.
    NumberedProject project([](testmedia::ClipSpec& spec) {
        spec.toneAmplitude = 0.05;
        spec.burstAmplitude = 0.8;
        spec.burstPeriod = 0.5;
    });
    project.AddClip(0, 2 * Sec, 0, 0);
    const auto plain = project.Produce("plain.avi");
    ASSERT_GT(PeakOf(plain, 1.0, 1.05), 0.7);
    SoundProcessing processing;
    processing.limitPeaks = true;
    processing.peakLevel = 0.25;
    project.Renderer().SetSoundProcessing(processing);
    const auto limited = project.Produce("limited.avi");
    EXPECT_LT(PeakOf(limited, 0.9, 1.5), 0.25 * 1.06);
    EXPECT_GT(PeakOf(limited, 1.0, 1.05), 0.2) << "the burst is still there, in its place";
    EXPECT_LT(PeakOf(limited, 0.96, 0.99), 0.08) << "and not before it";
    EXPECT_NEAR(LevelDb(limited, 1.2, 1.45), LevelDb(plain, 1.2, 1.45), 1.0) << "quiet stretches pass as they were";
}

} // namespace
