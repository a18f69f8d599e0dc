// The main window's project files: the remembered folder, working copies, packages and
// files handed over by other programs.
#include <filesystem>

#include <wx/uiaction.h>

#include "app/companions/ProgramLauncher.h"
#include "document/package/ProjectPackages.h"
#include "document/project/WorkingCopies.h"
#include "model/timeline/TimelineModel.h"
#include "platform/handoff/CopyDataPacket.h"
#include "tests/app/frame/ProjectCommandsFixture.h"
#include "tests/app/panes/RecordingLauncher.h"
#include "tests/support/TestClips.h"
#include "tests/support/media/TestClip.h"
#include "tests/ui/toolkit/ModalSteps.h"
#include "ui/dialogs/core/DialogIds.h"
#include "ui/panes/TimelineDockPane.h"
#include "ui/panes/core/ConvertibleFile.h"

namespace fs = std::filesystem;

namespace {

TEST_F(ProjectCommandsTest, TheProjectFolderIsRememberedBetweenRuns)
{
    fs::create_directories(m_dir / "projects");
    fs::create_directories(m_dir / "other");
    // The two projects lie in different folders, so the folder offered later shows which of them
    // it was taken from.
    const wxString chosen = PathOf("projects/a.fwp");
    const wxString later = PathOf("other/b.fwp");
    for (const wxString& path : {chosen, later})
        ASSERT_TRUE(ProjectDocument().SaveToFile(path, false, nullptr, false, false));
    {
        MainFrame& frame = MakeFrame();
        EXPECT_FALSE(frame.IsProjectModified());
        m_prompt.QueueFile(chosen);
        frame.OnFileOpen();
        ASSERT_EQ(frame.GetProjectPath(), chosen);
        // Opened from the recent list, the newest recent project lies elsewhere; the
        // folder stays the one the user went to.
        ASSERT_TRUE(frame.LoadProject(later));
        // The edit gives SaveProject something to clear. Saving before Close also means no unsaved
        // changes are left to ask about.
        frame.RecordUndoPoint("edit");
        EXPECT_TRUE(frame.IsProjectModified());
        ASSERT_TRUE(frame.SaveProject());
        EXPECT_FALSE(frame.IsProjectModified());
        frame.Close();
        // Closing finishes in the event loop. The fixture's entry becomes null once the window is
        // gone, and only then does the next frame stand for a new run.
        ASSERT_TRUE(RunLoopUntil([&] { return !m_frames.back(); }));
    }
    MainFrame& next = MakeFrame();
    // An empty choice cancels the file dialog. Nothing is opened or saved; the test only needs the
    // folder the dialog was offered.
    m_prompt.QueueFile(std::nullopt);
    next.OnFileOpen();
    m_prompt.QueueFile(std::nullopt);
    next.SaveProjectAs();
    // The first entry is the open in the earlier frame; entries 1 and 2 are this frame's open and
    // save as, and both must start in the folder chosen by hand.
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
    frame.GetSettings().general.autoSaveEnabled = 1;
    ASSERT_TRUE(frame.LoadProject(first));
    // Writes the working copy at once, so the test does not depend on the auto-save timer.
    frame.AutoSaveNow();
    // The path is global to the program, not kept per frame, so the old value is read before Save
    // As replaces it.
    const wxString oldCopy = GetWorkingCopyPath();
    ASSERT_TRUE(FileExists(oldCopy));

    const wxString renamed = PathOf("renamed.fwp");
    m_prompt.QueueFile(renamed);
    ASSERT_EQ(frame.SaveProjectAs(), AnswerOk);
    const wxString newCopy = GetWorkingCopyPath();
    EXPECT_FALSE(FileExists(oldCopy));
    EXPECT_TRUE(FileExists(newCopy));
    EXPECT_TRUE(GetFileNameOfPath(newCopy).StartsWith("renamed")) << newCopy;
    // The copy's path is stored in the project file as plain UTF-8, so a byte search finds it. The
    // project must name the new copy, because the old one no longer exists.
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
        // From here the two files differ: the project holds one clip and the working copy holds
        // two. The clip count later tells which of them was loaded.
        frame.AutoSaveNow();
        workingCopy = GetWorkingCopyPath();
        ASSERT_NE(ReadBytes(project).find(workingCopy.utf8_string()), std::string::npos) << "the project names its copy";
        crashed = ReadBytes(workingCopy);
        // Deleting the frame skips Close, which is what leaves the working copy on disk as a crash
        // would.
        delete &frame;
    }
    const std::string saved = ReadBytes(project);
    // The field questions is how many prompts the load may raise, and clips is the count expected
    // afterwards: 2 when the working copy was taken, 1 when the saved project was kept.
    struct Case {
        const char* what;
        bool autoSave;
        PromptAnswer answer;
        size_t questions;
        size_t clips;
    };
    for (const Case& test : {Case{"taken", true, AnswerYes, 1, 2}, Case{"declined", true, AnswerNo, 1, 1},
                             Case{"auto-save off", false, AnswerYes, 0, 1}}) {
        SCOPED_TRACE(test.what);
        // A new run of the program knows no working copy until a project opens.
        SetWorkingCopyPath(wxString());
        // Each case starts from the same bytes in both files, since a case that accepts the copy
        // replaces the project.
        WriteBytes(project, saved);
        WriteBytes(workingCopy, crashed);
        // Both files were written a moment ago and could carry equal times. Five seconds make the
        // working copy clearly the newer one.
        fs::last_write_time(ToFsPath(workingCopy), fs::last_write_time(ToFsPath(project)) + std::chrono::seconds(5));
        MainFrame& frame = MakeFrame();
        frame.GetSettings().general.autoSaveEnabled = test.autoSave;
        const size_t asked = m_prompt.Questions().size();
        m_prompt.QueueAnswer(test.answer);
        ASSERT_TRUE(frame.LoadProject(project));
        EXPECT_EQ(m_prompt.Questions().size() - asked, test.questions);
        // With auto-save off no prompt used the queued answer, so it is used up here and cannot
        // answer a later question. This comes after the count has been checked.
        if (test.questions == 0)
            m_prompt.Ask(wxT("drain"), PromptOk);
        EXPECT_EQ(frame.GetProjectPath(), project);
        const TimelineModel& model = *frame.GetDocument().GetModel();
        ASSERT_EQ(model.GetItemMap().size(), test.clips);
        // The recovered project still finds media kept outside its folder.
        for (const auto& [id, clip] : model.GetItemMap())
            EXPECT_TRUE(clip->path == PathOf("media/one.avi") || clip->path == PathOf("media/two.avi")) << clip->path;
        // Two truth values are compared: the file must equal its saved bytes exactly when one clip
        // was loaded. In the first case two clips are loaded and the bytes differ, so both sides
        // are false.
        EXPECT_EQ(ReadBytes(project) == saved, test.clips == 1) << "the file is replaced only when the user says so";
        // The frame goes before the next case starts, so two of them never work on the same
        // project and copy at once.
        delete &frame;
    }
}

TEST_F(ProjectCommandsTest, APackageOpensFromTheFolderTheUserChooses)
{
    fs::create_directories(m_dir / "media");
    ASSERT_EQ(testmedia::WriteClip(m_dir / "media" / "clip.avi", {.frameCount = 3}), "");
    // The open project has changes and no path yet, so opening anything else has to ask first, and
    // a path appearing later proves that the package was opened.
    MainFrame& frame = FrameWithChanges();
    frame.GetSettings().general.workFolder = PathOf("work/");
    const wxString package = PathOf("trip.fwpkg");
    {
        ProjectDocument packed;
        AddTestClip(packed, PathOf("media/clip.avi"));
        packed.SetFileList({PathOf("media/clip.avi")});
        ASSERT_EQ(ProjectPackages::SaveAsPackage(packed, package, &frame.GetSettings(), false), S_OK);
    }
    // Shared check that the original project is still there: a package that did open would give
    // the frame a path and a document without changes.
    const auto keptOpen = [&] {
        EXPECT_TRUE(frame.GetProjectPath().empty());
        EXPECT_TRUE(frame.GetDocument().IsModified());
    };

    // The package dialog names the package and the folder; Cancel unpacks nothing.
    const auto fill = [](const wxString& packagePath, const wxString& folder) {
        // The values are captured by copy because the step runs later, inside the dialog. An empty
        // package path leaves that field as the dialog filled it, for the calls that already pass
        // a package to OpenPackage.
        return [packagePath, folder](wxDialog& dialog, wxUIActionSimulator& input) {
            if (!packagePath.empty())
                ReplaceText(input, *dialog.FindWindow(IDC_FILE_PATH), packagePath);
            ReplaceText(input, *dialog.FindWindow(IDC_PACKAGE_FOLDER), folder);
        };
    };
    const ModalStep ok = [](wxDialog& dialog, wxUIActionSimulator& input) {
        ClickOn(input, *dialog.FindWindow(wxID_OK));
    };
    const ModalStep cancel = [](wxDialog& dialog, wxUIActionSimulator& input) {
        ClickOn(input, *dialog.FindWindow(wxID_CANCEL));
    };
    ASSERT_TRUE(RunModalSteps([&] { frame.OpenPackage(wxString()); }, {fill(package, PathOf("first")), cancel}));
    keptOpen();
    EXPECT_FALSE(fs::exists(m_dir / "first"));

    // Unpacked, but the user keeps the open project with its changes.
    m_prompt.QueueAnswer(AnswerCancel);
    // The folder is checked afterwards because unpacking comes before the question about unsaved
    // changes: Cancel keeps the open project but leaves the unpacked files.
    ASSERT_TRUE(RunModalSteps([&] { frame.OpenPackage(package); }, {fill(wxString(), PathOf("first")), ok}));
    keptOpen();
    EXPECT_TRUE(fs::exists(m_dir / "first" / "trip.fwp"));

    // A package that is not one is reported, and the open project stays.
    WriteBytes(PathOf("broken.fwpkg"), "not an archive");
    // OK is pressed here, so the failure comes from reading the file and not from the dialog. The
    // message has to name the file that could not be opened.
    ASSERT_TRUE(RunModalSteps([&] { frame.OpenPackage(PathOf("broken.fwpkg")); },
                              {fill(wxString(), PathOf("broken")), ok}));
    keptOpen();
    EXPECT_TRUE(m_prompt.Questions().back().text.Contains(PathOf("broken.fwpkg")));

    // Handed over by another program: opened from the chosen folder once the changes
    // are given up.
    m_prompt.QueueAnswer(AnswerNo);
    ASSERT_TRUE(RunModalSteps(
        [&] {
            // The request can return before the package dialog appears, so the action keeps the
            // event loop running until the project has a path. The steps need that loop to reach
            // the dialog.
            frame.RequestOpenFile({package});
            RunLoopUntil([&] { return !frame.GetProjectPath().empty(); });
        },
        {fill(wxString(), PathOf("second")), ok}));
    ASSERT_TRUE(RunLoopUntil([&] { return !frame.GetProjectPath().empty(); }));
    EXPECT_EQ(frame.GetProjectPath(), PathOf("second/trip.fwp"));
    EXPECT_FALSE(frame.GetDocument().IsModified());
    const auto& items = frame.GetDocument().GetModel()->GetItemMap();
    ASSERT_EQ(items.size(), 1u);
    // The clip must point into the folder just unpacked and not at the original in media, which
    // still exists and would hide a wrong path.
    for (const auto& [id, clip] : items)
        EXPECT_EQ(clip->path, PathOf("second/clip.avi"));
}

TEST_F(ProjectCommandsTest, HandOffRecordsActOnTheirSwitchesAndFollowUps)
{
    ASSERT_EQ(testmedia::WriteClip(m_dir / "clip.mp4", {.frameCount = 3}), "");
    const wxString project = PathOf("handed.fwp");
    {
        ProjectDocument document;
        AddTestClip(document, PathOf("clip.mp4"));
        ASSERT_TRUE(document.SaveToFile(project, true, nullptr, true, false));
    }
    // The extension is in upper case, so the bundle has to be recognised whatever the case of its
    // letters.
    const wxString capture = PathOf("take." + ConvertibleFileExtension.Upper().utf8_string());
    // Placeholder content is enough, because the bundle is not read as a project.
    WriteBytes(capture, "bundle");

    MainFrame& frame = MakeFrame();
    std::vector<std::vector<wxString>> runs;
    // The launcher records each command line in runs instead of starting a program; runs is
    // declared first because the launcher refers to it.
    frame.SetProgramLauncher(std::make_unique<RecordingLauncher>(runs));
    // Sends a record through the same packet format another program would use. The result says
    // only that the packet was taken: an open the user refuses still returns true.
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
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_FALSE(frame.GetTimelineDockPane().IsTimelineViewShown());
    EXPECT_TRUE(frame.GetProjectPath().empty());
    EXPECT_TRUE(m_prompt.Questions().empty());

    // A refused open drops its follow-up.
    frame.RecordUndoPoint("edit");
    // The edit has made the document modified, so the hand-off raises a question, and Cancel
    // refuses the open.
    m_prompt.QueueAnswer(AnswerCancel);
    EXPECT_TRUE(handOff(project, false, true));
    // A fixed wait, since a helper run that must not happen gives nothing to wait for.
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(frame.GetProjectPath().empty());
    EXPECT_TRUE(runs.empty());

    // An opened project runs the helper on its first clip once it has settled.
    frame.GetDocument().SetModified(false);
    // With the modified flag cleared, the same hand-off meets no question and goes through.
    EXPECT_TRUE(handOff(project, false, true));
    ASSERT_TRUE(RunLoopUntil([&] { return !runs.empty(); }));
    EXPECT_EQ(frame.GetProjectPath(), project);
    // Exactly one run also proves that the follow-ups of the two earlier hand-offs were dropped
    // and not merely delayed.
    ASSERT_EQ(runs.size(), 1u);
    // The first entry of a run is the program and the next its first argument, here the path of
    // the project's first clip.
    EXPECT_TRUE(runs[0][0].EndsWith("framewright-helper")) << runs[0][0];
    EXPECT_EQ(runs[0][1], PathOf("clip.mp4"));
}

} // namespace
