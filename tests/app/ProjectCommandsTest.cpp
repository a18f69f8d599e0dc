// The main window's project commands driven as the user would, with the questions
// and file dialogs answered by a script.
#include <sys/stat.h>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <tuple>
#include <fstream>
#include <sstream>

#include <wx/menu.h>
#include <wx/uiaction.h>

#include "ui/panes/core/ConvertibleFile.h"
#include "app/companions/ProgramLauncher.h"
#include "document/ProjectPackages.h"
#include "document/WorkingCopies.h"
#include "model/TimelineModel.h"
#include "platform/files/AtomicFileWriter.h"
#include "platform/files/PathHelpers.h"
#include "platform/handoff/CopyDataPacket.h"
#include "tests/app/MainFrameFixture.h"
#include "tests/support/TestClips.h"
#include "tests/support/media/TestClip.h"
#include "ui/panes/TimelineDockPane.h"
#include "ui/timeline/TimelinePane.h"

namespace fs = std::filesystem;

namespace {

// The bytes come back unchanged, with no newline translation. A file that cannot be opened gives
// an empty string instead of an error, so comparing two results says nothing about whether either
// file exists.
std::string ReadBytes(const wxString& path)
{
    std::ifstream in(path.utf8_string(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Replaces what the file held. The parent folders are made first because an output stream does not
// create them, and the stream is a temporary, so the file is closed by the end of the statement
// and can be read or dated straight away.
void WriteBytes(const wxString& path, const std::string& bytes)
{
    fs::create_directories(ToFsPath(path).parent_path());
    std::ofstream(path.utf8_string(), std::ios::binary) << bytes;
}

class ProjectCommandsTest : public MainFrameTestBase {
protected:
    // A name may reach into subfolders, and a slash at its end is kept: "projects/" gives a folder
    // path with its separator, the form the folder expectations below compare with.
    wxString PathOf(const std::string& name) const { return wxString::FromUTF8((m_dir / name).string()); }

    // A frame with an unsaved change to the project at path (a new project when empty).
    MainFrame& FrameWithChanges(const wxString& path = wxString())
    {
        // The undo point comes after the load, so the change belongs to the loaded project. With
        // one point recorded, the history holds a single step, which callers count on.
        MainFrame& frame = MakeFrame();
        if (!path.empty()) {
            EXPECT_TRUE(frame.LoadProject(path));
        }
        frame.RecordUndoPoint("edit");
        // Checked here because the callers queue answers to the question about unsaved changes,
        // and that question needs a modified document.
        EXPECT_TRUE(frame.GetDocument().IsModified());
        return frame;
    }
};

// Each case gives the answer to the save question, whether the frame goes away, and whether the
// project file changes: Cancel does neither, No only closes, Yes does both.
TEST_F(ProjectCommandsTest, ClosingWithChangesFollowsTheAnswer)
{
    struct Case {
        PromptAnswer answer;
        bool closes;
        bool saved;
    };
    for (const Case& test : {Case{AnswerCancel, false, false}, Case{AnswerNo, true, false}, Case{AnswerYes, true, true}}) {
        SCOPED_TRACE(test.answer);
        const wxString path = MakeProject("close.fwp");
        // Read again in each round, after the project is made, so a save in one round cannot be
        // mistaken for one in the next.
        const std::string before = ReadBytes(path);
        MainFrame& frame = FrameWithChanges(path);
        // The clip makes the document differ from the file in content, so a save shows up as
        // changed bytes.
        AddTestClip(frame.GetDocument(), PathOf("clip.avi"));
        // The weak reference turns null when the frame is destroyed. After Close the plain
        // reference may dangle, so the checks below go through this one.
        wxWeakRef<MainFrame> alive(&frame);
        m_prompt.QueueAnswer(test.answer);
        frame.Close();
        // wx destroys a closed top-level window later, from the event loop, not inside Close.
        // Without these two lines the frame would still count as alive in the rounds that close
        // it.
        wxTheApp->ProcessPendingEvents();
        PumpFor(std::chrono::milliseconds(50));
        EXPECT_EQ(!alive, test.closes);
        EXPECT_EQ(ReadBytes(path) != before, test.saved);
        // Reached only in the Cancel round: the frame must still hold the same project with its
        // change.
        if (alive) {
            EXPECT_TRUE(alive->GetDocument().IsModified());
            EXPECT_EQ(alive->GetProjectPath(), path);
        }
    }
}

// Three commands that would give up the open project each ask to save first, and the save fails
// each time. None of them may go on, or the edit would be lost.
TEST_F(ProjectCommandsTest, AFailedSaveKeepsTheProjectOpenAndModified)
{
    fs::create_directories(m_dir / "locked");
    const wxString path = MakeProject("locked/kept.fwp");
    MainFrame& frame = FrameWithChanges(path);
    const std::string before = ReadBytes(path);
    const fs::path folder = ToFsPath(path).parent_path();
    // Read and search permission only: replacing a file by renaming another over it needs write
    // permission on the folder, not on the file itself.
    chmod(folder.c_str(), 0555);
    // Root writes into read-only folders; the refusal the folder gives others is made here.
    AtomicFileWriter::SetRenameFunction([](const char*, const char*) {
        // Fails the way rename(2) does, with -1 and the reason in errno, so the writer meets an
        // ordinary permission error.
        errno = EACCES;
        return -1;
    });
    wxWeakRef<MainFrame> alive(&frame);
    // One answer is queued just before each command, so each question meets its own Yes, and the
    // save is tried again every time.
    m_prompt.QueueAnswer(AnswerYes); // close: save the changes
    frame.Close();
    m_prompt.QueueAnswer(AnswerYes); // new project: save the changes
    EXPECT_FALSE(frame.NewProject(false));
    m_prompt.QueueAnswer(AnswerYes); // open another: save the changes
    frame.OnRecentProject(0);
    // The replaced function is static and would stay in force for later tests, and a read-only
    // folder could not be emptied. Both are put back before the ASSERT below, which leaves the
    // test when it fails.
    AtomicFileWriter::SetRenameFunction(nullptr);
    chmod(folder.c_str(), 0755);

    ASSERT_TRUE(alive);
    EXPECT_EQ(frame.GetProjectPath(), path);
    EXPECT_TRUE(frame.GetDocument().IsModified());
    // The one step is the undo point recorded by FrameWithChanges; a project that had been
    // replaced would have lost it.
    EXPECT_EQ(frame.GetDocument().GetHistorySize(), 1u) << "the edit is still there";
    EXPECT_EQ(ReadBytes(path), before);
}

// The same command is run twice on one changed project: Cancel must leave path and model alone,
// and No must then clear path, model, history and the modified mark together.
TEST_F(ProjectCommandsTest, NewProjectAsksFirstAndStartsEmpty)
{
    const wxString path = MakeProject("old.fwp");
    MainFrame& frame = FrameWithChanges(path);
    // Gives the model something to lose, so that its being empty or not tells the two answers
    // apart.
    AddTestClip(frame.GetDocument(), PathOf("clip.avi"));

    m_prompt.QueueAnswer(AnswerCancel);
    EXPECT_FALSE(frame.NewProject(false));
    EXPECT_EQ(frame.GetProjectPath(), path);
    EXPECT_FALSE(frame.GetDocument().GetModel()->IsEmpty());

    m_prompt.QueueAnswer(AnswerNo);
    EXPECT_TRUE(frame.NewProject(false));
    EXPECT_TRUE(frame.GetProjectPath().empty());
    EXPECT_TRUE(frame.GetDocument().GetModel()->IsEmpty());
    EXPECT_FALSE(frame.GetDocument().IsModified());
    EXPECT_EQ(frame.GetDocument().GetHistorySize(), 0u);
    EXPECT_TRUE(frame.GetTitle().StartsWith("Untitled"));
}

TEST_F(ProjectCommandsTest, ANewProjectStartsWithBothTrackPairsLinked)
{
    MainFrame& frame = MakeFrame();
    TimelinePane& timeline = frame.GetTimelineDock();
    // Both links are turned off first, so finding them on afterwards can only be the work of
    // NewProject.
    timeline.SetPairLinked(0, false);
    timeline.SetPairLinked(1, false);
    ASSERT_FALSE(timeline.IsSecondPairLinked());

    EXPECT_TRUE(frame.NewProject(false));
    EXPECT_TRUE(timeline.IsMainPairLinked());
    EXPECT_TRUE(timeline.IsSecondPairLinked());
    // The header's state and the model's own flag are separate, so the model is checked too.
    EXPECT_TRUE(frame.GetDocument().GetModel()->IsStream7Linked());
}

// The model reads its pair links from nothing of its own: an opened project takes the
// ones the timeline header shows, so linked edits behave as the header says.
TEST_F(ProjectCommandsTest, AnOpenedProjectTakesTheHeadersPairLinks)
{
    const wxString path = PathOf("links.fwp");
    {
        // The project is written by a document of its own, with no frame or timeline header
        // involved, so its file cannot have picked up the header's state.
        ProjectDocument document;
        ASSERT_EQ(testmedia::WriteClip(m_dir / "clip.avi", {.frameCount = 3}), "");
        AddTestClip(document, PathOf("clip.avi"));
        ASSERT_TRUE(document.SaveToFile(path, true, nullptr, true, false));
    }
    MainFrame& frame = MakeFrame();
    TimelinePane& timeline = frame.GetTimelineDock();
    // The same file is loaded under both header states. If the links came from the file or from a
    // fixed default, one of the two rounds would fail.
    for (const bool linked : {true, false}) {
        SCOPED_TRACE(linked ? "linked" : "unlinked");
        timeline.SetPairLinked(0, linked);
        timeline.SetPairLinked(1, linked);
        ASSERT_TRUE(frame.LoadProject(path));
        // Fetched after the load in each round instead of being held across it, so the flags read
        // are those of the project just opened.
        const TimelineModel* model = frame.GetDocument().GetModel();
        EXPECT_EQ(model->IsStream1Linked(), timeline.IsMainPairLinked());
        EXPECT_EQ(model->IsStream7Linked(), timeline.IsSecondPairLinked());
    }
}

TEST_F(ProjectCommandsTest, ShiftHeldKeepsTheLibraryForTheNewProject)
{
    MainFrame& frame = MakeFrame();
    ShowWithTimeline(frame);
    for (const bool shift : {true, false}) {
        SCOPED_TRACE(shift ? "Shift held" : "no key");
        // Filled again in each round, since the round without the key is expected to end with an
        // empty library. The two entries give the sizes compared below: 2 with Shift held, 0
        // without.
        frame.GetDocument().SetFileList({PathOf("screen.avi"), PathOf("voice.wav")});
        wxUIActionSimulator keys;
        if (shift) {
            // The key press goes through the display like a real one, so it needs time in the
            // event loop before the program can see the key as held.
            keys.KeyDown(WXK_SHIFT);
            PumpFor(std::chrono::milliseconds(200));
        }
        EXPECT_TRUE(frame.NewProject(false));
        if (shift) {
            // Released within the same round, before the check: a key left down would make the
            // second round, and later tests, run with Shift held.
            keys.KeyUp(WXK_SHIFT);
            PumpFor(std::chrono::milliseconds(200));
        }
        EXPECT_EQ(frame.GetDocument().GetFileList().size(), shift ? 2u : 0u);
    }
}

TEST_F(ProjectCommandsTest, OpenAndSaveAs)
{
    fs::create_directories(m_dir / "media");
    // A clip with real content, because its bytes are compared with those of the gathered copy
    // further down.
    ASSERT_EQ(testmedia::WriteClip(m_dir / "media" / "clip.avi", {.frameCount = 3}), "");
    const std::string clipBytes = ReadBytes(PathOf("media/clip.avi"));
    const wxString first = PathOf("first.fwp");
    {
        ProjectDocument document;
        AddTestClip(document, PathOf("media/clip.avi"));
        ASSERT_TRUE(document.SaveToFile(first, true, nullptr, true, false));
    }
    MainFrame& frame = MakeFrame();
    // The queued path is what the next file dialog returns, so the open runs through the same
    // command as a user's choice.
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
    EXPECT_EQ(ReadBytes(PathOf("moved/clip.avi")), clipBytes);
    EXPECT_FALSE(fs::exists(m_dir / "clip.avi")) << "nothing is copied beside the old project";
    for (const auto& [id, clip] : frame.GetDocument().GetModel()->GetItemMap())
        EXPECT_EQ(clip->path, PathOf("moved/clip.avi"));
    EXPECT_TRUE(FileExists(second));
    // The newest entry comes first: saving under the new name puts second ahead of first, which
    // was listed when it was opened.
    const std::vector<wxString>& recent = frame.GetSettings().general.recentProjects.Entries();
    // Guards the indexing of the two entries below.
    ASSERT_GE(recent.size(), 2u);
    EXPECT_EQ(recent[0], second);
    EXPECT_EQ(recent[1], first);

    // A cancelled dialog changes nothing; Save writes to the project path.
    m_prompt.QueueFile(std::nullopt);
    EXPECT_EQ(frame.SaveProjectAs(), AnswerCancel);
    // Marks the document as changed again, so the save that follows has a modified state to clear.
    frame.RecordUndoPoint("edit");
    EXPECT_TRUE(frame.SaveProject());
    EXPECT_FALSE(frame.GetDocument().IsModified());
    EXPECT_EQ(frame.GetProjectPath(), second);
}

TEST_F(ProjectCommandsTest, AnOlderProjectOpensAsAConvertedCopy)
{
    const wxString path = MakeProject("older.fwp");
    std::string text = ReadBytes(path);
    // The saved project carries its version as text, so an older project can be made by editing a
    // current one. The assertion stops the test if that text ever changes, instead of letting it
    // run on a file that is not older.
    const size_t version = text.find("formatVersion 3");
    ASSERT_NE(version, std::string::npos) << text.substr(0, 200);
    // 15 is the length of the text searched for, so only the version is exchanged and the rest of
    // the file stays as saved.
    text.replace(version, 15, "formatVersion 2.5");
    WriteBytes(path, text);
    // The plain converted name is taken: the next number is used.
    WriteBytes(PathOf("older (converted).fwp"), "someone else's");

    MainFrame& frame = MakeFrame();
    // Declining the conversion makes the load itself fail, and the frame is left without a project
    // path; it does not open the older file as it is.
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
    // The converted copy is already on disk, yet the document still counts as changed after the
    // conversion.
    EXPECT_TRUE(frame.GetDocument().IsModified());
}

TEST_F(ProjectCommandsTest, RecentProjectsOpenFromTheirMenu)
{
    const wxString first = MakeProject("first.fwp");
    const wxString second = MakeProject("a very long project name that will not fit in the menu at all.fwp");
    MainFrame& frame = MakeFrame();
    wxMenu* file = frame.GetMenuBar()->GetMenu(0);
    // With no recent projects the menu entry is a plain item without a submenu; the submenu
    // appears once a project has been opened.
    EXPECT_EQ(file->FindChildItem(MainFrame::CmdRecentProjects)->GetSubMenu(), nullptr) << "no list yet";
    EXPECT_TRUE(frame.LoadProject(first));
    EXPECT_TRUE(frame.LoadProject(second));

    // Looked up only after both loads, as there was no submenu before them. The project opened
    // last stands at position 0.
    wxMenu* recent = file->FindChildItem(MainFrame::CmdRecentProjects)->GetSubMenu();
    ASSERT_NE(recent, nullptr);
    ASSERT_EQ(recent->GetMenuItemCount(), 2u);
    const wxString label = recent->FindItemByPosition(0)->GetItemLabel();
    // A long name is shortened in the middle, so both its beginning and its extension stay
    // readable. The digit after the ampersand is the item's keyboard shortcut and follows its
    // position.
    EXPECT_TRUE(label.StartsWith("&1 a very long")) << label;
    EXPECT_TRUE(label.EndsWith("menu at all.fwp")) << label;
    EXPECT_TRUE(label.Contains(wxString::FromUTF8("\xE2\x80\xA6"))) << label;
    EXPECT_EQ(recent->FindItemByPosition(1)->GetItemLabel(), "&2 first.fwp");

    // With a change pending, choosing a recent project has to ask first; No gives the change up
    // and lets the open go on.
    frame.RecordUndoPoint("edit");
    m_prompt.QueueAnswer(AnswerNo);
    // Sent as a menu event with the item's own id, so the link between item, command and path is
    // tested along with the opening.
    wxCommandEvent command(wxEVT_MENU, recent->FindItemByPosition(1)->GetId());
    frame.ProcessWindowEvent(command);
    EXPECT_EQ(frame.GetProjectPath(), first);
    EXPECT_EQ(frame.GetSettings().general.recentProjects.Entries().front(), first);
    // Found again through the menu bar, since the earlier pointer was taken before this open
    // changed the list.
    EXPECT_EQ(file->FindChildItem(MainFrame::CmdRecentProjects)->GetSubMenu()->FindItemByPosition(0)->GetItemLabel(),
              "&1 first.fwp")
        << "the menu follows the list";

    // Closed before the next frame is made, so that frame can only show what the first one left
    // behind in the stored settings.
    frame.Close();

    // The next start offers the same list.
    MainFrame& next = MakeFrame();
    wxMenu* kept = next.GetMenuBar()->GetMenu(0)->FindChildItem(MainFrame::CmdRecentProjects)->GetSubMenu();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetMenuItemCount(), 2u);
    EXPECT_EQ(kept->FindItemByPosition(0)->GetItemLabel(), "&1 first.fwp");
}

TEST_F(ProjectCommandsTest, RecentMediaReturnsToTheLibraryOrLeavesTheList)
{
    const wxString kept = PathOf("kept.mp4"), gone = PathOf("gone.mp4");
    ASSERT_EQ(testmedia::WriteClip(m_dir / "kept.mp4", {.frameCount = 3}), "");
    MainFrame& frame = MakeFrame();
    PathList& list = frame.GetSettings().general.paths43;
    list.Add(kept);
    list.Add(gone);
    // The paths were put straight into the list, so the menu has to be brought in line with it
    // before an item can be chosen.
    frame.UpdateRecentMenuB();
    // The submenu is looked up on every call, because a choice changes the list and with it the
    // items and their positions.
    const auto choose = [&](int position) {
        wxMenu* menu = frame.GetMenuBar()->GetMenu(0)->FindChildItem(MainFrame::CmdRecentMedia)->GetSubMenu();
        wxCommandEvent command(wxEVT_MENU, menu->FindItemByPosition(static_cast<size_t>(position))->GetId());
        frame.ProcessWindowEvent(command);
    };
    // The path added last comes first, so the list is gone, kept and position 1 is kept. Choosing
    // it moves it to the front, giving kept, gone; the second choose(1) therefore hits the missing
    // file.
    choose(1);
    EXPECT_EQ(frame.GetDocument().GetFileList(), std::vector<wxString>{kept});
    EXPECT_EQ(list.Entries().front(), kept) << "moved to the front";
    choose(1);
    EXPECT_EQ(list.Entries(), std::vector<wxString>{kept}) << "a missing file leaves the list";
    // Makes sure there is a question before the last one is read; it must name the missing file.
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
    // Recorded before the clip is added: the step holds the state to return to, here the empty
    // project.
    frame.RecordUndoPoint("add");
    AddTestClip(frame.GetDocument(), PathOf("clip.mp4"));
    EXPECT_TRUE(frame.CanUndo());
    EXPECT_FALSE(frame.CanRedo()) << "nothing undone yet";
    // A running recording blocks undo even though the history has a step; once it has ended, the
    // undo below works again.
    frame.OnRecordingStarted();
    EXPECT_FALSE(frame.CanUndo()) << "not while recording";
    frame.OnRecordingEnded();

    const auto run = [&](int command) {
        wxCommandEvent event(wxEVT_MENU, command);
        frame.ProcessWindowEvent(event);
    };
    // Undo reaches the state the frame started in, so the modified mark goes as well; the redo
    // below brings back both the clip and the mark.
    run(MainFrame::CmdUndo);
    EXPECT_TRUE(frame.GetDocument().GetModel()->IsEmpty());
    EXPECT_FALSE(frame.GetDocument().IsModified()) << "back at the start";
    EXPECT_FALSE(frame.CanUndo());
    EXPECT_TRUE(frame.CanRedo());

    run(MainFrame::CmdRedo);
    EXPECT_EQ(frame.GetDocument().GetModel()->GetItemMap().size(), 1u);
    EXPECT_TRUE(frame.GetDocument().IsModified());
    EXPECT_FALSE(frame.CanRedo()) << "at the last step";
    // There is no step with this index, so the call reports failure instead of jumping to the
    // nearest one.
    EXPECT_FALSE(frame.RestoreHistoryState(5));
}

TEST_F(ProjectCommandsTest, PreferencesLandInTheSettingsThePanesHold)
{
    const wxString path = MakeProject("prefs.fwp");
    MainFrame& frame = MakeFrame();
    ASSERT_TRUE(frame.LoadProject(path));
    // Panes keep this pointer, so new preferences have to be copied into the object it points to.
    // Swapping in another object would leave them with stale settings.
    ProductionSettings* held = frame.GetSettings(nullptr);

    // Edited apart from the live settings, as a dialog would do it, so nothing takes effect before
    // ApplyPreferences.
    ProductionSettings edited = ProductionSettings::CopyConstruct(held);
    edited.general.autoSaveEnabled = 1;
    edited.general.autoSaveMinutes = 3;
    edited.general.recentProjects.Add(PathOf("elsewhere.fwp"));
    frame.ApplyPreferences(edited);
    EXPECT_EQ(frame.GetSettings(nullptr), held);
    EXPECT_EQ(held->general.autoSaveMinutes, 3);
    // The new values must also reach what depends on them: the auto-save timer is armed with 3
    // minutes, which is 180000 ms, and the recent menu is rebuilt from the edited list.
    EXPECT_TRUE(frame.GetAutoSave().IsArmed());
    EXPECT_EQ(frame.GetAutoSave().GetIntervalMs(), 3 * 60000);
    wxMenu* recent = frame.GetMenuBar()->GetMenu(0)->FindChildItem(MainFrame::CmdRecentProjects)->GetSubMenu();
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(recent->FindItemByPosition(0)->GetItemLabel(), "&1 elsewhere.fwp");

    // The task panels' template goes through the same settings.
    TaskPanelAHost& panel = frame;
    // The entry is written through one of the frame's interfaces and read back through another,
    // which shows that both work on the same template. Slot 5 is refused.
    AnnotationSubRecord entry;
    entry.texts[0] = "step";
    EXPECT_TRUE(panel.SetTemplateEntry(0, entry));
    EXPECT_FALSE(panel.SetTemplateEntry(5, entry));
    AnnotationSubRecord read;
    TaskEditorHost& editor = frame;
    ASSERT_TRUE(editor.GetTemplateEntry(0, &read));
    EXPECT_EQ(read.texts[0], "step");
    // The template is kept in the settings the panes hold, not only in the frame.
    EXPECT_FALSE(held->general.text48.empty());
}

TEST_F(ProjectCommandsTest, ProjectDimensionsAreOneUndoStepOnceTheProjectHasASize)
{
    MainFrame& frame = MakeFrame();
    // Stands for the dialog's outcome: a size means OK, an empty value means Cancel. The chooser
    // captures it by reference, so each assignment below steers the next call.
    std::optional<std::pair<uint32_t, uint32_t>> choice;
    frame.SetDimensionsChooser([&](ProjectDimensions& dimensions) {
        if (!choice)
            return false;
        std::tie(dimensions.width, dimensions.height) = *choice;
        return true;
    });
    const ProjectDocument& document = frame.GetDocument();
    frame.GetSettings().dimensions.width = frame.GetSettings().dimensions.height = 0;

    // The settings start at 0 by 0, so this size is set up rather than changed and there is
    // nothing worth undoing.
    choice = {640, 480};
    frame.OnProjectDimensions();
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
    // No to the question about showing the notice again clears the option bit set above, so the
    // larger size chosen next brings up no second question and the count stays at 1.
    m_prompt.QueueAnswer(AnswerNo);
    frame.OnProjectDimensions();
    EXPECT_EQ(document.GetHistorySize(), 1u);
    EXPECT_EQ(frame.GetSettings().general.optionWord & 0x80000, 0);
    EXPECT_EQ(m_prompt.Questions().size(), 1u);
    choice = {2560, 1440};
    frame.OnProjectDimensions();
    EXPECT_EQ(m_prompt.Questions().size(), 1u) << "not shown again";

    // The first step was recorded when 640 by 480 gave way to 1920 by 1080. Going back to it skips
    // the later 2560 by 1440 as well and restores a width of 640.
    EXPECT_TRUE(frame.RestoreHistoryState(0));
    EXPECT_EQ(frame.GetSettings().dimensions.width, 640u) << "undo brings the size back";
}

} // namespace

namespace {

TEST_F(ProjectCommandsTest, TheProjectFolderIsRememberedBetweenRuns)
{
    fs::create_directories(m_dir / "projects");
    fs::create_directories(m_dir / "other");
    const wxString chosen = PathOf("projects/a.fwp");
    const wxString later = PathOf("other/b.fwp");
    for (const wxString& path : {chosen, later})
        ASSERT_TRUE(ProjectDocument().SaveToFile(path, false, nullptr, false, false));
    {
        MainFrame& frame = MakeFrame();
        EXPECT_FALSE(frame.IsProjectModified());
        // This choice in a dialog is what sets the remembered folder; the load further down passes
        // a path directly and must not move it.
        m_prompt.QueueFile(chosen);
        frame.OnFileOpen();
        ASSERT_EQ(frame.GetProjectPath(), chosen);
        // Opened from the recent list, the newest recent project lies elsewhere; the
        // folder stays the one the user went to.
        ASSERT_TRUE(frame.LoadProject(later));
        frame.RecordUndoPoint("edit");
        EXPECT_TRUE(frame.IsProjectModified());
        ASSERT_TRUE(frame.SaveProject());
        EXPECT_FALSE(frame.IsProjectModified());
        frame.Close();
        // Waits until the frame is really destroyed, so its shutdown is over before the next one
        // starts from the stored settings.
        ASSERT_TRUE(RunLoopUntil([&] { return !m_frames.back(); }));
    }
    MainFrame& next = MakeFrame();
    // A cancelled dialog is enough here: the folder it was opened with is recorded all the same,
    // and the project state stays untouched.
    m_prompt.QueueFile(std::nullopt);
    next.OnFileOpen();
    m_prompt.QueueFile(std::nullopt);
    next.SaveProjectAs();
    // The dialogs so far are the first run's open at 0, then this run's open at 1 and save at 2.
    ASSERT_EQ(m_prompt.FileChoices().size(), 3u);
    EXPECT_EQ(m_prompt.FileChoices()[1].folder, PathOf("projects/"));
    EXPECT_EQ(m_prompt.FileChoices()[2].folder, PathOf("projects/"));

    // A folder that is gone gives way to the newest recent project's.
    fs::remove_all(m_dir / "projects");
    m_prompt.QueueFile(std::nullopt);
    next.OnFileOpen();
    EXPECT_EQ(m_prompt.FileChoices().back().folder, PathOf("other/"));
}

TEST_F(ProjectCommandsTest, SaveAsMakesTheWorkingCopyUnderTheNewName)
{
    const wxString first = MakeProject("first.fwp");
    MainFrame& frame = MakeFrame();
    // Switched on before the load, so the project is opened with auto-save in force.
    frame.GetSettings().general.autoSaveEnabled = 1;
    ASSERT_TRUE(frame.LoadProject(first));
    // Writes the working copy at once, without waiting for the timer.
    frame.AutoSaveNow();
    // The path is shared by the whole program and changes when the project is renamed, so the old
    // value is kept here to check that its file is removed.
    const wxString oldCopy = GetWorkingCopyPath();
    ASSERT_TRUE(FileExists(oldCopy));

    const wxString renamed = PathOf("renamed.fwp");
    m_prompt.QueueFile(renamed);
    ASSERT_EQ(frame.SaveProjectAs(), AnswerOk);
    const wxString newCopy = GetWorkingCopyPath();
    EXPECT_FALSE(FileExists(oldCopy));
    EXPECT_TRUE(FileExists(newCopy));
    EXPECT_TRUE(GetFileNameOfPath(newCopy).StartsWith("renamed")) << newCopy;
    EXPECT_NE(ReadBytes(renamed).find(newCopy.utf8_string()), std::string::npos) << "the project names its copy";
    EXPECT_TRUE(frame.GetAutoSave().IsArmed());
}

TEST_F(ProjectCommandsTest, AWorkingCopyLeftByACrashIsOfferedWhenTheProjectOpens)
{
    fs::create_directories(m_dir / "media");
    fs::create_directories(m_dir / "projects");
    for (const char* name : {"one.avi", "two.avi"})
        ASSERT_EQ(testmedia::WriteClip(m_dir / "media" / name, {.frameCount = 3}), "");
    const wxString project = MakeProject("projects/work.fwp");
    wxString workingCopy;
    std::string crashed;
    {
        // A session saves one clip, adds another that only the auto-save holds, and
        // ends without closing: its working copy stays behind.
        MainFrame& frame = MakeFrame();
        frame.GetSettings().general.autoSaveEnabled = 1;
        ASSERT_TRUE(frame.LoadProject(project));
        AddTestClip(frame.GetDocument(), PathOf("media/one.avi"));
        ASSERT_TRUE(frame.SaveProject());
        AddTestClip(frame.GetDocument(), PathOf("media/two.avi"));
        frame.AutoSaveNow();
        workingCopy = GetWorkingCopyPath();
        ASSERT_NE(ReadBytes(project).find(workingCopy.utf8_string()), std::string::npos) << "the project names its copy";
        // Kept in memory because the rounds below may change or remove the file, and each has to
        // begin with the same crash.
        crashed = ReadBytes(workingCopy);
        // Deleting the frame skips the close command, which is where a normal end would deal with
        // changes and the working copy.
        delete &frame;
    }
    // The state at the crash: one clip, plus the name of the working copy, by which the next run
    // can find it.
    const std::string saved = ReadBytes(project);
    struct Case {
        const char* what;
        bool autoSave;
        PromptAnswer answer;
        size_t questions;
        size_t clips;
    };
    // The project holds one clip and the working copy two, so the clip count tells which was
    // opened. With auto-save off the copy is not offered, and the project opens as saved.
    for (const Case& test : {Case{"taken", true, AnswerYes, 1, 2}, Case{"declined", true, AnswerNo, 1, 1},
                             Case{"auto-save off", false, AnswerYes, 0, 1}}) {
        SCOPED_TRACE(test.what);
        // A new run of the program knows no working copy until a project opens.
        SetWorkingCopyPath(wxString());
        // Both files are put back in each round, since an earlier one may have replaced the
        // project or removed the copy.
        WriteBytes(project, saved);
        WriteBytes(workingCopy, crashed);
        // Written moments apart, the two files could carry the same time. Five seconds make the
        // working copy clearly the newer one.
        fs::last_write_time(ToFsPath(workingCopy), fs::last_write_time(ToFsPath(project)) + std::chrono::seconds(5));
        MainFrame& frame = MakeFrame();
        frame.GetSettings().general.autoSaveEnabled = test.autoSave;
        // The script keeps its questions over the rounds, so only the increase is compared.
        const size_t asked = m_prompt.Questions().size();
        m_prompt.QueueAnswer(test.answer);
        ASSERT_TRUE(frame.LoadProject(project));
        EXPECT_EQ(m_prompt.Questions().size() - asked, test.questions);
        // With auto-save off nothing consumed the queued answer. This question uses it up, so it
        // cannot answer a later one; it comes after the count was checked and does not disturb it.
        if (test.questions == 0)
            m_prompt.Ask(wxT("drain"), PromptOk);
        EXPECT_EQ(frame.GetProjectPath(), project);
        const TimelineModel& model = *frame.GetDocument().GetModel();
        ASSERT_EQ(model.GetItemMap().size(), test.clips);
        // The recovered project still finds media kept outside its folder.
        for (const auto& [id, clip] : model.GetItemMap())
            EXPECT_TRUE(clip->path == PathOf("media/one.avi") || clip->path == PathOf("media/two.avi")) << clip->path;
        // One clip means the saved project was kept, so its bytes must be unchanged; with two
        // clips the recovered state must have changed the file.
        EXPECT_EQ(ReadBytes(project) == saved, test.clips == 1) << "the file is replaced only when the user says so";
        delete &frame;
    }
}

TEST_F(ProjectCommandsTest, APackageOpensFromTheFolderTheUserChooses)
{
    fs::create_directories(m_dir / "media");
    ASSERT_EQ(testmedia::WriteClip(m_dir / "media" / "clip.avi", {.frameCount = 3}), "");
    // A changed project without a path: an open that went through wrongly would show as a path
    // appearing or the changed mark vanishing, the two things keptOpen checks.
    MainFrame& frame = FrameWithChanges();
    frame.GetSettings().general.workFolder = PathOf("work/");
    const wxString package = PathOf("trip.fwpkg");
    {
        // The package is made from a separate document, so the frame's own project stays as it is.
        ProjectDocument packed;
        AddTestClip(packed, PathOf("media/clip.avi"));
        packed.SetFileList({PathOf("media/clip.avi")});
        ASSERT_EQ(ProjectPackages::SaveAsPackage(packed, package, &frame.GetSettings(), false), S_OK);
    }
    const auto keptOpen = [&] {
        EXPECT_TRUE(frame.GetProjectPath().empty());
        EXPECT_TRUE(frame.GetDocument().IsModified());
    };

    // The command asks for the package, then the folder; cancelling the folder unpacks nothing.
    m_prompt.QueueFile(package);
    // Queued after the package, so this one answers the second dialog, the one for the folder.
    m_prompt.QueueFile(std::nullopt);
    frame.OpenPackage(wxString());
    keptOpen();
    EXPECT_FALSE(fs::exists(m_dir / "first"));

    // Unpacked, but the user keeps the open project with its changes.
    m_prompt.QueueFile(PathOf("first"));
    // The question about the changes comes only after unpacking, so Cancel keeps the open project
    // while the unpacked files stay in the chosen folder.
    m_prompt.QueueAnswer(AnswerCancel);
    frame.OpenPackage(package);
    keptOpen();
    EXPECT_TRUE(fs::exists(m_dir / "first" / "trip.fwp"));

    // A package that is not one is reported, and the open project stays.
    WriteBytes(PathOf("broken.fwpkg"), "not an archive");
    m_prompt.QueueFile(PathOf("broken"));
    frame.OpenPackage(PathOf("broken.fwpkg"));
    keptOpen();
    EXPECT_TRUE(m_prompt.Questions().back().text.Contains(PathOf("broken.fwpkg")));

    // Handed over by another program: opened from the chosen folder once the changes
    // are given up.
    m_prompt.QueueFile(PathOf("second"));
    m_prompt.QueueAnswer(AnswerNo);
    frame.RequestOpenFile({package});
    // The request is carried out later from the event loop, so the test waits for the path instead
    // of checking at once.
    ASSERT_TRUE(RunLoopUntil([&] { return !frame.GetProjectPath().empty(); }));
    EXPECT_EQ(frame.GetProjectPath(), PathOf("second/trip.fwp"));
    EXPECT_FALSE(frame.GetDocument().IsModified());
    // The clip must point into the unpacked folder. The original in media still exists, so a path
    // left pointing there would seem to work on this machine only.
    const auto& items = frame.GetDocument().GetModel()->GetItemMap();
    ASSERT_EQ(items.size(), 1u);
    for (const auto& [id, clip] : items)
        EXPECT_EQ(clip->path, PathOf("second/clip.avi"));
}

// Takes the place of the real launcher so that no program is started. The frame owns the launcher,
// while the list belongs to the test, which can go on reading it.
class RecordingLauncher : public ProgramLauncher {
public:
    explicit RecordingLauncher(std::vector<std::vector<wxString>>& runs) : m_runs(runs) {}
    // Each run is stored as one row, the program first and its arguments after it, so runs[0][1]
    // is the first argument of the first run.
    int Start(const wxString& program, const std::vector<wxString>& arguments) override
    {
        std::vector<wxString> run{program};
        run.insert(run.end(), arguments.begin(), arguments.end());
        m_runs.push_back(run);
        return 0;
    }

private:
    std::vector<std::vector<wxString>>& m_runs;
};

TEST_F(ProjectCommandsTest, HandOffRecordsActOnTheirSwitchesAndFollowUps)
{
    ASSERT_EQ(testmedia::WriteClip(m_dir / "clip.mp4", {.frameCount = 3}), "");
    const wxString project = PathOf("handed.fwp");
    {
        ProjectDocument document;
        AddTestClip(document, PathOf("clip.mp4"));
        ASSERT_TRUE(document.SaveToFile(project, true, nullptr, true, false));
    }
    const wxString capture = PathOf("take." + ConvertibleFileExtension.Upper().utf8_string());
    // The content does not matter, because a file with this extension is not opened.
    WriteBytes(capture, "bundle");

    MainFrame& frame = MakeFrame();
    std::vector<std::vector<wxString>> runs;
    frame.SetProgramLauncher(std::make_unique<RecordingLauncher>(runs));
    // Packs the record as a sending program would and returns whether the frame took it. Taking it
    // is not opening it: the refused open below still returns true.
    const auto handOff = [&](const wxString& path, bool switchS, bool helper) {
        HandOffRecord record;
        record.path = path;
        record.switchS = switchS;
        record.followUpHelper = helper;
        bool fits = false;
        return frame.AcceptHandOff(CopyDataPacket::OpenFile(record, &fits));
    };

    // A capture bundle is taken but never opened; S shows the clip strip.
    EXPECT_TRUE(handOff(capture, true, true));
    // The record is acted on after the call has returned, so the checks that nothing was opened
    // mean something only once the event loop has had time to run.
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_FALSE(frame.GetTimelineDockPane().IsTimelineViewShown());
    EXPECT_TRUE(frame.GetProjectPath().empty());
    EXPECT_TRUE(m_prompt.Questions().empty());

    // A refused open drops its follow-up.
    frame.RecordUndoPoint("edit");
    // The edit above makes the open ask first, and Cancel refuses it. The helper must then stay
    // unstarted, as it would have no opened project to work on.
    m_prompt.QueueAnswer(AnswerCancel);
    EXPECT_TRUE(handOff(project, false, true));
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(frame.GetProjectPath().empty());
    EXPECT_TRUE(runs.empty());

    // An opened project runs the helper on its first clip once it has settled.
    frame.GetDocument().SetModified(false);
    // The changed mark was cleared just before, so this open goes through without a question and
    // its follow-up is free to run.
    EXPECT_TRUE(handOff(project, false, true));
    ASSERT_TRUE(RunLoopUntil([&] { return !runs.empty(); }));
    EXPECT_EQ(frame.GetProjectPath(), project);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0][0].EndsWith("framewright-helper")) << runs[0][0];
    EXPECT_EQ(runs[0][1], PathOf("clip.mp4"));
}

} // namespace
