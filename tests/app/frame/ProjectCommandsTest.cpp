// The main window's project commands driven as the user would, with the questions
// and file dialogs answered by a script.
#include <sys/stat.h>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <tuple>

#include <atomic>

#include <wx/menu.h>
#include <wx/thread.h>
#include <wx/uiaction.h>

#include "document/package/ModalProgressRun.h"
#include "document/package/ProjectPackages.h"
#include "document/view/ProgressDialogRun.h"
#include "model/TimeText.h"
#include "model/TimeValues.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "playback/renderer/TimelineRenderer.h"
#include "platform/files/AtomicFileWriter.h"
#include "platform/thread/Event.h"
#include "tests/app/frame/ProjectCommandsFixture.h"
#include "tests/support/TestClips.h"
#include "tests/support/media/TestClip.h"
#include "ui/timeline/TimelinePane.h"

namespace fs = std::filesystem;

namespace {

TEST_F(ProjectCommandsTest, ClosingWithChangesFollowsTheAnswer)
{
    // What one answer to the question about unsaved changes must lead to: whether the window goes,
    // and whether the project file is rewritten.
    struct Case {
        PromptAnswer answer;
        bool closes;
        bool saved;
    };
    // Cancel keeps window and file, No closes without writing, Yes writes and closes. Each round
    // makes its project and window anew, as the round before may have destroyed them.
    for (const Case& test : {Case{AnswerCancel, false, false}, Case{AnswerNo, true, false}, Case{AnswerYes, true, true}}) {
        SCOPED_TRACE(test.answer);
        const wxString path = MakeProject("close.fwp");
        // Taken before the edit, so any difference later means that the closing saved.
        const std::string before = ReadBytes(path);
        MainFrame& frame = FrameWithChanges(path);
        AddTestClip(frame.GetDocument(), PathOf("clip.avi"));
        // Becomes null when the frame is destroyed, whereas the plain reference would dangle after
        // a close that succeeds.
        wxWeakRef<MainFrame> alive(&frame);
        m_prompt.QueueAnswer(test.answer);
        frame.Close();
        // wxWidgets does not delete a top-level window inside Close but later from the event loop,
        // so the loop has to run before the reference tells the outcome.
        wxTheApp->ProcessPendingEvents();
        PumpFor(std::chrono::milliseconds(50));
        EXPECT_EQ(!alive, test.closes);
        EXPECT_EQ(ReadBytes(path) != before, test.saved);
        // Reached only after Cancel: the frame must still hold the edit and the path it had.
        if (alive) {
            EXPECT_TRUE(alive->GetDocument().IsModified());
            EXPECT_EQ(alive->GetProjectPath(), path);
        }
    }
}

// Tries three ways that save first, namely closing, a new project and opening a recent one, while
// the save cannot succeed. Each must give up its own action and leave both the edit and the old
// file.
TEST_F(ProjectCommandsTest, AFailedSaveKeepsTheProjectOpenAndModified)
{
    fs::create_directories(m_dir / "locked");
    const wxString path = MakeProject("locked/kept.fwp");
    MainFrame& frame = FrameWithChanges(path);
    const std::string before = ReadBytes(path);
    const fs::path folder = ToFsPath(path).parent_path();
    chmod(folder.c_str(), 0555);
    // Root writes into read-only folders; the refusal the folder gives others is made here.
    AtomicFileWriter::SetRenameFunction([](const char*, const char*) {
        // Fails the way rename(2) does, with -1 and the reason in errno.
        errno = EACCES;
        return -1;
    });
    wxWeakRef<MainFrame> alive(&frame);
    // One answer is queued for each attempt, since each asks its question anew while the project
    // stays modified.
    m_prompt.QueueAnswer(AnswerYes); // close: save the changes
    frame.Close();
    m_prompt.QueueAnswer(AnswerYes); // new project: save the changes
    EXPECT_FALSE(frame.NewProject(false));
    m_prompt.QueueAnswer(AnswerYes); // open another: save the changes
    frame.OnRecentProject(0);
    // Both are put back before the first ASSERT, which would leave the test at once: the replaced
    // function would stay in place for later tests, and the folder's contents could not be
    // removed.
    AtomicFileWriter::SetRenameFunction(nullptr);
    chmod(folder.c_str(), 0755);

    ASSERT_TRUE(alive);
    EXPECT_EQ(frame.GetProjectPath(), path);
    EXPECT_TRUE(frame.GetDocument().IsModified());
    // The one step is the undo point recorded by FrameWithChanges; a project replaced halfway
    // would have lost it.
    EXPECT_EQ(frame.GetDocument().GetHistorySize(), 1u) << "the edit is still there";
    EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(ProjectCommandsTest, NewProjectAsksFirstAndStartsEmpty)
{
    const wxString path = MakeProject("old.fwp");
    MainFrame& frame = FrameWithChanges(path);
    AddTestClip(frame.GetDocument(), PathOf("clip.avi"));

    // Cancel comes first because it must leave everything in place for the second attempt with No,
    // which discards the edit without saving.
    m_prompt.QueueAnswer(AnswerCancel);
    EXPECT_FALSE(frame.NewProject(false));
    EXPECT_EQ(frame.GetProjectPath(), path);
    EXPECT_FALSE(frame.GetDocument().GetModel()->IsEmpty());

    m_prompt.QueueAnswer(AnswerNo);
    EXPECT_TRUE(frame.NewProject(false));
    EXPECT_TRUE(frame.GetProjectPath().empty());
    EXPECT_TRUE(frame.GetDocument().GetModel()->IsEmpty());
    EXPECT_FALSE(frame.GetDocument().IsModified());
    // The history is emptied too, so undo cannot lead from the new project back into the old one.
    EXPECT_EQ(frame.GetDocument().GetHistorySize(), 0u);
    EXPECT_TRUE(frame.GetTitle().StartsWith("Untitled"));
}

// An opened project counts in the frames of its first video: its times are typed and
// shown at that rate and its renders run at it; a new project counts at the default.
TEST_F(ProjectCommandsTest, AnOpenedProjectCountsInTheFramesOfItsFirstVideo)
{
    fs::create_directories(m_dir / "media");
    // WriteClip returns an error text, so the empty string means that the clip was written.
    ASSERT_EQ(testmedia::WriteClip(m_dir / "media" / "ten.mkv", {.rateNumerator = 10, .frameCount = 10}), "");
    const wxString path = PathOf("ten.fwp");
    {
        ProjectDocument document;
        int id = -1;
        ASSERT_TRUE(document.GetModel()->AddVideoItem(&id, StreamMainVideo, PathOf("media/ten.mkv"), 0, 0, -1, -1, -1, 0));
        // The item is placed first and the timeline laid out after it, before the project is saved
        // for the frame to open.
        document.GetModel()->ReflowTimeline({.queueUpdate = false, .refreshFormat = true});
        ASSERT_TRUE(document.SaveToFile(path, true, nullptr, true, false));
    }
    MainFrame& frame = MakeFrame();
    m_prompt.QueueFile(path);
    frame.OnFileOpen();
    ASSERT_EQ(frame.GetProjectPath(), path);
    // The rate is global state that typed times depend on, so it has to follow the project just
    // opened.
    EXPECT_EQ(g_currentFrameRate, 10.0);
    int64_t time = 0;
    EXPECT_TRUE(ParseTimeText("0.9", &time));
    // A second has 10,000,000 time units, so one of ten frames lasts 1,000,000. The text "0.9"
    // means second 0 and frame 9, which gives 9,000,000; frames run from 0 to 9, so "0.12" is
    // refused.
    EXPECT_EQ(time, 9'000'000) << "frame 9 of ten a second";
    EXPECT_FALSE(ParseTimeText("0.12", &time)) << "there is no twelfth frame in a second of ten";
    const auto* renderer = dynamic_cast<const TimelineRenderer*>(frame.GetDocument().GetModel()->GetRenderer());
    ASSERT_TRUE(renderer && renderer->MainVideoGroup());
    EXPECT_EQ(renderer->MainVideoGroup()->OutputFrameRate(), 10.0);

    ASSERT_TRUE(frame.NewProject(true));
    // Without this reset, times typed in the new project would still be counted in tenths of a
    // second.
    EXPECT_EQ(g_currentFrameRate, DefaultFrameRate);
}

TEST_F(ProjectCommandsTest, ANewProjectStartsWithBothTrackPairsLinked)
{
    MainFrame& frame = MakeFrame();
    TimelinePane& timeline = frame.GetTimelineDock();
    // Both pairs are unlinked beforehand, so the links found later can only come from NewProject.
    timeline.SetPairLinked(0, false);
    timeline.SetPairLinked(1, false);
    ASSERT_FALSE(timeline.IsSecondPairLinked());

    EXPECT_TRUE(frame.NewProject(false));
    EXPECT_TRUE(timeline.IsMainPairLinked());
    EXPECT_TRUE(timeline.IsSecondPairLinked());
    // The header and the model each hold a link state, and the new project has to set both.
    EXPECT_TRUE(frame.GetDocument().GetModel()->IsStream7Linked());
}

// The model reads its pair links from nothing of its own: an opened project takes the
// ones the timeline header shows, so linked edits behave as the header says.
TEST_F(ProjectCommandsTest, AnOpenedProjectTakesTheHeadersPairLinks)
{
    const wxString path = PathOf("links.fwp");
    {
        ProjectDocument document;
        ASSERT_EQ(testmedia::WriteClip(m_dir / "clip.avi", {.frameCount = 3}), "");
        AddTestClip(document, PathOf("clip.avi"));
        ASSERT_TRUE(document.SaveToFile(path, true, nullptr, true, false));
    }
    MainFrame& frame = MakeFrame();
    TimelinePane& timeline = frame.GetTimelineDock();
    // The same file is opened under both header states, so a difference in the model can only come
    // from the header and not from the project.
    for (const bool linked : {true, false}) {
        SCOPED_TRACE(linked ? "linked" : "unlinked");
        timeline.SetPairLinked(0, linked);
        timeline.SetPairLinked(1, linked);
        ASSERT_TRUE(frame.LoadProject(path));
        const TimelineModel* model = frame.GetDocument().GetModel();
        EXPECT_EQ(model->IsStream1Linked(), timeline.IsMainPairLinked());
        EXPECT_EQ(model->IsStream7Linked(), timeline.IsSecondPairLinked());
    }
}

TEST_F(ProjectCommandsTest, ShiftHeldKeepsTheLibraryForTheNewProject)
{
    MainFrame& frame = MakeFrame();
    // The simulated key goes through the real display, so the window has to be shown first.
    ShowWithTimeline(frame);
    for (const bool shift : {true, false}) {
        SCOPED_TRACE(shift ? "Shift held" : "no key");
        // Filled anew in each round, because the round without the key empties it.
        frame.GetDocument().SetFileList({PathOf("screen.avi"), PathOf("voice.wav")});
        wxUIActionSimulator keys;
        if (shift) {
            // The key stays down through NewProject. The pause gives the press time to arrive, as
            // it travels through the display server.
            keys.KeyDown(WXK_SHIFT);
            PumpFor(std::chrono::milliseconds(200));
        }
        EXPECT_TRUE(frame.NewProject(false));
        if (shift) {
            // Input simulated this way is not undone by itself: a key left down would count as
            // held in the round without it and in later tests.
            keys.KeyUp(WXK_SHIFT);
            PumpFor(std::chrono::milliseconds(200));
        }
        EXPECT_EQ(frame.GetDocument().GetFileList().size(), shift ? 2u : 0u);
    }
}

TEST_F(ProjectCommandsTest, OpenAndSaveAs)
{
    fs::create_directories(m_dir / "media");
    ASSERT_EQ(testmedia::WriteClip(m_dir / "media" / "clip.avi", {.frameCount = 3}), "");
    // Kept to compare with the gathered copy, which must have the same content and not merely
    // exist.
    const std::string clipBytes = ReadBytes(PathOf("media/clip.avi"));
    const wxString first = PathOf("first.fwp");
    {
        ProjectDocument document;
        AddTestClip(document, PathOf("media/clip.avi"));
        ASSERT_TRUE(document.SaveToFile(first, true, nullptr, true, false));
    }
    MainFrame& frame = MakeFrame();
    m_prompt.QueueFile(first);
    frame.OnFileOpen();
    EXPECT_EQ(frame.GetProjectPath(), first);
    EXPECT_FALSE(frame.GetDocument().IsModified());
    EXPECT_EQ(frame.GetDocument().GetModel()->GetItemMap().size(), 1u);
    EXPECT_TRUE(frame.GetTitle().Contains("first.fwp"));

    // Save As with the media gathered: the copy lands beside the new project.
    frame.GetSettings().dimensions.gatherMode = 1;
    m_prompt.QueueFile(PathOf("moved/second")); // the extension is added
    const wxString second = PathOf("moved/second.fwp");
    fs::create_directories(m_dir / "moved");
    EXPECT_EQ(frame.SaveProjectAs(), AnswerOk);
    EXPECT_EQ(frame.GetProjectPath(), second);
    ASSERT_EQ(m_prompt.FileChoices().size(), 2u);
    EXPECT_FALSE(m_prompt.FileChoices()[0].title.empty()) << "the open dialog says what it is for";
    EXPECT_FALSE(m_prompt.FileChoices()[1].title.empty()) << "and so does the save dialog";
    EXPECT_EQ(ReadBytes(PathOf("moved/clip.avi")), clipBytes);
    EXPECT_FALSE(fs::exists(m_dir / "clip.avi")) << "nothing is copied beside the old project";
    // The items must point at the copy; otherwise the moved project would still depend on the old
    // media folder.
    for (const auto& [id, clip] : frame.GetDocument().GetModel()->GetItemMap())
        EXPECT_EQ(clip->path, PathOf("moved/clip.avi"));
    EXPECT_TRUE(FileExists(second));
    // The newest entry comes first: Save As put the second project ahead of the first, which was
    // listed when it was opened.
    const std::vector<wxString>& recent = frame.GetSettings().general.recentProjects.Entries();
    ASSERT_GE(recent.size(), 2u);
    EXPECT_EQ(recent[0], second);
    EXPECT_EQ(recent[1], first);

    // A cancelled dialog changes nothing; Save writes to the project path.
    m_prompt.QueueFile(std::nullopt);
    EXPECT_EQ(frame.SaveProjectAs(), AnswerCancel);
    // Gives the project an unsaved change again, so that the cleared flag below shows that Save
    // did its work.
    frame.RecordUndoPoint("edit");
    EXPECT_TRUE(frame.SaveProject());
    EXPECT_FALSE(frame.GetDocument().IsModified());
    EXPECT_EQ(frame.GetProjectPath(), second);
}

namespace {

// A prompt whose questions from a worker wait until the test lets them go; questions
// on the UI thread are answered at once from the script.
class HoldingPrompt : public ScriptedPrompt {
public:
    // The flag is set before the wait, so the UI thread can see that the worker is stopped here.
    // The script is asked only after the release; the questions of the UI thread therefore take
    // their answers from the queue first.
    PromptAnswer Ask(const wxString& text, unsigned style) override
    {
        if (!wxThread::IsMain()) {
            m_held = true;
            m_release.Wait();
        }
        return ScriptedPrompt::Ask(text, style);
    }
    bool IsHolding() const { return m_held; }
    void Release() { m_release.Set(); }

private:
    // Written by the worker and read by the UI thread. It stays set after the release, so it tells
    // that a question was held at some time, not that one is held now.
    std::atomic<bool> m_held{false};
    // With manual reset the event stays set, so later questions from the worker pass without
    // waiting and a second Release does no harm.
    Event m_release{Event::ResetMode::Manual};
};

} // namespace

// An opening that takes longer than a moment shows its progress in a window; its
// Cancel, clicked and confirmed, stops the opening without a message of failure.
TEST_F(ProjectCommandsTest, LongOpeningShowsProgressThatCancels)
{
    // Lets long runs show a progress window. The factory is global, so the end of the test takes
    // it out again.
    InstallProgressDialogRuns();
    const wxString path = PathOf("long.fwp");
    {
        ProjectDocument document;
        AddTestClip(document, PathOf("gone/clip.avi")); // asked about while the opening runs
        ASSERT_TRUE(document.SaveToFile(path, true, nullptr, true, false));
    }
    MainFrame& frame = MakeFrame();
    ShowWithTimeline(frame);
    HoldingPrompt prompt;
    SetUserPrompt(&prompt);
    prompt.QueueAnswer(AnswerYes); // the confirmation of Cancel, asked on the UI thread
    prompt.QueueAnswer(AnswerNo);  // the worker's question: go on without the file

    wxString shownTitle;
    bool clicked = false;
    std::chrono::steady_clock::time_point giveUp;
    wxTimer watcher;
    // LoadProject does not return until the opening is over, so the test acts from this timer,
    // which fires in the event loop that runs meanwhile. Its ticks go through three stages: wait
    // until window and held worker are both there, click Cancel once, then release the worker when
    // the stop has been requested.
    watcher.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        ProgressDialog* dialog = nullptr;
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* progress = dynamic_cast<ProgressDialog*>(window); progress && progress->IsShownOnScreen())
                dialog = progress;
        // While the worker is held the opening cannot finish, so the click has a window to meet.
        if (!dialog || !prompt.IsHolding())
            return;
        // A click that never arrives lets the opening end after a while, and the test fails.
        if (dialog->Tasks().IsStopRequested() || (clicked && std::chrono::steady_clock::now() > giveUp)) {
            // An earlier release could let the opening run to its end before the confirmation is
            // answered, and then nothing would be cancelled.
            prompt.Release();
            return;
        }
        if (clicked)
            return;
        // The limit counts from the click, not from the start of the test, as showing the window
        // may take a while.
        giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        shownTitle = dialog->GetTitle();
        wxWindow* cancel = dialog->FindWindow(wxID_CANCEL);
        ASSERT_NE(cancel, nullptr);
        wxUIActionSimulator mouse;
        // The middle of the button in screen coordinates: a button of 80 by 30 is clicked 40 to
        // the right of and 15 below its corner.
        mouse.MouseMove(cancel->GetScreenRect().GetPosition() + cancel->GetSize() / 2);
        mouse.MouseClick();
        // Keeps later ticks from clicking again while the confirmation is being answered.
        clicked = true;
    });
    watcher.Start(50);
    EXPECT_FALSE(frame.LoadProject(path));
    watcher.Stop();
    prompt.Release();
    // The local prompt is destroyed at the end of the test, so the fixture's prompt has to be back
    // in place before that.
    SetUserPrompt(&m_prompt);

    EXPECT_TRUE(clicked) << "the progress window showed";
    EXPECT_EQ(shownTitle, "Opening the project");
    const std::vector<wxString> asked = prompt.QuestionTexts();
    ASSERT_GE(asked.size(), 2u) << "the confirmation and the worker's question";
    // The confirmation comes first although the worker asked earlier: its question reached the
    // script only after the release.
    EXPECT_TRUE(asked[0].Contains("cancel")) << asked[0];
    for (const wxString& text : asked)
        EXPECT_FALSE(text.Contains("cannot be opened")) << "a cancelled opening is no failure";
    EXPECT_NE(frame.GetProjectPath(), path);
    EXPECT_TRUE(frame.GetDocument().GetModel()->GetItemMap().empty());
    SetModalProgressRunFactory({});
}

TEST_F(ProjectCommandsTest, AnOlderProjectOpensAsAConvertedCopy)
{
    const wxString path = MakeProject("older.fwp");
    std::string text = ReadBytes(path);
    const size_t version = text.find("formatVersion 3");
    ASSERT_NE(version, std::string::npos) << text.substr(0, 200);
    // The 15 characters replaced are exactly "formatVersion 3", so only the version number changes
    // and the rest of the file remains valid text of the project.
    text.replace(version, 15, "formatVersion 2.5");
    WriteBytes(path, text);
    // The plain converted name is taken: the next number is used.
    WriteBytes(PathOf("older (converted).fwp"), "someone else's");

    MainFrame& frame = MakeFrame();
    // Declining gives no project at all: the old file is not opened in its old form either.
    m_prompt.QueueAnswer(AnswerNo);
    EXPECT_FALSE(frame.LoadProject(path));
    EXPECT_TRUE(frame.GetProjectPath().empty()) << "declined: a new empty project";

    m_prompt.QueueAnswer(AnswerYes);
    EXPECT_TRUE(frame.LoadProject(path));
    const wxString converted = PathOf("older (converted 1).fwp");
    EXPECT_EQ(frame.GetProjectPath(), converted);
    EXPECT_TRUE(FileExists(converted));
    EXPECT_EQ(ReadBytes(path), text) << "the original stays as it was";
    EXPECT_EQ(ReadBytes(PathOf("older (converted).fwp")), "someone else's");
    // The copy counts as modified although its file is already on disk.
    EXPECT_TRUE(frame.GetDocument().IsModified());
}

TEST_F(ProjectCommandsTest, RecentProjectsOpenFromTheirMenu)
{
    const wxString first = MakeProject("first.fwp");
    const wxString second = MakeProject("a very long project name that will not fit in the menu at all.fwp");
    MainFrame& frame = MakeFrame();
    wxMenu* file = frame.GetMenuBar()->GetMenu(0);
    // With an empty list the entry has no submenu, so it has to be looked up again once projects
    // have been opened.
    EXPECT_EQ(file->FindChildItem(MainFrame::CmdRecentProjects)->GetSubMenu(), nullptr) << "no list yet";
    EXPECT_TRUE(frame.LoadProject(first));
    EXPECT_TRUE(frame.LoadProject(second));

    wxMenu* recent = file->FindChildItem(MainFrame::CmdRecentProjects)->GetSubMenu();
    ASSERT_NE(recent, nullptr);
    ASSERT_EQ(recent->GetMenuItemCount(), 2u);
    // The project opened last stands first. Its long name is cut in the middle, so both the
    // beginning and the end with the extension stay readable; the ampersand marks the digit as the
    // access key.
    const wxString label = recent->FindItemByPosition(0)->GetItemLabel();
    EXPECT_TRUE(label.StartsWith("&1 a very long")) << label;
    EXPECT_TRUE(label.EndsWith("menu at all.fwp")) << label;
    EXPECT_TRUE(label.Contains(wxString::FromUTF8("\xE2\x80\xA6"))) << label;
    EXPECT_EQ(recent->FindItemByPosition(1)->GetItemLabel(), "&2 first.fwp");

    // Makes the menu command ask about unsaved changes, so opening from the menu is seen to take
    // the same question as the other ways.
    frame.RecordUndoPoint("edit");
    m_prompt.QueueAnswer(AnswerNo);
    // The item's own id is sent as a menu event, which runs the frame's handling of that entry
    // without opening the menu on screen.
    wxCommandEvent command(wxEVT_MENU, recent->FindItemByPosition(1)->GetId());
    frame.ProcessWindowEvent(command);
    EXPECT_EQ(frame.GetProjectPath(), first);
    EXPECT_EQ(frame.GetSettings().general.recentProjects.Entries().front(), first);
    // The submenu is fetched anew, because the pointer taken before the command may belong to a
    // menu that has since been replaced.
    EXPECT_EQ(file->FindChildItem(MainFrame::CmdRecentProjects)->GetSubMenu()->FindItemByPosition(0)->GetItemLabel(),
              "&1 first.fwp")
        << "the menu follows the list";

    frame.Close();

    // The next start offers the same list.
    MainFrame& next = MakeFrame();
    // A second frame has opened no project itself, so both entries must come from what the first
    // one stored.
    wxMenu* kept = next.GetMenuBar()->GetMenu(0)->FindChildItem(MainFrame::CmdRecentProjects)->GetSubMenu();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetMenuItemCount(), 2u);
    EXPECT_EQ(kept->FindItemByPosition(0)->GetItemLabel(), "&1 first.fwp");
}

TEST_F(ProjectCommandsTest, RecentMediaReturnsToTheLibraryOrLeavesTheList)
{
    const wxString kept = PathOf("kept.mp4"), gone = PathOf("gone.mp4");
    // Only this file is created; the other path stays without a file, which is the case the second
    // choice needs.
    ASSERT_EQ(testmedia::WriteClip(m_dir / "kept.mp4", {.frameCount = 3}), "");
    MainFrame& frame = MakeFrame();
    PathList& list = frame.GetSettings().general.paths43;
    list.Add(kept);
    list.Add(gone);
    // The list was filled directly, past the frame, so the menu has to be brought up to date by
    // hand.
    frame.UpdateRecentMenuB();
    // Looks the submenu up on each call, since a choice changes the list and with it the menu.
    const auto choose = [&](int position) {
        wxMenu* menu = frame.GetMenuBar()->GetMenu(0)->FindChildItem(MainFrame::CmdRecentMedia)->GetSubMenu();
        wxCommandEvent command(wxEVT_MENU, menu->FindItemByPosition(static_cast<size_t>(position))->GetId());
        frame.ProcessWindowEvent(command);
    };
    // New entries go to the front, so the order is gone, kept, and position 1 is the file that
    // exists. Choosing it moves it to the front, which puts the missing file at position 1 for the
    // second call.
    choose(1);
    EXPECT_EQ(frame.GetDocument().GetFileList(), std::vector<wxString>{kept});
    EXPECT_EQ(list.Entries().front(), kept) << "moved to the front";
    choose(1);
    EXPECT_EQ(list.Entries(), std::vector<wxString>{kept}) << "a missing file leaves the list";
    ASSERT_FALSE(m_prompt.Questions().empty());
    EXPECT_TRUE(m_prompt.Questions().back().text.Contains(gone));
    EXPECT_EQ(frame.GetMenuBar()->GetMenu(0)->FindChildItem(MainFrame::CmdRecentMedia)->GetSubMenu()->GetMenuItemCount(),
              1u);
}

TEST_F(ProjectCommandsTest, UndoAndRedoWalkTheHistory)
{
    ASSERT_EQ(testmedia::WriteClip(m_dir / "clip.mp4", {.frameCount = 3}), "");
    MainFrame& frame = MakeFrame();
    EXPECT_FALSE(frame.CanUndo());
    // The undo point is recorded before the change it belongs to, so undo leads back to the state
    // without the clip.
    frame.RecordUndoPoint("add");
    AddTestClip(frame.GetDocument(), PathOf("clip.mp4"));
    EXPECT_TRUE(frame.CanUndo());
    EXPECT_FALSE(frame.CanRedo()) << "nothing undone yet";
    // Undo is held back during a recording even though the history has a step; it becomes
    // available again when the recording ends.
    frame.OnRecordingStarted();
    EXPECT_FALSE(frame.CanUndo()) << "not while recording";
    frame.OnRecordingEnded();

    const auto run = [&](int command) {
        wxCommandEvent event(wxEVT_MENU, command);
        frame.ProcessWindowEvent(event);
    };
    run(MainFrame::CmdUndo);
    EXPECT_TRUE(frame.GetDocument().GetModel()->IsEmpty());
    // The flag follows the position in the history: undoing the only step clears it, and redoing
    // that step sets it again.
    EXPECT_FALSE(frame.GetDocument().IsModified()) << "back at the start";
    EXPECT_FALSE(frame.CanUndo());
    EXPECT_TRUE(frame.CanRedo());

    run(MainFrame::CmdRedo);
    EXPECT_EQ(frame.GetDocument().GetModel()->GetItemMap().size(), 1u);
    EXPECT_TRUE(frame.GetDocument().IsModified());
    EXPECT_FALSE(frame.CanRedo()) << "at the last step";
    // The history has no state of that number, so the request is refused and does not fall back to
    // the nearest one.
    EXPECT_FALSE(frame.RestoreHistoryState(5));
}

TEST_F(ProjectCommandsTest, PreferencesLandInTheSettingsThePanesHold)
{
    const wxString path = MakeProject("prefs.fwp");
    MainFrame& frame = MakeFrame();
    ASSERT_TRUE(frame.LoadProject(path));
    // The panes keep this pointer, so the preferences have to be copied into the object behind it.
    // Putting a new object in its place would leave them with the old one.
    ProductionSettings* held = frame.GetSettings(nullptr);

    // Edited apart from the frame's settings, as a preferences sheet would, so nothing may change
    // before ApplyPreferences.
    ProductionSettings edited = ProductionSettings::CopyConstruct(held);
    edited.general.autoSaveEnabled = 1;
    edited.general.autoSaveMinutes = 3;
    edited.general.recentProjects.Add(PathOf("elsewhere.fwp"));
    frame.ApplyPreferences(edited);
    EXPECT_EQ(frame.GetSettings(nullptr), held);
    EXPECT_EQ(held->general.autoSaveMinutes, 3);
    EXPECT_TRUE(frame.GetAutoSave().IsArmed());
    EXPECT_EQ(frame.GetAutoSave().GetIntervalMs(), 3 * 60000);
    wxMenu* recent = frame.GetMenuBar()->GetMenu(0)->FindChildItem(MainFrame::CmdRecentProjects)->GetSubMenu();
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(recent->FindItemByPosition(0)->GetItemLabel(), "&1 elsewhere.fwp");

    // The task panels' template goes through the same settings.
    TaskPanelAHost& panel = frame;
    AnnotationSubRecord entry;
    entry.texts[0] = "step";
    EXPECT_TRUE(panel.SetTemplateEntry(0, entry));
    // The template holds a single entry at this point, so an index far past its end is refused.
    EXPECT_FALSE(panel.SetTemplateEntry(5, entry));
    AnnotationSubRecord read;
    // Read back through the other interface of the frame, which shows that the two share one
    // template.
    TaskEditorHost& editor = frame;
    ASSERT_TRUE(editor.GetTemplateEntry(0, &read));
    EXPECT_EQ(read.texts[0], "step");
    EXPECT_FALSE(held->general.text48.empty());
}

TEST_F(ProjectCommandsTest, ProjectDimensionsAreOneUndoStepOnceTheProjectHasASize)
{
    MainFrame& frame = MakeFrame();
    std::optional<std::pair<uint32_t, uint32_t>> choice;
    // Stands in for the dialog: false means that it was cancelled. It reads choice through a
    // reference, so each assignment below decides what the next call picks.
    frame.SetDimensionsChooser([&](ProjectDimensions& dimensions) {
        if (!choice)
            return false;
        // Assigns both halves of the pair at once, the width first and then the height.
        std::tie(dimensions.width, dimensions.height) = *choice;
        return true;
    });
    const ProjectDocument& document = frame.GetDocument();
    // Zero by zero stands for a project without a size, the starting point for the first choice.
    frame.GetSettings().dimensions.width = frame.GetSettings().dimensions.height = 0;

    choice = {640, 480};
    frame.OnProjectDimensions();
    // There is no earlier size to return to, so undo has nothing to offer.
    EXPECT_EQ(document.GetHistorySize(), 0u) << "the first size is no step";
    int width = 0, height = 0;
    document.GetModel()->GetFrameSize(&width, &height);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);

    choice.reset();
    frame.OnProjectDimensions();
    EXPECT_EQ(document.GetHistorySize(), 0u) << "Cancel leaves no step";

    // Past the reference size the notice asks whether to show itself again.
    frame.GetSettings().SetOptionFlag(0x80000, true);
    choice = {1920, 1080};
    // The answer No clears the bit 0x80000 that was set above, and that bit is what lets the
    // notice appear.
    m_prompt.QueueAnswer(AnswerNo);
    frame.OnProjectDimensions();
    EXPECT_EQ(document.GetHistorySize(), 1u);
    EXPECT_EQ(frame.GetSettings().general.optionWord & 0x80000, 0);
    EXPECT_EQ(m_prompt.Questions().size(), 1u);
    // Larger still than the last size, so only the cleared bit can keep the notice away; no answer
    // is queued for it.
    choice = {2560, 1440};
    frame.OnProjectDimensions();
    EXPECT_EQ(m_prompt.Questions().size(), 1u) << "not shown again";

    // State 0 was recorded before the change to 1920 by 1080, so both later sizes are undone and
    // the first one, 640 by 480, is back.
    EXPECT_TRUE(frame.RestoreHistoryState(0));
    EXPECT_EQ(frame.GetSettings().dimensions.width, 640u) << "undo brings the size back";
}

} // namespace
