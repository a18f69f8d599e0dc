// The main window's toolbar driven with the real mouse: its buttons run their menu
// commands, follow the commands' enabled state, and the drop-downs of undo and open
// reach several steps back or a recent project in one choice.
#include <wx/aui/auibar.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/uiaction.h>

#include "app/commands/EditCommandIds.h"
#include "app/commands/SettingsToggles.h"
#include "model/timeline/TimelineModel.h"
#include "platform/files/PathHelpers.h"
#include "tests/app/frame/MainFrameFixture.h"
#include "tests/support/TestClips.h"
#include "tests/support/media/TestClip.h"
#include "ui/panes/TimelineDockPane.h"

namespace {

class MainFrameToolbarTest : public MainFrameTestBase {
protected:
    MainFrameToolbarTest()
    {
        m_frame = &MakeFrame();
        m_frame->RestoreWindowPlacement();
        EXPECT_TRUE(RunLoopUntil([&] { return m_frame->IsShownOnScreen(); }));
        PumpFor(std::chrono::milliseconds(100));
    }

    wxAuiToolBar& Toolbar() const { return *m_frame->GetToolbar(); }
    bool Enabled(int command) const { return Toolbar().GetToolEnabled(command); }

    // Clicks the button of command, on its arrow with dropDown.
    void Click(int command, bool dropDown = false)
    {
        const wxRect rect = Toolbar().GetToolRect(command);
        ASSERT_FALSE(rect.IsEmpty()) << command;
        const wxPoint point(dropDown ? rect.GetRight() - 3 : rect.x + 6, rect.y + rect.height / 2);
        wxUIActionSimulator mouse;
        mouse.MouseMove(Toolbar().ClientToScreen(point));
        PumpFor(std::chrono::milliseconds(50));
        mouse.MouseClick();
        PumpFor(std::chrono::milliseconds(200));
    }

    // Presses Down `downs` times and Return once the drop-down menu is up.
    void ChooseInMenuSoon(int downs)
    {
        m_keys = std::make_unique<wxTimer>();
        m_keys->Bind(wxEVT_TIMER, [downs](wxTimerEvent&) {
            wxUIActionSimulator keys;
            for (int press = 0; press < downs; ++press)
                keys.Char(WXK_DOWN);
            keys.Char(WXK_RETURN);
        });
        m_keys->StartOnce(400);
    }

    size_t Clips() const { return m_frame->GetDocument().GetModel()->GetItemMap().size(); }

    // Three steps, each adding one clip.
    void AddThreeClips()
    {
        ASSERT_EQ(testmedia::WriteClip(m_dir / "clip.mp4", {.frameCount = 3}), "");
        for (const char* name : {"first", "second", "third"}) {
            m_frame->RecordUndoPoint(name);
            AddTestClip(m_frame->GetDocument(), wxString::FromUTF8((m_dir / "clip.mp4").string()));
        }
        ASSERT_EQ(Clips(), 3u);
    }

    MainFrame* m_frame = nullptr;
    std::unique_ptr<wxTimer> m_keys;
};

TEST_F(MainFrameToolbarTest, ButtonsRunTheirCommandsAndFollowTheirState)
{
    AddThreeClips();
    ASSERT_TRUE(RunLoopUntil([&] { return Enabled(MainFrame::CmdUndo); }));
    EXPECT_FALSE(Enabled(MainFrame::CmdRedo)) << "nothing undone yet";

    Click(MainFrame::CmdUndo);
    EXPECT_EQ(Clips(), 2u);
    EXPECT_TRUE(RunLoopUntil([&] { return Enabled(MainFrame::CmdRedo); }));
    Click(MainFrame::CmdRedo);
    EXPECT_EQ(Clips(), 3u);

    // Save asks for a name for a new project and writes it there.
    const wxString path = wxString::FromUTF8((m_dir / "saved.fwp").string());
    m_prompt.QueueFile(path);
    Click(MainFrame::CmdSaveProject);
    EXPECT_EQ(m_frame->GetProjectPath(), path);
    EXPECT_TRUE(FileExists(path));

    // A pane button opens its pane (without the captions' introduction).
    m_frame->GetSettings().general.optionWord &= ~0x800;
    Click(MainFrame::CmdCaptions);
    EXPECT_EQ(m_frame->GetShownPane(), SwitchablePane::Caption);
}

TEST_F(MainFrameToolbarTest, UndoDropDownGoesSeveralStepsBackAtOnce)
{
    AddThreeClips();
    ASSERT_TRUE(RunLoopUntil([&] { return Enabled(MainFrame::CmdUndo); }));
    // Newest first: "third", "second", "first"; "second" goes back two steps.
    ChooseInMenuSoon(2);
    Click(MainFrame::CmdUndo, true);
    EXPECT_TRUE(RunLoopUntil([&] { return Clips() == 1u; })) << Clips();

    // Redo's list reaches the last step in one choice as well.
    ASSERT_TRUE(RunLoopUntil([&] { return Enabled(MainFrame::CmdRedo); }));
    ChooseInMenuSoon(2);
    Click(MainFrame::CmdRedo, true);
    EXPECT_TRUE(RunLoopUntil([&] { return Clips() == 3u; })) << Clips();
}

TEST_F(MainFrameToolbarTest, OpenDropDownOpensARecentProject)
{
    const wxString older = MakeProject("older.fwp");
    const wxString newer = MakeProject("newer.fwp");
    ASSERT_TRUE(m_frame->LoadProject(older));
    ASSERT_TRUE(m_frame->LoadProject(newer));
    // The recent list holds newer, then older.
    ChooseInMenuSoon(2);
    Click(MainFrame::CmdOpenProject, true);
    EXPECT_TRUE(RunLoopUntil([&] { return m_frame->GetProjectPath() == older; }));
}

} // namespace

TEST_F(MainFrameToolbarTest, TheBarKeepsItsLabelsAndANarrowWindowReachesTheRestThroughItsOverflow)
{
    // A button shows the text of its command's menu item; the window's buttons on the
    // docked timeline carry it as their tip.
    const auto menuText = [&](int command) { return m_frame->GetCommandText(command, true, true, true); };
    for (size_t index = 0; index < Toolbar().GetToolCount(); ++index) {
        const wxAuiToolBarItem& tool = *Toolbar().FindToolByIndex(static_cast<int>(index));
        if (tool.GetKind() != wxITEM_SEPARATOR) {
            EXPECT_EQ(tool.GetLabel(), menuText(tool.GetId())) << tool.GetId();
        }
    }
    const wxAuiToolBar& dockBar = m_frame->GetTimelineDockPane().GetToolBar();
    for (const int command : {SettingsCommand::Word1, SettingsCommand::Word5, EditCommand::DeleteSelectionRange,
                              static_cast<int>(MainFrame::CmdItemParams)}) {
        const wxAuiToolBarItem* tool = dockBar.FindTool(command);
        ASSERT_NE(tool, nullptr) << command;
        EXPECT_EQ(tool->GetShortHelp(), menuText(command)) << command;
    }

    // The bar is drawn on a light ground, so a dark label reads in every state: the
    // button of a command that can be used is mostly light on the screen.
    const wxRect tool = Toolbar().GetToolRect(MainFrame::CmdImportMedia);
    wxBitmap shot(tool.GetSize());
    {
        wxMemoryDC memory(shot);
        wxScreenDC screen;
        const wxPoint origin = Toolbar().ClientToScreen(tool.GetPosition());
        memory.Blit(0, 0, tool.width, tool.height, &screen, origin.x, origin.y);
    }
    const wxImage image = shot.ConvertToImage();
    int light = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            light += image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) > 3 * 180;
    EXPECT_GT(light, image.GetWidth() * image.GetHeight() / 2);

    m_frame->SetSize(640, 480);
    PumpFor(std::chrono::milliseconds(300));
    EXPECT_TRUE(Toolbar().GetOverflowVisible());
    EXPECT_FALSE(Toolbar().GetToolFitsByIndex(static_cast<int>(Toolbar().GetToolCount()) - 1))
        << "the last button is reached through the overflow";
}
