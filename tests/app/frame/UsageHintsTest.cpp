// The main window's usage hints after idle periods: what each says and where, at most
// three times each, also across runs; the Options menu's command lets them show again,
// and a click on the time ruler ends them. Idle periods come from a clock of the test.
#include <gtest/gtest.h>
#include <wx/stattext.h>

#include "app/frame/FrameIdleHints.h"
#include "app/frame/PreviewCanvasBinding.h"
#include "playback/view/PreviewCanvas.h"
#include "resources/StringTable.h"
#include "tests/app/timeline/TimelineFrameFixture.h"
#include "ui/timeline/core/TimelineHints.h"
#include "ui/toolkit/controls/HintWindow.h"

namespace {

const int kBringMediaIn = FrameIdleHints::StringIdOf(FrameIdleHints::BringMediaIn);
const int kPlaceLibraryFile = FrameIdleHints::StringIdOf(FrameIdleHints::PlaceLibraryFile);
const int kMoveOnRuler = FrameIdleHints::StringIdOf(FrameIdleHints::MoveOnRuler);
constexpr int kHintsAgain = 1468;

class UsageHintsTest : public TimelineFrameTest {
protected:
    UsageHintsTest() { g_showTimelineHints = true; }
    ~UsageHintsTest() override
    {
        g_showTimelineHints = true;
        HideHintWindow();
    }

    MainFrame& StartHintedFrame()
    {
        MainFrame& frame = MakeFrame();
        frame.GetSettings().general.showHints = 1;
        frame.UseInactivityTimers(&m_timers);
        frame.NewProject(true);
        ShowWithTimeline(frame);
        return frame;
    }

    // One idle period of the window, then the text of the window's hint shown (empty
    // when none); the hint is hidden again, as input would.
    wxString IdlePeriod(MainFrame& frame)
    {
        HideHintWindow();
        m_tick += FrameIdleHints::kIdleTimeoutMs + 1;
        m_timers.Poll({.focusChanged = false, .focusInMainWindow = true, .mainWindowEnabled = true, .playing = false});
        const wxString text = ShownText(frame);
        HideHintWindow();
        return text;
    }
    static wxString ShownText(MainFrame& frame)
    {
        HintWindow& hint = GetHintWindow();
        if (!hint.IsShown() || hint.GetOwner() != &frame)
            return wxString();
        for (wxWindow* child : hint.GetChildren())
            if (auto* label = dynamic_cast<wxStaticText*>(child))
                return wxString(label->GetLabel()).Trim().Trim(false);
        return wxString();
    }
    static bool Says(const wxString& shown, int stringId)
    {
        // The balloon wraps long texts.
        wxString flat = shown;
        flat.Replace("\n", " ");
        return flat == LoadResourceString(stringId);
    }
    // How many of count idle periods show the hint of stringId.
    int TimesShown(MainFrame& frame, int count, int stringId)
    {
        int times = 0;
        for (int period = 0; period < count; ++period)
            times += Says(IdlePeriod(frame), stringId) ? 1 : 0;
        return times;
    }

    uint32_t m_tick = 1;
    InactivityTimerManager m_timers{[this] { return m_tick; }};
};

} // namespace

TEST_F(UsageHintsTest, EachHintShowsThreeTimesTenPeriodsApartAndAgainOnlyAfterTheReset)
{
    MainFrame& frame = StartHintedFrame();
    // An empty library: bring media in.
    const wxString first = IdlePeriod(frame);
    EXPECT_TRUE(Says(first, kBringMediaIn)) << first;
    EXPECT_EQ(TimesShown(frame, 9, kBringMediaIn), 0) << "ten periods apart";
    EXPECT_EQ(TimesShown(frame, 1, kBringMediaIn), 1);
    EXPECT_EQ(TimesShown(frame, 40, kBringMediaIn), 1) << "three times in all";
    EXPECT_EQ(frame.GetSettings().general.libraryHintCount, 3);

    // Kept for the next run: a new window shows it no more.
    frame.Close(true);
    MainFrame& next = StartHintedFrame();
    EXPECT_EQ(TimesShown(next, 12, kBringMediaIn), 0);
    // The Options menu's command lets it show again.
    ASSERT_TRUE(next.ProcessCommand(MainFrame::CmdResetHints));
    EXPECT_TRUE(Says(ShownText(next), kHintsAgain));
    EXPECT_EQ(TimesShown(next, 1, kBringMediaIn), 1);
}

TEST_F(UsageHintsTest, TheHintFollowsTheWindowUntilTheRulerIsUsed)
{
    MainFrame& frame = StartHintedFrame();
    const std::filesystem::path clip = m_dir / "clip.mp4";
    ASSERT_EQ(testmedia::WriteClip(clip, VideoSpec(false)), "");
    ASSERT_EQ(frame.ImportMedia({Wx(clip)}), 1);
    // A file in the library, nothing to preview: put it on the timeline.
    EXPECT_TRUE(Says(IdlePeriod(frame), kPlaceLibraryFile));

    frame.OnLibraryFileOpened(Wx(clip));
    ASSERT_TRUE(RunLoopUntil([&] {
        return frame.GetPreviewCanvasWindow().Transport().GetMode() != PreviewCanvasTransport::ModeEmpty;
    }));
    // Something to preview: move through it on the ruler.
    EXPECT_TRUE(Says(IdlePeriod(frame), kMoveOnRuler));
    // Another pane than the library: no hint.
    frame.OnTransitionGallery();
    EXPECT_EQ(IdlePeriod(frame), wxString());
    frame.BackToLibrary();

    // A click on the ruler: the user has found it.
    wxUIActionSimulator mouse;
    const wxRect ruler = frame.GetTimelineDock().GetRuler().GetScreenRect();
    for (int attempt = 0; attempt < 5 && g_showTimelineHints; ++attempt) {
        frame.Raise();
        mouse.MouseMove(ruler.GetPosition() + wxPoint(ruler.width / 3, ruler.height / 2));
        PumpFor(std::chrono::milliseconds(100));
        mouse.MouseClick();
        PumpFor(std::chrono::milliseconds(200));
    }
    EXPECT_EQ(TimesShown(frame, 12, kMoveOnRuler), 0);
}
