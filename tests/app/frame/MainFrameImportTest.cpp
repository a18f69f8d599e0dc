// Taking media into a project as a new user does, with real clicks: the start
// screen's tiles over the main window, the toolbar's import placing the files after
// the last clip as one undo step, and a file that is no medium named in a message
// and left out, whichever way it came.
#include <fstream>

#include <wx/aui/auibar.h>
#include <wx/uiaction.h>

#include "app/startup/HandOffReceiver.h"
#include "app/startup/WelcomeDialog.h"
#include "app/startup/WelcomeScreen.h"
#include "platform/handoff/CopyDataPacket.h"
#include "platform/profile/ProfileStore.h"
#include "tests/app/timeline/TimelineFrameFixture.h"
#include "ui/panes/ClipBinPane.h"
#include "ui/panes/recording/VideoRecordPane.h"
#include "ui/timeline/MediaDropTarget.h"

using namespace std::chrono_literals;

namespace {

// Drives media import through one open frame: by mouse on the toolbar and the start screen, by
// command, by hand-over from another process and by drop. No file dialog opens. Each test queues
// its answer in m_prompt before the action that asks for it, then reads back what was asked. Those
// records add up within a test, so the checks compare running counts rather than looking for a
// fresh entry.
class MainFrameImportTest : public TimelineFrameTest {
protected:
    // Takes screen coordinates, so callers convert from their window first. The pauses let the
    // window handle the move before the click, and the click's effects before the caller checks
    // them.
    void ClickAt(wxPoint screenPoint)
    {
        m_input.MouseMove(screenPoint);
        PumpFor(100ms);
        m_input.MouseClick();
        PumpFor(300ms);
    }
    // A failed write is recorded as a test failure, but the path is still returned and the test
    // goes on.
    wxString MakeClip(const char* name)
    {
        const auto path = m_dir / name;
        EXPECT_EQ(testmedia::WriteClip(path, VideoSpec(true)), "");
        return Wx(path);
    }

    // Shows the start screen over the frame and clicks its tile number tile.
    void ClickWelcomeTile(size_t tile)
    {
        std::unique_ptr<ProfileStore> profile = CreateMemoryProfile();
        WelcomeScreen screen(*profile, *m_frame);
        screen.Force();
        bool inFront = false;
        // Show does not return while the dialog is modal, so the click is queued first and runs
        // inside the dialog's own event loop. The locals it captures by reference live until Show
        // returns. If no dialog appears, the assertion leaves only this lambda, and inFront stays
        // false for the check below.
        wxTheApp->CallAfter([&] {
            WelcomeDialog* dialog = WaitForShownWindow<WelcomeDialog>();
            ASSERT_NE(dialog, nullptr);
            // The screen comes up with the keys, in front of the main window.
            inFront = RunLoopUntil([&] { return dialog->IsActive(); });
            const wxRect area = dialog->ActionArea(tile);
            // The middle of the tile: an area at 40,60 of size 200 × 100 gives 140,110 in the
            // dialog, which is then converted to screen coordinates.
            ClickAt(dialog->ClientToScreen(area.GetPosition() + area.GetSize() / 2));
            // A tile may already have ended the dialog. If it has not, it must be ended here, or
            // Show would not return and the test would hang.
            if (dialog->IsModal())
                dialog->EndModal(wxID_CANCEL);
        });
        screen.Show(m_frame, PathList());
        EXPECT_TRUE(inFront);
        PumpFor(300ms);
    }

    wxUIActionSimulator m_input;
};

} // namespace

TEST_F(MainFrameImportTest, TheToolbarsImportPutsTheFilesInTheLibrary)
{
    OpenGeneratedProject();
    const wxString first = MakeClip("first.mp4"), second = MakeClip("second.mp4");
    // Taken before the import, because the new paths are expected behind these in the order they
    // were chosen.
    std::vector<wxString> listed = m_frame->GetLibrary().GetAllPaths(); // the project's own clips
    m_prompt.QueueFiles({first, second});
    wxAuiToolBar* toolbar = m_frame->GetToolbar();
    const wxRect tool = toolbar->GetToolRect(MainFrame::CmdImportMedia);
    ClickAt(toolbar->ClientToScreen(tool.GetPosition() + tool.GetSize() / 2));
    ASSERT_EQ(m_prompt.FileChoices().size(), 1u) << "the import dialog came up";

    listed.insert(listed.end(), {first, second});
    EXPECT_EQ(m_frame->GetLibrary().GetAllPaths(), listed) << "after the files it had";
    const std::vector<wxString> files = m_frame->GetDocument().GetFileList();
    EXPECT_NE(std::find(files.begin(), files.end(), second), files.end()) << "the project lists them";
    // Two files were imported, so a count of 4 here would mean they had also been placed on the
    // main video stream.
    EXPECT_EQ(Model().GetItemCount(StreamMainVideo), 2) << "the timeline is left as it was";
}

TEST_F(MainFrameImportTest, AFileThatIsNoMediumIsNamedAndChangesNothing)
{
    OpenGeneratedProject();
    const auto fake = m_dir / "notes.mp4";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // anything opens the file.
    std::ofstream(fake) << "these are my notes, not a video\n";
    const wxString path = Wx(fake);
    const size_t items = Model().GetItemMap().size();
    const std::vector<wxString> files = m_frame->GetDocument().GetFileList();
    // Asks for the exact number of messages, so a route that stays silent or reports twice fails.
    // The count is compared first, which keeps back() from being called on an empty list.
    const auto told = [&](size_t count) {
        return m_prompt.Questions().size() == count && m_prompt.Questions().back().text.Contains("notes.mp4");
    };

    m_prompt.QueueFiles({path});
    m_frame->ProcessCommand(MainFrame::CmdImportMedia);
    EXPECT_TRUE(told(1)) << "imported";

    HandOffRecord record;
    record.path = path;
    bool fits = false;
    ASSERT_TRUE(m_frame->AcceptHandOff(CopyDataPacket::OpenFile(record, &fits)));
    // The hand-over is only accepted at the call and handled later, hence the wait. The command
    // and the drop report before they return.
    EXPECT_TRUE(RunLoopUntil([&] { return told(2); })) << "handed over";

    const wxPoint over = PointAt(0, Sec / 2);
    EXPECT_FALSE(Pane().GetMediaDropTarget().OnDropFiles(over.x, over.y, {path}));
    EXPECT_TRUE(told(3)) << "dropped on the timeline";

    // Compared once after all three routes, so a change made by any of them shows here.
    EXPECT_EQ(Model().GetItemMap().size(), items);
    EXPECT_FALSE(m_frame->GetDocument().IsModified());
    EXPECT_EQ(m_frame->GetDocument().GetFileList(), files);
}

TEST_F(MainFrameImportTest, TheStartScreensTilesDoWhatTheySay)
{
    OpenGeneratedProject();
    m_prompt.QueueFiles({});
    ClickWelcomeTile(3);
    ASSERT_EQ(m_prompt.FileChoices().size(), 1u) << "Import media asks for the files";

    // This tile asks for no file, which is why the count goes from 1 after the import tile to just
    // 2 after the open tile below.
    ClickWelcomeTile(2);
    EXPECT_TRUE(RunLoopUntil([&] { return m_frame->GetVideoRecordPane().IsShownOnScreen(); }))
        << "Record the screen opens the video recording pane";

    m_prompt.QueueFile(std::nullopt);
    ClickWelcomeTile(1);
    EXPECT_EQ(m_prompt.FileChoices().size(), 2u) << "Open a project asks for the file";
}
