/*
 * Runs the input activity analyzer on synthetic recordings and compares what it leaves behind.
 * Each test puts a clip on the fixture's timeline, chooses settings where the defaults do not fit,
 * and calls AnalyzeRange for one clip or AnalyzeAll for the whole timeline. The outcome is read
 * from the region items, the string ids the prompt has shown and the call list of the recording
 * host. These logs grow from run to run, so a test that runs twice clears the host's list or
 * expects the strings of both runs. Prompt and host answers must be set before the run that asks
 * for them.
 */
#include "AnalysisFixture.h"

#include <gtest/gtest.h>

#include <set>
#include "tests/support/TimeUnits.h"

namespace {

// Holds two clicks, at 5 s and at 11 s, in opposite parts of the frame. The last release comes at
// 11.1 s, so a clip of 20000 ms covers them both.
RecordingContent SingleClick()
{
    return TraceBuilder(TraceWidth, TraceHeight).Click(5000, 600, 400).Click(11000, 1500, 900).Build();
}

TEST(InputActivityAnalyzer, AddsRegionItemsOwnedByTheClipInOneUndoStep)
{
    AnalysisFixture f;
    // The start is in timeline units, the length in milliseconds. A start other than 0 makes clip
    // time and timeline time differ.
    const int clip = f.AddClip(SingleClick(), 2 * Sec, 20000);
    EXPECT_TRUE(f.analyzer.ClipHasActivityData(clip));
    const int added = f.analyzer.AnalyzeRange(clip, true);
    ASSERT_GT(added, 0);
    std::set<int> ids;
    for (const ZoomKeyframe& item : f.RegionItems()) {
        // insert reports false for an id that is already in the set, so two items sharing an id
        // fail here.
        EXPECT_TRUE(ids.insert(item.id).second);
        EXPECT_EQ(item.ownerItemId, clip);
        EXPECT_EQ(item.relativeTime, 1);
        EXPECT_GE(item.start, 0); // relative to the clip's start at 2 s
        EXPECT_EQ(item.length, f.settings.minimumKeyframeDuration);
    }
    // The step closes once, after the items were added.
    EXPECT_EQ(f.host.calls, (std::vector<std::string>{"BeginStep Find zoom regions", "End " + std::to_string(added)}));
    EXPECT_TRUE(f.ShownStrings().empty());
    // The timeline shows every new item and the region track.
    ASSERT_EQ(f.view.added.size(), static_cast<size_t>(added));
    // Only the first id is compared; the size check above stands for the others.
    EXPECT_EQ(f.view.added.front(), f.RegionItems().front().id);
    EXPECT_EQ(f.view.trackShown, 1);
}

TEST(InputActivityAnalyzer, ReplacingItemsKeepsDeletionAndAnalysisInOneStep)
{
    AnalysisFixture f;
    const int clip = f.AddClip(SingleClick(), 0, 20000);
    const int first = f.analyzer.AnalyzeRange(clip, true);
    ASSERT_GT(first, 0);
    // Drops the calls of the first run, so that the list below belongs to the replacing run alone.
    f.host.calls.clear();
    // Must be queued before the run, because the question comes up inside AnalyzeRange.
    f.prompt.QueueAnswer(AnswerYes);
    f.analyzer.AnalyzeRange(clip, true);
    EXPECT_EQ(f.ShownStrings(), std::vector<int>{1460});
    // A single BeginStep and a single End mean that the old items went and the new ones came
    // inside the same step.
    EXPECT_EQ(f.host.calls, (std::vector<std::string>{"BeginStep Find zoom regions", "End " + std::to_string(first)}));
    // The same clip and settings give the same number again, so a total of first shows that the
    // old items are gone.
    EXPECT_EQ(static_cast<int>(f.RegionItems().size()), first);

    // Answering No keeps the items and analyses without further messages.
    f.analyzer.AnalyzeRange(clip, true);
    // The list holds both runs, hence the same question twice. No answer was queued for the second
    // one.
    EXPECT_EQ(f.ShownStrings(), (std::vector<int>{1460, 1460}));
    EXPECT_EQ(static_cast<int>(f.RegionItems().size()), 2 * first);
}

TEST(InputActivityAnalyzer, AnUnknownClipIsNotFound)
{
    AnalysisFixture f;
    // A clip with activity is on the timeline, so the result below comes from the id and not from
    // an empty timeline.
    f.AddClip(SingleClick(), 0, 20000);
    EXPECT_EQ(f.analyzer.AnalyzeRange(12345, true), 0);
    EXPECT_TRUE(f.RegionItems().empty());
    // The same string as for a clip in which nothing was found, case 7 of ReportsEveryStatus.
    EXPECT_EQ(f.ShownStrings(), std::vector<int>{3146});
    EXPECT_FALSE(f.analyzer.ClipHasActivityData(12345));
}

TEST(InputActivityAnalyzer, SixtyFourPixelsAreEnoughForOneClipButNotForTheWholeTimeline)
{
    AnalysisFixture f;
    const int clip = f.AddClip(SingleClick(), 0, 20000);
    // 64 is the smallest size accepted for one clip: ReportsEveryStatus has 63 refused with string
    // 1463.
    f.Use({64, 64, Sec, false});
    EXPECT_GT(f.analyzer.AnalyzeRange(clip, true), 0);
    // Has to be checked before AnalyzeAll, whose message goes into the same list.
    EXPECT_TRUE(f.ShownStrings().empty());
    EXPECT_EQ(f.analyzer.AnalyzeAll(true), 0);
    EXPECT_EQ(f.ShownStrings(), std::vector<int>{1463});
}

// One row of the table in ReportsEveryStatus: what to analyse, with which settings, and the single
// string that must appear.
struct StatusCase {
    const char* name;
    int expected;       // string shown
    bool whole;         // AnalyzeAll, else AnalyzeRange
    AnalysisSettings settings;
    RecordingContent content;
    int32_t durationMs;
    bool acceptsSize;   // the question's Yes reaches the host
};

TEST(InputActivityAnalyzer, ReportsEveryStatus)
{
    const AnalysisSettings normal{1280, 720, Sec, false};
    // Exactly the size of the traces, so the recording already fits the output and there is
    // nothing to zoom into.
    const AnalysisSettings large{1920, 1080, Sec, false};
    const RecordingContent noActivity = TraceBuilder(TraceWidth, TraceHeight).WithoutActivityData().Build();
    // Differs from noActivity only in the flags that TraceBuilder sets. That alone separates
    // string 3148 from 3144.
    const RecordingContent noEvents = TraceBuilder(TraceWidth, TraceHeight).Build();
    // From time 0 on, the captured area is 1600 x 1000 inside a 1920 x 1080 recording, so no
    // stretch shows the whole area. The click lies inside the captured part.
    const RecordingContent neverWhole =
        TraceBuilder(TraceWidth, TraceHeight).CaptureChange(0, 0, 0, 1600, 1000).Click(4000, 300, 300).Build();
    // Used with a clip of 2500 ms, which is shorter than the 3 s window that a minimum duration of
    // one second leads to, so no keyframe can be cut.
    const RecordingContent earlyClick = TraceBuilder(TraceWidth, TraceHeight).Click(500, 300, 300).Build();
    const StatusCase cases[] = {
        {"0: no activity data", 3144, false, normal, noActivity, 20000, false},
        {"1: output too small", 1463, false, {63, 720, Sec, false}, SingleClick(), 20000, false},
        {"2: the capture fits the output", 3145, false, large, SingleClick(), 20000, true},
        {"3: no activity event", 3148, false, normal, noEvents, 20000, false},
        {"4: never the whole area", 3147, false, normal, neverWhole, 20000, false},
        {"5: captures fit the output", 3150, true, large, SingleClick(), 20000, true},
        {"6: no recording has activity data", 3149, true, normal, noActivity, 20000, false},
        {"7: nothing found", 3146, false, normal, earlyClick, 2500, false},
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each row keeps items, host calls and queued answers of one row out of
        // the next.
        AnalysisFixture f;
        const int clip = f.AddClip(c.content, 0, c.durationMs);
        f.Use(c.settings);
        // Queued for every row, though only cases 2 and 5 expect the Yes to arrive at the host as
        // AcceptNeededSize.
        f.prompt.QueueAnswer(AnswerYes);
        if (c.whole)
            f.analyzer.AnalyzeAll(true);
        else
            f.analyzer.AnalyzeRange(clip, true);
        EXPECT_EQ(f.ShownStrings(), std::vector<int>{c.expected});
        const bool accepted = std::count(f.host.calls.begin(), f.host.calls.end(), "AcceptNeededSize") == 1;
        EXPECT_EQ(accepted, c.acceptsSize);
        // rfind with position 0 tests for a prefix, so any count after End passes.
        EXPECT_EQ(f.host.calls.back().rfind("End", 0), 0u) << "every entry closes its step";
    }
}

TEST(InputActivityAnalyzer, TheCaptureSizeQuestionNamesTheNeededSize)
{
    AnalysisFixture f;
    const int clip = f.AddClip(SingleClick(), 0, 20000);
    // As wide as the recording but taller, so the size in the question can be told apart: it must
    // be the recording's 1920 x 1080 and not the 1200 set here.
    f.Use({1920, 1200, Sec, false});
    f.analyzer.AnalyzeRange(clip, true);
    ASSERT_EQ(f.prompt.Questions().size(), 1u);
    EXPECT_EQ(f.prompt.Questions()[0].text, FormatResourceString(3145, TraceWidth, TraceHeight));
}

TEST(InputActivityAnalyzer, TheWholeTimelineAsksTheHostBeforeAddingToExistingItems)
{
    AnalysisFixture f;
    f.AddClip(SingleClick(), 0, 20000, wxT("1"));
    // Starts where the first clip ends, at 20 s, so the two do not overlap.
    f.AddClip(SingleClick(), 20 * Sec, 20000, wxT("2"));
    const int added = f.analyzer.AnalyzeAll(true);
    ASSERT_GT(added, 0);
    f.host.calls.clear();
    // Set after the first run, which has to go through to create the items that the second one
    // asks about.
    f.host.beginAnswer = 0;
    EXPECT_EQ(f.analyzer.AnalyzeAll(true), 0);
    // The refused run returns 0 and still closes its step. The number after End equals the count
    // from the first run, whose items are still in place.
    EXPECT_EQ(f.host.calls, (std::vector<std::string>{"BeginStep Find zoom regions in all clips", "Begin",
                                                      "End " + std::to_string(added)}));
}

// Without a host both entries still analyse, without an undo step and without the
// questions whose answers only a host can act on.
TEST(InputActivityAnalyzer, WithoutAHostTheEntriesAnalyseWithoutStepOrQuestions)
{
    AnalysisFixture f;
    f.analyzer.SetHost(nullptr);
    const int clip = f.AddClip(SingleClick(), 0, 20000);
    const int added = f.analyzer.AnalyzeRange(clip, false);
    EXPECT_GT(added, 0);
    EXPECT_GT(f.analyzer.AnalyzeAll(true), 0) << "existing items: no host to ask, so it goes on";
    // AnalyzeAll added its items to those of the first run instead of replacing them.
    EXPECT_GT(static_cast<int>(f.RegionItems().size()), added);

    // A capture that fits the output: the size the analysis needs is not offered.
    AnalysisFixture fits;
    fits.analyzer.SetHost(nullptr);
    fits.Use({1920, 1200, Sec, false});
    const int fitting = fits.AddClip(SingleClick(), 0, 20000);
    EXPECT_EQ(fits.analyzer.AnalyzeRange(fitting, true), 0);
    EXPECT_EQ(fits.analyzer.AnalyzeAll(true), 0);
    EXPECT_TRUE(fits.ShownStrings().empty());
    // The fixture's host still exists after SetHost(nullptr), so an empty list shows that the
    // analyzer no longer calls it.
    EXPECT_TRUE(f.host.calls.empty());
    EXPECT_TRUE(fits.host.calls.empty());
}

} // namespace
