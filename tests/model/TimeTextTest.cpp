/*
 * Checks the conversions between time values and text, the limits put on fade lengths, and the
 * number read from a recording's file name. Parsing and FormatTimeText depend on the global
 * g_currentFrameRate, so the tests using them set it first and the fixture puts it back to 30.
 * FormatTimeValue is given its rate as an argument instead. Most checks are tables whose rows hold
 * an input and the exact result.
 */
#include "model/media/RecordingNumber.h"
#include "model/TimeText.h"
#include "model/TimeValues.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include "tests/support/TimeUnits.h"

namespace {

// The frame rate is a global that outlives a test, so it is set before and restored after, or a
// rate left by one test would change the results of the next.
class TimeTextTest : public ::testing::Test {
protected:
    void SetUp() override { g_currentFrameRate = 30.0; }
    void TearDown() override { g_currentFrameRate = 30.0; }
};

// For refused text, expected is what the parser must leave in the output, which is 0 in those
// rows.
struct ParseCase {
    const char* text;
    bool accepted;
    int64_t expected;
};

TEST_F(TimeTextTest, ParseTimeTextAcceptsFieldsWithinTheirLimits)
{
    // The number after the dot counts frames and must be below the rate of 30; seconds and minutes
    // stop at 59 and hours at 9. Frame 15 is half a second, 5'000'000 units, and frame 4 is 4/30
    // s, which is 1'333'333 once the fraction is dropped.
    const ParseCase cases[] = {
        {"59.0", true, 59 * Sec},
        {"60.0", false, 0},
        {"59:00.0", true, 59 * 60 * Sec},
        {"60:00.0", false, 0},
        {"9:00:00.0", true, 9 * 3600 * Sec},
        {"10:00:00.0", false, 0},
        {"0:00:01.29", true, Sec + 29 * Sec / 30},
        {"0:00:01.30", false, 0},
        {"1.15", true, Sec + 5'000'000},
        {"  1:02:03.04  ", true, (3600 + 120 + 3) * Sec + 1'333'333},
        {"1:2:3:4.0", false, 0},   // three colons
        {"5", false, 0},           // no frames field
        {"1:05", false, 0},        // no frames field
        {"-1.0", false, 0},
        {"1:-5.0", false, 0},
        {"0:00:01.-3", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"1.2x", false, 0},
        {"a.0", false, 0},
        {"1..0", false, 0},
    };
    for (const ParseCase& c : cases) {
        // Starting from a value that no row expects shows that the parser writes the output on
        // refusal too.
        int64_t out = 12345;
        EXPECT_EQ(ParseTimeText(wxString::FromUTF8(c.text), &out), c.accepted) << c.text;
        EXPECT_EQ(out, c.expected) << c.text;
    }
}

TEST_F(TimeTextTest, ParseTimeTextReadsAtTheDefaultRateWithoutAFrameRate)
{
    // NaN compares false with everything, so a plain check for a rate of zero or less would let it
    // through; it has to fall back to 30 like the other two.
    for (double rate : {0.0, -25.0, std::nan("")}) {
        g_currentFrameRate = rate;
        int64_t out = 1;
        EXPECT_TRUE(ParseTimeText(wxT("0:00:01.00"), &out)) << rate;
        EXPECT_EQ(out, Sec);
        EXPECT_TRUE(ParseTimeText(wxT("2.15"), &out)) << rate;
        EXPECT_EQ(out, 2 * Sec + Sec / 2); // frame 15 of 30
        EXPECT_FALSE(ParseTimeText(wxT("2.30"), &out)) << rate;
        EXPECT_EQ(out, 0);
    }
}

TEST_F(TimeTextTest, FormattedTimesReadBackAsTheSameFrame)
{
    // Parsing drops fractions, so a frame's time can lie just below its true start: frame 1 at 30
    // is 333'333 units, which times 30 is 9'999'990, short of a full frame. Formatting that simply
    // truncated would show frame 0. The highest frame in the texts is 23, which is valid even at
    // rate 24.
    for (double rate : {30.0, 25.0, 29.97, 24.0, 60.0}) {
        g_currentFrameRate = rate;
        for (const char* text : {"0:00:00.00", "0:00:01.01", "0:59:59.23", "9:59:59.01", "1:02:03.17"}) {
            int64_t parsed = 0;
            ASSERT_TRUE(ParseTimeText(wxString::FromUTF8(text), &parsed)) << text << " at " << rate;
            wxString formatted;
            FormatTimeText(parsed, &formatted, 1);
            EXPECT_EQ(formatted, wxString::FromUTF8(text)) << "at " << rate;
        }
    }
}

TEST_F(TimeTextTest, FormatTimeValueKeepsTheFrameBelowTheRate)
{
    // The last unit of a second lies in the last frame, never in a frame numbered 30.
    const int64_t time = 2 * Sec - 1;
    wxString text;
    FormatTimeValue(&text, &time, 30.0, 1);
    EXPECT_EQ(text, wxT("0:00:01.29"));
    // Without a usable rate the frames field is 00, whereas parsing falls back to 30 frames.
    FormatTimeValue(&text, &time, 0.0, 1);
    EXPECT_EQ(text, wxT("0:00:01.00"));
}

TEST(ClampFadeLengths, LeavesAtLeast100MsOfTheItem)
{
    // A 1 s item leaves 900 ms for both fades together. Two of 600 ms ask for 1200 ms and come
    // down to 450 ms each, while 100 and 200 ms fit and stay. With 50 ms the room would be
    // negative, and the lengths must stop at 0.
    struct Case {
        int64_t leadIn, leadOut, length, expectedIn, expectedOut;
    } const cases[] = {
        {600 * Ms, 600 * Ms, Sec, 450 * Ms, 450 * Ms},
        {2 * Sec, 0, Sec, 900 * Ms, 0},
        {0, 2 * Sec, Sec, 0, 900 * Ms},
        {100 * Ms, 200 * Ms, Sec, 100 * Ms, 200 * Ms},
        {0, 0, Sec, 0, 0},
        {300 * Ms, 300 * Ms, 50 * Ms, 0, 0}, // shorter than the margin: both vanish
    };
    for (const Case& c : cases) {
        int64_t leadIn = c.leadIn, leadOut = c.leadOut;
        ClampFadeLengths(&leadIn, &leadOut, c.length);
        EXPECT_EQ(leadIn, c.expectedIn);
        EXPECT_EQ(leadOut, c.expectedOut);
    }
}

TEST(ParseRecordingNumber, ReadsTheTitleOfRecordingFilesOnly)
{
    // The extension decides first: another one, or none, gives -1. With the right extension a
    // title that is no number gives 0, and one too large for an int stops at INT_MAX instead of
    // wrapping round.
    const wxString ext = RecordingExtension;
    EXPECT_EQ(ParseRecordingNumber("/home/me/rec/17." + ext), 17);
    EXPECT_EQ(ParseRecordingNumber("/home/me/rec/take." + ext), 0);
    EXPECT_EQ(ParseRecordingNumber("/home/me/rec/17.mp4"), -1);
    EXPECT_EQ(ParseRecordingNumber("/home/me/rec/17"), -1);
    EXPECT_EQ(ParseRecordingNumber(""), -1);
    EXPECT_EQ(ParseRecordingNumber("/home/me/rec/99999999999." + ext), INT_MAX);
}

} // namespace
