// A produced file carries the sound that crosses a transition slot: red [0, 1 s), slot
// [1 s, 1.5 s), red again [1.5 s, 2.5 s), the two clips with the first and second
// second of a tone. Over the slot the first clip's sound plays on and fades out while
// the second's starts early and fades in, so the output has no silence there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "document/settings/ProductionSettings.h"
#include "model/items/StreamType.h"
#include "platform/media/edit/TransitionType.h"
#include "platform/media/probe/AudioStreamReader.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "production/session/DirectProduction.h"
#include "tests/production/OneClipProject.h"
#include "tests/production/SoundRate.h"
#include "ui/toolkit/core/ProgressTaskList.h"

namespace {

struct SlotProduction : OneClipProject {
    SlotProduction() : OneClipProject(25)
    {
        const std::filesystem::path tone = WriteTone(2.0, 2);
        TimelineItem* first = nullptr;
        model.FindItem(itemId, &first);
        auto second = std::make_unique<TimelineItem>(*first);
        second->start = 3 * Sec / 2;
        second->end = 5 * Sec / 2;
        second->reference = 1;
        model.InsertItem(std::move(second));
        for (const int64_t start : {int64_t{0}, 3 * Sec / 2}) {
            auto sound = std::make_unique<TimelineItem>();
            sound->stream = StreamMainAudio;
            sound->start = start;
            sound->end = start + Sec;
            sound->path = testfiles::Text(tone);
            sound->hasAudio = 1;
            sound->audioFormat = WaveFormat::Pcm16(kSoundRate, 2);
            sound->mediaIn = start == 0 ? 0 : Sec; // sound beyond both cuts
            sound->mediaOut = sound->mediaIn + Sec;
            model.InsertItem(std::move(sound));
        }
        auto fade = std::make_unique<TimelineItem>();
        fade->stream = StreamTransition;
        fade->start = Sec;
        fade->end = 3 * Sec / 2;
        fade->transitionType = static_cast<int>(TransitionType::CrossFade);
        model.InsertItem(std::move(fade));
        Bind();
        std::filesystem::create_directories(working);
        settings.general.workFolder = testfiles::Text(working);
        SetUserPrompt(&prompt);
    }
    ~SlotProduction() { SetUserPrompt(nullptr); }

    std::filesystem::path working = dir / "work";
    ProductionSettings settings;
    ScriptedPrompt prompt;
};

TEST(TransitionSoundProduction, TheProducedFileHasTheCrossingSoundOverTheSlot)
{
    SlotProduction project;
    ProgressTaskList list(&project.job);
    DirectProductionRun run;
    run.progress = &list;
    run.addInFolders = {{testfiles::Text(project.dir / "addins")}, {}, {}};
    wxString path;
    ASSERT_EQ(RunDirectProduction("take", project.settings, &project.model, &project.job, run, &path), 1)
        << project.job.FailureText();

    AudioStreamReader reader;
    ASSERT_EQ(reader.Open(path, kSoundRate, 2), S_OK) << path;
    const auto peakFrom = [&](int64_t first) {
        std::vector<float> samples(static_cast<size_t>(kSoundRate / 50) * 2);
        EXPECT_EQ(reader.Read(first, kSoundRate / 50, samples.data()), S_OK);
        float peak = 0.0f;
        for (const float sample : samples)
            peak = std::max(peak, std::abs(sample));
        return peak;
    };
    const float full = peakFrom(kSoundRate / 2);
    ASSERT_GT(full, 0.3f);
    for (const int64_t first : {int64_t{kSoundRate}, int64_t{kSoundRate * 5 / 4}, int64_t{kSoundRate * 3 / 2 - kSoundRate / 50}})
        EXPECT_GT(peakFrom(first), full * 0.4f) << "sound in the slot from sample frame " << first;
}

} // namespace
