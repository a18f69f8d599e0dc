// The question whether a dropped recording's captions are added and the question how a
// second video is combined, answered with real keys in the main window, and the
// records that keep the answers: the window's settings between runs, the project's
// own answer with the project.
#include <functional>

#include <wx/aui/auibar.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "document/media/RecordingFileWriter.h"
#include "model/media/RecordingNumber.h"
#include "tests/app/timeline/TimelineFrameFixture.h"
#include "ui/panes/TimelineDockPane.h"
#include "ui/panes/core/DockIds.h"
#include "ui/timeline/MediaDropTarget.h"
#include "ui/timeline/core/TimelineTrackIds.h"

namespace {

class MainFrameCaptionQuestionTest : public TimelineFrameTest {
protected:
    // A recording of a silent screen video with one caption 0.2 s in, and the project.
    void OpenProjectWithRecording()
    {
        const std::filesystem::path screen = m_dir / "screen.mp4";
        ASSERT_EQ(testmedia::WriteClip(screen, VideoSpec(false)), "");
        RecordingContent content;
        content.parts[0] = Wx(screen);
        content.captions = {{200, wxT("Hello")}};
        m_recording = m_dir / ("take." + RecordingExtension.ToStdString());
        ASSERT_TRUE(Succeeded(RecordingFileWriter::Write(Wx(m_recording), content)));
        OpenGeneratedProject();
    }

    // Drops the recording after the main video's end while keys are typed into the
    // dialog it opens; whether a dialog was up.
    bool DropAnswering(const std::function<void(wxUIActionSimulator&)>& keys)
    {
        const wxPoint point = PointAt(MediaDrop::kMainVideo, Model().GetStreamLength(StreamMainVideo) + Sec / 2);
        bool dropped = false;
        const bool asked = RunAnsweringModalDialog(
            [&] { dropped = Pane().GetMediaDropTarget().OnDropFiles(point.x, point.y, {Wx(m_recording)}); }, keys);
        EXPECT_TRUE(dropped);
        return asked;
    }

    CaptionQuestion& Question() const { return m_frame->GetWindowSettings().captions; }

    std::filesystem::path m_recording;
};

} // namespace

TEST_F(MainFrameCaptionQuestionTest, YesAddsTheCaptionsAndAsksAgainNextTime)
{
    OpenProjectWithRecording();
    ASSERT_EQ(Question(), CaptionQuestion{});
    for (int drop = 1; drop <= 2; ++drop) {
        SCOPED_TRACE(drop);
        EXPECT_TRUE(DropAnswering([](wxUIActionSimulator& keys) { keys.Char(WXK_RETURN); }));
        EXPECT_EQ(Model().GetCaptionCount(), drop);
        EXPECT_EQ(Question(), CaptionQuestion{});
    }
    EXPECT_TRUE(Pane().IsTrackVisible(TrackIdStream11));
}

TEST_F(MainFrameCaptionQuestionTest, ATickedNoLeavesTheCaptionsOutWithoutAskingAgain)
{
    OpenProjectWithRecording();
    EXPECT_TRUE(DropAnswering([](wxUIActionSimulator& keys) {
        keys.Char(WXK_SPACE);
        keys.Char('n', wxMOD_ALT);
    }));
    EXPECT_EQ(Model().GetCaptionCount(), 0);
    EXPECT_EQ(Question(), (CaptionQuestion{false, CaptionQuestion::kLeaveOut}));
    EXPECT_EQ(Model().GetItemCount(StreamMainVideo), 3) << "the recording itself went in";

    EXPECT_FALSE(DropAnswering([](wxUIActionSimulator&) {}));
    EXPECT_EQ(Model().GetCaptionCount(), 0);
    EXPECT_EQ(Model().GetItemCount(StreamMainVideo), 4);
}

class MainFrameSecondVideoQuestionTest : public TimelineFrameTest {
protected:
    // Shows the second video's row from the timeline's Tracks menu, its third item.
    void ShowSecondVideoTrack()
    {
        wxAuiToolBar& bar = m_frame->GetTimelineDockPane().GetToolBar();
        const wxRect tool = bar.GetToolRect(dockids::CmdTracksMenu);
        wxTimer choose;
        choose.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
            wxUIActionSimulator keys;
            for (const int key : {WXK_DOWN, WXK_DOWN, WXK_DOWN, WXK_RETURN})
                keys.Char(key);
        });
        choose.StartOnce(500);
        wxUIActionSimulator mouse;
        m_frame->Raise();
        mouse.MouseMove(bar.ClientToScreen(tool.GetPosition() + tool.GetSize() / 2));
        PumpFor(std::chrono::milliseconds(100));
        mouse.MouseClick();
        RunLoopUntil([&] { return Pane().IsTrackVisible(MediaDrop::kSecondVideo); });
    }

    // Runs keys (Ctrl+O or Ctrl+S) in the window while Return answers a dialog that comes
    // up; whether one came up. The open dialog is answered with path.
    bool PressAnswering(int key, const wxString& path = wxString())
    {
        if (!path.empty())
            m_prompt.QueueFile(path);
        const size_t files = m_prompt.FileChoices().size();
        const bool modified = m_frame->GetDocument().IsModified();
        return RunAnsweringModalDialog(
            [&] {
                PressUntil(*m_frame, m_frame->GetTimelineDock(), key, wxMOD_CONTROL, [&] {
                    return path.empty() ? m_frame->GetDocument().IsModified() != modified
                                        : m_prompt.FileChoices().size() > files;
                });
            },
            [](wxUIActionSimulator& keys) { keys.Char(WXK_RETURN); });
    }
};

// The project keeps the answer: opened again, or given another clip on the second
// video, it asks no more.
TEST_F(MainFrameSecondVideoQuestionTest, ItIsAskedOncePerProject)
{
    OpenGeneratedProject(true);
    const wxString path = m_frame->GetProjectPath();
    m_frame->UseProjectDialogs();
    m_frame->SetDimensionsChooser([](ProjectDimensions&) { return false; });
    m_frame->InitHotkeys();
    ASSERT_FALSE(m_frame->GetDocument().GetSecondVideoChoice());

    EXPECT_TRUE(PressAnswering('O', path)) << "asked the first time";
    ASSERT_EQ(m_frame->GetDocument().GetSecondVideoChoice(), m_frame->GetWindowSettings().secondVideo.choice);
    ASSERT_TRUE(m_frame->GetDocument().IsModified()) << "the answer is the project's";
    EXPECT_FALSE(PressAnswering('S'));
    ASSERT_FALSE(m_frame->GetDocument().IsModified());

    EXPECT_FALSE(PressAnswering('O', path)) << "opened again";
    EXPECT_TRUE(m_frame->GetDocument().GetSecondVideoChoice());
    const int clips = Model().GetItemCount(StreamSecondVideo);
    ShowSecondVideoTrack();
    ASSERT_TRUE(Pane().IsTrackVisible(MediaDrop::kSecondVideo));
    // The drop target called with the file, as a drop from the file manager calls it.
    const wxPoint onRow = PointAt(MediaDrop::kSecondVideo, 2 * Sec);
    EXPECT_FALSE(RunAnsweringModalDialog(
        [&] { EXPECT_TRUE(Pane().GetMediaDropTarget().OnDropFiles(onRow.x, onRow.y, {Wx(m_video)})); },
        [](wxUIActionSimulator& keys) { keys.Char(WXK_RETURN); }))
        << "another clip on the second video";
    EXPECT_EQ(Model().GetItemCount(StreamSecondVideo), clips + 1);
}

TEST_F(MainFrameCaptionQuestionTest, TheWindowKeepsItsSettingsRecordBetweenRuns)
{
    MainFrame& first = MakeFrame();
    ShowWithTimeline(first);
    // Nothing kept yet: the defaults.
    EXPECT_EQ(first.GetWindowSettings().captions, CaptionQuestion{});
    EXPECT_EQ(first.GetWindowSettings().secondVideo, SecondVideoLayout{});
    EXPECT_EQ(first.GetWindowSettings().dockedTimelineHeight, -1);

    first.GetWindowSettings().captions = {false, CaptionQuestion::kLeaveOut};
    first.GetWindowSettings().secondVideo = {0, true};
    first.SaveWindowPlacement();
    const int dockedHeight = first.GetWindowSettings().dockedTimelineHeight;
    EXPECT_GT(dockedHeight, 0);

    MainFrame& next = MakeFrame();
    EXPECT_EQ(next.GetWindowSettings().captions, (CaptionQuestion{false, CaptionQuestion::kLeaveOut}));
    EXPECT_EQ(next.GetWindowSettings().secondVideo, (SecondVideoLayout{0, true}));
    EXPECT_EQ(next.GetWindowSettings().dockedTimelineHeight, dockedHeight);
}
