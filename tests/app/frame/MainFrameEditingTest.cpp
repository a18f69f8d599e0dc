// Editing through the main window's menus on a generated project: the item menu of
// a clip and the Edit menu, chosen with real key presses, change the model, and one
// undo step brings each change back.
#include <algorithm>
#include <functional>
#include <memory>

#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "app/commands/ContextMenuRows.h"
#include "app/commands/EditCommandIds.h"
#include "app/commands/EditDialogs.h"
#include "app/commands/WxEditDialogs.h"
#include "app/frame/PreviewCanvasBinding.h"
#include "app/commands/SettingsToggles.h"
#include "document/settings/ProductionSettings.h"
#include "document/project/UndoSnapshot.h"
#include "model/overlays/OverlayObjectA.h"
#include "model/items/StreamType.h"
#include "model/TimeSelectionModel.h"
#include "model/TimeValues.h"
#include "model/markers/TimelineMarker.h"
#include "model/timeline/TimelineModel.h"
#include "model/items/TransitionTypeTable.h"
#include "playback/view/PreviewCanvas.h"
#include "production/sample/GeneratedProject.h"
#include "resources/StringTable.h"
#include "tests/app/frame/MainFrameFixture.h"
#include "tests/support/media/TestClip.h"
#include "tests/ui/toolkit/ModalSteps.h"
#include "tests/support/TimeUnits.h"
#include "ui/dialogs/SettingsDialog3115.h"
#include "ui/dialogs/TimeRangeDialog.h"
#include "ui/dialogs/core/DialogIds.h"
#include "ui/editors/OverlayEditorDialog.h"
#include "ui/editors/OverlayItemList.h"
#include "ui/editors/core/EditorIds.h"
#include "ui/timeline/TimelineControl.h"
#include "ui/timeline/TimelinePane.h"
#include "ui/timeline/ObjectLaneTrackWnd.h"
#include "ui/timeline/TrackWnd.h"
#include "ui/timeline/core/elements/ElementTypes.h"
#include "ui/timeline/core/TimelineTrackIds.h"
#include "ui/timeline/core/elements/TrackElement.h"

namespace {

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
    std::optional<wxString> AskName(int, const wxString&) override { return name; }
    OptionalAnswer AskOptionalQuestion(int, int) override { return {true, false}; }

    std::optional<double> number;
    std::optional<wxString> name;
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
        // Writing it put the program's renderer factory aside.
        InstallTimelineRendererFactory();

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

    // Moves the time selection to time once the preview shows the project, and waits
    // until the play position is there.
    void ShowTime(int64_t time)
    {
        PreviewCanvas& canvas = m_frame->GetPreviewCanvasWindow();
        ASSERT_TRUE(RunLoopUntil([&] { return canvas.ProjectPreview().ShownFrame() != nullptr; }));
        g_timeSelection.SetSelection(time, time, 0);
        ASSERT_TRUE(RunLoopUntil([&] { return m_frame->GetPreviewPosition() == time; }));
    }

    // The generated project with the overlay editor shown and the play position at 0.5 s.
    void OpenOverlayEditorAtHalfASecond()
    {
        OpenGeneratedProject();
        ShowTime(Sec / 2);
        wxCommandEvent open(wxEVT_MENU, MainFrame::CmdOverlayEditor);
        m_frame->ProcessWindowEvent(open);
        ASSERT_TRUE(RunLoopUntil([&] { return m_frame->GetOverlayEditor().IsShownOnScreen(); }));
    }

    // Goes back one undo step, as the undo command does.
    void UndoOnce()
    {
        UndoLastStep(*m_frame);
    }

    // Opens a menu of the menu bar with Alt and its mnemonic key.
    void OpenMenuWithKey(char key)
    {
        m_frame->Raise();
        m_frame->SetFocus();
        PumpFor(std::chrono::milliseconds(200));
        wxUIActionSimulator().Char(key, wxMOD_ALT);
        PumpFor(std::chrono::milliseconds(300));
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
                                       EditCommand::ItemLength, EditCommand::ClipSpeed, 0,
                                       EditCommand::InsertTime, EditCommand::DeleteClipAnnotations};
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

TEST_F(MainFrameEditingTest, ATransitionTypeChosenFromItsMenuBecomesItsLabel)
{
    OpenGeneratedProject();
    wxString first, chosen;
    GetTransitionTypeName(&first, 1);
    GetTransitionTypeName(&chosen, 2);
    PressInMenuSoon(3);
    m_frame->ShowJunctionMenu(first);
    std::vector<int> transitions;
    Model().ListItemIdsOfStream(StreamTransition, &transitions);
    ASSERT_EQ(transitions.size(), 2u);

    // Past "Delete", "Duration" and the first two types to the third.
    PressInMenuSoon(5);
    m_frame->ShowItemContextMenu(ItemKind::Clip, transitions[0], 1, m_frame->ClientToScreen(wxPoint(200, 200)));
    wxString type;
    Model().GetTransitionName(&type, transitions[0]);
    ASSERT_EQ(type, chosen);
    std::vector<wxString> labels;
    const TrackWnd* track = m_frame->GetTimelineDock().GetControl().FindTrack(TrackIdMainVideo);
    ASSERT_NE(track, nullptr);
    for (int index = 0; index < track->GetElementCount(); ++index)
        if (const TrackElement* element = track->GetElementAt(index); element->ElementIsKindOf(TypeIdTransition))
            labels.push_back(element->GetText());
    std::sort(labels.begin(), labels.end());
    std::vector<wxString> expected{first, chosen};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(labels, expected);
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
    // The clip takes the length that plays it at that speed, and the project's with it.
    m_dialogs->number = 150.0;
    m_frame->GetSettings().SetOptionFlag(0x8, true);
    const int clip = Clip(2);
    const int64_t length = Model().GetItemLength(clip), projectEnd = Model().GetStreamEnd(StreamMainVideo);
    ChooseFromClipMenu(2, 4);
    double speed = 0.0;
    ASSERT_EQ(Model().GetItemSpeed(clip, &speed), S_OK);
    EXPECT_DOUBLE_EQ(speed, 1.5);
    EXPECT_NEAR(static_cast<double>(Model().GetItemLength(clip)), length / 1.5, 1.0);
    EXPECT_EQ(Model().GetStreamEnd(StreamMainVideo), projectEnd - (length - Model().GetItemLength(clip)));
    const TrackWnd* track = m_frame->GetTimelineDock().GetControl().FindTrack(TrackIdMainVideo);
    ASSERT_NE(track, nullptr);
    int64_t shownEnd = -1;
    for (int index = 0; index < track->GetElementCount(); ++index)
        if (track->GetElementAt(index)->GetItemId() == clip)
            shownEnd = track->GetElementAt(index)->GetEnd();
    int64_t start = 0, end = 0;
    Model().GetItemTimes(clip, &start, &end);
    EXPECT_EQ(shownEnd, end) << "the timeline shows the new length";
    EXPECT_EQ(m_dialogs->notices, 1);
    EXPECT_EQ(m_frame->GetSettings().general.optionWord & 0x8, 0);
    UndoOnce();
    ASSERT_EQ(Model().GetItemSpeed(Clip(2), &speed), S_OK);
    EXPECT_DOUBLE_EQ(speed, 1.0);
    EXPECT_EQ(Model().GetItemLength(Clip(2)), length);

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
    OpenMenuWithKey('e');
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

namespace {

TEST_F(MainFrameEditingTest, InsertTimeFromTheClipMenuIsUndoneInOneStep)
{
    OpenGeneratedProject();
    const int64_t at = Sec / 2;
    ShowTime(at);

    // Insert time: the fifth item, after the second separator; 1 s. The audio clip
    // under the position splits there and its later part moves on by the second.
    m_dialogs->number = 1.0;
    ChooseFromClipMenu(0, 5);
    ASSERT_EQ(Model().GetItemCount(StreamAudio), 2);
    int64_t start = 0, end = 0;
    Model().GetNthItemTimes(StreamAudio, 1, &start, &end);
    EXPECT_EQ(start, at + Sec);
    EXPECT_EQ(Model().GetItemCount(StreamMainVideo), 3) << "the main clips stay together";
    EXPECT_EQ(Steps(), 1);
    UndoOnce();
    EXPECT_EQ(Model().GetItemCount(StreamAudio), 1);
}

// With the program's own dialogs: insert time asks in the time dialog, typed into for
// real, and an overlay object's new name comes from its name dialog.
TEST_F(MainFrameEditingTest, InsertTimeAndObjectNamesAskInTheirOwnDialogs)
{
    OpenGeneratedProject();
    m_frame->SetEditDialogs(std::make_unique<WxEditDialogs>(m_frame));
    const int64_t at = Sec / 2;
    ShowTime(at);
    bool timeDialog = false;
    ASSERT_TRUE(RunModalSteps([&] { ChooseFromClipMenu(0, 5); },
                              {[&](wxDialog& dialog, wxUIActionSimulator& simulator) {
                                   auto* time = dynamic_cast<TimeRangeDialog*>(&dialog);
                                   timeDialog = time != nullptr;
                                   if (time)
                                       ReplaceText(simulator, *time->Edit(), "2.5");
                               },
                               [](wxDialog& dialog, wxUIActionSimulator& simulator) {
                                   ClickOn(simulator, *dialog.FindWindow(wxID_OK));
                               }}));
    EXPECT_TRUE(timeDialog);
    ASSERT_EQ(Model().GetItemCount(StreamAudio), 2);
    int64_t start = 0, end = 0;
    Model().GetNthItemTimes(StreamAudio, 1, &start, &end);
    EXPECT_EQ(start, at + 5 * Sec / 2);
    EXPECT_EQ(Steps(), 1);

    WxEditDialogs dialogs(m_frame);
    std::optional<wxString> name;
    ASSERT_TRUE(RunModalSteps([&] { name = dialogs.AskObjectName(wxT("Lower third")); },
                              {[](wxDialog& dialog, wxUIActionSimulator& simulator) {
                                  if (dynamic_cast<SettingsDialog3115*>(&dialog))
                                      ReplaceText(simulator, *dialog.FindWindow(IDC_NAME_TEXT), "Title");
                              },
                               [](wxDialog& dialog, wxUIActionSimulator& simulator) {
                                   ClickOn(simulator, *dialog.FindWindow(wxID_OK));
                               }}));
    EXPECT_EQ(name, wxString("Title"));
}

// The default hotkeys M and E add a marker and insert time at the position, each one
// undo step.
TEST_F(MainFrameEditingTest, MarkerAndInsertTimeHotkeysActAtThePosition)
{
    OpenGeneratedProject();
    m_frame->InitHotkeys(); // as the program does once the frame is built
    m_frame->RestoreWindowPlacement();
    ASSERT_TRUE(RunLoopUntil([&] { return m_frame->IsShownOnScreen(); }));
    // Other suites may share the display: bring the frame forward and press again
    // while the key went elsewhere.
    const auto press = [&](char key, const std::function<bool()>& done) {
        for (int attempt = 0; attempt < 10 && !done(); ++attempt) {
            m_frame->Raise();
            m_frame->SetFocus();
            PumpFor(std::chrono::milliseconds(100));
            wxUIActionSimulator().Char(key);
            PumpFor(std::chrono::milliseconds(300));
        }
        return done();
    };
    const int64_t at = Sec / 2;
    ShowTime(at);
    m_dialogs->name = wxT("Hotkey");
    ASSERT_TRUE(press('M', [&] { return Model().GetMarkerCount() == 1; }));
    EXPECT_EQ(Model().GetMarkerAt(0)->GetTime(), at);
    m_dialogs->number = 1.0;
    ASSERT_TRUE(press('E', [&] { return Model().GetItemCount(StreamAudio) == 2; }));
    EXPECT_EQ(Steps(), 2);
}

TEST_F(MainFrameEditingTest, MarkerAddedAtThePositionAndRenamedFromItsMenu)
{
    OpenGeneratedProject();
    const int64_t at = Sec / 2;
    ShowTime(at);
    // A cancelled name adds nothing.
    m_frame->AddMarkerAtPosition();
    EXPECT_EQ(Model().GetMarkerCount(), 0);
    m_dialogs->name = wxT("Opening");
    m_frame->AddMarkerAtPosition();
    ASSERT_EQ(Model().GetMarkerCount(), 1);
    EXPECT_EQ(Model().GetMarkerAt(0)->GetTime(), at);
    EXPECT_EQ(Steps(), 1);

    // Rename: the second item of the marker's menu.
    m_dialogs->name = wxT("Chapter one");
    PressInMenuSoon(2);
    m_frame->ShowItemContextMenu(ItemKind::Marker, -1, Model().GetMarkerAt(0)->id,
                                 m_frame->ClientToScreen(wxPoint(200, 200)));
    EXPECT_EQ(m_frame->GetLastContextMenu(), ItemMenu::Marker);
    EXPECT_EQ(Model().GetMarkerAt(0)->name, wxT("Chapter one"));
    EXPECT_EQ(Steps(), 2);
    UndoOnce();
    EXPECT_EQ(Model().GetMarkerAt(0)->name, wxT("Opening"));
}

} // namespace

namespace {

TEST_F(MainFrameEditingTest, SettingsToggleFromTheOptionsMenuIsTickedAndSaved)
{
    OpenGeneratedProject();
    const int before = m_frame->GetSettings().general.option73;

    // Alt+O opens the Options menu with its first item, the first timeline option,
    // already selected.
    OpenMenuWithKey('o');
    wxUIActionSimulator().Char(WXK_RETURN);
    ASSERT_TRUE(RunLoopUntil([&] { return m_frame->GetSettings().general.option73 != before; }));

    ProductionSettings stored;
    stored.sectionName = m_frame->GetSettings().sectionName;
    stored.LoadAllFromProfile();
    EXPECT_EQ(stored.general.option73, m_frame->GetSettings().general.option73) << "saved at once";
    m_frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    const wxMenuItem* item = m_frame->GetMenuBar()->FindItem(SettingsCommand::Word1);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->IsChecked(), m_frame->GetSettings().general.option73 != 0);

    // Turning the object display switch on while a clip owns an object says so, once;
    // turning it off says nothing.
    auto object = std::make_unique<OverlayObjectA>(&Model(), Clip(0));
    object->SetEnd(Sec / 2);
    ASSERT_NE(Model().AddOverlayObjectWithItem(std::move(object)), nullptr);
    m_frame->GetSettings().general.option79 = 0;
    m_frame->RunSettingsToggle(SettingsCommand::Display);
    m_frame->RunSettingsToggle(SettingsCommand::Display);
    ASSERT_EQ(m_prompt.Questions().size(), 1u);
    EXPECT_EQ(m_prompt.Questions()[0].text, LoadResourceString(250));
    EXPECT_EQ(m_frame->GetSettings().general.option79, 0);
}

// The display modes and the object display switch are kept with the settings only: as
// the keyboard moves onto them in the Options menu, the status bar says so.
TEST_F(MainFrameEditingTest, TheOptionsMenusDisplayItemsSayTheyAreKeptOnly)
{
    OpenGeneratedProject();
    wxStatusBar& status = *m_frame->GetStatusBar();
    const auto highlight = [&](int downs) {
        status.SetStatusText(wxString());
        OpenMenuWithKey('o');
        wxUIActionSimulator simulator;
        for (int down = 0; down < downs; ++down) {
            simulator.Char(WXK_DOWN);
            PumpFor(std::chrono::milliseconds(60));
        }
        PumpFor(std::chrono::milliseconds(200));
        const wxString shown = status.GetStatusText();
        simulator.Char(WXK_ESCAPE);
        PumpFor(std::chrono::milliseconds(200));
        return shown;
    };
    // Five snapping switches, then the three display modes; the fit switch, then the
    // object display switch.
    EXPECT_EQ(highlight(5), LoadResourceString(27780));
    EXPECT_EQ(highlight(7), LoadResourceString(27780));
    EXPECT_EQ(highlight(9), LoadResourceString(27781));
    EXPECT_EQ(highlight(4), wxString()) << "a snapping switch acts and needs no such word";
}

} // namespace

namespace {

TEST_F(MainFrameEditingTest, CtrlCCopiesTheSelectedObjectAndCtrlVPastesItAtThePosition)
{
    OpenGeneratedProject();
    auto object = std::make_unique<OverlayObjectA>(&Model(), Clip(0));
    object->SetEnd(Sec / 2);
    const int original = Model().AddOverlayObjectWithItem(std::move(object))->id;
    // The timeline reads the project again, object and all, at a size that shows it.
    m_frame->BindPanesToDocument();
    ShowWithTimeline(*m_frame);
    TimelinePane& pane = m_frame->GetTimelineDock();
    pane.ShowTrack(TrackIdObjectLanes, true);
    m_frame->InitHotkeys();
    // The Edit menu shows both commands with their keys.
    for (const auto& [command, key] : {std::pair{EditCommand::CopyObject, 'C'}, std::pair{EditCommand::PasteObject, 'V'}}) {
        const wxMenuItem* item = m_frame->GetMenuBar()->FindItem(command);
        ASSERT_NE(item, nullptr);
        const std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
        ASSERT_NE(accel, nullptr) << command;
        EXPECT_EQ(accel->GetKeyCode(), key);
        EXPECT_EQ(accel->GetFlags(), wxACCEL_CTRL);
    }

    // Nothing selected: Ctrl+C copies nothing.
    TrackWnd& lane = *pane.GetControl().GetObjectLanes().front();
    m_frame->Raise();
    lane.SetFocus();
    PumpFor(std::chrono::milliseconds(200));
    wxUIActionSimulator().Char('C', wxMOD_CONTROL);
    PumpFor(std::chrono::milliseconds(300));
    m_frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_FALSE(m_frame->GetMenuBar()->IsEnabled(EditCommand::PasteObject));

    // The object clicked on its lane and Ctrl+C; at 1.5 s Ctrl+V: a copy there.
    wxUIActionSimulator mouse;
    const int x = pane.GetControl().GetTimeScale().TimeToX(Sec / 4);
    for (int attempt = 0; attempt < 5 && pane.GetControl().GetSelectedLaneObject() != original; ++attempt) {
        mouse.MouseMove(lane.ClientToScreen(wxPoint(x, lane.GetClientSize().y / 2)));
        PumpFor(std::chrono::milliseconds(100));
        mouse.MouseClick();
        PumpFor(std::chrono::milliseconds(300));
    }
    ASSERT_EQ(pane.GetControl().GetSelectedLaneObject(), original);
    PressUntil(*m_frame, lane, 'C', wxMOD_CONTROL, [&] {
        m_frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        return m_frame->GetMenuBar()->IsEnabled(EditCommand::PasteObject);
    });
    ShowTime(Sec + Sec / 2);
    PressUntil(*m_frame, lane, 'V', wxMOD_CONTROL, [&] { return Model().CountOverlayObjectsOfType(~0) == 2; });
    ASSERT_EQ(Model().CountOverlayObjectsOfType(~0), 2);
    OverlayObject* copy = nullptr;
    for (int index = 0; index < 2; ++index)
        if (OverlayObject* each = nullptr; Succeeded(Model().GetOverlayObjectAt(index, &each)) && each->id != original)
            copy = each;
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ownerItemId, Clip(1));
    EXPECT_EQ(Steps(), 1) << "the paste is one undo step";
}

TEST_F(MainFrameEditingTest, InsertingTimeKeepsTheTimelinesZoomAndScroll)
{
    OpenGeneratedProject();
    m_frame->BindPanesToDocument();
    ShowWithTimeline(*m_frame);
    TimelinePane& pane = m_frame->GetTimelineDock();
    TimelineControl& control = pane.GetControl();
    // Zoomed in until the project is wider than the timeline, and scrolled on.
    for (int step = 0; step < 12 && control.GetTimeScale().TimeToX(3 * Sec) < 2 * control.GetClientSize().x; ++step)
        pane.ZoomIn();
    control.SetScrollPosition(40, 0);
    const auto scale = control.GetScale();
    ASSERT_EQ(control.GetScrollPosition().x, 40);
    ShowTime(Sec / 2);
    m_dialogs->number = 1.0;
    // The insert-time hotkey E, as the user presses it.
    m_frame->InitHotkeys();
    PressUntil(*m_frame, *m_frame, 'E', wxMOD_NONE, [&] { return Steps() == 1; });
    ASSERT_EQ(Steps(), 1);
    EXPECT_EQ(control.GetScale(), scale);
    EXPECT_EQ(control.GetScrollPosition().x, 40);
}

TEST_F(MainFrameEditingTest, ObjectLanesAddedAndRemovedFromTheEditMenuAreOneUndoStepEach)
{
    OpenGeneratedProject();
    const TimelineControl& control = m_frame->GetTimelineDock().GetControl();
    const size_t lanes = control.GetObjectLanes().size();
    // The Edit menu ends with "remove empty lanes" and "add a lane": Up from the top
    // reaches the last item.
    const auto chooseFromTheEnd = [&](int ups) {
        OpenMenuWithKey('e');
        wxUIActionSimulator simulator;
        for (int press = 0; press < ups; ++press)
            simulator.Char(WXK_UP);
        simulator.Char(WXK_RETURN);
    };
    chooseFromTheEnd(1);
    ASSERT_TRUE(RunLoopUntil([&] { return control.GetObjectLanes().size() == lanes + 1; }));
    EXPECT_EQ(Steps(), 1);
    UndoOnce();
    EXPECT_EQ(control.GetObjectLanes().size(), lanes) << "the empty lane goes with the undo";

    chooseFromTheEnd(1);
    ASSERT_TRUE(RunLoopUntil([&] { return control.GetObjectLanes().size() == lanes + 1; }));
    chooseFromTheEnd(2);
    ASSERT_TRUE(RunLoopUntil([&] { return control.GetObjectLanes().size() == lanes; }));
    EXPECT_EQ(Steps(), 2);
    // With no empty lane left the command is greyed and records nothing.
    m_frame->RunItemOperation(EditCommand::RemoveEmptyObjectLanes, -1);
    EXPECT_EQ(Steps(), 2);
}

// Whether, at any move of the time selection, the overlay editor held an object that
// is not among the current model's objects (one of a model rebuilt since).
struct EditedObjectOnTimeMoves : TimeSelectionListener {
    EditedObjectOnTimeMoves(OverlayEditorDialog& editor, std::function<TimelineModel*()> model)
        : editor(editor), model(std::move(model))
    {
    }
    void OnSelectionChanged(int64_t, int64_t, int) override { Check(); }
    void OnPositionChanged(int64_t) override { Check(); }
    bool QueryTime(int64_t*) override { return false; }
    void OnModeChanged(int) override {}
    void Check()
    {
        const OverlayObject* held = editor.CurrentObject();
        if (!held)
            return;
        TimelineModel* current = model();
        const int count = current ? current->CountOverlayObjectsOfType(~0) : 0;
        for (int index = 0; index < count; ++index) {
            OverlayObject* object = nullptr;
            if (Succeeded(current->GetOverlayObjectAt(index, &object)) && object == held)
                return;
        }
        heldAGoneObject = true;
    }

    OverlayEditorDialog& editor;
    std::function<TimelineModel*()> model;
    bool heldAGoneObject = false;
};

TEST_F(MainFrameEditingTest, OverlayEditorAddsAndEditsObjectsInUndoStepsOfTheirOwn)
{
    ASSERT_NO_FATAL_FAILURE(OpenOverlayEditorAtHalfASecond());
    OverlayEditorDialog& editor = m_frame->GetOverlayEditor();

    wxWindow& add = *editor.FindWindow(OverlayEditorControl::kAddButton);
    wxUIActionSimulator simulator;
    for (int attempt = 0; attempt < 5 && Model().CountOverlayObjectsOfType(~0) == 0; ++attempt) {
        m_frame->Raise();
        simulator.MouseMove(add.GetScreenRect().GetPosition() + add.GetScreenRect().GetSize() / 2);
        PumpFor(std::chrono::milliseconds(100));
        simulator.MouseClick();
        RunLoopUntil([&] { return Model().CountOverlayObjectsOfType(~0) == 1; });
    }
    ASSERT_NE(editor.CurrentObject(), nullptr);
    const RectF added = editor.CurrentObject()->placement;
    EXPECT_EQ(editor.CurrentObject()->GetStart(), Sec / 2);
    EXPECT_EQ(Steps(), 1);

    auto& width = *dynamic_cast<wxTextCtrl*>(editor.FindWindow(OverlayEditorControl::kWidth));
    width.SetFocus();
    ASSERT_TRUE(RunLoopUntil([&] { return wxWindow::FindFocus() == &width; }));
    width.SelectAll();
    simulator.Text("9");
    simulator.Char(WXK_RETURN);
    ASSERT_TRUE(RunLoopUntil([&] { return editor.CurrentObject()->placement.width == 9; }));
    EXPECT_EQ(Steps(), 2);

    // Undo lets go of the edited object (the model is rebuilt) and brings back its size.
    // The editor has let go before the timeline, reloaded, moves the time selection:
    // by then the object it held is gone, and the editor checks its times on a move.
    EditedObjectOnTimeMoves watch(editor, [&] { return &Model(); });
    g_timeSelection.AddListener(&watch);
    UndoOnce();
    g_timeSelection.RemoveListener(&watch);
    EXPECT_FALSE(watch.heldAGoneObject);
    EXPECT_EQ(editor.CurrentObject(), nullptr);
    OverlayObject* restored = nullptr;
    ASSERT_TRUE(Succeeded(Model().GetOverlayObjectAt(0, &restored)));
    EXPECT_EQ(restored->placement, added);
    UndoOnce();
    EXPECT_EQ(Model().CountOverlayObjectsOfType(~0), 0);
    EXPECT_EQ(editor.List().GetItemCount(), 0);
}

TEST_F(MainFrameEditingTest, DraggingTheObjectOnThePreviewMovesItAsOneUndoStep)
{
    ASSERT_NO_FATAL_FAILURE(OpenOverlayEditorAtHalfASecond());
    OverlayEditorDialog& editor = m_frame->GetOverlayEditor();
    ASSERT_NE(editor.AddObject(nullptr, Sec / 2, true, false, false, true), nullptr);
    OverlayObject& object = *editor.CurrentObject();
    ASSERT_EQ(object.placement.x, 0);
    const float width = object.placement.width;
    const int steps = Steps();

    ProjectPreviewWnd& preview = m_frame->GetPreviewCanvasWindow().ProjectPreview();
    ASSERT_TRUE(preview.Region().IsActive());
    const VideoRect view = preview.Region().ViewRect();
    const wxPoint from = preview.ClientToScreen(wxPoint((view.left + view.right) / 2, (view.top + view.bottom) / 2));
    wxUIActionSimulator simulator;
    m_frame->Raise();
    DragPointer(simulator, from, from + wxPoint(view.right - view.left, 0));
    ASSERT_TRUE(RunLoopUntil([&] { return object.placement.x > 0; }));
    // Moved, not sized (the view's pixels map back to within one frame pixel).
    EXPECT_NEAR(object.placement.width, width, 1.0f);
    auto& left = *dynamic_cast<wxTextCtrl*>(editor.FindWindow(OverlayEditorControl::kLeft));
    EXPECT_EQ(left.GetValue(), wxString::Format("%d", static_cast<int>(object.placement.x)));
    EXPECT_EQ(Steps(), steps + 1);
}

} // namespace
