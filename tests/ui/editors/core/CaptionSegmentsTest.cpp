// The caption editor's segments against edits of its text: which segments move, join
// or disappear when lines are typed, deleted or pasted, and the editor's own edits
// (adding in time order, splitting at the caret, cutting the tail for sync marks).
#include <gtest/gtest.h>

#include "ui/editors/core/CaptionPasteThrottle.h"
#include "ui/editors/core/CaptionSegments.h"

namespace {

// The time and first line a test wants for one segment. Its end isn't given, since a segment runs
// up to the next one's first line.
struct Start {
    int64_t time;
    int line;
};

// Segments with the given times starting at the given lines.
CaptionSegments Make(std::initializer_list<Start> starts)
{
    // List the starts in strictly rising time order. AddSorted inserts by time and puts an equal
    // time ahead of the existing one, so otherwise index i would name a different segment from the
    // one just added.
    CaptionSegments segments;
    // Only the times matter here: the text AddSorted builds is thrown away, and SetFirstLine
    // replaces the line numbers that came from it.
    wxString scratch;
    for (int i = 0; const Start& start : starts) {
        segments.AddSorted(scratch, wxString(), start.time);
        segments.SetFirstLine(i++, start.line);
    }
    return segments;
}

// With Times() this splits the segments into two parallel lists, so that a failure shows whether
// the wrong segment went or the right one landed on the wrong line.
std::vector<int> FirstLines(const CaptionSegments& segments)
{
    std::vector<int> lines;
    for (const CaptionSegment& segment : segments.All())
        lines.push_back(segment.firstLine);
    return lines;
}

std::vector<int64_t> Times(const CaptionSegments& segments)
{
    std::vector<int64_t> times;
    for (const CaptionSegment& segment : segments.All())
        times.push_back(segment.time);
    return times;
}

struct EditCase {
    const char* what;
    const char* before;
    const char* after;
    // Character index where the edit begins. In "typing inside a segment" it is 6, because
    // "one\ntw" is unchanged before the X.
    int hint;
    std::vector<int> lines;
    std::vector<int64_t> times;
    // The expected result of FollowEdit: true in the cases where a segment disappears, whether
    // joined to another or deleted whole.
    bool merged;
};

} // namespace

TEST(CaptionSegments, FollowEditKeepsSegmentsOnTheirLines)
{
    // Three segments: "one" (line 0), "two\nmore" (lines 1-2), "three" (line 3); times 10, 20, 30.
    const char* base = "one\ntwo\nmore\nthree";
    const EditCase cases[] = {
        {"typing inside a segment", base, "one\ntwXo\nmore\nthree", 6, {0, 1, 3}, {10, 20, 30}, false},
        {"Enter inside segment 2 adds a line to it", base, "one\ntw\no\nmore\nthree", 6, {0, 1, 4}, {10, 20, 30}, false},
        {"Enter at the end of the first segment stays in it", base, "one\n\ntwo\nmore\nthree", 3, {0, 2, 4},
         {10, 20, 30}, false},
        {"pasting three lines", base, "one\ntwo\nmoa\nb\ncre\nthree", 10, {0, 1, 5}, {10, 20, 30}, false},
        {"deleting a break inside a segment", base, "one\ntwomore\nthree", 7, {0, 1, 2}, {10, 20, 30}, false},
        {"Delete at the end of a segment joins the next", base, "onetwo\nmore\nthree", 3, {0, 2}, {10, 30}, true},
        {"a selection over exactly one whole segment removes it", base, "one\nthree", 4, {0, 1}, {10, 30}, true},
        {"a selection from mid-segment across a boundary joins", base, "one\ntwree", 6, {0, 1}, {10, 20}, true},
        {"deleting from the start removes the first segment", base, "two\nmore\nthree", 0, {0, 2}, {20, 30}, true},
    };
    for (const EditCase& edit : cases) {
        // FollowEdit changes the segments in place, so each case starts from a new set.
        CaptionSegments segments = Make({{10, 0}, {20, 1}, {30, 3}});
        const bool merged = segments.FollowEdit(edit.before, edit.after, edit.hint);
        EXPECT_EQ(FirstLines(segments), edit.lines) << edit.what;
        EXPECT_EQ(Times(segments), edit.times) << edit.what;
        EXPECT_EQ(merged, edit.merged) << edit.what;
    }
}

// Comparing the two texts can't tell which of the adjacent breaks went, so the hint decides. At 1
// the break after "a" goes and the empty segment (20) with it; at 2 the break before "b" goes, so
// "b" moves into the segment at 20 and the one at 30 disappears.
TEST(CaptionSegments, BackspaceOnAnEmptySegmentRemovesItWhereDeleteBeforeItJoinsTheOther)
{
    // "a", an empty segment, "b": the same text results from removing either break.
    CaptionSegments backspace = Make({{10, 0}, {20, 1}, {30, 2}});
    EXPECT_TRUE(backspace.FollowEdit("a\n\nb", "a\nb", 1)); // Backspace at the empty segment
    EXPECT_EQ(Times(backspace), (std::vector<int64_t>{10, 30}));
    EXPECT_EQ(FirstLines(backspace), (std::vector<int>{0, 1}));

    CaptionSegments join = Make({{10, 0}, {20, 1}, {30, 2}});
    EXPECT_TRUE(join.FollowEdit("a\n\nb", "a\nb", 2)); // Backspace at the start of "b"
    EXPECT_EQ(Times(join), (std::vector<int64_t>{10, 20}));
}

TEST(CaptionSegments, AddSortedPlacesEqualTimesFirstOnTheirOwnLines)
{
    CaptionSegments segments;
    wxString text;
    EXPECT_EQ(segments.AddSorted(text, "first", 100), 0);
    EXPECT_EQ(segments.AddSorted(text, "last\nline", 300), 1);
    EXPECT_EQ(segments.AddSorted(text, "middle", 300), 1) << "before the segment of an equal time";
    EXPECT_EQ(segments.AddSorted(text, "early", 50), 0);
    EXPECT_EQ(text, "early\nfirst\nmiddle\nlast\nline");
    EXPECT_EQ(FirstLines(segments), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Times(segments), (std::vector<int64_t>{50, 100, 300, 300}));
    EXPECT_EQ(segments.Text(text, 3), "last\nline");
    EXPECT_EQ(segments.Text(text, 1), "first");
}

// A split is accepted only for a time strictly between the segment's own and the next one's. With
// segments at 0 and 100, 50 passes while 0 and 100 themselves give -1 and leave text and lines as
// they were. The last segment has no upper limit, so 200 passes there.
TEST(CaptionSegments, SplitAtTheCaretStartsASegmentInTimeOrderOnly)
{
    struct Case {
        const char* what;
        int caret;
        int64_t time;
        int index;
        const char* text;
        std::vector<int> lines;
    };
    // "hello world" (time 0), "next" (time 100).
    const Case cases[] = {
        {"mid-line breaks the line", 6, 50, 1, "hello \nworld\nnext", {0, 1, 2}},
        {"at a segment's first character leaves it empty", 0, 50, 1, "\nhello world\nnext", {0, 1, 2}},
        {"a time after the next segment's", 6, 100, -1, "hello world\nnext", {0, 1}},
        {"a time before the segment's own", 6, 0, -1, "hello world\nnext", {0, 1}},
        {"in the last segment", 14, 200, 2, "hello world\nne\nxt", {0, 1, 2}},
    };
    for (const Case& split : cases) {
        CaptionSegments segments;
        wxString text;
        segments.AddSorted(text, "hello world", 0);
        segments.AddSorted(text, "next", 100);
        EXPECT_EQ(segments.SplitAt(text, split.caret, split.time), split.index) << split.what;
        EXPECT_EQ(text, split.text) << split.what;
        EXPECT_EQ(FirstLines(segments), split.lines) << split.what;
    }
}

TEST(CaptionSegments, CutTailDropsLaterSegmentsAndKeepsTheirText)
{
    CaptionSegments segments;
    wxString text;
    segments.AddSorted(text, "one", 0);
    segments.AddSorted(text, "two words", 10);
    segments.AddSorted(text, "three", 20);
    // Continuing a sync from segment 1: it and all after it go, their text stays.
    CaptionSegments inclusive = segments;
    // Copies of both segments and text, because the second cut below has to start from the uncut
    // originals.
    wxString kept = text;
    // Character 4 is the start of "two words". With the inclusive flag the segment there is
    // replaced by one at time 15 instead of being kept, and since the cut is already at a line
    // start no break is added.
    EXPECT_EQ(inclusive.CutTailAndAppend(kept, 4, 15, true), 1);
    EXPECT_EQ(kept, text);
    EXPECT_EQ(Times(inclusive), (std::vector<int64_t>{0, 15}));
    EXPECT_EQ(FirstLines(inclusive), (std::vector<int>{0, 1}));
    // A mark inside segment 1's line breaks it there.
    EXPECT_EQ(segments.CutTailAndAppend(text, 8, 12, false), 2);
    EXPECT_EQ(text, "one\ntwo \nwords\nthree");
    EXPECT_EQ(Times(segments), (std::vector<int64_t>{0, 10, 12}));
    EXPECT_EQ(FirstLines(segments), (std::vector<int>{0, 1, 2}));
}

TEST(CaptionSegments, LinesAreTheFirstFourNonEmptyOnes)
{
    CaptionSegments segments;
    wxString text;
    segments.AddSorted(text, "a\n\nb\nc\nd\ne", 0);
    segments.AddSorted(text, "next", 10);
    // The limit counts lines before blank ones are left out: the first four are "a", "", "b" and
    // "c", which leaves three, and "d" isn't reached.
    EXPECT_EQ(segments.Lines(text, 0), (std::vector<wxString>{"a", "b", "c"}));
    EXPECT_EQ(segments.Lines(text, 1), (std::vector<wxString>{"next"}));
    // The position just past the last character still belongs to the last segment, so a caret at
    // the end of the text has one.
    EXPECT_EQ(segments.SegmentAtChar(text, static_cast<int>(text.length())), 1);
    EXPECT_EQ(segments.LastLine(text, 0), 5);
}

TEST(CaptionPasteThrottle, RefusesPastesCloserThanTheGapAcrossAClockWrap)
{
    CaptionPasteThrottle throttle;
    // 51 ticks before the 32-bit counter returns to 0, so nearWrap + 150 is 99. Only the unsigned
    // difference still gives 150; comparing the values directly would put the later paste first.
    const uint32_t nearWrap = 0xFFFFFFFFu - 50;
    EXPECT_TRUE(throttle.Accept(nearWrap));
    EXPECT_FALSE(throttle.Accept(nearWrap + 150)) << "150 ms later, past the wrap";
    // A gap of exactly 200 is enough. The next one counts from this accepted paste, so + 399 is
    // 199 later and refused, while + 400 passes although it comes only 1 after that refusal.
    EXPECT_TRUE(throttle.Accept(nearWrap + 200));
    EXPECT_FALSE(throttle.Accept(nearWrap + 399)) << "the refused paste did not restart the gap";
    EXPECT_TRUE(throttle.Accept(nearWrap + 400));
}
