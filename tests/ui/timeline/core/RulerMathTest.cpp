// The arithmetic of the time ruler and the timeline strip: tick steps and the first
// label, the snap lists' nearest-time queries, and the readout's text and place.
#include "model/TimeText.h"
#include "model/TimeValues.h"
#include "resources/StringTable.h"
#include "tests/ui/timeline/core/PaneFixture.h"
#include "ui/timeline/core/layout/ReadoutLayout.h"
#include "ui/timeline/core/layout/RulerTicks.h"
#include "ui/timeline/core/editing/SnapTimeLists.h"
#include "ui/timeline/core/TimelineStringIds.h"

#include <gtest/gtest.h>

namespace {

constexpr int64_t kFrame30 = 333'333; // one frame at 30 frames a second

TEST(RulerTicksTest, StepsFollowTheLabelWidthAndTheZoom)
{
    struct Case {
        int labelWidth;
        int64_t unitsPerPixel;
        int64_t major;
        int64_t minor;
    };
    // Labels 60 pixels wide plus 6 edges of 2 pixels: 72 pixels between labels at least.
    const Case cases[] = {
        {60, 100'000, 10'000'000, 2'000'000},           // 0.72 s: a whole second, not 21 frames
        {88, 100'000, 10'000'000, 2'000'000},           // exactly a second stays
        {60, 50'000'000, 6'000'000'000, 1'200'000'000}, // 6 min: ten minutes
        {60, 30'000, 10 * kFrame30, kFrame30},          // 0.216 s: ten frames
        {60, 10'000, 5 * kFrame30, kFrame30},           // 0.072 s: two frames are too few
        {60, 1'000, kFrame30, kFrame30},                // never finer than a frame
        {0, 1, kFrame30, kFrame30},
        {60, 5'000'000'000, 360'000'000'000, 72'000'000'000}, // ten hours: whole hours
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unitsPerPixel);
        const RulerTickSteps steps = RulerTicks::ComputeSteps(c.labelWidth, 2, c.unitsPerPixel, kFrame30);
        EXPECT_EQ(steps.major, c.major);
        EXPECT_EQ(steps.minor, c.minor);
    }
    // Frames of 0.1 s: a 2 s step is split in five.
    EXPECT_EQ(RulerTicks::ComputeSteps(88, 2, 200'000, 1'000'000).minor, 4'000'000);
}

TEST(RulerTicksTest, FirstLabelStaysOnTheGridAndNeverPastTheLeftEdge)
{
    const int64_t step = 8'000'000;
    // origin 1e7 puts the grid through 8e6; the label width (1e6) is taken off the left.
    EXPECT_EQ(RulerTicks::FirstLabelTime(10'000'000, step, 41'000'000, 1'000'000), 40'000'000);
    EXPECT_EQ(RulerTicks::FirstLabelTime(10'000'000, step, 40'500'000, 1'000'000), 32'000'000);
    // At the start of the timeline the label at 0 is drawn, not the first after the origin.
    EXPECT_EQ(RulerTicks::FirstLabelTime(10'000'000, step, 0, 1'000'000), 0);
    EXPECT_EQ(RulerTicks::FirstLabelTime(10'000'000, step, 7'000'000, 1'000'000), 0);
}

TEST(RulerTicksTest, DrawsLabelsAcrossTheClipAndOneMoreAtItsEnd)
{
    g_currentFrameRate = 30.0;
    TimeScale scale;
    scale.SetWidth(400);
    RecordingPainter painter; // 8 pixels a character: the sample label is 80 pixels wide
    RulerTicks::Draw(painter, scale, {0, 0, 400, 25}, {}, 2, 0, 0);
    // 92 pixels at 10 ms a pixel: a label every second, at 0 to 400, and the one at 500
    // whose left edge is the first to pass the clip's right.
    ASSERT_EQ(painter.textXs.size(), 6u);
    ASSERT_EQ(painter.lines.size(), 6u);
    for (size_t i = 0; i < painter.lines.size(); ++i) {
        EXPECT_EQ(painter.lines[i].first.x, 100 * static_cast<int>(i));
        // Each label is centred on its tick.
        EXPECT_EQ(painter.textXs[i] + 40, painter.lines[i].first.x);
    }
}

class SnapListsTest : public PaneFixture {
protected:
    // 100 pixels a second: 5 pixels of snapping are 50 ms.
    SnapListsTest() { m_scale.SetEndTime(Seconds(60)); }
    SnapTimeLists m_lists{&m_scale};
};

TEST_F(SnapListsTest, NearestTimeObeysDirectionToleranceAndTies)
{
    const std::vector<int64_t> times = {Seconds(1), Seconds(3), Seconds(2), Seconds(4)};
    struct Case {
        double t;
        int tolerance;
        int direction;
        int index;
    };
    const Case cases[] = {
        {2.5, SnapTimeLists::kNoLimit, 0, 1}, // 3 s and 2 s tie: the first in the list wins
        {2.5, SnapTimeLists::kNoLimit, -1, 2},
        {2.5, SnapTimeLists::kNoLimit, 1, 1},
        {3.0, SnapTimeLists::kNoLimit, 1, 3}, // forward looks only after t
        {3.0, SnapTimeLists::kNoLimit, -1, 1}, // backward takes t itself
        {2.5, 49, 0, -1},                    // 0.5 s is 50 pixels away
        {2.5, 50, 0, 1},
        {9.0, SnapTimeLists::kNoLimit, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t << " " << c.tolerance << " " << c.direction);
        EXPECT_EQ(m_lists.FindNearestTime(times, Seconds(c.t), c.tolerance, c.direction), c.index);
    }
}

TEST_F(SnapListsTest, SnapTimeJoinsTheListsTheFlagsSelect)
{
    m_lists.markTimes = {Seconds(1), Seconds(5)};
    m_lists.elementTimes = {Seconds(2)};
    m_lists.ownerTimes = {Seconds(3)};
    m_lists.secondOwnerTimes = {Seconds(4)};
    m_lists.captionTimes = {Seconds(6)};
    struct Case {
        double t;
        int flags;
        double snapped;
        int markIndex;
    };
    const Case cases[] = {
        {5.03, SnapToMarks, 5.0, 1},
        {2.03, SnapToMarks, 2.03, -1},
        {2.03, SnapToElements, 2.0, -1},
        // The second owner list comes with its own flag only.
        {4.03, SnapToElements, 4.03, -1},
        {4.03, SnapToOwnerTimes, 4.03, -1},
        {4.03, SnapToSecondOwnerTimes, 4.0, -1},
        {3.03, SnapToOwnerTimes, 3.0, -1},
        {3.03, SnapToElements, 3.03, -1},
        {6.03, SnapToCaptions, 6.0, -1},
        {6.03, SnapToMarks | SnapToElements, 6.03, -1},
        {1.06, SnapToMarks, 1.06, -1}, // 6 pixels away
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t << " flags " << c.flags);
        int markIndex = 99;
        EXPECT_EQ(m_lists.SnapTime(Seconds(c.t), c.flags, &markIndex), Seconds(c.snapped));
        EXPECT_EQ(markIndex, c.markIndex);
    }
}

TEST(SnapSwitchesTest, EachSwitchSnapsToItsListWhileItsRowShows)
{
    struct Case {
        const char* name;
        int on; // index of the one switch set
        bool rowShown;
        int flags;
    };
    const Case cases[] = {
        {"marks", 0, true, SnapToMarks},
        {"marks with the strip hidden", 0, false, 0},
        {"the strip's entries need no row", 1, false, SnapToElements},
        {"audio clips", 2, true, SnapToOwnerTimes},
        {"audio clips with the track hidden", 2, false, 0},
        {"extra audio clips", 3, true, SnapToSecondOwnerTimes},
        {"extra audio clips with the track hidden", 3, false, 0},
        {"captions", 4, true, SnapToCaptions},
        {"captions with the track hidden", 4, false, 0},
    };
    for (const Case& c : cases) {
        SnapSwitchInputs inputs;
        inputs.switches[static_cast<size_t>(c.on)] = true;
        inputs.stripShown = inputs.audioTrackShown = inputs.extraAudioTrackShown = inputs.captionTrackShown =
            c.rowShown;
        EXPECT_EQ(SnapFlagsFromSwitches(inputs), c.flags) << c.name;
    }
    SnapSwitchInputs allOn;
    allOn.switches.fill(true);
    allOn.stripShown = allOn.audioTrackShown = allOn.extraAudioTrackShown = allOn.captionTrackShown = true;
    EXPECT_EQ(SnapFlagsFromSwitches(allOn),
              SnapToMarks | SnapToElements | SnapToOwnerTimes | SnapToSecondOwnerTimes | SnapToCaptions);
    EXPECT_EQ(SnapFlagsFromSwitches({}), 0);
}

TEST_F(SnapListsTest, NeighbourMarksAndMarksAround)
{
    m_lists.markTimes = {Seconds(10), Seconds(20), Seconds(30)};
    // Backward from a mark's own time finds the one before it.
    EXPECT_EQ(m_lists.FindNeighbourMark(Seconds(20), false, false), Seconds(10));
    EXPECT_EQ(m_lists.FindNeighbourMark(Seconds(20), true, false), Seconds(30));
    EXPECT_EQ(m_lists.FindNeighbourMark(Seconds(30), true, false), -1);
    EXPECT_EQ(m_lists.FindNeighbourMark(Seconds(30), true, true), Seconds(10));
    EXPECT_EQ(m_lists.FindNeighbourMark(Seconds(10), false, true), Seconds(30));
    EXPECT_EQ(m_lists.FindNeighbourMark(Seconds(10), false, false), -1);

    int64_t before = -1;
    int64_t after = -1;
    m_lists.GetMarksAround(Seconds(20), &before, &after);
    EXPECT_EQ(before, Seconds(20));
    EXPECT_EQ(after, Seconds(30));
    m_lists.GetMarksAround(Seconds(35), &before, &after);
    EXPECT_EQ(before, Seconds(30));
    EXPECT_EQ(after, Seconds(60)); // the time scale's end
    m_lists.GetMarksAround(Seconds(5), &before, &after);
    EXPECT_EQ(before, 0);
    EXPECT_EQ(after, Seconds(10));
}

TEST(ReadoutLayoutTest, LongFirstLinesAreShortenedBeforeTheirExtension)
{
    const wxString sixty(wxT('a'), 56);
    const wxString exact = sixty + wxT(".avi"); // 60 characters
    EXPECT_EQ(ReadoutLayout::ShortenFirstLine(exact + wxT("\nrest")), exact + wxT("\nrest"));
    const wxString longTitle(wxT('b'), 70);
    const wxString sixtyOne = wxString(wxT('c'), 57) + wxT(".avi");
    EXPECT_EQ(ReadoutLayout::ShortenFirstLine(sixtyOne + wxT("\nrest")),
              wxString(wxT('c'), 57) + ReadoutLayout::kShortenedJoin + wxT(".avi\nrest"));
    EXPECT_EQ(ReadoutLayout::ShortenFirstLine(longTitle + wxT(".mp4\n2\n3")),
              wxString(wxT('b'), 60) + ReadoutLayout::kShortenedJoin + wxT(".mp4\n2\n3"));
    // A single line is never shortened.
    EXPECT_EQ(ReadoutLayout::ShortenFirstLine(longTitle), longTitle);
}

TEST(ReadoutLayoutTest, BoxSitsRightOfThePointerOrFlipsLeftNearTheEdge)
{
    EXPECT_EQ(ReadoutLayout::BoxSize({50, 13}, 2), (TrackPoint{59, 16}));
    struct Case {
        int x;
        int left;
    };
    const Case cases[] = {
        {100, 115},
        {435, 450}, // just fits: 450 + 50 = 500
        {436, 371}, // one more pixel flips it to the left of the pointer
        {620, 435}, // the pointer is held at the client's right
        {-30, 15},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadoutLayout::BoxLeft(c.x, 500, 50), c.left) << c.x;
}

TEST(ReadoutLayoutTest, RangeTextOrdersTheRange)
{
    g_currentFrameRate = 30.0;
    auto timeText = [](int64_t time) {
        wxString text;
        FormatTimeText(time, &text, 1);
        return text;
    };
    EXPECT_EQ(ReadoutLayout::Text(2 * Sec, false, 0, 0), timeText(2 * Sec));
    const wxString text = ReadoutLayout::Text(5 * Sec, true, 3 * Sec, 1 * Sec);
    EXPECT_TRUE(text.StartsWith(timeText(5 * Sec)));
    EXPECT_TRUE(text.Contains(LoadResourceString(kStringSelectionRange)));
    EXPECT_TRUE(text.EndsWith(
        FormatResourceString(kStringItemTimes, timeText(1 * Sec), timeText(3 * Sec), timeText(2 * Sec))));
}

} // namespace
