#include <gtest/gtest.h>

#include <cmath>
#include <mutex>
#include <vector>

#include "model/items/StreamType.h"
#include "platform/thread/QueueDispatcher.h"
#include "tests/playback/PlaybackFixtures.h"

namespace {

uint32_t CentrePixel(const RgbFrame& frame)
{
    return frame.Pixel(frame.Width() / 2, frame.Height() / 2);
}

// A project of a red clip cross-fading into a blue one over [1 s, 1.5 s), a green second
// video over the first second, and a tone on the main audio.
struct Project : RenderedModel {
    Project()
    {
        model.SetFrameRate(25.0);
        for (const auto& [colour, start, end, reference] :
             {std::tuple{kRed, 0 * Sec, 1500 * Ms, 0}, std::tuple{kBlue, 1 * Sec, 2 * Sec, 1}}) {
            TimelineItem& clip = ItemOf(model, AddItem(model, StreamMainVideo, start, end, SolidClip(colour), reference));
            clip.width = 64;
            clip.height = 48;
            clip.frameRate = 25.0;
        }
        ItemOf(model, AddItem(model, StreamTransition, Sec, 1500 * Ms)).transitionType =
            static_cast<int>(TransitionType::CrossFade);
        TimelineItem& second = ItemOf(model, AddItem(model, StreamSecondVideo, 0, Sec, SolidClip(kGreen, 32, 24)));
        second.width = 32;
        second.height = 24;
        TimelineItem& tone = ItemOf(model, AddItem(model, StreamMainAudio, 0, 2 * Sec, ToneFile()));
        tone.hasAudio = 1;
        tone.audioFormat = WaveFormat::Pcm16(44100, 2);
    }
};

// The project as placed, and reflowed: the reflow gives the transition a slot of its
// own (red [0, 1.5 s), fade [1.5 s, 2 s), blue [2 s, 3 s)), which plays as the timeline
// shows it: red's last picture fades into blue's first over the slot.
class RendererPictures : public testing::TestWithParam<bool> {};

TEST_P(RendererPictures, UpdateMirrorsTheModelIntoPictures)
{
    Project project;
    const bool reflowed = GetParam();
    if (reflowed) {
        project.model.ReflowTimeline({.queueUpdate = false});
        ASSERT_EQ(project.model.GetDuration(), 3 * Sec); // the slot form
    }
    TimelineRenderer& renderer = *project.renderer;
    ASSERT_EQ(renderer.Update(0), S_OK);
    EXPECT_DOUBLE_EQ(renderer.GetFrameRate(), 25.0);
    EXPECT_EQ(renderer.GetDuration(), reflowed ? 3 * Sec : 2 * Sec) << "the output lasts what the timeline shows";

    RgbFrame frame;
    struct Case {
        int group;
        int64_t time;
        uint32_t colour;
    };
    // In the cross-fade, on the 25 fps grid: as placed the frame of 1250 ms starts at
    // 1240 ms in a span of 1000 to 1520 ms (240/520 of the way); reflowed 1760 ms lies in
    // 1520 to 2000 ms (halfway).
    const std::vector<Case> cases = {
        {renderer.mainVideoGroup, 500 * Ms, kRed},
        reflowed ? Case{renderer.mainVideoGroup, 1760 * Ms, 0xFF80007F}
                 : Case{renderer.mainVideoGroup, 1250 * Ms, 0xFF890076},
        {renderer.mainVideoGroup, reflowed ? 2500 * Ms : 1750 * Ms, kBlue},
        {renderer.secondVideoGroup, 500 * Ms, kGreen},
        {renderer.secondVideoGroup, 1500 * Ms, 0xFF000000}, // filler: nothing shown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "group " << c.group << " at " << c.time);
        ASSERT_EQ(renderer.RenderFrame(c.group, c.time, frame), S_OK);
        EXPECT_TRUE(testmedia::ColourNear(CentrePixel(frame), c.colour, 10)) << std::hex << CentrePixel(frame);
    }
    EXPECT_EQ(frame.Width(), 32); // the second video group takes its clips' size
    ASSERT_EQ(renderer.RenderFrame(renderer.mainVideoGroup, 0, frame), S_OK);
    EXPECT_EQ(frame.Width(), 64);
}

INSTANTIATE_TEST_SUITE_P(Forms, RendererPictures, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Reflowed" : "AsPlaced"; });

TEST(RendererRender, LevelRampsScaleTheMirroredSound)
{
    Project project;
    TimelineRenderer& renderer = *project.renderer;
    ASSERT_EQ(renderer.Update(0), S_OK);
    const auto peak = [&] {
        std::vector<int16_t> samples;
        EXPECT_EQ(renderer.RenderAudio(renderer.audioGroup, 4410, 4410, samples), S_OK);
        int largest = 0;
        for (const int16_t sample : samples)
            largest = std::max(largest, std::abs(static_cast<int>(sample)));
        return largest;
    };
    const int full = peak();
    EXPECT_GT(full, 10000); // a tone at half of full scale
    ASSERT_EQ(renderer.WriteAudioLevel(renderer.mainAudioTrackIndex, 0, 2 * Sec, 0.25f, 0.25f), S_OK);
    EXPECT_NEAR(peak(), full / 4, full / 50);
}

TEST(RendererRender, LockedStreamsGetNoSources)
{
    Project project;
    project.model.SetStreamLocked(StreamMainVideo, 1);
    project.model.SetStreamLocked(StreamSecondVideo, 1);
    ASSERT_EQ(project.renderer->Update(0), S_OK);
    EXPECT_EQ(project.renderer->MainComposition(RendererBase::kMainClipComposition)->LayerCount(), 0);
    EXPECT_FALSE(project.renderer->HasSecondVideoClips());
    EXPECT_EQ(project.renderer->AudioTrack(project.renderer->mainAudioTrackIndex)->SourceCount(), 1u);
}

class Outcomes : public RenderEventListener, public RenderSink {
public:
    void OnRenderEvent(Outcome outcome, HResult code, const wxString&) override
    {
        outcomes.push_back(outcome);
        result = code;
    }
    HResult OnVideoFrame(int groupIndex, int64_t, const RgbFrame&) override
    {
        std::lock_guard lock(mutex);
        ++frames[groupIndex];
        return S_OK;
    }
    HResult OnAudioBuffer(int, int64_t, const AudioBuffer&) override { return S_OK; }

    std::vector<Outcome> outcomes; // UI thread
    HResult result = E_UNEXPECTED;
    std::mutex mutex;
    std::map<int, int> frames; // guarded by mutex
};

TEST(RendererRender, RenderRunReportsCompletionOnTheCallersThread)
{
    QueueDispatcher dispatcher;
    SetUiDispatcher(&dispatcher);
    {
        Project project;
        ASSERT_EQ(project.renderer->Update(0), S_OK);
        Outcomes outcomes;
        ASSERT_EQ(project.renderer->StartRender(0, Sec, outcomes, &outcomes), S_OK);
        EXPECT_EQ(project.renderer->Engine().Wait(), S_OK);
        dispatcher.Drain();
        EXPECT_EQ(outcomes.outcomes, std::vector{RenderEventListener::Outcome::Complete});
        EXPECT_EQ(outcomes.frames[project.renderer->mainVideoGroup], 25);
        EXPECT_EQ(outcomes.frames[project.renderer->secondVideoGroup], 25);
    }
    SetUiDispatcher(nullptr);
}

} // namespace
