// The main window's switchable panes, their commands and host operations, the
// project it shows and its close, and each pane's controls within reach in a small
// window, in a real window.
#include <set>

#include <wx/aui/dockart.h>
#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include "ui/timeline/TimelineControl.h"
#include "ui/panes/TimelineDockPane.h"
#include "ui/timeline/TimelinePane.h"
#include "app/frame/PreviewCanvasBinding.h"
#include "model/overlays/CaptionRecord.h"
#include "model/timeline/TimelineModel.h"
#include "playback/view/PreviewCanvas.h"
#include "playback/view/PreviewPane.h"
#include "tests/app/frame/MainFrameFixture.h"
#include "tests/app/timeline/TimelineFrameFixture.h"
#include "tests/ui/toolkit/LayoutChecks.h"
#include "tests/ui/toolkit/ModalSteps.h"
#include "tests/ui/toolkit/ScreenshotSupport.h"
#include "ui/editors/captions/CaptionEditorWnd.h"
#include "ui/editors/captions/CaptionIntroDialog.h"
#include "ui/editors/captions/CaptionPane.h"
#include "ui/toolkit/controls/HintWindow.h"

namespace {

// The option bit of the caption pane's introduction.
constexpr int kIntroOption = 0x800;

using MainFramePanesTest = MainFrameTestBase;
using MainFramePaneReachTest = TimelineFrameTest;

// Gathers the active indices from 0 to kTrackCount - 1 into a set, so a result can be compared
// with a literal such as {1, 2, 9} without regard to order.
std::set<int> ActiveTracks(const TimelinePane& timeline)
{
    std::set<int> active;
    for (int track = 0; track < TimelinePane::kTrackCount; ++track) {
        if (timeline.IsTrackActive(track))
            active.insert(track);
    }
    return active;
}

// Keeps just the indices for which the control finds a track, so an index in range that has no
// track is left out. The library case compares against this instead of a literal, because its
// expected set depends on which tracks the control holds.
std::set<int> AllTracks(const TimelinePane& timeline)
{
    std::set<int> all;
    for (int track = 0; track < TimelinePane::kTrackCount; ++track)
        if (timeline.GetControl().FindTrack(track))
            all.insert(track);
    return all;
}

// Lists the shown panes in the order of SwitchablePaneRows. A pane whose window is not found
// counts as not visible. Comparing the result with a one-element list therefore checks two things
// at once: the wanted pane is up and no other pane stayed up beside it.
std::vector<SwitchablePane> VisiblePanes(const MainFrame& frame)
{
    std::vector<SwitchablePane> visible;
    for (const SwitchablePaneRow& row : SwitchablePaneRows()) {
        if (const wxWindow* window = frame.FindPaneWindow(row.pane); window && window->IsShown())
            visible.push_back(row.pane);
    }
    return visible;
}

// The cases share one frame and run in table order, so each pane after the first opens over the
// one before it and must hide it. Track activity, tool mode and the command lock are set again
// before each activation; without that a case could pass on what the previous pane left behind.
TEST_F(MainFramePanesTest, ActivatePaneShowsOnePaneAndSetsTheTracksUp)
{
    struct Case {
        SwitchablePane pane;
        // Handed to SetStream7Linked before the pane opens. ItemList is the one case that runs
        // with the link on, and it expects track 5 alone.
        bool secondPairLinked;
        // The tracks expected to be active afterwards. The ClipBin row leaves this empty and the
        // check uses AllTracks in its place.
        std::set<int> active;
        bool toolMode; // the mode set before is the opposite of what the pane leaves
        // True where the pane is expected to set the tool mode itself, false where it must leave
        // the mode as it found it.
        bool toolModeSet;
    };
    // The tracks active before each pane opens. OverlayEditor must leave exactly this set. Record
    // expects it with track 1 added, {1, 2, 9}, while the other rows expect sets that do not keep
    // both tracks.
    const std::set<int> before = {2, 9};
    const Case cases[] = {
        {SwitchablePane::ItemParams, false, {}, true, true},
        {SwitchablePane::AudioRecord, false, {5, 6}, false, false},
        {SwitchablePane::ItemList, true, {5}, false, false},
        {SwitchablePane::ObjectProperties, false, {}, false, false},
        {SwitchablePane::Record, false, {1, 2, 9}, false, false},
        {SwitchablePane::OverlayEditor, false, before, false, false},
        {SwitchablePane::Annotation, false, {3}, false, false},
        {SwitchablePane::TaskPanelA, false, {7}, false, false},
        {SwitchablePane::TaskPanelC, false, {}, false, false},
        {SwitchablePane::Caption, false, {8}, false, true},
        {SwitchablePane::TransitionGallery, false, {}, false, false},
        {SwitchablePane::ClipBin, false, {}, true, true}, // every track
    };
    MainFrame& frame = MakeFrame();
    frame.RestoreWindowPlacement();
    ASSERT_TRUE(RunLoopUntil([&] { return frame.IsShownOnScreen(); }));
    TimelinePane& timeline = frame.GetTimelineDock();
    for (const Case& c : cases) {
        const std::string name = "pane " + std::to_string(static_cast<int>(c.pane));
        frame.GetDocument().GetModel()->SetStream7Linked(c.secondPairLinked);
        // Clears what the previous case activated; the loop after it only switches tracks on, so
        // leftovers would otherwise stay in the set.
        timeline.SetAllTracksActive(false);
        for (const int track : before)
            timeline.SetTrackActive(track, true);
        // A pane that sets the mode starts from the opposite one, so the final check can only pass
        // if the mode was changed. Caption expects false with toolModeSet true, so it starts from
        // true. AudioRecord expects false with toolModeSet false, so it starts from false and must
        // stay there.
        const bool modeBefore = c.toolModeSet ? !c.toolMode : c.toolMode;
        timeline.SetToolMode(modeBefore);
        // Locked before each activation, so commands found unlocked afterwards were unlocked by
        // ActivatePane and not by an earlier case.
        frame.GetPreviewCanvas().LockCommands(true);
        const bool library = c.pane == SwitchablePane::ClipBin;

        frame.ActivatePane(c.pane, library);
        EXPECT_EQ(VisiblePanes(frame), std::vector<SwitchablePane>{c.pane}) << name;
        EXPECT_EQ(frame.GetShownPane(), c.pane) << name;
        EXPECT_EQ(ActiveTracks(timeline), c.pane == SwitchablePane::ClipBin ? AllTracks(timeline) : c.active) << name;
        EXPECT_EQ(timeline.GetToolMode(), c.toolMode) << name;
        EXPECT_EQ(frame.GetDockManager().GetPane(MainFrame::kLinksBar).IsShown(), library) << name;
        EXPECT_EQ(frame.GetPreviewCanvas().IsLibraryShown(), library) << name;
        // Only the library hands the canvas's commands back.
        EXPECT_EQ(frame.GetPreviewCanvasWindow().Transport().AreCommandsLocked(), !library) << name;
    }
}

// Follows one caption from the model into the editor and back: the pane must load the existing
// text on opening, write typed characters to the model while it is still open, and return to the
// library on Ctrl+Enter.
TEST_F(MainFramePanesTest, TheCaptionsCommandEditsTheProjectsCaptionsUntilDone)
{
    MainFrame& frame = MakeFrame();
    frame.RestoreWindowPlacement();
    ASSERT_TRUE(RunLoopUntil([&] { return frame.IsShownOnScreen(); }));
    TimelineModel& model = *frame.GetDocument().GetModel();
    CaptionRecord kept;
    kept.text = wxT("kept");
    model.AddCaption(kept);
    // With this bit set, OnCaptions would bring up the modal introduction, and nothing here is
    // lined up to answer it.
    frame.GetSettings().general.optionWord &= ~kIntroOption; // no introduction
    frame.OnCaptions();
    auto* pane = dynamic_cast<CaptionPane*>(frame.GetPaneWindow(SwitchablePane::Caption));
    ASSERT_NE(pane, nullptr);
    ASSERT_EQ(frame.GetShownPane(), SwitchablePane::Caption);
    CaptionEditCtrl& edit = pane->Editor().Edit();
    EXPECT_EQ(edit.GetValue(), wxT("kept"));

    edit.SetFocus();
    // The typed letters have to land behind the loaded text: "kept" plus "er" gives the "kepter"
    // awaited below. With the insertion point anywhere else the wait would run out.
    edit.SetInsertionPointEnd();
    wxUIActionSimulator input;
    input.Text("er");
    // Simulated keys arrive through the event loop, so the text is waited for and not read at
    // once. The model is checked before the closing key is sent, which shows that typing alone
    // reaches it.
    ASSERT_TRUE(RunLoopUntil([&] { return model.GetCaptionAt(0)->text == wxT("kepter"); }));
    EXPECT_TRUE(frame.GetDocument().IsModified());
    input.Char(WXK_RETURN, wxMOD_CONTROL); // done
    EXPECT_TRUE(RunLoopUntil([&] { return frame.GetShownPane() == SwitchablePane::ClipBin; }));
}

// The pane and its edit control are looked up once and used again after the undo, so they must
// outlive the change of model. What has to change is the model the pane points to; the last part
// types again to show that new text reaches the document's current model.
TEST_F(MainFramePanesTest, CaptionsReopenedAfterTheirUndoShowTheRestoredProject)
{
    MainFrame& frame = MakeFrame();
    frame.RestoreWindowPlacement();
    ASSERT_TRUE(RunLoopUntil([&] { return frame.IsShownOnScreen(); }));
    frame.GetSettings().general.optionWord &= ~kIntroOption; // no introduction
    frame.OnCaptions();
    auto* pane = dynamic_cast<CaptionPane*>(frame.GetPaneWindow(SwitchablePane::Caption));
    ASSERT_NE(pane, nullptr);
    CaptionEditCtrl& edit = pane->Editor().Edit();
    edit.SetFocus();
    wxUIActionSimulator input;
    input.Text("hi");
    // The model is fetched from the document inside each condition. A reference taken once, as in
    // the previous test, would still name the old model after the undo.
    ASSERT_TRUE(RunLoopUntil([&] { return frame.GetDocument().GetModel()->GetCaptionCount() == 1; }));
    input.Char(WXK_RETURN, wxMOD_CONTROL); // done
    ASSERT_TRUE(RunLoopUntil([&] { return frame.GetShownPane() == SwitchablePane::ClipBin; }));

    // The undo takes the captions back: the document holds a new model from then on.
    frame.OnUndo();
    ASSERT_TRUE(RunLoopUntil([&] { return frame.GetDocument().GetModel()->GetCaptionCount() == 0; }));
    // Hidden, the pane still follows: showing it again reads the model it holds.
    EXPECT_EQ(pane->GetModel(), frame.GetDocument().GetModel());
    frame.OnCaptions();
    ASSERT_EQ(frame.GetShownPane(), SwitchablePane::Caption);
    // Both the text and the segment count are checked, because a control that cleared its text but
    // kept segments of the undone caption would still disagree with the empty model.
    EXPECT_EQ(edit.GetValue(), wxString());
    EXPECT_EQ(edit.GetSegmentCount(), 0);

    edit.SetFocus();
    input.Text("again");
    ASSERT_TRUE(RunLoopUntil([&] { return frame.GetDocument().GetModel()->GetCaptionCount() == 1; }));
    EXPECT_EQ(frame.GetDocument().GetModel()->GetCaptionAt(0)->text, wxT("again"));
}

// The calls build on each other: the introduction is expected when the pane goes from closed to
// open with the option set. BackToLibrary in between closes the pane, so that the next OnCaptions
// counts as a new opening.
TEST_F(MainFramePanesTest, TheCaptionIntroductionGreetsEachOpeningUntilTurnedOff)
{
    MainFrame& frame = MakeFrame();
    frame.RestoreWindowPlacement();
    ASSERT_TRUE(RunLoopUntil([&] { return frame.IsShownOnScreen(); }));
    frame.GetSettings().general.optionWord |= kIntroOption;
    // Reads the settings word anew on each call, so it sees what the dialog wrote.
    const auto introOn = [&] { return (frame.GetSettings().general.optionWord & kIntroOption) != 0; };
    const ModalStep confirm = [](wxDialog& dialog, wxUIActionSimulator& input) {
        ClickOn(input, *dialog.FindWindow(wxID_OK));
    };
    // Clears the tick but does not close the dialog, so it has to be followed by the confirm step
    // on the same dialog. It first checks that the box comes up ticked.
    const ModalStep untick = [](wxDialog& dialog, wxUIActionSimulator& input) {
        EXPECT_TRUE(static_cast<wxCheckBox*>(dialog.FindWindow(CaptionIntroDialog::IdShowAgain))->GetValue());
        SaveScreenshot(dialog, "caption-introduction.png");
        ClickOn(input, *dialog.FindWindow(CaptionIntroDialog::IdShowAgain));
    };

    EXPECT_TRUE(RunModalSteps([&] { frame.OnCaptions(); }, {confirm})) << "the first opening";
    EXPECT_TRUE(introOn()) << "kept on while ticked";
    // A false result means the confirm step found no dialog to act on. The pane is still open from
    // the call before, so OnCaptions must not greet again.
    EXPECT_FALSE(RunModalSteps([&] { frame.OnCaptions(); }, {confirm})) << "the pane was open already";
    frame.BackToLibrary();
    EXPECT_TRUE(RunModalSteps([&] { frame.OnCaptions(); }, {untick, confirm})) << "opened again";
    EXPECT_FALSE(introOn());
    frame.BackToLibrary();
    EXPECT_FALSE(RunModalSteps([&] { frame.OnCaptions(); }, {confirm})) << "turned off";
    // With the introduction turned off the command must still open the pane, not just skip the
    // dialog.
    EXPECT_EQ(frame.GetShownPane(), SwitchablePane::Caption);
}

// Goes from the command's enabled state, through the locks an open pane puts on the timeline, to
// what closing it gives back. The steps share one frame, and the last part depends on the links
// bar still being up after the item list closes.
TEST_F(MainFramePanesTest, PaneCommandHoldsTheTimelineUntilThePaneCloses)
{
    MainFrame& frame = MakeFrame();
    frame.RestoreWindowPlacement();
    ASSERT_TRUE(RunLoopUntil([&] { return frame.IsShownOnScreen(); }));
    TimelinePane& timeline = frame.GetTimelineDock();
    wxMenuItem* recordItem = frame.GetMenuBar()->FindItem(MainFrame::CmdRecordPane);
    ASSERT_NE(recordItem, nullptr);

    // With no group of a recordable track open the command stays off.
    for (int group = 0; group < TimelinePane::kGroupCount; ++group)
        timeline.SetGroupOpen(group, false);
    // Menu items normally get their enabled state from update events at idle time. Asking for the
    // update here makes the item reflect the groups just closed before it is read.
    frame.UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_FALSE(recordItem->IsEnabled());
    // One open group, number 4, is enough to turn the command on.
    timeline.SetGroupOpen(4, true);
    frame.UpdateWindowUI(wxUPDATE_UI_RECURSE);
    ASSERT_TRUE(recordItem->IsEnabled());

    // Hidden beforehand so that finding the track visible later proves the command showed it.
    timeline.SetTrackVisible(1, false);
    wxCommandEvent command(wxEVT_MENU, MainFrame::CmdRecordPane);
    // The event is handled before this call returns, so the checks that follow need no waiting.
    frame.ProcessWindowEvent(command);
    EXPECT_EQ(frame.GetShownPane(), SwitchablePane::Record);
    EXPECT_TRUE(timeline.IsTrackVisible(1)) << "the main audio track is recorded over";
    EXPECT_FALSE(timeline.IsEditAllowed());
    frame.UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_FALSE(recordItem->IsEnabled()) << "the pane is open already";

    // An open pane refuses the timeline edits it works on, with a hint.
    frame.ActivatePane(SwitchablePane::ItemList, false);
    EXPECT_FALSE(frame.CanStartEdit(2, 0, wxRect(100, 100, 40, 20)));
    EXPECT_TRUE(GetHintWindow().IsShown());
    GetHintWindow().HideHint();
    // Apart from the first argument this is the same call as the refused one: with 2 the open item
    // list refuses the edit, with 0 it allows it. The pane blocks what it works on, not the whole
    // set of edits.
    EXPECT_TRUE(frame.CanStartEdit(0, 0, wxRect(100, 100, 40, 20)));
    frame.OnItemListClosed();
    EXPECT_EQ(frame.GetShownPane(), SwitchablePane::ClipBin);
    EXPECT_TRUE(timeline.IsEditAllowed());

    // Once the user closed the links bar (its caption's close button), panes return
    // to the library without it.
    const wxRect links = frame.GetDockManager().GetPane(MainFrame::kLinksBar).window->GetScreenRect();
    wxUIActionSimulator simulator;
    simulator.MouseMove(links.GetRight() - 8, links.GetTop() - 9);
    // Lets the caption handle the pointer's arrival before the button is pressed.
    PumpFor(std::chrono::milliseconds(100));
    simulator.MouseClick();
    ASSERT_TRUE(RunLoopUntil([&] { return !frame.GetDockManager().GetPane(MainFrame::kLinksBar).IsShown(); }));
    // A full open and close after the user's choice: the library must come back while the links
    // bar stays hidden.
    frame.OnRecordPane();
    frame.OnRecordPaneClosed();
    EXPECT_EQ(VisiblePanes(frame), std::vector<SwitchablePane>{SwitchablePane::ClipBin});
    EXPECT_FALSE(frame.GetDockManager().GetPane(MainFrame::kLinksBar).IsShown());
}

// Opens the View menu from the keyboard, moves down downs times and chooses the
// item; tries again while the shown pane stays as it was.
void ChooseFromViewMenu(MainFrame& frame, int downs)
{
    const SwitchablePane before = frame.GetShownPane();
    wxUIActionSimulator simulator;
    // Simulated keys can miss the window while it is still gaining focus, hence up to five tries.
    // The loop stops once the shown pane differs, so a success is not undone by another round. If
    // no try works, the function returns quietly and the caller's check on the shown pane fails.
    for (int attempt = 0; attempt < 5 && frame.GetShownPane() == before; ++attempt) {
        frame.Raise();
        // Puts the focus inside the frame, so that Alt+V is sent to this window's menu bar.
        frame.GetPaneWindow(before)->SetFocus();
        PumpFor(std::chrono::milliseconds(100));
        simulator.Char('v', wxMOD_ALT);
        PumpFor(std::chrono::milliseconds(200));
        for (int down = 0; down < downs; ++down)
            simulator.Char(WXK_DOWN);
        simulator.Char(WXK_RETURN);
        PumpFor(std::chrono::milliseconds(300));
    }
}

TEST_F(MainFramePanesTest, ViewMenuOpensAPaneAndGoesBackToTheLibrary)
{
    MainFrame& frame = MakeFrame();
    frame.RestoreWindowPlacement();
    ASSERT_TRUE(RunLoopUntil([&] { return frame.IsShownOnScreen(); }));
    // The menu opens on its first enabled item: the library command is off while
    // the library is shown, so one step down is the audio recording pane.
    ChooseFromViewMenu(frame, 1);
    ASSERT_EQ(frame.GetShownPane(), SwitchablePane::AudioRecord);
    EXPECT_FALSE(frame.GetTimelineDock().IsEditAllowed());
    // The focus may sit on the pane itself or on a control within it, and FindFocus returns null
    // when no window of the program has it.
    wxWindow* focus = wxWindow::FindFocus();
    EXPECT_TRUE(focus && (focus == frame.GetPaneWindow(SwitchablePane::AudioRecord) ||
                          frame.GetPaneWindow(SwitchablePane::AudioRecord)->IsDescendant(focus)));

    // The recording pane is up now, so the library command is enabled and is the first item the
    // menu opens on; no step down is needed.
    ChooseFromViewMenu(frame, 0);
    EXPECT_EQ(frame.GetShownPane(), SwitchablePane::ClipBin);
    EXPECT_TRUE(frame.GetTimelineDock().IsEditAllowed());
}

// Both starting views are tried. Starting from the strip shows that closing the gallery restores
// what was there, since a close that simply switched to the timeline view would pass the first
// round and fail the second.
TEST_F(MainFramePanesTest, TransitionGalleryGivesBackTheTimelineViewItFound)
{
    MainFrame& frame = MakeFrame();
    TimelineDockPane& timeline = frame.GetTimelineDockPane();
    for (const bool timelineView : {true, false}) {
        timeline.SwitchView(timelineView);
        frame.OnTransitionGallery();
        EXPECT_EQ(frame.GetShownPane(), SwitchablePane::TransitionGallery);
        EXPECT_FALSE(timeline.IsTimelineViewShown()) << "the gallery works on the clip strip";
        EXPECT_FALSE(frame.GetPreviewCanvasWindow().Transport().IsNavigationBlocked())
            << "the preview plays and steps through the project meanwhile";
        frame.OnGalleryClosed();
        EXPECT_EQ(timeline.IsTimelineViewShown(), timelineView);
        EXPECT_FALSE(frame.GetPreviewCanvasWindow().Transport().IsNavigationBlocked());
        EXPECT_EQ(frame.GetShownPane(), SwitchablePane::ClipBin);
    }
}

// Both windows handle the same command and count it. Neither handler skips the event, so it stops
// at the first one reached: one count for the pane and none for the frame shows who was asked
// first.
TEST_F(MainFramePanesTest, HotkeyGoesToTheShownPaneFirst)
{
    MainFrame& frame = MakeFrame();
    // Describes Ctrl+Shift+F2, the keys sent below: two modifiers, the function key flag and the
    // number 2. It is stored before InitHotkeys is called.
    frame.GetSettings().general.hotkey815A =
        HotkeyRecord::kCtrl | HotkeyRecord::kShift | HotkeyRecord::kFunctionKey | 2;
    frame.InitHotkeys();
    frame.OnRecordPane();
    int paneCommands = 0, frameCommands = 0;
    frame.Bind(wxEVT_MENU, [&](wxCommandEvent&) { ++frameCommands; }, HotkeyTable::kCommandCut);
    frame.GetPaneWindow(SwitchablePane::Record)
        ->Bind(wxEVT_MENU, [&](wxCommandEvent&) { ++paneCommands; }, HotkeyTable::kCommandCut);
    frame.RestoreWindowPlacement();
    ASSERT_TRUE(RunLoopUntil([&] { return frame.IsShownOnScreen(); }));
    wxUIActionSimulator simulator;
    // Repeats until either counter moves, because a key sent before the window has the focus is
    // lost. Stopping at the first delivery is what lets the pane's count be checked as exactly 1.
    for (int attempt = 0; attempt < 10 && paneCommands + frameCommands == 0; ++attempt) {
        frame.Raise();
        frame.SetFocus();
        PumpFor(std::chrono::milliseconds(100));
        simulator.Char(WXK_F2, wxMOD_CONTROL | wxMOD_SHIFT);
        PumpFor(std::chrono::milliseconds(300));
    }
    EXPECT_EQ(paneCommands, 1);
    EXPECT_EQ(frameCommands, 0);
}

// Two frames run one after the other and the second must find the layout the first left on
// closing. The bars' visibility carries over, but the record pane left open does not: the second
// frame starts in the library.
TEST_F(MainFramePanesTest, BarLayoutComesBackOnTheNextStart)
{
    {
        MainFrame& first = MakeFrame();
        first.RestoreWindowPlacement();
        wxCommandEvent hideTimeline(wxEVT_MENU, MainFrame::CmdShowTimeline);
        first.ProcessWindowEvent(hideTimeline);
        EXPECT_FALSE(first.GetDockManager().GetPane(MainFrame::kTimelineBar).IsShown());
        first.OnLinksClosed();
        first.OnRecordPane();
        first.Close();
        // The entry turns null when the closed frame is destroyed, which happens after Close
        // returns. Waiting here keeps the second frame from starting while the first still exists;
        // the reference to the first must not be used from here on.
        ASSERT_TRUE(RunLoopUntil([&] { return !m_frames.back(); }));
    }
    MainFrame& second = MakeFrame();
    second.RestoreWindowPlacement();
    ASSERT_TRUE(RunLoopUntil([&] { return second.AreFirstScreenPiecesBuilt(); }));
    wxAuiManager& bars = second.GetDockManager();
    EXPECT_FALSE(bars.GetPane(MainFrame::kTimelineBar).IsShown());
    EXPECT_TRUE(bars.GetPane(MainFrame::kPreviewBar).IsShown());
    EXPECT_FALSE(bars.GetPane(MainFrame::kLinksBar).IsShown()) << "the user hid the links";
    EXPECT_FALSE(second.GetPreviewPane().IsPaneShown());
    EXPECT_EQ(second.GetShownPane(), SwitchablePane::ClipBin);
}

// Runs through opening, changing and replacing a project in one frame. The history is expected to
// grow to 1 with the recorded point, stay at 1 after BeginUndoStep and reach 2 with EndUndoStep.
TEST_F(MainFramePanesTest, OpenedProjectIsBoundAndNamedInTheTitle)
{
    MainFrame& frame = MakeFrame();
    EXPECT_EQ(frame.GetTitle(), "Untitled.fwp - Framewright");
    const wxString project = MakeProject("Demo.fwp");
    frame.RequestOpenFile({project});
    ASSERT_TRUE(RunLoopUntil([&] { return frame.GetProjectPath() == project; }));
    EXPECT_EQ(frame.GetTitle(), "Demo.fwp - Framewright");
    // Compares addresses: the canvas and the timeline must refer to the frame's own document, not
    // to a copy of it.
    EXPECT_EQ(frame.GetPreviewCanvas().GetProject(), &frame.GetDocument());
    EXPECT_EQ(frame.GetTimelineDock().GetDocument(), &frame.GetDocument());

    // An undo step marks the project changed; the title follows.
    frame.RecordUndoPoint("edit");
    EXPECT_EQ(frame.GetDocument().GetHistorySize(), 1u);
    EXPECT_TRUE(RunLoopUntil([&] { return frame.GetTitle() == "Demo.fwp* - Framewright"; })) << frame.GetTitle();
    // A step that is begun but never ended leaves the history as it was.
    frame.BeginUndoStep("pending");
    EXPECT_EQ(frame.GetDocument().GetHistorySize(), 1u);
    frame.EndUndoStep();
    EXPECT_EQ(frame.GetDocument().GetHistorySize(), 2u);

    // Of several files dropped on the library only the first is opened.
    const wxString first = MakeProject("First.fwp");
    const wxString second = MakeProject("Second.fwp");
    // The steps recorded above marked the project changed, so the drop is made to start from an
    // unchanged one.
    frame.GetDocument().SetModified(false);
    EXPECT_FALSE(frame.OnFilesDropped({}));
    EXPECT_TRUE(frame.OnFilesDropped({first, second}));
    ASSERT_TRUE(RunLoopUntil([&] { return frame.GetProjectPath() == first; }));
    // Gives a wrongly queued second file time to open. Without the pause the last check could pass
    // just before the project was replaced.
    PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(frame.GetProjectPath(), first);
}

TEST_F(MainFramePanesTest, ItemParametersClosedWithoutKeepingGoBack)
{
    MainFrame& frame = MakeFrame();
    frame.OnItemParams();
    EXPECT_EQ(frame.GetShownPane(), SwitchablePane::ItemParams);
    // Opening the pane makes an undo step, which moves the position from 0 to 1; closing with
    // false must bring it back to 0.
    ASSERT_EQ(frame.GetDocument().GetHistoryPosition(), 1);
    frame.OnItemParamsClosed(false);
    EXPECT_EQ(frame.GetDocument().GetHistoryPosition(), 0) << "the step made on opening is taken back";
    EXPECT_EQ(frame.GetShownPane(), SwitchablePane::ClipBin);
}

// Each case opens its own project in a new frame, changes it, queues the answer and closes. A
// frame that closes is destroyed, so the frame reference may only be used again while the weak
// reference still holds.
TEST_F(MainFramePanesTest, ClosingWithUnsavedChangesAsks)
{
    struct Case {
        const char* name;
        PromptAnswer answer;
        bool writable; // whether the project's folder takes the save
        bool closes;
    };
    const Case cases[] = {
        {"no", AnswerNo, true, true},
        {"cancel", AnswerCancel, true, false},
        {"yes", AnswerYes, true, true},
        // A save that fails must not lose the changes with the window.
        {"yes, save fails", AnswerYes, false, false},
    };
    for (const Case& c : cases) {
        const wxString project = MakeProject((std::string(c.name) + ".fwp").c_str());
        MainFrame& frame = MakeFrame();
        // Becomes null when the frame is destroyed, which tells a closed frame from one that
        // stayed without touching freed memory.
        wxWeakRef<MainFrame> alive(&frame);
        frame.RequestOpenFile({project});
        ASSERT_TRUE(RunLoopUntil([&] { return frame.GetProjectPath() == project; })) << c.name;
        frame.TouchDocument();
        if (!c.writable) {
            // Done after the project has been opened, so that loading works and only the later
            // save fails.
            wxRemoveFile(project);
            ASSERT_TRUE(wxMkdir(project)) << "a folder in the file's place cannot be replaced";
        }
        // Answers are queued ahead because Close asks its question before it returns.
        m_prompt.QueueAnswer(c.answer);
        if (!c.writable)
            m_prompt.QueueAnswer(AnswerOk); // the save's own message
        // The prompt keeps the questions of earlier cases, so the count before closing is the
        // index of the first new one. With 3 questions already recorded, this close must add
        // number 3, counting from 0. The ASSERT_GT guards that index.
        const size_t asked = m_prompt.Questions().size();
        frame.Close();
        ASSERT_GT(m_prompt.Questions().size(), asked) << c.name;
        EXPECT_TRUE(m_prompt.Questions()[asked].text.Contains(project)) << c.name;
        // Destruction is carried out by the event loop after Close returns, so it gets a moment to
        // happen before the weak reference is read.
        PumpFor(std::chrono::milliseconds(50));
        EXPECT_EQ(!alive, c.closes) << c.name;
        if (alive) {
            EXPECT_TRUE(frame.GetDocument().IsModified()) << c.name;
            // The frame that stayed open is left unmodified, so closing it later has no changes to
            // ask about.
            frame.GetDocument().SetModified(false);
        }
    }
}

// At 800 × 600, and again under a timeline dragged tall, every control of every pane
// can be brought into sight: the pane reflows, or it scrolls with its bars in sight.
TEST_F(MainFramePaneReachTest, EveryPanesControlsCanBeReachedInASmallWindow)
{
    OpenGeneratedProject(true);
    m_frame->SetSize(0, 0, 800, 600);
    PumpFor(std::chrono::milliseconds(300));
    // The library's parent is the area the panes are shown in, so searching it covers whichever
    // pane is active.
    wxWindow& centre = *m_frame->GetLibrary().GetParent();
    // The order matters: the plain layout runs first, and the drag then changes the same window
    // for the second round. The text also serves as the suffix that keeps the two rounds'
    // screenshots apart.
    for (const char* layout : {"", "-tall-timeline"}) {
        if (*layout) {
            // The timeline's upper edge, dragged up with the mouse.
            const wxRect timeline = m_frame->GetDockManager().GetPane(MainFrame::kTimelineBar).window->GetScreenRect();
            const int caption = m_frame->GetDockManager().GetArtProvider()->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
            // The bar's caption sits above its window, and 4 pixels further up is the edge that
            // can be dragged. With the window at y = 400 and a caption of 20, the drag starts at
            // 376 and ends 150 higher, at 226.
            const wxPoint edge(timeline.x + timeline.width / 2, timeline.y - caption - 4);
            m_frame->Raise();
            wxUIActionSimulator mouse;
            DragPointer(mouse, edge, edge - wxPoint(0, 150));
            PumpFor(std::chrono::milliseconds(300));
            // Proves that the drag caught the edge. Had it missed, the second round would repeat
            // the first layout and pass without testing a cramped one.
            ASSERT_LT(centre.GetClientSize().y, 150);
        }
        for (const SwitchablePaneRow& row : SwitchablePaneRows()) {
            m_frame->ActivatePane(row.pane, row.pane == SwitchablePane::ClipBin);
            // Lets the new pane finish its layout before the screenshot and the check of its
            // controls.
            PumpFor(std::chrono::milliseconds(200));
            const std::string name = "pane-" + std::to_string(static_cast<int>(row.pane)) + layout;
            SaveScreenshot(*m_frame, (name + ".png").c_str());
            ExpectEveryControlInReach(centre, name);
        }
    }
}

} // namespace
