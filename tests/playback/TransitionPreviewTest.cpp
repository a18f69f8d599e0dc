/*
 * Plays a transition between two clips into a recording target, and checks where a project preview
 * jumps to. Frames travel through a queue that stands in for the window's thread and reach the
 * target only when the test drains it, so the test decides how far the window lags behind. The
 * playback tests close the preview, drain what is still queued and let preview and target go out
 * of scope before they take the dispatcher away; another order could leave queued calls pointing
 * at destroyed locals.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "model/items/StreamType.h"
#include "platform/media/edit/TransitionType.h"
#include "platform/thread/QueueDispatcher.h"
#include "playback/preview/TransitionPreview.h"
#include "tests/playback/PlaybackFixtures.h"

namespace {

// Records the time of each frame shown but keeps only the first and last pictures, which are all
// the tests look at.
struct LastFrame : VideoFrameTarget {
    void ShowFrame(int64_t time, std::shared_ptr<const RgbFrame> frame) override
    {
        times.push_back(time);
        // Copied before the move below, which leaves the parameter empty.
        if (!first)
            first = frame;
        last = std::move(frame);
    }
    void ClearFrame() override {}
    std::vector<int64_t> times;
    std::shared_ptr<const RgbFrame> first, last;
};

TEST(TransitionPreview, PlaysACrossFadeBetweenTheSampleClipsAndRebuildsOnEachChoice)
{
    QueueDispatcher ui;
    SetUiDispatcher(&ui);
    {
        LastFrame shown;
        TransitionPreview preview;
        preview.SetFrameTarget(&shown);
        preview.SetSampleClips(SolidClip(kRed), SolidClip(kBlue)); // 2 s each at 25 fps
        EXPECT_EQ(preview.Build(), E_FAIL);                          // no type chosen

        // Two rounds with the same choice: the counts must stay at two clips and one transition,
        // so a rebuild replaces the old items and does not add to them.
        for (int choice = 0; choice < 2; ++choice) {
            preview.SetTransition(static_cast<int>(TransitionType::CrossFade));
            preview.ServeRequests();
            EXPECT_EQ(preview.Model().GetItemCount(StreamMainVideo), 2);
            EXPECT_EQ(preview.Model().GetItemCount(StreamTransition), 1);
        }
        // Half of each 2 s clip overlaps; playback starts a frame before the overlap
        // and fades from red to blue over it.
        EXPECT_EQ(preview.TransitionStart(), Sec);
        // The overlap begins at 1 s, and one frame at 25 fps is 40 ms, so playback starts at 960
        // ms.
        EXPECT_EQ(preview.timeShownFirst, Sec - 40 * Ms);
        EXPECT_TRUE(preview.IsPlaying());
        preview.Pause();
        preview.Seek(1500 * Ms, true);
        // Frames from the playback may still arrive before the one sought, so the loop drains
        // until 1500 ms is the latest time shown. It gives up after 200 rounds of 20 ms, about 4
        // s.
        for (int i = 0; i < 200 && (shown.times.empty() || shown.times.back() != 1500 * Ms); ++i)
            ui.DrainFor(std::chrono::milliseconds(20));
        ASSERT_TRUE(shown.last);
        // 1500 ms is the middle of the overlap from 1 s to 2 s, so each clip contributes half:
        // about 128 of 255 in its own channel.
        const uint32_t middle = shown.last->Pixel(32, 24);
        const int red = (middle >> 16) & 0xFF, blue = middle & 0xFF;
        EXPECT_NEAR(red, 128, 20);
        EXPECT_NEAR(blue, 128, 20);
        preview.Close();
        ui.Drain();
    }
    SetUiDispatcher(nullptr);
}

// A window whose thread is too busy to take any frame while the transition plays is
// still given the frame the play started from (the only one of the first clip alone),
// then the final one, and hears of the end only after both.
TEST(TransitionPreview, AWindowThatFallsBehindIsGivenTheStartingFrameThenTheFinalOne)
{
    QueueDispatcher ui;
    SetUiDispatcher(&ui);
    {
        LastFrame shown;
        struct : PreviewSourceEvents {
            // Notes how many frames had been shown when the end was announced, which reveals the
            // order of the two.
            void OnPlaybackEnded(PreviewSource*) override { framesAtEnd = shown->times.size(); }
            LastFrame* shown = nullptr;
            size_t framesAtEnd = 0;
        } events;
        events.shown = &shown;
        TransitionPreview preview;
        preview.SetFrameTarget(&shown);
        preview.SetEvents(&events);
        preview.SetSampleClips(SolidClip(kRed), SolidClip(kBlue));
        preview.SetTransition(static_cast<int>(TransitionType::CrossFade));
        preview.ServeRequests();
        ASSERT_TRUE(preview.IsPlaying());
        // The loop sleeps without draining the queue, which is what makes the window look busy for
        // the whole playback. The deadline of 20 s keeps a stuck playback from hanging the test.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (preview.IsPlaying() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_FALSE(preview.IsPlaying());
        // The first drain since playback began, so everything the window gets to see arrives here.
        ui.Drain();

        ASSERT_EQ(shown.times.size(), 2u);
        EXPECT_EQ(shown.times[0], Sec - 40 * Ms);
        EXPECT_TRUE(testmedia::ColourNear(shown.first->Pixel(32, 24), kRed, 8));
        // Two clips of 2 s that share 1 s last 3 s together, and the final frame starts 40 ms
        // before that.
        EXPECT_EQ(shown.times[1], 3 * Sec - 40 * Ms);
        EXPECT_TRUE(testmedia::ColourNear(shown.last->Pixel(32, 24), kBlue, 8));
        EXPECT_EQ(events.framesAtEnd, 2u);
        preview.Close();
        ui.Drain();
    }
    SetUiDispatcher(nullptr);
}

} // namespace

namespace {

TEST(TransitionPreview, TheShippedSampleClipsBuildATransition)
{
    // No sample clips are set, so the preview falls back on its own, and Build is called directly,
    // with no dispatcher or frame target.
    TransitionPreview preview;
    preview.SetTransition(static_cast<int>(TransitionType::CrossFade));
    ASSERT_EQ(preview.Build(), S_OK);
    // The expected start puts the end of the transition at 5 s.
    EXPECT_EQ(preview.TransitionStart(), 5 * Sec - TransitionPreview::kTransitionDuration);
    preview.Close();
}

} // namespace

#include "playback/preview/ProjectPreviewSource.h"

namespace {

TEST(ProjectPreviewSource, JumpsGoToTheMainClipBoundaries)
{
    RenderedModel project;
    project.model.SetFrameRate(25.0);
    // The two clips touch at 2 s, which gives the boundaries 0, 2 s and 3 s.
    for (const auto& [start, end] : {std::pair{0 * Sec, 2 * Sec}, std::pair{2 * Sec, 3 * Sec}}) {
        TimelineItem& clip = ItemOf(project.model, AddItem(project.model, StreamMainVideo, start, end, SolidClip(kRed)));
        clip.width = 64;
        clip.height = 48;
        clip.frameRate = 25.0;
    }
    ASSERT_EQ(project.renderer->Update(0), S_OK);
    ProjectPreviewSource source;
    ASSERT_EQ(source.ShowProject(*project.renderer), S_OK);
    EXPECT_TRUE(source.CanJumpForward());
    // The next boundary lies strictly after the given time: from 2 s it is 3 s. At the end there
    // is none, so 3 s stays 3 s.
    const std::pair<int64_t, int64_t> nexts[] = {{0, 2 * Sec}, {Sec, 2 * Sec}, {2 * Sec, 3 * Sec}, {3 * Sec, 3 * Sec}};
    for (const auto& [from, to] : nexts)
        EXPECT_EQ(source.NextBoundary(from), to) << from;
    // The previous boundary lies strictly before the given time: from 2 s it is 0, while from 2.5
    // s it is 2 s. At 0 the time stays as it is.
    const std::pair<int64_t, int64_t> previous[] = {{0, 0}, {Sec, 0}, {2 * Sec, 0}, {2500 * Ms, 2 * Sec}};
    for (const auto& [from, to] : previous)
        EXPECT_EQ(source.PreviousBoundary(from), to) << from;
    source.Close();
}

} // namespace
