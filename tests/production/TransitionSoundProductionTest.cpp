// A produced file carries the sound that crosses a transition slot: red [0, 1 s), slot
// [1 s, 1.5 s), red again [1.5 s, 2.5 s), the two clips with the first and second
// second of a tone. Over the slot the first clip's sound plays on and fades out while
// the second's starts early and fades in, so the output has no silence there. And the
// two clips' sounds cross where their pictures do, in the produced file as in the
// preview, each sound with its own picture to within a frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>

#include "document/settings/ProductionSettings.h"
#include "platform/media/probe/FrameConverter.h"
#include "platform/media/probe/VideoStreamReader.h"
#include "playback/preview/PreviewPipeline.h"
#include "tests/production/CrossingShares.h"
#include "tests/production/NumberedProject.h"
#include "tests/support/PathText.h"
#include "tests/support/TimeUnits.h"
#include "tests/support/media/ToneMeasure.h"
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

// Two clips laid end to end as a user places them, each with its own sound: A red
// with a 440 Hz tone over [0, 1 s), B blue with 880 Hz over [1 s, 2 s), each cut from
// a 2 s file (A from its start, B from 1 s), so both have more to play over a
// cross-fade. A 0.5 s cross-fade laid at B's start moves B and its sound to 1.5 s.
struct CrossingClips {
    static constexpr uint32_t kRedA = 0xFFC03020, kBlueB = 0xFF2040C0;
    static constexpr double kToneA = 440.0, kToneB = 880.0;

    CrossingClips()
    {
        for (const bool second : {false, true}) {
            testmedia::ClipSpec spec;
            spec.frameCount = 50;
            spec.codec = testmedia::Codec::Ffv1;
            spec.pattern = testmedia::Pattern::Solid;
            spec.colour = second ? kBlueB : kRedA;
            spec.audioRate = kSoundRate;
            spec.audioChannels = 2;
            spec.toneHz = second ? kToneB : kToneA;
            const auto path = project.dir / (second ? "b.mkv" : "a.mkv");
            if (const std::string error = testmedia::WriteClip(path, spec); !error.empty())
                throw std::runtime_error(error);
            project.clipPath = path;
            clips[second] = project.AddClip(second ? Sec : 0, second ? 2 * Sec : Sec, second ? Sec : 0, second);
        }
        const std::vector<int> streams{StreamMainAudio};
        project.model.InsertTransitionAt(nullptr, clips[1], static_cast<int>(TransitionType::CrossFade), Sec / 2,
                                         &streams, 0);
        project.model.ReflowTimeline({.queueUpdate = false});
    }

    static constexpr CrossingSides kSides{kRedA, kBlueB, kToneA, kToneB, 32, 24, kSoundRate, 25.0};

    NumberedProject project;
    int clips[2] = {-1, -1};
};

// The preview's sink and clock: the picture each seek shows.
class PreviewFrames : public PreviewFrameSink, public PlaybackClock {
public:
    void OnPreviewFrame(int64_t, const RgbFrame& frame, bool) override
    {
        std::lock_guard lock(m_mutex);
        m_last = frame;
        ++m_shown;
        m_changed.notify_all();
    }
    void OnPreviewEnded(int64_t) override {}
    int64_t Now() const override { return 0; }

    RgbFrame SeekTo(PreviewPipeline& pipeline, int64_t time)
    {
        std::unique_lock lock(m_mutex);
        const int before = m_shown;
        lock.unlock();
        EXPECT_EQ(pipeline.Seek(time), S_OK);
        lock.lock();
        EXPECT_TRUE(m_changed.wait_for(lock, std::chrono::seconds(20), [&] { return m_shown > before; }));
        return m_last;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_shown = 0;
    RgbFrame m_last;
};

// Over every frame from 0.5 s to 2 s, in the file and in the preview, B's share of the
// sound follows its share of the picture; both turn to B on frame 32, the first past
// half way through the fade (1.25 s).
TEST(TransitionSoundProduction, TheSoundsCrossWhereThePicturesDoInTheFileAndThePreview)
{
    CrossingClips clips;
    const auto path = clips.project.Produce("crossing.avi");
    VideoStreamReader pictures;
    ASSERT_EQ(pictures.Open(PathText(path)), S_OK);
    AudioStreamReader sound;
    ASSERT_EQ(sound.Open(PathText(path), kSoundRate, 2), S_OK);
    FrameConverter converter;
    {
        SCOPED_TRACE("produced");
        EXPECT_EQ(ExpectSoundsCrossWithThePictures(
            CrossingClips::kSides, 12, 50, 12.5,
            [&](int64_t time) {
                const AVFrame* decoded = nullptr;
                RgbFrame picture;
                if (Succeeded(pictures.FrameAt(time, decoded)))
                    converter.ConvertWhole(*decoded, picture);
                return picture;
            },
            [&](int64_t first, int count) {
                std::vector<float> samples(static_cast<size_t>(count) * 2);
                EXPECT_EQ(sound.Read(first, count, samples.data()), S_OK);
                return samples;
            }), 32);
    }

    // The preview's pictures as its pipeline shows them after a seek, and the sound of
    // the renderer's audio group, which the preview plays.
    TimelineRenderer& renderer = clips.project.Renderer();
    ASSERT_EQ(renderer.Update(0), S_OK);
    PreviewFrames shown;
    PreviewPipeline pipeline(shown, shown);
    ASSERT_EQ(pipeline.Load(renderer), S_OK);
    SCOPED_TRACE("preview");
    EXPECT_EQ(ExpectSoundsCrossWithThePictures(
                  CrossingClips::kSides, 12, 50, 12.5, [&](int64_t time) { return shown.SeekTo(pipeline, time); },
                  [&](int64_t first, int count) {
                      std::vector<int16_t> samples;
                      EXPECT_EQ(renderer.RenderAudio(renderer.audioGroup, first, count, samples), S_OK);
                      return testmedia::ToFloatSamples(samples);
                  }),
              32);
}

} // namespace
