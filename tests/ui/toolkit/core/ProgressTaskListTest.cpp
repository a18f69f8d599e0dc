/*
 * Exercises the list of steps behind a progress dialog, from percentages and text lines to
 * running, cancelling and cleaning up. A batch routine on a worker starts the entries in turn and
 * waits on the list's done event, which an entry's routine or a completed render sets. Stopping is
 * a shared flag that the batch reads after that wait. The owner supplies render positions and
 * events, the view records what is displayed, and messages go to a scripted prompt. Posted UI work
 * runs on the test thread during the drains.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/prompt/ScriptedPrompt.h"
#include "platform/thread/QueueDispatcher.h"
#include "tests/support/TempDir.h"
#include "ui/toolkit/core/ProgressTaskList.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// What the dialog would have shown.
struct RecordingView : ProgressView {
    std::vector<ProgressDisplay> shown;
    int runsEnded = 0;
    void ShowProgress(const ProgressDisplay& display) override { shown.push_back(display); }
    void OnRunEnded() override { ++runsEnded; }
};

// An export job reduced to what the progress run asks of it.
struct FakeOwner : ProgressOwner {
    int progressCode = 0;
    int64_t position = 0;
    std::vector<int64_t> segmentStarts;
    int stops = 0;
    wxString currentOutput;
    std::vector<int> renderEvents;
    int64_t renderLength = 0;
    std::vector<int64_t> marks;
    bool moreWork = true;
    std::vector<std::pair<wxString, wxString>> nextOutputs;
    int rendersRun = 0;

    int GetProgress(int64_t& out) override { out = position; return progressCode; }
    int64_t GetSegmentStart(int n) override { return n < static_cast<int>(segmentStarts.size()) ? segmentStarts[n] : 0; }
    void Stop() override { ++stops; }
    void SetCurrentOutputPath(const wxString& path) override { currentOutput = path; }
    // Works as a queue: events leave from the front, and false tells the caller that none are
    // left, which lets a single HandleRenderEvents call take several.
    bool TakeRenderEvent(int& code) override
    {
        if (renderEvents.empty())
            return false;
        code = renderEvents.front();
        renderEvents.erase(renderEvents.begin());
        return true;
    }
    int64_t GetRenderLength() override { return renderLength; }
    std::vector<int64_t> GetSegmentMarks() override { return marks; }
    bool HasMoreWork() override { return moreWork; }
    void SetNextOutput(const wxString& target, const wxString& source) override { nextOutputs.emplace_back(target, source); }
    void ClearProgressWord() override {}
    void RunRender(bool) override { ++rendersRun; }
};

// A total of 0 makes an uncounted step. No routine is set, so a test that runs the entry has to
// add one or provide an owner that renders.
ProgressDialogEntry CountedStep(double share, const char* stepText, int64_t total = 1000)
{
    ProgressDialogEntry entry;
    entry.total = total;
    entry.share = share;
    entry.stepText = stepText;
    return entry;
}

// The batch routine every caller writes: run the entries in turn, stop on the flag.
unsigned RunAllEntries(ProgressTaskList& list)
{
    for (int i = 0; i < list.GetStepCount(); ++i) {
        if (!list.StartNextEntry())
            break;
        // Blocks until something sets the event, so a routine that returns without setting it
        // leaves the batch waiting here.
        list.DoneEvent().Wait();
        // Read after the wait, because a stop can be requested while the entry runs, and the next
        // entry must not start then.
        if (list.IsStopRequested())
            break;
    }
    list.SetResult(list.IsStopRequested() ? 0 : 2);
    return 0;
}

class ProgressTaskListTest : public ::testing::Test {
protected:
    ProgressTaskListTest()
    {
        SetUiDispatcher(&m_dispatcher);
        SetUserPrompt(&m_prompt);
    }
    ~ProgressTaskListTest() override
    {
        SetUserPrompt(nullptr);
        SetUiDispatcher(nullptr);
    }

    // Lets posted work run until the run has ended.
    void DrainUntilEnded(ProgressTaskList& list)
    {
        // Gives up after 500 rounds of DrainFor(10ms), so a run that does not end fails instead of
        // hanging. ASSERT_TRUE leaves just this helper, and the calling test carries on. The last
        // Drain runs work posted while the run was ending.
        for (int i = 0; i < 500 && !list.HasRunEnded(); ++i)
            m_dispatcher.DrainFor(10ms);
        ASSERT_TRUE(list.HasRunEnded());
        m_dispatcher.Drain();
    }

    QueueDispatcher m_dispatcher;
    ScriptedPrompt m_prompt;
};

} // namespace

TEST_F(ProgressTaskListTest, OverallProgressIsTheSharesBeforePlusTheCurrentShare)
{
    ProgressTaskList list;
    RecordingView view;
    list.AttachView(&view);
    list.SetTitle("Producing");
    list.AddOutputEntry(CountedStep(20, "Rendering video"));
    list.AddOutputEntry(CountedStep(30, "Encoding audio"));
    list.AddOutputEntry(CountedStep(50, "Writing file"));

    // Entry 0 was not run, yet its share of 20 counts: overall progress goes by position in the
    // list. 500 of 1000 is half of entry 1's share, so 20 + 15 gives 35.
    ASSERT_TRUE(list.StartEntry(1));
    list.SetProgress(500);
    const ProgressDisplay display = list.CurrentDisplay();
    EXPECT_DOUBLE_EQ(display.currentPercent, 50.0);
    EXPECT_DOUBLE_EQ(display.overallPercent, 20.0 + 30.0 * 50.0 / 100.0);
    EXPECT_EQ(display.detailLine, "Step 2 of 3: Encoding audio");
    EXPECT_EQ(display.tip, "Producing - 35%");
    ASSERT_FALSE(view.shown.empty()); // shown at once on the UI thread
    EXPECT_DOUBLE_EQ(view.shown.back().overallPercent, 35.0);
}

TEST_F(ProgressTaskListTest, RangeComesFromTheEntryTheDialogTotalOrOne)
{
    const struct {
        const char* label;
        int64_t dialogTotal;
        int64_t entryTotal; // -1: no entry current
        int64_t position;
        double percent;
    } cases[] = {
        {"no entry, no total", 0, -1, 1, 100.0},
        {"no entry, dialog total", 200, -1, 50, 25.0},
        {"entry total wins", 200, 400, 100, 25.0},
        {"uncounted entry", 200, 0, 1, 100.0},
    };
    // An entry with a total of its own wins: 100 of 400 is 25%, where the dialog total would give
    // 50%. An uncounted entry falls to a range of 1 and not to the dialog's 200, so position 1 is
    // already 100%.
    for (const auto& c : cases) {
        ProgressTaskList list;
        list.SetTotal(c.dialogTotal);
        if (c.entryTotal >= 0) {
            list.AddOutputEntry(CountedStep(100, "step", c.entryTotal));
            list.AddOutputEntry(CountedStep(0, "other")); // keeps the entry from being the whole
            list.StartEntry(0);
        }
        list.SetProgress(c.position);
        EXPECT_DOUBLE_EQ(list.CurrentDisplay().currentPercent, c.percent) << c.label;
    }
}

TEST_F(ProgressTaskListTest, UncountedEntriesNeitherNumberNorChangeTheDetailLine)
{
    ProgressTaskList list;
    EXPECT_EQ(list.GetStepCount(), 1); // even with no entries
    list.AddOutputEntry(CountedStep(10, "Preparing", 0));
    list.AddOutputEntry(CountedStep(40, "Rendering"));
    list.AddOutputEntry(CountedStep(10, "Moving", 0));
    list.AddOutputEntry(CountedStep(40, "Encoding"));
    EXPECT_EQ(list.GetStepCount(), 4);

    // Two of the four entries are counted, so index 1 is step 1 and index 3 is step 2. The
    // uncounted entry 2 leaves the earlier line standing.
    list.StartEntry(1);
    EXPECT_EQ(list.CurrentDisplay().detailLine, "Step 1 of 2: Rendering");
    list.StartEntry(2);
    EXPECT_EQ(list.CurrentDisplay().detailLine, "Step 1 of 2: Rendering");
    list.StartEntry(3);
    EXPECT_EQ(list.CurrentDisplay().detailLine, "Step 2 of 2: Encoding");
    EXPECT_FALSE(list.StartEntry(4));
    EXPECT_FALSE(list.StartEntry(-1));
}

TEST_F(ProgressTaskListTest, CompactLayoutNeedsAtMostOneCountedStep)
{
    const struct {
        std::vector<int64_t> totals;
        bool allowed;
        bool compact;
    } cases[] = {
        {{}, true, true},
        {{1000, 0, 0}, true, true},
        {{1000, 2000}, true, false},
        {{1000}, false, false},
    };
    // Compact needs both the permission and no more than one entry with a total above 0: {1000, 0,
    // 0} has one, {1000, 2000} has two.
    for (const auto& c : cases) {
        ProgressTaskList list;
        list.SetCompactLayoutAllowed(c.allowed);
        for (int64_t total : c.totals)
            list.AddOutputEntry(CountedStep(10, "step", total));
        EXPECT_EQ(list.UsesCompactLayout(), c.compact) << c.totals.size();
    }

    // With the detail line hidden, its text goes to the status line, uncounted.
    ProgressTaskList list;
    list.AddOutputEntry(CountedStep(100, "Rendering"));
    list.SetDetailLineHidden(true);
    list.StartEntry(0);
    EXPECT_EQ(list.CurrentDisplay().statusText, "Rendering");
    EXPECT_EQ(list.CurrentDisplay().detailLine, "Rendering");
}

TEST_F(ProgressTaskListTest, GettersAnswerOutOfRangeIndexesSafely)
{
    ProgressTaskList list;
    ProgressDialogEntry entry = CountedStep(100, "step");
    entry.title = "movie.mp4";
    entry.recordsStart = entry.recordsOutput = entry.appliesTypeDefaults = true;
    entry.runMark = 7;
    entry.typeCode = 12;
    entry.sources = {"a.avi", "b.avi"};
    list.AddOutputEntry(entry);

    // Title and type code give empty or 0 past the end but throw for -1, while the records and run
    // mark getters answer -1 with 0. EntryHasMultipleOutputs throws for -1 too.
    EXPECT_EQ(list.GetEntryTitle(0), "movie.mp4");
    EXPECT_EQ(list.GetEntryRunMark(0), 7);
    EXPECT_EQ(list.GetEntryTypeCode(0), 12);
    EXPECT_TRUE(list.EntryHasMultipleOutputs(0));
    EXPECT_EQ(list.GetEntryTitle(1), "");
    EXPECT_EQ(list.GetEntryTypeCode(5), 0);
    EXPECT_EQ(list.GetEntryRecordsStart(-1), 0);
    EXPECT_EQ(list.GetEntryRecordsOutput(-1), 0);
    EXPECT_EQ(list.GetEntryRunMark(-1), 0);
    EXPECT_THROW(list.GetEntryTitle(-1), std::invalid_argument);
    EXPECT_THROW(list.GetEntryTypeCode(-1), std::invalid_argument);
    EXPECT_THROW(list.EntryHasMultipleOutputs(-1), std::invalid_argument);

    std::vector<wxString> sources;
    EXPECT_FALSE(list.CopyCurrentSources(&sources)); // nothing current yet
    EXPECT_TRUE(list.CopyFirstSources(&sources));
    EXPECT_FALSE(list.CopyFirstSources(nullptr));
    EXPECT_EQ(sources.size(), 2u);
    EXPECT_THROW(list.PatchCurrentAviFiles(1.0), std::logic_error);
}

TEST_F(ProgressTaskListTest, RunsEveryEntryOnWorkersAndEndsTheRun)
{
    FakeOwner owner;
    ProgressTaskList list(&owner);
    RecordingView view;
    list.AttachView(&view);
    std::atomic<int> ran{0};
    for (bool ownThread : {false, true}) {
        ProgressDialogEntry entry = CountedStep(50, ownThread ? "second" : "first");
        entry.ownThread = ownThread;
        entry.sources = {ownThread ? "second.avi" : "first.avi"};
        entry.routine = [&list, &ran] {
            list.SetProgress(1000);
            ++ran;
            // Set last: the batch moves on at once, so progress and count have to be recorded by
            // then.
            list.DoneEvent().Set();
            return 0u;
        };
        list.AddOutputEntry(entry);
    }
    list.SetWorker([&list] { return RunAllEntries(list); });

    ASSERT_TRUE(list.Start());
    DrainUntilEnded(list);
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(list.GetResult(), 2);
    EXPECT_EQ(view.runsEnded, 1);
    EXPECT_EQ(owner.currentOutput, "second.avi"); // each entry's first source in turn
    EXPECT_DOUBLE_EQ(list.CurrentDisplay().overallPercent, 100.0);
}

TEST_F(ProgressTaskListTest, CancellationEndsThePollingEntryAtTheNextTick)
{
    FakeOwner owner;
    ProgressTaskList list(&owner);
    Event entryRunning;
    std::atomic<int> secondStarted{0};
    ProgressDialogEntry render = CountedStep(50, "render");
    render.ownThread = true;
    // This routine returns without setting the done event, so the batch stays in its wait until
    // the cancellation.
    render.routine = [&entryRunning] { entryRunning.Set(); return 0u; }; // the owner renders
    list.AddOutputEntry(render);
    ProgressDialogEntry next = CountedStep(50, "next");
    next.routine = [&secondStarted, &list] { ++secondStarted; list.DoneEvent().Set(); return 0u; };
    list.AddOutputEntry(next);
    list.SetWorker([&list] { return RunAllEntries(list); });

    ASSERT_TRUE(list.Start());
    ASSERT_TRUE(entryRunning.WaitFor(5s));
    list.OnTimerTick();
    EXPECT_EQ(owner.stops, 0); // no stop asked yet: the tick only polls
    list.RequestStop();        // the user confirmed the cancellation
    list.OnTimerTick();
    EXPECT_EQ(owner.stops, 1);
    // Once released, the batch sees the stop flag and leaves its loop, so the second entry does
    // not start and the result is 0.
    DrainUntilEnded(list);
    EXPECT_EQ(secondStarted, 0);
    EXPECT_EQ(list.GetResult(), 0);
}

TEST_F(ProgressTaskListTest, AFailingTaskStopsTheRunAfterItself)
{
    ProgressTaskList list;
    std::atomic<int> later{0};
    ProgressDialogEntry failing = CountedStep(50, "failing");
    failing.routine = [&list] {
        // The flag goes up before the event: the batch wakes on the event and reads the flag next,
        // and in the other order it could start the second entry. The return value of 1 plays no
        // part in the batch's decision.
        list.RequestStop(); // after showing its own message
        list.DoneEvent().Set();
        return 1u;
    };
    list.AddOutputEntry(failing);
    ProgressDialogEntry after = CountedStep(50, "after");
    after.routine = [&later, &list] { ++later; list.DoneEvent().Set(); return 0u; };
    list.AddOutputEntry(after);
    list.SetWorker([&list] { return RunAllEntries(list); });

    ASSERT_TRUE(list.Start());
    DrainUntilEnded(list);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(list.GetResult(), 0);
}

TEST_F(ProgressTaskListTest, RunsThatCouldWaitForEverEndWithAMessage)
{
    {
        ProgressTaskList nothingToRun;
        nothingToRun.SetTitle("Export");
        // With neither entries nor a batch routine Start refuses, but the run still counts as
        // ended, so code waiting on HasRunEnded gets through.
        EXPECT_FALSE(nothingToRun.Start());
        DrainUntilEnded(nothingToRun);
    }
    {
        ProgressTaskList list;
        list.AddOutputEntry(CountedStep(100, "Empty step")); // no routine, no owner
        list.SetWorker([&list] { return RunAllEntries(list); });
        // Start succeeds here because a batch routine exists, and the empty entry is found during
        // the run. With nobody to set the done event, the batch would otherwise wait for good, so
        // the run is stopped and a message names the step.
        ASSERT_TRUE(list.Start());
        DrainUntilEnded(list);
        EXPECT_TRUE(list.IsStopRequested());
    }
    ASSERT_EQ(m_prompt.Questions().size(), 2u);
    EXPECT_TRUE(m_prompt.Questions()[0].text.Contains("Export"));
    EXPECT_TRUE(m_prompt.Questions()[1].text.Contains("Empty step"));
}

TEST_F(ProgressTaskListTest, TimerTicksAddTheSegmentStartAndSkipEmptyAnswers)
{
    FakeOwner owner;
    owner.segmentStarts = {0, 0, 3000};
    ProgressTaskList list(&owner);
    list.AddOutputEntry(CountedStep(100, "render", 10000));
    list.Start(); // no batch routine: the owner's render ends the run
    list.StartEntry(0);
    list.SetSegmentIndex(2);
    // Segment 2 starts at 3000, so position 2000 inside it is 5000 of 10000, or 50%.
    owner.position = 2000;
    list.OnTimerTick();
    EXPECT_DOUBLE_EQ(list.CurrentDisplay().currentPercent, 50.0);
    // A nonzero code, positive or negative, makes the tick drop the answer. Were 9000 used, the
    // percentage would move away from 50.
    for (int code : {1, -5}) {
        owner.progressCode = code;
        owner.position = 9000;
        list.OnTimerTick();
        EXPECT_DOUBLE_EQ(list.CurrentDisplay().currentPercent, 50.0) << code;
    }
}

TEST_F(ProgressTaskListTest, RenderEventsStartTheNextSegmentThenEndTheEntry)
{
    FakeOwner owner;
    owner.renderLength = 200;
    owner.marks = {0, 100, 200};
    ProgressTaskList list(&owner);
    ProgressDialogEntry entry = CountedStep(100, "render", 200);
    entry.sources = {"part0.avi", "part1.avi"};
    entry.targets = {"out0.avi", "out1.avi"};
    list.AddOutputEntry(entry);
    list.StartEntry(0);
    list.SetSegmentIndex(0);

    // Marks 0, 100 and 200 bound two segments. The first completion comes in segment 0, so the
    // list hands the owner the second target and source and starts another render; the done event
    // stays clear because segment 1 is outstanding.
    owner.renderEvents = {7, RenderEventComplete}; // unrelated events are skipped
    list.HandleRenderEvents();
    EXPECT_EQ(list.GetSegmentIndex(), 1);
    ASSERT_EQ(owner.nextOutputs.size(), 1u);
    EXPECT_EQ(owner.nextOutputs[0], std::make_pair(wxString("out1.avi"), wxString("part1.avi")));
    EXPECT_EQ(owner.rendersRun, 1);
    EXPECT_FALSE(list.DoneEvent().IsSet());

    // Segment 1 ends at the render length of 200, so this completion finishes the entry: the event
    // is set, progress is full and no further render starts.
    owner.renderEvents = {RenderEventComplete};
    list.HandleRenderEvents();
    EXPECT_TRUE(list.DoneEvent().IsSet());
    EXPECT_DOUBLE_EQ(list.CurrentDisplay().currentPercent, 100.0);
    EXPECT_EQ(owner.rendersRun, 1);
}

TEST_F(ProgressTaskListTest, FailedMoveKeepsTheOutputAndSaysWhereItIs)
{
    TempDir temp;
    const auto write = [](const fs::path& path) { std::ofstream(path) << "frames"; };
    write(temp / "good.part");
    write(temp / "stuck.part");
    write(temp / "unused.part");
    write(temp / "blocker"); // a file where the target's folder would be
    {
        // The inner scope matters: destroying the list is what removes the intermediate files
        // still registered with it, here unused.part, and the checks below need that to have
        // happened.
        ProgressTaskList list;
        ProgressDialogEntry entry = CountedStep(50, "render");
        entry.routine = [] { return 0u; };
        entry.moveOutputs = true;
        entry.sources = {(temp / "good.part").string(), (temp / "stuck.part").string()};
        entry.targets = {(temp / "out/good.mp4").string(), (temp / "blocker/stuck.mp4").string()};
        list.AddOutputEntry(entry);
        ProgressDialogEntry never = CountedStep(50, "never");
        never.sources = {(temp / "unused.part").string()};
        list.AddOutputEntry(never);
        list.StartEntry(0);
        // One failed move makes the whole call return false, though good.part still reaches its
        // target and the missing out folder is created for it.
        EXPECT_FALSE(list.MoveCurrentOutputs());
        m_dispatcher.Drain();
    }
    EXPECT_TRUE(fs::exists(temp / "out/good.mp4"));
    // Kept under its target's name, so that no later production takes it for an
    // intermediate file left behind.
    EXPECT_TRUE(fs::exists(temp / "stuck.mp4")) << "a finished output is never deleted";
    EXPECT_FALSE(fs::exists(temp / "stuck.part"));
    EXPECT_FALSE(fs::exists(temp / "unused.part")) << "other intermediate files go with the list";
    ASSERT_EQ(m_prompt.Questions().size(), 1u);
    const wxString& told = m_prompt.Questions()[0].text;
    EXPECT_TRUE(told.Contains((temp / "stuck.mp4").string())) << told;
    EXPECT_TRUE(told.Contains((temp / "blocker/stuck.mp4").string() + " cannot be written: ")) << told;
}

TEST_F(ProgressTaskListTest, AviFilesArePatchedOnlyAtTheNormalOrUpperRate)
{
    TempDir temp;
    std::ofstream(temp / "clip.avi") << "RIFF";
    const struct {
        double factor;
        bool patched;
    } cases[] = {{1.0, true}, {ProgressUpperRateFactor, true}, {2.0, false}};
    for (const auto& c : cases) {
        ProgressTaskList list;
        ProgressDialogEntry entry = CountedStep(100, "render");
        entry.patchAvi = true;
        entry.sources = {(temp / "clip.avi").string(), (temp / "missing.avi").string()};
        list.AddOutputEntry(entry);
        std::vector<wxString> patched, finished;
        list.SetAviPostProcessing([&](const wxString& path, double) { patched.push_back(path); },
                                  [&](const wxString& path) { finished.push_back(path); });
        list.StartEntry(0);
        // Finishing runs at every factor tried, patching at 1.0 and ProgressUpperRateFactor.
        // missing.avi is skipped without failing the call, so at most one path arrives in either
        // list.
        EXPECT_TRUE(list.PatchCurrentAviFiles(c.factor));
        EXPECT_EQ(patched.size(), c.patched ? 1u : 0u) << c.factor;
        EXPECT_EQ(finished.size(), 1u) << c.factor;
        // Without this the list's destructor would delete clip.avi as an intermediate file, and
        // the next case would find nothing to finish.
        list.ResetCounters(); // keeps the file for the next case
    }
}
