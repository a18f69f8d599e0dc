// Starting the outside programs: the companion with a fake launcher, profile and
// steady clock (already running, started and waited for, given up after 15 s), the
// helper program's failure message, and the real launcher, which passes arguments
// without a shell.
#include <fstream>

#include <gtest/gtest.h>

#include "app/companions/CompanionLauncher.h"
#include "app/companions/CompanionPrograms.h"
#include "app/companions/ProgramLauncher.h"
#include "platform/profile/ProfileStore.h"
#include "resources/StringTable.h"
#include "tests/support/TempDir.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "tests/support/PathText.h"

namespace {

using namespace std::chrono_literals;

// Stands in for starting a process. Each call is added to started, even when result makes it a
// failure, while lastArguments keeps only the latest call's. A result of 0 means started; anything
// else is an errno value such as ENOENT.
class FakeLauncher : public ProgramLauncher {
public:
    int Start(const wxString& program, const std::vector<wxString>& arguments) override
    {
        started.push_back(program);
        lastArguments = arguments;
        return result;
    }
    std::vector<wxString> started;
    std::vector<wxString> lastArguments;
    int result = 0;
};

// Counts the requests to minimize, so a test can tell one from two, and keeps the last wait cursor
// state.
class FakeHost : public CompanionHost {
public:
    void MinimizeFrame() override { ++minimized; }
    void ShowWaitCursor(bool wait) override { waiting = wait; }
    int minimized = 0;
    bool waiting = false;
};

// Sets up a bin folder holding a runnable companion. The tests steer the launcher through two
// members: m_answers decides at which look the companion is found running, and m_elapsed is how
// far the launcher's clock has moved.
class CompanionLauncherTest : public WxServicesTest {
protected:
    CompanionLauncherTest()
    {
        const auto program = m_dir.MakeFile("bin/framewright-companion", "#!/bin/sh\n");
        // The file needs its execute permission: a program without it is turned down, as the test
        // on locating the companion shows.
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }

    CompanionLauncher MakeLauncher()
    {
        // Each look takes one off m_answers and succeeds when it stood at 0. With 2, the first and
        // second looks fail and the third succeeds; from -1 it only moves further away from 0.
        return CompanionLauncher(m_programs, m_launcher, m_host, [this] { return m_answers-- == 0; },
                                 [this] { return m_start + m_elapsed; });
    }

    TempDir m_dir;
    std::unique_ptr<ProfileStore> m_profile = CreateMemoryProfile();
    // Built from m_profile and m_dir, so it must stay declared after both.
    CompanionPrograms m_programs{*m_profile, PathText(m_dir / "bin")};
    FakeLauncher m_launcher;
    FakeHost m_host;
    int m_answers = -1; // the companion answers after this many more looks (-1: never)
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    std::chrono::milliseconds m_elapsed{0};
};

} // namespace

// The very first look succeeds, so the call ends after minimizing the frame. The profile still
// gives the default of -1, which shows that no State was written.
TEST_F(CompanionLauncherTest, ARunningCompanionIsToldAndNothingIsStarted)
{
    m_answers = 0;
    CompanionLauncher launcher = MakeLauncher();
    EXPECT_TRUE(launcher.LaunchCompanion(true));
    EXPECT_TRUE(m_launcher.started.empty());
    EXPECT_EQ(m_host.minimized, 1);
    EXPECT_EQ(m_profile->GetInt(CompanionPrograms::kSection, "State", -1), -1) << "no profile access";
}

TEST_F(CompanionLauncherTest, AStartedCompanionIsWaitedForWithoutBlocking)
{
    struct Case {
        int stored; // -1: none
        int after;
    };
    // A missing State or a 1 becomes 2 on launch, while 0 and 5 stay as they were.
    for (const Case c : {Case{-1, 2}, Case{1, 2}, Case{0, 0}, Case{5, 5}}) {
        SCOPED_TRACE(c.stored);
        // This destroys the profile that the fixture's m_programs refers to, which is why each
        // round builds its own programs and launcher instead of calling MakeLauncher.
        m_profile = CreateMemoryProfile();
        CompanionPrograms programs(*m_profile, PathText(m_dir / "bin"));
        if (c.stored >= 0)
            m_profile->WriteInt(CompanionPrograms::kSection, "State", c.stored);
        // The launch takes the count from 2 to 1, the first poll from 1 to 0, and the second poll
        // finds 0 and ends the wait.
        m_answers = 2; // the launch looks once, then the second poll finds it
        CompanionLauncher launcher(programs, m_launcher, m_host, [this] { return m_answers-- == 0; },
                                   [this] { return m_start + m_elapsed; });
        // Assigned in place, so the launcher still refers to the same host and the counts start
        // from zero in each round. The fake launcher is not reset, hence started.back() below.
        m_host = FakeHost();
        EXPECT_TRUE(launcher.LaunchCompanion(true));
        EXPECT_EQ(m_profile->GetInt(CompanionPrograms::kSection, "State", -1), c.after);
        EXPECT_EQ(m_launcher.started.back(), PathText(m_dir / "bin" / "framewright-companion"));
        EXPECT_TRUE(m_launcher.lastArguments.empty());
        EXPECT_TRUE(launcher.IsWaiting()) << "the call returns while the companion comes up";
        EXPECT_TRUE(m_host.waiting);
        launcher.PollWait();
        EXPECT_TRUE(launcher.IsWaiting());
        launcher.PollWait();
        EXPECT_FALSE(launcher.IsWaiting()) << "it answered";
        EXPECT_FALSE(m_host.waiting);
        EXPECT_EQ(m_host.minimized, 2) << "asked to, and again once the companion took over";
    }
}

// The companion never answers in the first part, so only the clock can end the wait. Passing false
// also leaves the frame as it is.
TEST_F(CompanionLauncherTest, TheWaitEndsAfterFifteenSecondsOfTheSteadyClock)
{
    CompanionLauncher launcher = MakeLauncher();
    EXPECT_TRUE(launcher.LaunchCompanion(false)) << "true even when the companion never shows";
    EXPECT_EQ(m_host.minimized, 0);
    // One millisecond short of the limit still waits; exactly 15 s ends it.
    m_elapsed = 14999ms;
    launcher.PollWait();
    EXPECT_TRUE(launcher.IsWaiting());
    m_elapsed = 15000ms;
    launcher.PollWait();
    EXPECT_FALSE(launcher.IsWaiting());
    EXPECT_FALSE(m_host.waiting);

    // The real timer drives the same polls.
    m_elapsed = 0ms;
    // The launch's own look fails and the next one succeeds. The clock stands still at 0 ms, so
    // only that answer, found by a poll the test does not make itself, can end the wait.
    m_answers = 1;
    EXPECT_TRUE(launcher.LaunchCompanion(false));
    EXPECT_TRUE(RunLoopUntil([&] { return !launcher.IsWaiting(); }));
}

// Three tries on one launcher: the offer to locate the program is refused, a file that cannot be
// run is chosen, and then one that can.
TEST_F(CompanionLauncherTest, AMissingCompanionCanBeLocated)
{
    std::filesystem::remove(m_dir / "bin" / "framewright-companion");
    CompanionLauncher launcher = MakeLauncher();
    m_prompt.QueueAnswer(AnswerNo);
    launcher.OnLaunchCompanion();
    EXPECT_TRUE(m_launcher.started.empty());

    // Made without execute permission, unlike the file located further down.
    const auto notRunnable = m_dir.MakeFile("elsewhere/notes.txt");
    m_prompt.QueueAnswer(AnswerYes);
    m_prompt.QueueFile(PathText(notRunnable));
    launcher.OnLaunchCompanion();
    // One question from the refused try, then two from this one: the offer to locate the program
    // and the message that turns the chosen file down.
    ASSERT_EQ(m_prompt.Questions().size(), 3u);
    EXPECT_EQ(m_prompt.Questions()[2].text, LoadResourceString(1290));
    EXPECT_TRUE(m_launcher.started.empty());

    const auto located = m_dir.MakeFile("elsewhere/companion", "#!/bin/sh\n");
    std::filesystem::permissions(located, std::filesystem::perms::owner_all);
    m_prompt.QueueAnswer(AnswerYes);
    m_prompt.QueueFile(PathText(located));
    launcher.OnLaunchCompanion();
    ASSERT_EQ(m_launcher.started.size(), 1u);
    EXPECT_EQ(m_launcher.started[0], PathText(located));
    // Only the try that started a program minimized the frame.
    EXPECT_EQ(m_host.minimized, 1);
}

TEST_F(CompanionLauncherTest, TheHelperRunsOnTheFirstClipAndSaysWhenItCannot)
{
    CompanionLauncher launcher = MakeLauncher();
    launcher.LaunchHelperOnMedia(wxString());
    EXPECT_TRUE(m_launcher.started.empty()) << "an empty main track starts nothing";

    // Quotes, spaces and a semicolon would split or change the name if it were ever put into a
    // command line.
    const wxString clip = wxT("/media/my \"clip\"; rm -rf x.avi");
    m_launcher.result = ENOENT;
    launcher.LaunchHelperOnMedia(clip);
    // The failed start is listed too, because the fake records a call before it returns its
    // result.
    EXPECT_EQ(m_launcher.started, std::vector<wxString>{PathText(m_dir / "bin" / "framewright-helper")});
    EXPECT_EQ(m_launcher.lastArguments, std::vector<wxString>{clip}) << "one argument, as it is";
    ASSERT_EQ(m_prompt.Questions().size(), 1u);
    EXPECT_EQ(m_prompt.Questions()[0].text, FormatResourceString(419, ENOENT, PathText(m_dir / "bin" / "framewright-helper")));

    launcher.OnRunLocatedProgram();
    EXPECT_EQ(m_launcher.started.back(), PathText(m_dir / "bin" / "framewright-companion"));
    EXPECT_EQ(m_launcher.lastArguments, std::vector<wxString>{"--options"});
}

// Runs a real script that writes down the arguments it receives, one a line, so the test can see
// exactly what came through.
TEST(ProgramLauncherTest, ArgumentsReachTheProgramWithoutAShell)
{
    TempDir dir;
    // The script writes to a temporary name and renames it at the end, so once "args" exists it is
    // complete and the loop below cannot read half of it.
    const auto script = dir.MakeFile("echo-args", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args.tmp\"\n"
                                                  "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args\"\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    const std::unique_ptr<ProgramLauncher> launcher = CreateProcessLauncher();
    // A shell would split this at the spaces, create the file "pwned" and replace $(id) with that
    // command's output.
    const wxString argument = wxString::FromUTF8(("a b; touch " + (dir / "pwned").string() + " $(id)").c_str());
    ASSERT_EQ(launcher->Start(PathText(script), {argument}), 0);
    // Start returns without waiting for the script, so the test looks for its file up to 500
    // times, 10 ms apart, about 5 s in all.
    for (int i = 0; i < 500 && !std::filesystem::exists(dir / "args"); ++i)
        std::this_thread::sleep_for(10ms);
    std::ifstream args(dir / "args");
    std::string line;
    std::getline(args, line);
    EXPECT_EQ(wxString::FromUTF8(line.c_str()), argument);
    // A second line would mean that the argument had been split.
    EXPECT_FALSE(std::getline(args, line)) << "one argument";
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));

    EXPECT_EQ(launcher->Start("echo-args", {}), ENOENT) << "relative paths are not looked up";
    EXPECT_EQ(launcher->Start(PathText(dir / "missing"), {}), ENOENT);
}
