// The question whether a dropped recording's captions are added, answered with real
// keys in the main window, and the settings record that keeps the answer between runs.
#include <functional>

#include <wx/uiaction.h>

#include "document/media/RecordingFileWriter.h"
#include "model/media/RecordingNumber.h"
#include "tests/app/timeline/TimelineFrameFixture.h"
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
