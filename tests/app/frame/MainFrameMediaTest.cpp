// Files dropped on the main window, the media import, the input-activity analysis
// commands and the whole-project navigation, in a real window.
#include <wx/dialog.h>
#include <wx/dnd.h>
#include <wx/uiaction.h>

#include "app/media/AnalysisPreferences.h"
#include "app/media/MediaLibraryImport.h"
#include "app/frame/PreviewCanvasBinding.h"
#include "ui/panes/ClipBinPane.h"
#include "playback/view/PreviewCanvas.h"
#include "ui/panes/TimelineDockPane.h"
#include "ui/timeline/TimelinePane.h"
#include "model/items/StreamType.h"
#include "model/TimeSelectionModel.h"
#include "model/markers/TimelineMarker.h"
#include "model/timeline/TimelineModel.h"
#include "model/overlays/ZoomKeyframe.h"
#include "platform/files/PathHelpers.h"
#include "platform/files/UserFolders.h"
#include "resources/StringTable.h"
#include "tests/analysis/SyntheticTraces.h"
#include "tests/app/frame/MainFrameFixture.h"
#include "tests/ui/toolkit/ModalSteps.h"
#include "ui/dialogs/core/DialogIds.h"
#include "tests/model/FakeRenderer.h"
#include "tests/support/media/TestClip.h"
#include "tests/support/TimeUnits.h"

namespace {

// Runs the frame's media commands on a document whose renderer is a fake that keeps regions and
// markers in plain lists. Tests write small files and input traces into the test's folder, put
// recordings straight into the model and call the commands on the frame. They then compare the
// renderer's lists, the document's file list, the history position and the questions recorded by
// m_prompt. Answers must be queued before the command that asks, and the automatic analysis is set
// in the profile before the frame is made.
class MainFrameMediaTest : public MainFrameTestBase {
protected:
    // The factory has to be in place before a test makes its frame, because RegionItems casts the
    // model's renderer to the fake without checking.
    MainFrameMediaTest()
    {
        // Region keyframes and markers live in the renderer's lists.
        SetRendererFactory([](TimelineModel&) { return std::make_unique<FakeRenderer>(); });
    }
    // Runs before the base destructor deletes the remaining frames, so those are torn down with no
    // factory set.
    ~MainFrameMediaTest() override { SetRendererFactory(nullptr); }

    // Only builds the name. The file need not exist, and readme.txt and notes.txt below are never
    // written.
    wxString Path(const char* name) const { return wxString::FromUTF8((m_dir / name).string()); }

    wxString MakeClip(const char* name)
    {
        testmedia::ClipSpec spec;
        spec.frameCount = 3;
        EXPECT_EQ(testmedia::WriteClip(m_dir / name, spec), "");
        return Path(name);
    }

    wxString MakePicture(const char* name)
    {
        EXPECT_EQ(testmedia::WritePicture(m_dir / name, 16, 16, 0xFF2060A0), "");
        return Path(name);
    }

    // Looks the model up on every call, so no test has to keep a reference across an undo or a
    // project change.
    static TimelineModel& ModelOf(MainFrame& frame) { return *frame.GetDocument().GetModel(); }

    // A recording with clicks far apart, as a main-video clip of start..start+20 s.
    int AddRecording(MainFrame& frame, const char* name, int64_t start)
    {
        const RecordingContent content =
            TraceBuilder(TraceWidth, TraceHeight).Click(5000, 600, 400).Click(11000, 1500, 900).Build();
        auto item = std::make_unique<TimelineItem>();
        item->stream = StreamMainVideo;
        item->start = start;
        // Recordings started at 0 and 20 s cover 0–20 s and 20–40 s, so they meet without a gap
        // and form a junction at 20 s.
        item->end = start + 20 * Sec;
        item->path = WriteTrace(wxString::FromUTF8(m_dir.Path().string()), name, content);
        // The item goes into the model without a command, so it adds no undo step and history
        // counts in the tests start from 0. The returned id is what regions and markers carry as
        // their owner.
        return ModelOf(frame).InsertItem(std::move(item));
    }

    // Returns a copy, so a result taken before an undo or a second analysis can still be compared
    // afterwards.
    static std::vector<ZoomKeyframe> RegionItems(MainFrame& frame)
    {
        return static_cast<FakeRenderer*>(ModelOf(frame).GetRenderer())->zoomKeyframes;
    }

    static int CountOwnedBy(const std::vector<ZoomKeyframe>& items, int owner)
    {
        return static_cast<int>(std::count_if(items.begin(), items.end(),
                                              [&](const ZoomKeyframe& item) { return item.ownerItemId == owner; }));
    }

    // Writes to the profile the frame is built on. Tests call it before MakeFrame, so it does not
    // matter whether the frame reads the setting at its start or later.
    void EnableAutomaticAnalysis(bool on)
    {
        AnalysisPreferences preferences;
        preferences.automatic = on;
        preferences.Save(*m_profile);
    }
};

TEST_F(MainFrameMediaTest, DroppedMediaJoinTheLibraryInOrderAndAProjectIsOpened)
{
    MainFrame& frame = MakeFrame();
    const wxString clip = MakeClip("first.mp4");
    const wxString picture = MakePicture("second.png");
    const wxString third = MakeClip("third.mkv");
    // The target is called directly, without a real drag, so its return values can be checked as
    // well as its effects.
    auto* target = dynamic_cast<wxFileDropTarget*>(frame.GetDropTarget());
    ASSERT_NE(target, nullptr);

    // The second drop arrives before the first is handled: it waits its turn.
    wxArrayString firstDrop, secondDrop;
    firstDrop.Add(clip);
    firstDrop.Add(Path("readme.txt"));
    firstDrop.Add(picture);
    secondDrop.Add(third);
    // The drop is taken although readme.txt is among its files: that one is left out and the other
    // two keep their order.
    EXPECT_TRUE(target->OnDropFiles(10, 10, firstDrop));
    EXPECT_TRUE(target->OnDropFiles(10, 10, secondDrop));
    const std::vector<wxString> expected = {clip, picture, third};
    // OnDropFiles returns before the files are in the project, so the test waits for all three
    // before comparing the order.
    ASSERT_TRUE(RunLoopUntil([&] { return frame.GetDocument().GetFileList().size() == 3; }));
    EXPECT_EQ(frame.GetDocument().GetFileList(), expected);
    EXPECT_TRUE(frame.GetDocument().IsModified());

    // Nothing usable is refused.
    wxArrayString unusable;
    unusable.Add(Path("notes.txt"));
    EXPECT_FALSE(target->OnDropFiles(10, 10, unusable));

    // While a modal dialog is open the drag gets the no-drop answer and a drop is refused.
    wxDialog dialog(&frame, wxID_ANY, "modal");
    wxDragResult answerDuringDialog = wxDragCopy;
    bool takenDuringDialog = true;
    // Queued before ShowModal so that it runs inside the dialog's loop, which it also ends. Both
    // results start with the value the checks below reject, so they pass only if the target really
    // answered.
    frame.CallAfter([&] {
        answerDuringDialog = target->OnDragOver(10, 10, wxDragCopy);
        takenDuringDialog = target->OnDropFiles(10, 10, secondDrop);
        dialog.EndModal(wxID_CANCEL);
    });
    dialog.ShowModal();
    EXPECT_EQ(answerDuringDialog, wxDragNone);
    EXPECT_FALSE(takenDuringDialog);
    EXPECT_EQ(target->OnDragOver(10, 10, wxDragCopy), wxDragCopy);

    // A project among media files opens that project and adds nothing.
    frame.GetDocument().SetModified(false);
    const wxString project = MakeProject("dropped.fwp");
    wxArrayString withProject;
    // The clip comes first in the list, so the project has to be found wherever it stands. The
    // empty file list at the end shows that neither this clip nor the three earlier ones were
    // carried over.
    withProject.Add(MakeClip("fourth.mp4"));
    withProject.Add(project);
    EXPECT_TRUE(target->OnDropFiles(10, 10, withProject));
    ASSERT_TRUE(RunLoopUntil([&] { return frame.GetProjectPath() == project; }));
    EXPECT_TRUE(frame.GetDocument().GetFileList().empty());
}

TEST_F(MainFrameMediaTest, ImportCommandAddsTheChosenFilesAndRemembersTheirFolder)
{
    MainFrame& frame = MakeFrame();
    // MakeFrame does not show the window, and the import below is chosen with real key presses,
    // which need it on screen.
    frame.RestoreWindowPlacement();
    ASSERT_TRUE(RunLoopUntil([&] { return frame.IsShownOnScreen(); }));
    // With no folder remembered, the first dialog has to fall back to the default below the user's
    // documents folder.
    frame.GetSettings().general.lastAddFolder.clear();
    // Deliberately out of alphabetical order, so a list that was sorted on the way would not
    // match.
    const std::vector<wxString> chosen = {MakeClip("b.mp4"), MakePicture("a.png"), MakeClip("c.mkv")};
    m_prompt.QueueFiles(chosen);

    ImportThroughMenu(frame);
    ASSERT_EQ(m_prompt.FileChoices().size(), 1u);
    EXPECT_EQ(m_prompt.FileChoices().front().folder, GetUserDocumentsFolder() + "Framewright");
    EXPECT_EQ(frame.GetDocument().GetFileList(), chosen);
    EXPECT_EQ(frame.GetLibrary().GetList().GetPathsAsAdded(), chosen) << "the library shows them";
    EXPECT_EQ(frame.GetSettings().general.lastAddFolder, wxString::FromUTF8(m_dir.Path().string()) + "/");

    // The next import starts there; cancelling it adds nothing.
    EXPECT_TRUE(frame.OnImportMedia("*"));
    EXPECT_EQ(m_prompt.FileChoices().back().folder, frame.GetSettings().general.lastAddFolder);
    EXPECT_EQ(frame.GetDocument().GetFileList(), chosen);
}

TEST_F(MainFrameMediaTest, QueuedRecordingsAreAnalysedInOrderEachInOneUndoStep)
{
    EnableAutomaticAnalysis(true);
    MainFrame& frame = MakeFrame();
    const int first = AddRecording(frame, "1", 0);
    const int second = AddRecording(frame, "2", 20 * Sec);
    frame.QueueRecordingForAnalysis(first);
    frame.QueueRecordingForAnalysis(second);
    // Queueing only notes the recordings. The analysis runs from the event loop, so the test waits
    // until both own at least one region.
    ASSERT_TRUE(RunLoopUntil([&] {
        const auto items = RegionItems(frame);
        return CountOwnedBy(items, first) > 0 && CountOwnedBy(items, second) > 0;
    }));
    const auto both = RegionItems(frame);
    const int ofFirst = CountOwnedBy(both, first);
    EXPECT_EQ(both.front().ownerItemId, first);
    EXPECT_EQ(both.back().ownerItemId, second);
    // One step for each recording. Had both been analysed in one step this would be 1, and the
    // first undo below would remove the regions of both.
    EXPECT_EQ(frame.GetDocument().GetHistoryPosition(), 2);
    EXPECT_TRUE(m_prompt.Questions().empty()) << "the automatic analysis asks nothing";

    // One undo takes back the second recording's regions only, the next the first's.
    UndoLastStep(frame);
    // Comparing with the earlier count, not just with zero, shows that the undo left the first
    // recording's regions complete.
    EXPECT_EQ(CountOwnedBy(RegionItems(frame), first), ofFirst);
    EXPECT_EQ(CountOwnedBy(RegionItems(frame), second), 0);
    UndoLastStep(frame);
    EXPECT_TRUE(RegionItems(frame).empty());
}

TEST_F(MainFrameMediaTest, AQueuedRecordingWaitsForAReflowWithoutBlockingTheWindow)
{
    EnableAutomaticAnalysis(true);
    MainFrame& frame = MakeFrame();
    const int recording = AddRecording(frame, "1", 0);
    // Must be set before the recording is queued, or the analysis could begin before there is
    // anything to wait for.
    ModelOf(frame).SetReflowBusy(true);
    frame.QueueRecordingForAnalysis(recording);
    // The reflow ends on the window's own thread, which must keep running meanwhile.
    bool reflowEnded = false;
    // A timer fires only while the event loop runs. If the waiting analysis blocked the thread,
    // this would not fire and the reflow would not end. It also checks that no region was added in
    // the meantime.
    wxTimer endReflow;
    endReflow.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        EXPECT_TRUE(RegionItems(frame).empty());
        ModelOf(frame).SetReflowBusy(false);
        reflowEnded = true;
    });
    endReflow.StartOnce(300);
    ASSERT_TRUE(RunLoopUntil([&] { return !RegionItems(frame).empty(); }));
    // Fails if regions turned up before the timer ended the reflow, a case the wait above would
    // accept.
    EXPECT_TRUE(reflowEnded);
}

TEST_F(MainFrameMediaTest, WithTheAutomaticAnalysisOffNewRecordingsAreLeftAlone)
{
    EnableAutomaticAnalysis(false);
    MainFrame& frame = MakeFrame();
    frame.QueueRecordingForAnalysis(AddRecording(frame, "1", 0));
    // There is no event to wait for when nothing should happen, so an analysis started by mistake
    // gets a fixed time to show itself.
    PumpFor(std::chrono::milliseconds(300));
    EXPECT_TRUE(RegionItems(frame).empty());
    EXPECT_EQ(frame.GetDocument().GetHistoryPosition(), 0);
}

TEST_F(MainFrameMediaTest, ReplacingEarlierRegionsAsksAndTakesOneUndo)
{
    MainFrame& frame = MakeFrame();
    const int recording = AddRecording(frame, "1", 0);
    // Called directly, the analysis is finished when the call returns, so no wait is needed. With
    // no earlier regions it asks nothing, which leaves the answers queued below for the later
    // runs.
    frame.AnalyzeProject();
    const auto found = RegionItems(frame);
    ASSERT_FALSE(found.empty());
    ASSERT_EQ(frame.GetDocument().GetHistoryPosition(), 1);

    // No keeps the regions and the history.
    m_prompt.QueueAnswer(AnswerNo);
    frame.AnalyzeProject();
    EXPECT_EQ(RegionItems(frame).size(), found.size());
    EXPECT_EQ(frame.GetDocument().GetHistoryPosition(), 1);

    // For a smaller output, Yes replaces them in one step: one undo brings the first
    // result back.
    frame.GetSettings().dimensions.width = 640;
    frame.GetSettings().dimensions.height = 360;
    m_prompt.QueueAnswer(AnswerYes);
    frame.AnalyzeProject();
    const auto replaced = RegionItems(frame);
    ASSERT_GT(CountOwnedBy(replaced, recording), 0);
    // Both runs may find the same number of regions, so the width of the first one tells the new
    // result from the old.
    EXPECT_NE(replaced.front().right - replaced.front().left, found.front().right - found.front().left);
    // Removing the old regions and adding the new ones count together: the position goes from 1 to
    // 2, not to 3.
    EXPECT_EQ(frame.GetDocument().GetHistoryPosition(), 2);
    UndoLastStep(frame);
    const auto restored = RegionItems(frame);
    ASSERT_EQ(restored.size(), found.size());
    EXPECT_EQ(restored.front().right - restored.front().left, found.front().right - found.front().left);
    // Three analyses but two questions, as the first had nothing to replace.
    EXPECT_EQ(m_prompt.Questions().size(), 2u);
}

TEST_F(MainFrameMediaTest, DeletingAllMarkersAsksFirstAndIsOneUndoStep)
{
    MainFrame& frame = MakeFrame();
    const int clip = AddRecording(frame, "1", 0);
    // Without markers the question comes, but no step.
    m_prompt.QueueAnswer(AnswerYes);
    frame.DeleteAllMarkers();
    EXPECT_EQ(m_prompt.Questions().size(), 1u);
    EXPECT_EQ(frame.GetDocument().GetHistoryPosition(), 0);

    for (int id : {1, 2}) {
        auto marker = std::make_unique<TimelineMarker>();
        marker->id = id;
        marker->ownerItemId = clip;
        // Places the markers at 4 s and 8 s, both within the clip's 20 s. They are added to the
        // model directly, so the history stays at 0 until the deletion.
        marker->time = id * 4 * Sec;
        ASSERT_EQ(ModelOf(frame).AddMarker(std::move(marker)), S_OK);
    }
    m_prompt.QueueAnswer(AnswerNo);
    frame.DeleteAllMarkers();
    EXPECT_EQ(ModelOf(frame).GetMarkerCount(), 2);
    m_prompt.QueueAnswer(AnswerYes);
    frame.DeleteAllMarkers();
    EXPECT_EQ(ModelOf(frame).GetMarkerCount(), 0);
    // Of the three calls only the last made a step: the first found no markers and the second was
    // answered with No.
    EXPECT_EQ(frame.GetDocument().GetHistoryPosition(), 1);
    UndoLastStep(frame);
    EXPECT_EQ(ModelOf(frame).GetMarkerCount(), 2);
}

TEST_F(MainFrameMediaTest, UnlinkingTheSecondVideoAsksFirstAndIsOneUndoStep)
{
    MainFrame& frame = MakeFrame();
    // The question is asked inside the call, so its answer has to be queued first. No must leave
    // both the link and the history alone.
    m_prompt.QueueAnswer(AnswerNo);
    frame.ApplySecondBulkEdit();
    EXPECT_EQ(frame.GetTimelineDock().IsSecondPairLinked(), true);
    EXPECT_EQ(frame.GetDocument().GetHistoryPosition(), 0);
    m_prompt.QueueAnswer(AnswerYes);
    frame.ApplySecondBulkEdit();
    EXPECT_EQ(frame.GetTimelineDock().IsSecondPairLinked(), false);
    // Only the second pair is unlinked, and the main pair keeps its link.
    EXPECT_EQ(frame.GetTimelineDock().IsMainPairLinked(), true);
    EXPECT_EQ(frame.GetDocument().GetHistoryPosition(), 1);
}

TEST_F(MainFrameMediaTest, SavingAPackageAddsItsExtensionAndRefusesAFolderThatCannotBeMade)
{
    MainFrame& frame = MakeFrame();
    AddFilesToLibrary(frame.GetDocument(), {MakeClip("clip.mp4")});
    // Makes a step that types the given path. The inner lambda holds its own copy because it runs
    // later, when the argument of this call is gone.
    const auto typePath = [](const wxString& path) {
        return [path](wxDialog& dialog, wxUIActionSimulator& input) {
            ReplaceText(input, *dialog.FindWindow(IDC_FILE_PATH), path);
        };
    };
    const ModalStep ok = [](wxDialog& dialog, wxUIActionSimulator& input) {
        ClickOn(input, *dialog.FindWindow(wxID_OK));
    };
    const ModalStep cancel = [](wxDialog& dialog, wxUIActionSimulator& input) {
        ClickOn(input, *dialog.FindWindow(wxID_CANCEL));
    };
    // The path is typed without an extension: show has to come out as show.fwpkg.
    ASSERT_TRUE(RunModalSteps([&] { frame.SaveProjectPackage(); }, {typePath(Path("show")), ok}));
    EXPECT_TRUE(FileExists(Path("show.fwpkg")));
    EXPECT_TRUE(m_prompt.Questions().empty());

    // A folder under a file cannot be made: told in the dialog, which stays for another path.
    ASSERT_TRUE(FileExists(Path("show.fwpkg")));
    // Uses the package just saved as if it were a folder. A regular file cannot contain one, so
    // creating it fails whatever rights the user has.
    const wxString unwritable = Path("show.fwpkg/inside/show.fwpkg");
    // After the refused OK the dialog is still open, so a third step must cancel it for
    // SaveProjectPackage to return.
    ASSERT_TRUE(RunModalSteps([&] { frame.SaveProjectPackage(); }, {typePath(unwritable), ok, cancel}));
    ASSERT_FALSE(m_prompt.Questions().empty());
    // The message names the folder that could not be made, with its closing slash, not the package
    // file.
    EXPECT_EQ(m_prompt.Questions().back().text, FormatResourceString(IDS_FOLDER_NOT_CREATED, Path("show.fwpkg/inside/")));
    EXPECT_FALSE(FileExists(unwritable));
}

TEST_F(MainFrameMediaTest, NavigationFollowsTheClipStripAndTheView)
{
    MainFrame& frame = MakeFrame();
    TimelinePane& timeline = frame.GetTimelineDock();
    const int first = AddRecording(frame, "1", 0);
    AddRecording(frame, "2", 20 * Sec);

    // The selection is a global object, not part of the frame, so the test sets its own starting
    // point: an empty selection at 5 s, inside the first clip.
    g_timeSelection.SetSelection(5 * Sec, 5 * Sec, 0);
    frame.StepToJunction(true, false);
    int64_t start = 0, end = 0;
    g_timeSelection.GetSelection(&start, &end);
    EXPECT_EQ(start, 20 * Sec);
    EXPECT_EQ(end, 20 * Sec);
    // Starts from 20 s, the last junction. The end goes to 0 rather than to 40 s, where the second
    // clip stops, so it then lies before the start.
    frame.StepToJunction(true, true);
    g_timeSelection.GetSelection(&start, &end);
    EXPECT_EQ(start, 20 * Sec) << "extending keeps the start";
    EXPECT_EQ(end, 0) << "past the last clip the step wraps";

    // The clip the user means: the one selected on the timeline. (The clip under the
    // preview position in the clip strip needs a project the preview can play; the
    // canvas tests cover the preview's position.)
    timeline.Reload(frame.GetDocument().GetModel()); // the recordings went into the model directly
    timeline.SelectItem(first);
    EXPECT_EQ(frame.GetClipAtPosition(), first);
    // Toggled twice, so both directions are checked and the timeline view is showing again at the
    // end.
    frame.ToggleTimelineView();
    EXPECT_FALSE(frame.GetTimelineDockPane().IsTimelineViewShown());
    frame.ToggleTimelineView();
    EXPECT_TRUE(frame.GetTimelineDockPane().IsTimelineViewShown());
    g_timeSelection.SetMode(1);
}

} // namespace
