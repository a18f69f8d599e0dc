/*
 * Runs ProgressDialog with real worker threads and checks its bars, labels, stop question, tray
 * icon and show delay. In the runs with steps, the worker routine starts an entry, the entry's
 * routine reports progress from its own thread, and the worker waits on DoneEvent before it goes
 * on. The test thread meanwhile pumps the event loop, because the controls follow through posted
 * updates. Routines reach into the dialog's task list, so a dialog is deleted or destroyed only
 * after it has ended. Values that both sides touch are atomics or events.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include <wx/app.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include "platform/prompt/ScriptedPrompt.h"
#include "platform/thread/Event.h"
#include "tests/support/TempDir.h"
#include "ui/toolkit/controls/ProgressBar.h"
#include "ui/toolkit/dialogs/ProgressDialog.h"
#include "ui/toolkit/services/WxUiDispatcher.h"
#include "tests/ui/toolkit/WxTestSupport.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

using ProgressDialogTest = WxServicesTest;

void WriteFrames(const fs::path& path, int count)
{
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < count; ++i)
        out << "frame " << i << '\n';
}

// With a total of 100, the values given to SetProgress read as percent of the step. The share is
// the step's part of the overall bar.
ProgressDialogEntry Step(const char* text, double share)
{
    ProgressDialogEntry entry;
    entry.total = 100;
    entry.share = share;
    entry.stepText = text;
    return entry;
}

} // namespace

TEST_F(ProgressDialogTest, RunsTwoWorkerTasksAndCancelsTheThird)
{
    TempDir temp;
    std::atomic<bool> thirdRunning{false};
    std::atomic<int> finishedTasks{0};
    {
        auto* dialog = new ProgressDialog(nullptr, false, nullptr);
        dialog->SetTitle("Producing holiday.mp4");
        dialog->SetStatusText("holiday.mp4");
        ProgressTaskList& tasks = dialog->Tasks();
        // The two shares of 30 here and the 40 of the endless step add up to 100, so the overall
        // bar can be checked in plain percent.
        for (int i = 0; i < 2; ++i) {
            ProgressDialogEntry entry = Step(i == 0 ? "Rendering video" : "Encoding audio", 30);
            const fs::path part = temp / wxString::Format("part%d.tmp", i).utf8_string();
            entry.sources = {part.string()};
            entry.targets = {(temp / wxString::Format("out/result%d.bin", i).utf8_string()).string()};
            entry.moveOutputs = true;
            entry.ownThread = true;
            // The path is captured by value because part ends with this pass of the loop, long
            // before the routine runs. The task list and the counter outlive the run and are
            // captured by reference.
            entry.routine = [&tasks, &finishedTasks, part] {
                for (int position = 0; position <= 100; position += 25) {
                    WriteFrames(part, position);
                    tasks.SetProgress(position);
                }
                // Counted before the event is set: the worker may start the next step as soon as
                // it wakes, and the test expects 2 once the third step is running.
                ++finishedTasks;
                tasks.DoneEvent().Set();
                return 0u;
            };
            dialog->AddOutputEntry(entry);
        }
        ProgressDialogEntry endless = Step("Writing the file", 40);
        endless.sources = {(temp / "part2.tmp").string()};
        endless.ownThread = true;
        endless.routine = [&tasks, &thirdRunning, &temp] {
            WriteFrames(temp / "part2.tmp", 3);
            tasks.SetProgress(50);
            // Set last, so that when the test sees it the file has been written and the progress
            // of 50 reported.
            thirdRunning = true;
            while (!tasks.IsStopRequested())
                std::this_thread::sleep_for(1ms);
            return 0u; // a cancelled entry is ended by the dialog's timer
        };
        dialog->AddOutputEntry(endless);
        dialog->SetWorker([&tasks] {
            // One entry runs at a time. The stop request is looked at before the outputs are
            // moved, so a cancelled step never has its files put in place.
            for (int i = 0; i < tasks.GetStepCount() && tasks.StartNextEntry(); ++i) {
                tasks.DoneEvent().Wait();
                if (tasks.IsStopRequested())
                    break;
                tasks.MoveCurrentOutputs();
            }
            // The result tells a stopped run (0) from a complete one (2); the test reads it after
            // the dialog has ended.
            tasks.SetResult(tasks.IsStopRequested() ? 0 : 2);
            return 0u;
        });

        dialog->InitDialog();
        EXPECT_FALSE(dialog->ShowsCompactLayout());
        ASSERT_TRUE(PumpUntil([&] { return thirdRunning.load(); }));
        // The bars follow through posted updates: wait for the third step's half.
        ASSERT_TRUE(PumpUntil([&] { return std::abs(dialog->OverallBar()->GetPos() - 80.0) < 1e-9; }));
        EXPECT_EQ(dialog->DetailLabel()->GetLabel(), "Step 3 of 3: Writing the file");
        EXPECT_EQ(finishedTasks, 2);
        // Finished steps count with their whole share and the running one with half of its 40: 30
        // + 30 + 20 = 80. The other bar shows the running step alone, at 50.
        EXPECT_NEAR(dialog->OverallBar()->GetPos(), 30 + 30 + 40 * 0.5, 1e-9);
        EXPECT_NEAR(dialog->CurrentBar()->GetPos(), 50.0, 1e-9);
        EXPECT_EQ(dialog->GetTitle(), "Producing holiday.mp4");
        EXPECT_EQ(dialog->StatusLabel()->GetLabel(), "holiday.mp4");

        // The answer has to be queued first, because OnCancel asks its question before it returns.
        m_prompt.QueueAnswer(AnswerNo);
        wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
        dialog->OnCancel(cancel);
        EXPECT_FALSE(tasks.IsStopRequested()); // No changes nothing
        m_prompt.QueueAnswer(AnswerYes);
        dialog->OnCancel(cancel);
        EXPECT_TRUE(tasks.IsStopRequested());
        EXPECT_FALSE(dialog->HasEnded()); // it closes when the batch routine ends

        // Called by hand instead of waiting for a tick. It ends the cancelled entry, which lets
        // the worker out of its wait and so closes the dialog.
        dialog->OnTimer();
        ASSERT_TRUE(PumpUntil([&] { return dialog->HasEnded(); }));
        // The return code is wxID_OK even for a cancelled run; the cancellation is seen only in
        // the task list's result.
        EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
        EXPECT_EQ(tasks.GetResult(), 0);
        ASSERT_EQ(m_prompt.Questions().size(), 2u);
        EXPECT_EQ(m_prompt.Questions()[0].style & PromptButtonsMask, unsigned(PromptYesNo));
        // No is the default, so pressing Return at the question keeps the work going.
        EXPECT_EQ(m_prompt.Questions()[0].style & PromptDefaultButtonMask, unsigned(PromptDefaultSecondButton));
        delete dialog; // at once, not at the next idle time
    }
    EXPECT_TRUE(fs::exists(temp / "out/result0.bin"));
    EXPECT_TRUE(fs::exists(temp / "out/result1.bin"));
    EXPECT_FALSE(fs::exists(temp / "part2.tmp")) << "the cancelled step's file goes with the dialog";
}

TEST_F(ProgressDialogTest, OneCountedStepShowsTheCompactLayout)
{
    auto* twoSteps = new ProgressDialog(nullptr, false, nullptr);
    twoSteps->AddOutputEntry(Step("first", 50));
    twoSteps->AddOutputEntry(Step("second", 50));
    twoSteps->SetTotal(1); // owner-less and worker-less: the run ends with a message
    twoSteps->InitDialog();

    auto* oneStep = new ProgressDialog(nullptr, false, nullptr);
    oneStep->AddOutputEntry(Step("only", 100));
    oneStep->Show(); // showing initialises the dialog as well: it starts once
    oneStep->InitDialog();
    EXPECT_TRUE(oneStep->ShowsCompactLayout());
    // Two entries keep the full layout even though the total was set to 1.
    EXPECT_FALSE(twoSteps->ShowsCompactLayout());
    EXPECT_LT(oneStep->GetSize().y, twoSteps->GetSize().y);
    oneStep->SetDetailText("Converting clip.avi");
    // The compact layout shows the detail text in the status label.
    EXPECT_EQ(oneStep->StatusLabel()->GetLabel(), "Converting clip.avi");

    ASSERT_TRUE(PumpUntil([&] { return oneStep->HasEnded() && twoSteps->HasEnded(); }));
    // One question for each dialog. If showing and InitDialog had each started oneStep, there
    // would be a third.
    EXPECT_EQ(m_prompt.Questions().size(), 2u); // each told the user it had nothing to run
    oneStep->Destroy();
    twoSteps->Destroy();
}

TEST_F(ProgressDialogTest, MinimisingWithTheTrayIconHidesUntilADoubleClick)
{
    auto* dialog = new ProgressDialog(nullptr, true, nullptr);
    dialog->SetTitle("Packing");
    dialog->SetWorker([&dialog] {
        dialog->Tasks().DoneEvent().Wait(); // held open until the test releases it
        return 0u;
    });
    dialog->Show();
    dialog->InitDialog();
    // Without a tray icon the test is skipped, but the worker must first be released and the
    // dialog ended, or a thread would still be waiting on an event inside a destroyed dialog.
    if (!dialog->Tray().IsShown()) {
        dialog->Tasks().DoneEvent().Set();
        PumpUntil([&] { return dialog->HasEnded(); });
        dialog->Destroy();
        GTEST_SKIP() << "this desktop has no notification area";
    }
    EXPECT_EQ(dialog->Tray().GetTip(), "Packing - 0%");
    // The event is made by hand, so the test does not depend on a window manager that can minimise
    // windows.
    wxIconizeEvent minimise(dialog->GetId(), true);
    dialog->OnIconize(minimise);
    EXPECT_FALSE(dialog->IsShown());
    dialog->OnTrayDoubleClick();
    EXPECT_TRUE(dialog->IsShown());

    dialog->Tasks().DoneEvent().Set();
    ASSERT_TRUE(PumpUntil([&] { return dialog->HasEnded(); }));
    EXPECT_FALSE(dialog->Tray().IsShown());
    dialog->Destroy();
}

// With a show delay, work that is over within it shows no window; work that goes on
// longer shows the dialog once the delay has passed, and it closes when the work ends.
TEST_F(ProgressDialogTest, DialogShowsOnlyForWorkThatOutlastsItsDelay)
{
    for (const bool quick : {true, false}) {
        SCOPED_TRACE(quick ? "quick" : "long");
        auto* dialog = new ProgressDialog(nullptr, false, nullptr);
        dialog->Tasks().SetShowDelay(300ms);
        std::atomic<bool> shown{false};
        // A manual event stays set, so the watcher may set it at every tick and a worker that
        // starts waiting later still gets through.
        Event seen(Event::ResetMode::Manual);
        dialog->SetWorker([&, quick] {
            if (!quick)
                seen.Wait(); // held until the test has seen the window
            return 0u;
        });
        wxTimer watcher;
        // DoModal blocks this function, but its event loop still delivers timer events, so the
        // watcher can look at the dialog from within.
        watcher.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (dialog->IsShownOnScreen() && dialog->IsModal()) {
                shown = true;
                seen.Set();
            }
        });
        watcher.Start(20);
        EXPECT_EQ(dialog->DoModal(), wxID_OK);
        watcher.Stop();
        // Releases the worker should the watcher never have seen the window; setting the event
        // again changes nothing.
        seen.Set();
        EXPECT_EQ(shown, !quick);
        EXPECT_TRUE(dialog->HasEnded());
        dialog->Destroy();
    }
}

namespace {

// Answers each question after watching the work while the question is open.
class WatchingPrompt : public UserPrompt {
public:
    // Must be set before the first question, as calling an empty std::function throws.
    std::function<PromptAnswer()> answer;
    PromptAnswer Ask(const wxString&, unsigned) override { return answer(); }
    std::optional<wxString> ChooseFile(const FileChoice&) override { return std::nullopt; }
};

} // namespace

// While the question whether to stop is open, the work waits; No lets it go on, and Yes
// ends the running step at once rather than at the next poll.
TEST_F(ProgressDialogTest, TheWorkWaitsWhileTheStopQuestionIsOpen)
{
    std::atomic<int> steps{0};
    std::atomic<bool> running{false};
    auto* dialog = new ProgressDialog(nullptr, false, nullptr);
    ProgressTaskList& tasks = dialog->Tasks();
    ProgressDialogEntry entry = Step("Working", 100);
    entry.ownThread = true;
    entry.routine = [&] {
        running = true;
        while (!tasks.IsStopRequested()) {
            // This is where the work stops while a question is open, so a pass that is already
            // beyond it still adds its step.
            tasks.WaitWhileHeld();
            ++steps;
            std::this_thread::sleep_for(1ms);
        }
        return 0u;
    };
    dialog->AddOutputEntry(entry);
    // The routine never sets DoneEvent itself, so this wait lasts until the stop request has ended
    // the entry.
    dialog->SetWorker([&tasks] {
        tasks.StartNextEntry();
        tasks.DoneEvent().Wait();
        return 0u;
    });
    dialog->InitDialog();
    ASSERT_TRUE(PumpUntil([&] { return running.load(); }));

    WatchingPrompt prompt;
    PromptAnswer next = AnswerNo;
    // Starts at -1 so that the first check for 0 fails if the question was never asked.
    int stepsWhileAsked = -1;
    prompt.answer = [&] {
        EXPECT_TRUE(tasks.IsHeld());
        std::this_thread::sleep_for(20ms); // a step under way ends
        const int before = steps;
        // At 1 ms a pass, work that was not held could add up to about 200 steps in this time;
        // held work adds none.
        std::this_thread::sleep_for(200ms);
        stepsWhileAsked = steps - before;
        return next;
    };
    // The prompt is a local object, so the fixture's own prompt is put back before this function
    // ends.
    SetUserPrompt(&prompt);
    wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
    dialog->OnCancel(cancel);
    EXPECT_EQ(stepsWhileAsked, 0) << "the work waited while the question was open";
    const int afterNo = steps;
    ASSERT_TRUE(PumpUntil([&] { return steps > afterNo + 10; })) << "No lets it go on";

    next = AnswerYes;
    dialog->OnCancel(cancel);
    EXPECT_EQ(stepsWhileAsked, 0);
    EXPECT_TRUE(tasks.IsStopRequested());
    EXPECT_FALSE(tasks.IsPolling()) << "the step was told at once";
    ASSERT_TRUE(PumpUntil([&] { return dialog->HasEnded(); }));
    SetUserPrompt(&m_prompt);
    delete dialog;
}
