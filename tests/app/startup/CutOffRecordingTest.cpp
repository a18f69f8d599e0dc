// A recording cut off by a killed run (its picture and sound cut short, its note left
// by a process that has ended) is offered at the next start: placed where it began,
// repaired into one whole file, removed, or kept for the start after.
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include <wx/uiaction.h>

#include "app/frame/MainFrame.h"
#include "platform/capture/RecordingFolder.h"
#include "platform/capture/RecordingTake.h"
#include "platform/files/PathHelpers.h"
#include "platform/media/probe/MediaProbe.h"
#include "tests/app/frame/OtherProgramWindows.h"
#include "tests/app/timeline/TimelineFrameFixture.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

class CutOffRecordingTest : public TimelineFrameTest {
protected:
    CutOffRecordingTest() { setenv("XDG_DATA_HOME", (m_dir / "data").c_str(), 1); }

    // What a run killed while recording leaves in the recording folder.
    RecordingTake LeaveCutOffTake(int64_t start)
    {
        RecordingTake take;
        const wxString folder = GetRecordingFolder();
        take.file = CreateRecordingFile("mkv", nullptr, folder);
        take.sound = CreateRecordingFile("wav", nullptr, folder);
        take.stream = StreamSecondVideo;
        take.start = start;
        testmedia::ClipSpec picture;
        picture.frameCount = 25;
        picture.codec = testmedia::Codec::Mpeg4;
        EXPECT_EQ(testmedia::WriteClip(PathBytes(take.file), picture), "");
        fs::resize_file(PathBytes(take.file), fs::file_size(PathBytes(take.file)) - 300); // cut in its last frames
        testmedia::ClipSpec sound;
        sound.frameCount = 0;
        sound.audioRate = 44100;
        sound.audioSeconds = 1.0;
        EXPECT_EQ(testmedia::WriteClip(PathBytes(take.sound), sound), "");
        // The note of a process that has ended.
        const pid_t recorder = ::fork();
        if (recorder == 0)
            ::_exit(NoteRecordingTake(take) ? 0 : 1);
        int status = 0;
        ::waitpid(recorder, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        take.note = take.file + ".take";
        return take;
    }

    static std::vector<std::string> RecordingFolderFiles()
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(PathBytes(GetRecordingFolder())))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(CutOffRecordingTest, IsPlacedWhereItBeganRemovedOrKeptAsTheUserAnswers)
{
    for (const PromptAnswer answer : {AnswerYes, AnswerNo, AnswerCancel}) {
        SCOPED_TRACE(answer);
        OpenGeneratedProject();
        m_frame->GetWindowSettings().secondVideo = SecondVideoLayout{0, true}; // the layout is not asked
        const RecordingTake take = LeaveCutOffTake(Sec / 2);
        const std::vector<std::string> left = RecordingFolderFiles();
        const size_t asked = m_prompt.Questions().size();
        m_prompt.QueueAnswer(answer);
        m_frame->OfferCutOffRecordings();
        ASSERT_EQ(m_prompt.Questions().size(), asked + 1);
        EXPECT_TRUE(m_prompt.Questions()[asked].text.Contains(" s ")) << m_prompt.Questions()[asked].text;

        if (answer == AnswerCancel) {
            EXPECT_EQ(RecordingFolderFiles(), left) << "asked again at the next start";
            EXPECT_EQ(Model().GetItemCount(StreamSecondVideo), 0);
            RemoveCutOffTake(take);
            continue;
        }
        EXPECT_FALSE(FileExists(take.file));
        EXPECT_FALSE(FileExists(take.sound));
        EXPECT_FALSE(FileExists(take.note));
        if (answer == AnswerNo) {
            EXPECT_TRUE(RecordingFolderFiles().empty());
            EXPECT_EQ(Model().GetItemCount(StreamSecondVideo), 0);
            continue;
        }
        // One whole file of picture and sound, on the second video where it began.
        ASSERT_EQ(Model().GetItemCount(StreamSecondVideo), 1);
        int64_t start = 0, end = 0;
        Model().GetNthItemTimes(StreamSecondVideo, 0, &start, &end);
        EXPECT_EQ(start, Sec / 2);
        EXPECT_GT(end - start, Sec / 2);
        std::vector<wxString> paths;
        Model().CollectMediaPaths(&paths);
        const auto placed = std::find_if(paths.begin(), paths.end(),
                                         [](const wxString& path) { return path.StartsWith(GetRecordingFolder()); });
        ASSERT_NE(placed, paths.end());
        MediaProbe probe;
        ASSERT_EQ(probe.Open(*placed), S_OK);
        EXPECT_TRUE(probe.Facts().hasAudio);
        UndoLastStep(*m_frame);
        EXPECT_EQ(Model().GetItemCount(StreamSecondVideo), 0) << "one undo takes it out";
        fs::remove_all(PathBytes(GetRecordingFolder()));
    }
}

// The real program offers it as it starts, once its project is open; Yes places it.
TEST_F(CutOffRecordingTest, TheProgramOffersItAtItsStart)
{
    const RecordingTake take = LeaveCutOffTake(0);
    m_video = m_dir / "clip.mp4";
    ASSERT_EQ(testmedia::WriteClip(m_video, VideoSpec(false)), "");
    GeneratedProject project;
    project.sizeConfirmed = true;
    project.clips.push_back({StreamMainVideo, 0, 2 * Sec, Wx(m_video), 64, 48, false, {}});
    const std::string path = (m_dir / "Start.fwp").string();
    wxString error;
    ASSERT_TRUE(WriteGeneratedProject(project, wxString::FromUTF8(path), &error)) << error;
    InstallTimelineRendererFactory();

    std::string program = FW_FRAMEWRIGHT_PATH;
    char* argv[] = {program.data(), const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ), 0);
    struct Ender {
        pid_t pid;
        ~Ender()
        {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    } ender{pid};
    // The question is a message box of the program's own name.
    const auto waitLong = [](auto done) { // a start under load takes a while
        for (int tries = 0; tries < 3; ++tries)
            if (RunLoopUntil(done))
                return true;
        return false;
    };
    // The splash shares the program's name: the question follows the opened project.
    ASSERT_TRUE(waitLong([&] { return FindShownTopWindow("Start.fwp - Framewright").has_value(); }));
    std::optional<OtherWindow> question;
    ASSERT_TRUE(waitLong([&] { return (question = FindShownTopWindow("Framewright")).has_value(); }));
    // Yes is the last of the buttons along the question's foot.
    FocusOtherWindow(*question);
    wxUIActionSimulator input;
    input.MouseMove(question->rect.GetRight() - question->rect.width / 6, question->rect.GetBottom() - 12);
    input.MouseClick();
    // Its first second video asks how it is shown; Return keeps the offered layout.
    std::optional<OtherWindow> layout;
    ASSERT_TRUE(waitLong([&] { return (layout = FindShownTopWindow("Second video")).has_value(); }));
    FocusOtherWindow(*layout);
    input.Char(WXK_RETURN);
    EXPECT_TRUE(waitLong([&] { return !FileExists(take.note) && !FileExists(take.file); }));
    const std::vector<std::string> left = RecordingFolderFiles();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(left[0].ends_with(".mkv")) << left[0];
}

} // namespace
