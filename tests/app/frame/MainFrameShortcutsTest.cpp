// The main window's keys and menus as a user meets them, with real key presses and
// clicks: the desktop's usual shortcuts, shown in the menus, the user's hotkey taking
// the key of one of them, the item and lane menus on a right click and on the menu
// key, Produce the selection without a selection, and typing in a text field that
// holds the keys of the hotkeys.
#include <memory>

#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "app/commands/EditCommandIds.h"
#include "app/commands/EditDialogs.h"
#include "document/preferences/HotkeyRecord.h"
#include "ui/editors/captions/CaptionEditorWnd.h"
#include "ui/editors/captions/CaptionPane.h"
#include "model/TimeSelectionModel.h"
#include "tests/app/timeline/TimelineFrameFixture.h"

using namespace std::chrono_literals;

namespace {

class MainFrameShortcutsTest : public TimelineFrameTest {
protected:
    void Open()
    {
        OpenGeneratedProject();
        m_frame->InitHotkeys(); // as the program does once the frame is built
        m_frame->Raise();
        PumpFor(200ms);
    }

    wxString ShortcutOf(int command) const
    {
        const wxMenuItem* item = m_frame->GetMenuBar()->FindItem(command);
        return item ? item->GetItemLabel().AfterFirst('\t') : wxString("(no item)");
    }
    static wxString Text(int flags, int key) { return wxAcceleratorEntry(flags, key).ToString(); }

    // Clicks at a point of the timeline pane, with the button given.
    void ClickPane(wxPoint panePoint, wxMouseButton button = wxMOUSE_BTN_LEFT)
    {
        m_input.MouseMove(Pane().ClientToScreen(panePoint));
        PumpFor(100ms);
        m_input.MouseClick(button);
        PumpFor(300ms);
    }
    void Press(int key, int modifiers = wxMOD_NONE)
    {
        m_input.Char(key, modifiers);
        PumpFor(300ms);
    }
    // Closes the pop-up menu that comes up next with Escape.
    void EscapeMenuSoon()
    {
        m_escape = std::make_unique<wxTimer>();
        m_escape->Bind(wxEVT_TIMER, [](wxTimerEvent&) { wxUIActionSimulator().Char(WXK_ESCAPE); });
        m_escape->StartOnce(500);
    }

    int MainClips() const { return Model().GetItemCount(StreamMainVideo); }
    int64_t SelectionEnd() const
    {
        int64_t start = 0, end = 0;
        g_timeSelection.GetSelection(&start, &end);
        return end;
    }

    wxUIActionSimulator m_input;
    std::unique_ptr<wxTimer> m_escape;
};

// Counts the editing commands' questions and cancels each.
class CountedEditDialogs : public EditDialogs {
public:
    explicit CountedEditDialogs(int& asked) : m_asked(asked) {}
    std::optional<double> AskNumber(int, double, double, double) override { return ++m_asked, std::nullopt; }
    bool ShowOptionalNotice(int, int) override { return ++m_asked, false; }
    std::optional<wxString> AskName(int, const wxString&) override { return ++m_asked, std::nullopt; }
    OptionalAnswer AskOptionalQuestion(int, int) override { return ++m_asked, OptionalAnswer{}; }

private:
    int& m_asked;
};

} // namespace

TEST_F(MainFrameShortcutsTest, TheUsualShortcutsAreShownAndRunTheirCommands)
{
    Open();
    EXPECT_EQ(ShortcutOf(MainFrame::CmdNewProject), Text(wxACCEL_CTRL, 'N'));
    EXPECT_EQ(ShortcutOf(MainFrame::CmdOpenProject), Text(wxACCEL_CTRL, 'O'));
    EXPECT_EQ(ShortcutOf(MainFrame::CmdSaveProject), Text(wxACCEL_CTRL, 'S'));
    EXPECT_EQ(ShortcutOf(MainFrame::CmdUndo), Text(wxACCEL_CTRL, 'Z'));
    EXPECT_EQ(ShortcutOf(MainFrame::CmdRedo), Text(wxACCEL_CTRL, 'Y'));
    EXPECT_EQ(ShortcutOf(wxID_EXIT), Text(wxACCEL_CTRL, 'Q'));
    EXPECT_EQ(ShortcutOf(EditCommand::DeleteCurrentItem), Text(wxACCEL_NORMAL, WXK_DELETE));
    // The hotkeys of the Edit menu's commands show too.
    EXPECT_EQ(ShortcutOf(EditCommand::AddMarker), Text(wxACCEL_NORMAL, 'M'));

    // On the timeline Shift+Alt with the arrows steps the selection to the junction of
    // the clips.
    ClickPane(PointAt(0, Sec / 4));
    Press(WXK_RIGHT, wxMOD_SHIFT | wxMOD_ALT);
    EXPECT_EQ(SelectionEnd(), Sec);
    ClickPane(PointAt(0, 3 * Sec / 2));
    Press(WXK_LEFT, wxMOD_SHIFT | wxMOD_ALT);
    EXPECT_EQ(SelectionEnd(), Sec);

    // Delete takes the clicked clip away; undo and both redo keys follow.
    ClickPane(PointAt(0, Sec / 2));
    Press(WXK_DELETE);
    ASSERT_EQ(MainClips(), 1) << "Delete removed the selected clip";
    Press('Z', wxMOD_CONTROL);
    EXPECT_EQ(MainClips(), 2);
    Press('Y', wxMOD_CONTROL);
    EXPECT_EQ(MainClips(), 1);
    Press('Z', wxMOD_CONTROL);
    Press('Z', wxMOD_CONTROL | wxMOD_SHIFT);
    EXPECT_EQ(MainClips(), 1);

    Press('S', wxMOD_CONTROL);
    EXPECT_FALSE(m_frame->GetDocument().IsModified()) << "saved";
    m_prompt.QueueFile(std::nullopt);
    Press('O', wxMOD_CONTROL);
    EXPECT_EQ(m_prompt.FileChoices().size(), 1u) << "the open dialog came up";
    Press('N', wxMOD_CONTROL);
    EXPECT_TRUE(m_frame->GetProjectPath().empty()) << "a new project";
}

TEST_F(MainFrameShortcutsTest, AHotkeyOnTheKeyOfAUsualShortcutTakesIt)
{
    OpenGeneratedProject();
    // The user's split hotkey is Ctrl+S: Save gives the key up.
    m_frame->GetSettings().general.hotkey800E = 'S' | HotkeyRecord::kCtrl;
    m_frame->InitHotkeys();
    m_frame->Raise();
    PumpFor(200ms);
    EXPECT_EQ(ShortcutOf(MainFrame::CmdSaveProject), "");
    EXPECT_EQ(ShortcutOf(EditCommand::DeleteSelectionRange), Text(wxACCEL_CTRL, 'S'));

    const wxDateTime saved = wxFileName(m_frame->GetProjectPath()).GetModificationTime();
    g_timeSelection.SetSelection(Sec / 4, 3 * Sec / 4, 0);
    ClickPane(PointAt(0, 3 * Sec / 2)); // the focus on the timeline, the range kept
    g_timeSelection.SetSelection(Sec / 4, 3 * Sec / 4, 0);
    Press('S', wxMOD_CONTROL);
    EXPECT_EQ(Model().GetStreamLength(StreamMainVideo), 3 * Sec / 2) << "the range was cut out";
    EXPECT_EQ(wxFileName(m_frame->GetProjectPath()).GetModificationTime(), saved) << "not saved";
}

TEST_F(MainFrameShortcutsTest, RightClicksAndTheMenuKeyOpenTheItemAndLaneMenus)
{
    Open();
    EscapeMenuSoon();
    ClickPane(PointAt(0, Sec / 2), wxMOUSE_BTN_RIGHT);
    EXPECT_EQ(m_frame->GetLastContextMenu(), ItemMenu::Clip) << "the clip's menu";

    // The main sound lasts 3 s: after it its lane is empty, and has its menu too.
    EscapeMenuSoon();
    ClickPane(PointAt(1, 7 * Sec / 2), wxMOUSE_BTN_RIGHT);
    EXPECT_EQ(m_frame->GetLastContextMenu(), ItemMenu::LinkedAudio) << "the lane's menu";

    // The menu key opens the menu of the selected clip.
    ClickPane(PointAt(0, 3 * Sec / 2));
    EscapeMenuSoon();
    Press(WXK_MENU);
    EXPECT_EQ(m_frame->GetLastContextMenu(), ItemMenu::Clip);
}

TEST_F(MainFrameShortcutsTest, ProduceTheSelectionWaitsForASelection)
{
    Open();
    g_timeSelection.SetSelection(Sec, Sec, 0);
    m_frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    wxMenuItem* item = m_frame->GetMenuBar()->FindItem(MainFrame::CmdProduceSelection);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->IsEnabled());
    // Reached another way, it says what it needs and produces nothing.
    m_frame->ProduceSelection();
    ASSERT_EQ(m_prompt.Questions().size(), 1u);
    EXPECT_TRUE(m_prompt.FileChoices().empty());

    g_timeSelection.SetSelection(Sec / 2, Sec, 0);
    m_frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(item->IsEnabled());
}

// The default hotkeys are bare letters. Typing a caption keeps every letter in the
// caption and runs no command (before, the "e" opened the insert-time question and
// the rest of the words went into it); on the timeline the same keys are the hotkeys.
TEST_F(MainFrameShortcutsTest, TypingInATextFieldKeepsTheHotkeysLetters)
{
    Open();
    const int64_t length = Model().GetStreamLength(StreamMainVideo);
    int questions = 0;
    m_frame->SetEditDialogs(std::make_unique<CountedEditDialogs>(questions));
    m_frame->GetSettings().general.optionWord &= ~0x800; // no captions introduction
    m_frame->OnCaptions();
    auto* pane = dynamic_cast<CaptionPane*>(m_frame->GetPaneWindow(SwitchablePane::Caption));
    ASSERT_NE(pane, nullptr);
    CaptionEditCtrl& edit = pane->Editor().Edit();
    edit.SetFocus();
    PumpFor(200ms);
    const wxString words = wxT("Scene matters at the Zoo");
    m_input.Text(words.utf8_str());
    Press(WXK_DELETE);
    ASSERT_TRUE(RunLoopUntil([&] { return Model().GetCaptionCount() > 0 && Model().GetCaptionAt(0)->text == words; }))
        << edit.GetValue();
    EXPECT_EQ(Model().GetStreamLength(StreamMainVideo), length);
    EXPECT_EQ(Model().GetMarkerCount(), 0);
    EXPECT_EQ(MainClips(), 2);
    EXPECT_EQ(questions, 0);

    Press(WXK_RETURN, wxMOD_CONTROL); // done
    ASSERT_TRUE(RunLoopUntil([&] { return m_frame->GetShownPane() == SwitchablePane::ClipBin; }));
    ClickPane(PointAt(0, Sec / 2));
    Press('M');
    EXPECT_EQ(questions, 1) << "the marker hotkey on the timeline asks the marker's name";
}
