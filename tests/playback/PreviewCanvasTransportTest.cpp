/*
 * Drives the preview transport through its public commands and checks where they leave the source,
 * the host and the time selection. Tests place the project by writing its position directly, issue
 * a command, and read the outcome from the fakes and from g_timeSelection. That selection is
 * global and carries both the selected range and the transport mode from one test to the next, so
 * it has to be reset before each test. Most times are multiples of S, with the project ending at
 * 10 * S and the clip at 4 * S.
 */
#include <gtest/gtest.h>

#include "model/TimeSelectionModel.h"
#include "tests/playback/PreviewCanvasFakes.h"

namespace {

constexpr int64_t S = CanvasFixture::kSecond;

class PreviewCanvasTransportTest : public ::testing::Test, public CanvasFixture {
protected:
    // The fakes are new for each test, but g_timeSelection outlives them. Without this reset, a
    // test that finishes while playing would hand its mode and selection to the next one.
    void SetUp() override
    {
        g_timeSelection.SetSelection(0, 0, 0);
        g_timeSelection.SetMode(TimeSelectionModel::ModeStopped);
    }
};

TEST_F(PreviewCanvasTransportTest, PlayStartsAtTheSelectionOrFromZeroWhenItLiesPastTheEnd)
{
    struct Case {
        int64_t selectionStart;
        // A selection exactly at the 10 s end already counts as past it, since nothing would be
        // left to play.
        int64_t expectedStart;
    } const cases[] = {{3 * S, 3 * S}, {10 * S, 0}, {12 * S, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selectionStart);
        // A position that matches none of the expected starts, so a play that failed to seek would
        // show.
        project.position = 5 * S;
        g_timeSelection.SetSelection(c.selectionStart, c.selectionStart + S, 0);
        canvas.Play(false, false);
        EXPECT_EQ(project.position, c.expectedStart);
        // The selection is only 1 s long, yet it sets just the start; playback runs on to the end
        // of the play range.
        EXPECT_EQ(project.lastPlayUntil, 10 * S);
        EXPECT_EQ(g_timeSelection.GetMode(), TimeSelectionModel::ModePlaying);
        // Ends the play so that the next case starts from its selection and does not continue an
        // earlier run.
        canvas.Stop();
    }
}

TEST_F(PreviewCanvasTransportTest, PlayPastThePlayRangePlaysToTheProjectEnd)
{
    host.playRange[0] = 1 * S;
    host.playRange[1] = 4 * S;
    project.position = 2 * S;
    canvas.Play(false, true);
    // From 2 s, inside the play range of 1..4 s, playback is bounded by the range's end. From 6 s,
    // further down, that end is already behind, so the project's end of 10 s is used.
    EXPECT_EQ(project.lastPlayUntil, 4 * S);
    canvas.Pause();
    project.position = 6 * S;
    canvas.Play(false, false); // paused by the user: goes on from the position
    EXPECT_EQ(project.position, 6 * S);
    EXPECT_EQ(project.lastPlayUntil, 10 * S);
}

TEST_F(PreviewCanvasTransportTest, APlayThatDoesNotStartLeavesTheTransportAsItWas)
{
    // The source turns the play down. The mode and the host's started count may change only after
    // a start succeeds, and a later attempt must still work.
    project.startsPlaying = false;
    canvas.Play(false, true);
    EXPECT_EQ(g_timeSelection.GetMode(), TimeSelectionModel::ModeStopped);
    EXPECT_EQ(host.started, 0);
    project.startsPlaying = true;
    canvas.Play(false, true);
    EXPECT_EQ(g_timeSelection.GetMode(), TimeSelectionModel::ModePlaying);
    EXPECT_EQ(host.started, 1);
}

TEST_F(PreviewCanvasTransportTest, StepForwardFromTheLastFrameReachesTheEnd)
{
    project.position = 10 * S - 400'000; // the last frame at 25 fps
    // The true argument collapses the selection onto the new position, so start and end both
    // become 9.96 s + 0.04 s = 10 s.
    canvas.NavigateCommand(PreviewCanvasTransport::kStepForward, true, false);
    int64_t start = -1, end = -1;
    g_timeSelection.GetSelection(&start, &end);
    EXPECT_EQ(start, 10 * S);
    EXPECT_EQ(end, 10 * S);
    project.position = 2 * S;
    canvas.NavigateCommand(PreviewCanvasTransport::kStepForward, true, false);
    g_timeSelection.GetSelection(&start, &end);
    EXPECT_EQ(end, 2 * S + 400'000);
}

TEST_F(PreviewCanvasTransportTest, JumpForwardWithoutALaterBoundaryGoesToTheEnd)
{
    project.position = 3 * S;
    project.nextBoundary = 6 * S;
    canvas.NavigateCommand(PreviewCanvasTransport::kJumpForward, true, false);
    int64_t start = -1, end = -1;
    g_timeSelection.GetSelection(&start, &end);
    EXPECT_EQ(end, 6 * S);
    // A boundary that is not ahead of the position must not pull the jump back to 3 s; the
    // project's end is taken instead.
    project.nextBoundary = 3 * S; // nothing after the position
    canvas.NavigateCommand(PreviewCanvasTransport::kJumpForward, true, false);
    g_timeSelection.GetSelection(&start, &end);
    EXPECT_EQ(start, 10 * S);
    EXPECT_EQ(end, 10 * S);
}

TEST_F(PreviewCanvasTransportTest, ExtendingTheSelectionNeedsTheHostsConsent)
{
    g_timeSelection.SetSelection(1 * S, 1 * S, 0);
    project.position = 2 * S;
    project.nextBoundary = 5 * S;
    // Passing false asks to extend the selection rather than move it. FakeHost refuses by default,
    // so the end stays at 1 s although a boundary waits at 5 s.
    canvas.NavigateCommand(PreviewCanvasTransport::kJumpForward, false, false);
    int64_t start = -1, end = -1;
    g_timeSelection.GetSelection(&start, &end);
    EXPECT_EQ(end, 1 * S); // refused
    host.extends = true;
    canvas.NavigateCommand(PreviewCanvasTransport::kJumpForward, false, false);
    g_timeSelection.GetSelection(&start, &end);
    // The start stays anchored at 1 s and only the end moves, giving 1..5 s.
    EXPECT_EQ(start, 1 * S);
    EXPECT_EQ(end, 5 * S);
}

TEST_F(PreviewCanvasTransportTest, SeekClampsIntoTheProjectAndStopsPlayback)
{
    const std::pair<int64_t, int64_t> cases[] = {{-5 * S, 0}, {4 * S, 4 * S}, {25 * S, 10 * S}};
    for (const auto& [asked, reached] : cases) {
        // Set again for each case because every seek leaves the mode stopped, including the one to
        // 4 s that needs no clamping.
        g_timeSelection.SetMode(TimeSelectionModel::ModePlaying);
        canvas.SeekTo(asked, true);
        EXPECT_EQ(project.position, reached) << asked;
        EXPECT_EQ(g_timeSelection.GetMode(), TimeSelectionModel::ModeStopped);
    }
}

TEST_F(PreviewCanvasTransportTest, LockedCommandsRefusePlayAndNavigationButNotPauseStopOrSeek)
{
    canvas.LockCommands(true);
    canvas.Play(false, true);
    EXPECT_FALSE(project.playing);
    EXPECT_FALSE(canvas.IsNavigationAvailable(PreviewCanvasTransport::kStepForward));
    project.position = 2 * S;
    canvas.NavigateCommand(PreviewCanvasTransport::kStepForward, true, false);
    EXPECT_EQ(project.stepsForward, 0);
    canvas.SeekTo(3 * S, true);
    EXPECT_EQ(project.position, 3 * S);
    // Set by hand, since the locked Play above cannot start the source.
    project.playing = true;
    canvas.Pause();
    EXPECT_FALSE(project.playing);
    EXPECT_EQ(g_timeSelection.GetMode(), TimeSelectionModel::ModePaused);
    canvas.Stop();
    EXPECT_EQ(g_timeSelection.GetMode(), TimeSelectionModel::ModeStopped);
}

TEST_F(PreviewCanvasTransportTest, ARepeatedModeChangeChangesNothingUnlessForced)
{
    // Counts are taken first because the fixture's constructor has already changed the mode once.
    const int closedBefore = clip.closed;
    const int changesBefore = host.modeChanges;
    canvas.SetMode(PreviewCanvasTransport::ModeProject, false);
    EXPECT_EQ(clip.closed, closedBefore);
    EXPECT_EQ(host.modeChanges, changesBefore);
    canvas.SetMode(PreviewCanvasTransport::ModeProject, true);
    // Forcing project mode closes the clip again even though that mode was already current.
    EXPECT_EQ(clip.closed, closedBefore + 1);
    EXPECT_TRUE(host.lastProjectShown);

    canvas.SetMode(PreviewCanvasTransport::ModeClip, false);
    EXPECT_EQ(canvas.Current(), &clip);
    EXPECT_EQ(view.shownMode, PreviewCanvasTransport::ModeClip);
    EXPECT_FALSE(host.lastProjectShown);
    // Exactly one close: entering project mode, forced or not, leaves the project source open, and
    // only leaving it closes it.
    EXPECT_EQ(project.closed, 1);
    EXPECT_EQ(canvas.GetDuration(), 4 * S);
}

TEST_F(PreviewCanvasTransportTest, PlaybackEndReturnsToThePlayUntilEndStopped)
{
    canvas.Play(false, true);
    project.position = 7 * S;
    // Imitates a source that stopped at 7 s, short of the 10 s it was to play until; the transport
    // must move it the rest of the way.
    project.playing = false;
    canvas.OnPlaybackEnded(&project);
    EXPECT_EQ(project.position, 10 * S);
    EXPECT_EQ(g_timeSelection.GetMode(), TimeSelectionModel::ModeStopped);
}

TEST_F(PreviewCanvasTransportTest, FrameRateZeroGivesAZeroFrameNotACrash)
{
    canvas.SetMode(PreviewCanvasTransport::ModeClip, false);
    clip.rate = 0.0;
    EXPECT_EQ(canvas.GetFrameRate(), 0.0);
    int64_t t = 10 * S;
    canvas.ClampToLastFrame(&t);
    // A frame of zero length takes nothing off the clip's 4 s, so the clamp gives one unit more
    // than the duration: 40,000,001.
    EXPECT_EQ(t, 4 * S + 1);
}

} // namespace
