// The main window's placement commands put the one file selected in the media
// library on the timeline at the selection, as one undo step.
#include "document/settings/ProductionSettings.h"
#include "model/TimeSelectionModel.h"
#include "tests/app/timeline/TimelineFrameFixture.h"

#include <wx/image.h>

namespace {

class MainFramePlacementTest : public TimelineFrameTest {
protected:
    void SendCommand(int command)
    {
        wxCommandEvent event(wxEVT_MENU, command);
        event.SetEventObject(m_frame);
        m_frame->ProcessWindowEvent(event);
    }
    int Steps() const { return m_frame->GetDocument().GetHistoryPosition(); }
};

} // namespace

TEST_F(MainFramePlacementTest, PlacingTheSelectedLibraryFileGoesAfterTheClipAtTheSelectionAndUndoes)
{
    OpenGeneratedProject();
    m_frame->SetLibrarySelection({Wx(m_video)});
    g_timeSelection.SetSelection(Sec / 2, Sec / 2, 0); // inside the first clip
    m_prompt.QueueAnswer(AnswerNo);                     // keep the project's sound
    SendCommand(MainFrame::CmdPlaceOnMainVideo);

    ASSERT_EQ(Model().GetItemCount(StreamMainVideo), 3);
    int64_t start = 0, end = 0;
    Model().GetNthItemTimes(StreamMainVideo, 1, &start, &end);
    EXPECT_EQ(start, Sec) << "after the clip the selection was in";
    EXPECT_EQ(Pane().GetControl().FindTrack(0)->GetElementCount(), 3);
    EXPECT_EQ(Model().GetItemCount(StreamMainAudio), 1);
    EXPECT_EQ(Steps(), 1);

    UndoLastStep(*m_frame);
    EXPECT_EQ(Model().GetItemCount(StreamMainVideo), 2);
    EXPECT_EQ(Pane().GetControl().FindTrack(0)->GetElementCount(), 2);

    // The sound track takes the file's sound at the selection.
    g_timeSelection.SetSelection(Sec / 2, Sec / 2, 0);
    m_frame->GetSettings().SetOptionFlag(0x400, false); // the notice is off: no dialog comes up
    SendCommand(MainFrame::CmdPlaceOnAudio);
    ASSERT_EQ(Model().GetItemCount(StreamAudio), 1);
    Model().GetNthItemTimes(StreamAudio, 0, &start, &end);
    EXPECT_EQ(start, Sec / 2);
    EXPECT_TRUE(Pane().IsTrackVisible(2));

    // Without exactly one selected file nothing is placed.
    m_frame->SetLibrarySelection({});
    SendCommand(MainFrame::CmdPlaceOnMainVideo);
    m_frame->SetLibrarySelection({Wx(m_video), Wx(m_video)});
    SendCommand(MainFrame::CmdPlaceOnMainVideo);
    EXPECT_EQ(Model().GetItemCount(StreamMainVideo), 2);
}

// A still picture has no length of its own: it once became an empty item that the
// timeline dropped at once.
TEST_F(MainFramePlacementTest, APicturePlacedLastsAsLongAsThePreferencesSay)
{
    const std::filesystem::path picture = m_dir / "still.png";
    wxImage still(32, 24);
    still.SetRGB(wxRect(0, 0, 32, 24), 0, 128, 255);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    ASSERT_TRUE(still.SaveFile(Wx(picture), wxBITMAP_TYPE_PNG));
    OpenGeneratedProject();
    m_frame->GetSettings().general.duration1240 = 2500; // milliseconds

    m_frame->SetLibrarySelection({Wx(picture)});
    g_timeSelection.SetSelection(Sec / 2, Sec / 2, 0);
    SendCommand(MainFrame::CmdPlaceOnMainVideo);

    ASSERT_EQ(Model().GetItemCount(StreamMainVideo), 3);
    int64_t start = 0, end = 0;
    Model().GetNthItemTimes(StreamMainVideo, 1, &start, &end);
    EXPECT_EQ(start, Sec);
    EXPECT_EQ(end - start, 5 * Sec / 2);
    Model().GetNthItemTimes(StreamMainVideo, 2, &start, &end);
    EXPECT_EQ(start, 7 * Sec / 2) << "the later clip makes room";
}
