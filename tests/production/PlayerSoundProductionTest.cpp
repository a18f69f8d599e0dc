// The packaged player output and its companion video carry the project's sound once:
// the main output, whose sound the player page plays, takes it, and the companion,
// which renders the second video, keeps none of it. A player output produced without
// sound has no sound stream at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "document/settings/ProductionSettings.h"
#include "model/items/StreamType.h"
#include "platform/media/probe/AudioStreamReader.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "production/session/ProductionSession.h"
#include "tests/production/OneClipProject.h"
#include "tests/production/ProducedFileFacts.h"
#include "tests/production/SoundRate.h"
#include "ui/toolkit/core/ProgressTaskList.h"

namespace {

constexpr double kToneAmplitude = 0.5;

// One second of the main clip with a tone on the main audio, and the same clip as the
// second video; produced as a type-9 player output.
struct PlayerProduction : OneClipProject {
    PlayerProduction() : OneClipProject(25)
    {
        const std::filesystem::path tone = WriteTone(1.0, 1, kToneAmplitude);
        auto sound = std::make_unique<TimelineItem>();
        sound->stream = StreamMainAudio;
        sound->end = Sec;
        sound->path = testfiles::Text(tone);
        sound->hasAudio = 1;
        sound->audioFormat = WaveFormat::Pcm16(kSoundRate, 1);
        sound->mediaOut = Sec;
        model.InsertItem(std::move(sound));
        TimelineItem* main = nullptr;
        model.FindItem(itemId, &main);
        main->hasAudio = 1;
        auto second = std::make_unique<TimelineItem>(*main);
        second->stream = StreamSecondVideo;
        model.InsertItem(std::move(second));
        Bind();
        std::filesystem::create_directories(out);
        settings.output.format.outputType = 9;
        settings.output.format.outputFolder = testfiles::Text(out);
        settings.output.format.includeAudio = 1;
        settings.companion.output.format.outputType = 9;
        SetUserPrompt(&prompt);
    }
    ~PlayerProduction() { SetUserPrompt(nullptr); }

    // Produces the project; the video files made, the main output first.
    std::vector<std::filesystem::path> Produce()
    {
        ProgressTaskList list(&job);
        ProductionSession session(testfiles::Text(out / "movie.flv"), &model, &job, &settings);
        session.progressDialog = &list;
        EXPECT_EQ(session.Run(true), 1) << job.FailureText();
        std::vector<std::filesystem::path> videos;
        for (const auto& entry : std::filesystem::directory_iterator(out))
            if (entry.path().extension() == ".flv")
                videos.push_back(entry.path());
        std::sort(videos.begin(), videos.end(), [](const auto& a, const auto& b) {
            return (a.filename() == "movie.flv") > (b.filename() == "movie.flv");
        });
        return videos;
    }

    std::filesystem::path out = dir / "out";
    ProductionSettings settings;
    ScriptedPrompt prompt;
};

// The loudest sample of the file's first 0.9 s of sound; 0 without sound.
float PeakOf(const std::filesystem::path& path)
{
    AudioStreamReader reader;
    if (reader.Open(testfiles::Text(path), kSoundRate, 1) != S_OK)
        return 0.0f;
    std::vector<float> samples(static_cast<size_t>(kSoundRate) * 9 / 10);
    if (reader.Read(0, static_cast<int>(samples.size()), samples.data()) != S_OK)
        return 0.0f;
    float peak = 0.0f;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST(PlayerSoundProduction, TheSoundIsInTheMainOutputAndNotTwice)
{
    PlayerProduction project;
    project.settings.general.layoutFlagA = 1; // the companion comes from the second video
    const std::vector<std::filesystem::path> videos = project.Produce();
    ASSERT_EQ(videos.size(), 2u);
    EXPECT_NEAR(PeakOf(videos[0]), kToneAmplitude, 0.1) << "the main output has the tone at its level";
    EXPECT_LT(PeakOf(videos[1]), 0.01f) << "the companion is silent";
}

TEST(PlayerSoundProduction, AProductionWithoutSoundHasNoSoundStream)
{
    PlayerProduction project;
    project.settings.output.format.includeAudio = 0;
    const std::vector<std::filesystem::path> videos = project.Produce();
    ASSERT_EQ(videos.size(), 1u);
    const ProducedFileFacts facts = ReadProducedFileFacts(videos[0]);
    ASSERT_TRUE(facts.opened);
    EXPECT_FALSE(facts.videoCodec.empty());
    EXPECT_EQ(facts.audioCodec, "") << "no sound stream";
}

} // namespace
