// Editing through the main window's menus on a generated project: the item menu of
// a clip and the Edit menu, chosen with real key presses, change the model, and one
// undo step brings each change back.
#include <memory>

#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "app/ContextMenuRows.h"
#include "app/EditCommandIds.h"
#include "app/EditDialogs.h"
#include "app/PreviewCanvasBinding.h"
#include "document/UndoSnapshot.h"
#include "model/StreamType.h"
#include "model/TimeSelectionModel.h"
#include "model/TimeValues.h"
#include "model/TimelineModel.h"
#include "model/TransitionTypeTable.h"
#include "production/GeneratedProject.h"
#include "resources/StringTable.h"
#include "tests/app/MainFrameFixture.h"
#include "tests/support/media/TestClip.h"

namespace {

constexpr int64_t Sec = UnitsPerSecond;

// Answers the editing questions in code: the number set, and the notice's check
// box ticked.
class ScriptedEditDialogs : public EditDialogs {
public:
    std::optional<double> AskNumber(int, double, double, double) override { return number; }
    bool ShowOptionalNotice(int, int) override
    {
        ++notices;
        return true;
    }

    std::optional<double> number;
    int notices = 0;
};

class MainFrameEditingTest : public MainFrameTestBase {
protected:
    // Three main clips of 1 s and one audio track clip under the first two.
    void OpenGeneratedProject()
    {
        testmedia::ClipSpec video;
        video.frameCount = 25;
        video.audioRate = 44100;
        const std::filesystem::path clip = m_dir / "clip.mp4";
        ASSERT_EQ(testmedia::WriteClip(clip, video), "");
        testmedia::ClipSpec sound;
        sound.frameCount = 0;
        sound.audioRate = 44100;
        sound.audioSeconds = 2.0;
        const std::filesystem::path tone = m_dir / "tone.wav";
        ASSERT_EQ(testmedia::WriteClip(tone, sound), "");

        GeneratedProject project;
        const wxString clipPath = wxString::FromUTF8(clip.string());
        for (int index = 0; index < 3; ++index)
            project.clips.push_back({StreamMainVideo, index * Sec, (index + 1) * Sec, clipPath, 64, 48, true, {}});
        project.clips.push_back({StreamAudio, 0, 2 * Sec, wxString::FromUTF8(tone.string()), 0, 0, true, {}});
        const wxString path = wxString::FromUTF8((m_dir / "Generated.fwp").string());
        wxString error;
        ASSERT_TRUE(WriteGeneratedProject(project, path, &error)) << error;

        m_frame = &MakeFrame();
        auto dialogs = std::make_unique<ScriptedEditDialogs>();
        m_dialogs = dialogs.get();
        m_frame->SetEditDialogs(std::move(dialogs));
        m_frame->RequestOpenFile({path});
        ASSERT_TRUE(RunLoopUntil([&] { return m_frame->GetProjectPath() == path; }));
        m_frame->Show();
        m_frame->Raise();
        ASSERT_TRUE(RunLoopUntil([&] { return m_frame->IsShownOnScreen(); }));
        ASSERT_EQ(Model().GetItemCount(StreamMainVideo), 3);
    }

    TimelineModel& Model() const { return *m_frame->GetDocument().GetModel(); }
    int Clip(int index) const { return Model().GetNthItemIdOfStream(StreamMainVideo, index); }
    // Steps before the current state (undone ones are not counted).
    int Steps() const { return m_frame->GetDocument().GetHistoryPosition(); }

    // Goes back one undo step, as the undo command does.
    void UndoOnce()
    {
        UndoLastStep(*m_frame);
    }

    // Presses Down `downs` times and Return once the pop-up menu is up: it runs
    // its own loop until a choice is made.
    void PressInMenuSoon(int downs)
    {
        m_keys = std::make_unique<wxTimer>();
        m_keys->Bind(wxEVT_TIMER, [downs](wxTimerEvent&) {
            wxUIActionSimulator simulator;
            for (int press = 0; press < downs; ++press)
                simulator.Char(WXK_DOWN);
            simulator.Char(WXK_RETURN);
        });
        m_keys->StartOnce(400);
    }

    // Right click on main clip `index`: chooses the `position`th enabled item.
    void ChooseFromClipMenu(int index, int position)
    {
        PressInMenuSoon(position);
        const wxPoint point = m_frame->ClientToScreen(wxPoint(200, 200));
        m_frame->ShowItemContextMenu(ItemKind::Clip, Clip(index), 0, point);
    }

    MainFrame* m_frame = nullptr;
    ScriptedEditDialogs* m_dialogs = nullptr; // owned by the frame
    std::unique_ptr<wxTimer> m_keys;
};

TEST_F(MainFrameEditingTest, ClipMenuOffersItsItemsInOrder)
{
    OpenGeneratedProject();
    std::unique_ptr<wxMenu> menu(MainFrame::BuildContextMenu(ItemMenu::Clip, {EditCommand::ClipSpeed}));
    std::vector<int> shown;
    for (const wxMenuItem* item : menu->GetMenuItems())
        shown.push_back(item->IsSeparator() ? 0 : item->GetId());
    const std::vector<int> expected = {EditCommand::DeleteSelectionRange, EditCommand::DeleteItem, 0,
                                       EditCommand::ItemLength, EditCommand::ClipSpeed};
    EXPECT_EQ(shown, expected);
    EXPECT_FALSE(menu->IsEnabled(EditCommand::ClipSpeed));

    // Escape closes the menu of a clip without a choice.
    m_keys = std::make_unique<wxTimer>();
    m_keys->Bind(wxEVT_TIMER, [](wxTimerEvent&) { wxUIActionSimulator().Char(WXK_ESCAPE); });
    m_keys->StartOnce(400);
    m_frame->ShowItemContextMenu(ItemKind::Clip, Clip(0), 0, m_frame->ClientToScreen(wxPoint(200, 200)));
    EXPECT_EQ(m_frame->GetLastContextMenu(), ItemMenu::Clip);
    EXPECT_EQ(Steps(), 0);
    EXPECT_EQ(m_frame->GetCurrentItem(), -1) << "the current item is set only for the time of the menu";

    // The caption pane's menu on empty space.
    m_keys->StartOnce(400);
    m_frame->ShowCaptionMenu(-1, m_frame->ClientToScreen(wxPoint(200, 200)), false);
    EXPECT_EQ(m_frame->GetLastContextMenu(), ItemMenu::CaptionPaneSpace);
    EXPECT_EQ(m_frame->GetCurrentItem(), -1);
}

TEST_F(MainFrameEditingTest, TransitionIntoAllJunctionsFromTheJunctionMenuIsOneStep)
{
    OpenGeneratedProject();
    wxString name;
    GetTransitionTypeName(&name, 1);
    // Two junctions, then "all junctions".
    PressInMenuSoon(3);
    m_frame->ShowJunctionMenu(name);
    std::vector<int> transitions;
    Model().ListItemIdsOfStream(StreamTransition, &transitions);
    EXPECT_EQ(transitions.size(), 2u);
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(m_frame->GetLastTransition(), name);
    UndoOnce();
    Model().ListItemIdsOfStream(StreamTransition, &transitions);
    EXPECT_TRUE(transitions.empty());
}

TEST_F(MainFrameEditingTest, SplitDeleteAndSpeedFromTheClipMenuAreUndoneInOneStep)
{
    OpenGeneratedProject();

    // Split: the first item, at a point inside the second clip.
    g_timeSelection.SetSelection(Sec + Sec / 2, Sec + Sec / 2, 0);
    ChooseFromClipMenu(1, 1);
    ASSERT_EQ(Model().GetItemCount(StreamMainVideo), 4);
    EXPECT_EQ(Steps(), 1);
    UndoOnce();
    EXPECT_EQ(Model().GetItemCount(StreamMainVideo), 3);

    // Delete: the second item.
    const int stepsBefore = Steps();
    ChooseFromClipMenu(0, 2);
    ASSERT_EQ(Model().GetItemCount(StreamMainVideo), 2);
    EXPECT_EQ(Steps(), stepsBefore + 1);
    UndoOnce();
    EXPECT_EQ(Model().GetItemCount(StreamMainVideo), 3);

    // Speed: the fourth item (after the separator); 150 %. The notice that follows
    // is shown while its option bit is set, and its ticked box clears the bit.
    m_dialogs->number = 150.0;
    m_frame->GetSettings().SetOptionFlag(0x8, true);
    const int clip = Clip(2);
    ChooseFromClipMenu(2, 4);
    double speed = 0.0;
    ASSERT_EQ(Model().GetItemSpeed(clip, &speed), S_OK);
    EXPECT_DOUBLE_EQ(speed, 1.5);
    EXPECT_EQ(m_dialogs->notices, 1);
    EXPECT_EQ(m_frame->GetSettings().general.optionWord & 0x8, 0);
    UndoOnce();
    ASSERT_EQ(Model().GetItemSpeed(Clip(2), &speed), S_OK);
    EXPECT_DOUBLE_EQ(speed, 1.0);

    // A cancelled speed dialog records nothing.
    m_dialogs->number.reset();
    const int steps = Steps();
    ChooseFromClipMenu(2, 4);
    EXPECT_EQ(Steps(), steps);
}

TEST_F(MainFrameEditingTest, FadeInFromTheEditMenuIsUndoneInOneStep)
{
    OpenGeneratedProject();
    const int audio = Model().GetNthItemIdOfStream(StreamAudio, 0);
    TimelineItem* item = nullptr;
    ASSERT_TRUE(Model().FindItem(audio, &item));
    const size_t segments = item->segments.size();
    g_timeSelection.SetSelection(0, Sec, 0);

    // Alt+E opens the Edit menu; fade in is its third item.
    wxUIActionSimulator simulator;
    m_frame->Raise();
    m_frame->SetFocus();
    PumpFor(std::chrono::milliseconds(200));
    simulator.Char('e', wxMOD_ALT);
    PumpFor(std::chrono::milliseconds(300));
    for (int press = 0; press < 3; ++press)
        simulator.Char(WXK_DOWN);
    simulator.Char(WXK_RETURN);
    ASSERT_TRUE(RunLoopUntil([&] { return Steps() == 1; }));
    ASSERT_TRUE(Model().FindItem(audio, &item));
    EXPECT_EQ(item->segments.size(), segments + 1);

    UndoOnce();
    ASSERT_TRUE(Model().FindItem(Model().GetNthItemIdOfStream(StreamAudio, 0), &item));
    EXPECT_EQ(item->segments.size(), segments);
}

} // namespace
