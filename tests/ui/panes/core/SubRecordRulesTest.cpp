// The rules of annotation sub-records: which options apply, what blocks applying
// each kind, and row edits that keep every check mark with its row.
#include <gtest/gtest.h>

#include "model/overlays/AnnotationQueries.h"
#include "ui/panes/core/annotations/AnnotationPaneIds.h"
#include "ui/panes/core/annotations/SubRecordRules.h"

using namespace subrecordrules;
using namespace annotationids;

namespace {

// The text that a new row or answer starts with. Check is given the same text, so that it can tell
// an untouched entry from one the user typed.
const wxString Placeholder = wxT("New");

// Builds a record of kind 0 that has a question text, so checks on it reach the rules about rows.
// Bit n of marks belongs to row n, counted from 0: a value of 2 marks the second row.
AnnotationSubRecord Rows(std::initializer_list<const char*> texts, uint32_t marks)
{
    AnnotationSubRecord record = NewSubRecord(0, wxT("x"));
    // NewSubRecord puts in one placeholder row, which would otherwise come before the rows asked
    // for.
    record.rows.clear();
    for (const char* text : texts) {
        ThreeStrings row;
        row.first = text;
        record.rows.push_back(row);
    }
    record.marks = marks;
    record.Text() = wxT("Which?");
    return record;
}

std::vector<wxString> RowTexts(const AnnotationSubRecord& record)
{
    std::vector<wxString> texts;
    for (const ThreeStrings& row : record.rows)
        texts.push_back(row.first);
    return texts;
}

} // namespace

TEST(SubRecordRulesTest, EffectiveOptionsAreTheElementsOnlyWhileTheSubRecordUsesThem)
{
    AnnotationElement element;
    element.options.markedRowText = wxT("element");
    AnnotationSubRecord record;
    record.options.markedRowText = wxT("own");
    // The element's options count only if the flag is set and an element is given; a set flag with
    // a null element falls back to the record's own options.
    for (auto [uses, withElement, expected] : {std::tuple{1, true, "element"}, {0, true, "own"}, {1, false, "own"}}) {
        record.usesElementOptions = uses;
        EXPECT_EQ(GetEffectiveOptions(record, withElement ? &element : nullptr).markedRowText, expected)
            << "uses " << uses << " element " << withElement;
    }
}

TEST(SubRecordRulesTest, NewSubRecordsStartWithOneRowOrAnswerAndTheElementsOptions)
{
    // The kind decides what a new record starts with: 0 gets one row, 1 gets one answer line, 2
    // gets neither.
    const AnnotationSubRecord rows = NewSubRecord(0, Placeholder);
    ASSERT_EQ(rows.rows.size(), 1u);
    EXPECT_EQ(rows.rows[0].first, Placeholder);
    EXPECT_TRUE(rows.rows[0].second.empty());
    const AnnotationSubRecord answers = NewSubRecord(1, Placeholder);
    EXPECT_EQ(answers.lines, std::vector<wxString>{Placeholder});
    const AnnotationSubRecord text = NewSubRecord(2, Placeholder);
    EXPECT_TRUE(text.rows.empty() && text.lines.empty());
    for (const AnnotationSubRecord* record : {&rows, &answers, &text}) {
        EXPECT_EQ(record->usesElementOptions, 1);
        EXPECT_EQ(record->texts[1], SubRecordTypeName(record->kind));
    }
}

TEST(SubRecordRulesTest, EachKindIsRefusedForWhatItLacks)
{
    AnnotationElement marking;
    // Switches on the use of marks. It reaches the records below because NewSubRecord sets them to
    // use the element's options; where the element is null, marks are not asked for.
    marking.options.sourceFlag = 1;
    AnnotationElement limited;
    // Limits a record to two rows.
    limited.options.lastValue = 2;
    AnnotationSubRecord answers = NewSubRecord(1, Placeholder);
    answers.Text() = wxT("Say");
    answers.lines = {wxT("yes"), wxT("yeah")};
    AnnotationSubRecord text = NewSubRecord(2, Placeholder);
    text.Text() = wxT("Tell");
    AnnotationSubRecord noText = text;
    noText.Text().clear();
    // The row is marked but still holds the placeholder text, so it does not count as a row.
    AnnotationSubRecord placeholderOnly = Rows({"New"}, 1);

    struct Case {
        const char* name;
        AnnotationSubRecord record;
        const AnnotationElement* element;
        // An empty value means that nothing blocks applying the record.
        std::optional<int> expected;
    } cases[] = {
        {"rows, one marked", Rows({"a", "b"}, 2), &marking, std::nullopt},
        {"rows, none marked while marks are used", Rows({"a", "b"}, 0), &marking, kStrNoMark},
        {"rows, none marked without marks", Rows({"a", "b"}, 0), nullptr, std::nullopt},
        {"no rows", Rows({}, 0), nullptr, kStrNoRows},
        {"only the untouched placeholder row", placeholderOnly, nullptr, kStrNoRows},
        {"more rows than the options allow", Rows({"a", "b", "c"}, 0), &limited, kStrTooManyRows},
        {"answers", answers, nullptr, std::nullopt},
        {"only the placeholder answer", NewSubRecord(1, Placeholder), nullptr, kStrNoText},
        {"text", text, nullptr, std::nullopt},
        {"empty text", noText, nullptr, kStrNoText},
    };
    // The new record in case 7 has no question text yet, which would be refused before its
    // placeholder answer comes into play. Filling in the text here makes the answer the thing it
    // lacks, so the expected id is replaced too. Both lines depend on the case's place in the
    // table.
    cases[7].record.Text() = wxT("Say");
    cases[7].expected = kStrNoAnswers;
    for (const Case& test : cases) {
        const std::optional<Violation> found = Check(test.record, test.element, Placeholder);
        EXPECT_EQ(found ? std::optional<int>(found->stringId) : std::nullopt, test.expected) << test.name;
    }
    // Three rows against a limit of two: the violation carries the limit as its argument, for use
    // in the message.
    const std::optional<Violation> tooMany = Check(cases[5].record, &limited, Placeholder);
    ASSERT_TRUE(tooMany);
    EXPECT_EQ(tooMany->argument, 2);
    EXPECT_FALSE(Check(noText, nullptr, Placeholder)->onRows) << "an empty text puts the focus on the text";
}

TEST(SubRecordRulesTest, MarkedRowsAreLimitedToTheBitsOfTheMarkWord)
{
    AnnotationElement marking;
    marking.options.sourceFlag = 1;
    // The first row's mark is set from the start, so that a missing mark cannot be what Check
    // reports.
    AnnotationSubRecord record = Rows({}, 1);
    for (int index = 0; index < 33; ++index) {
        ThreeStrings row;
        row.first = wxString::Format(wxT("r%d"), index);
        record.rows.push_back(row);
    }
    // The marks are a 32-bit word, one bit for each row. The 33rd row would need bit 32, which
    // does not exist, so 33 rows are refused and 32 are accepted once the last is removed.
    EXPECT_EQ(MaxRows(record, &marking), kMaxMarkedRows);
    const std::optional<Violation> found = Check(record, &marking, Placeholder);
    ASSERT_TRUE(found) << "row 33 would share the mark of row 1";
    EXPECT_EQ(found->stringId, kStrTooManyRows);
    // A result of 0 stands for no limit, not for no rows allowed; callers must treat it apart from
    // the other values.
    EXPECT_EQ(MaxRows(record, nullptr), 0) << "without marks the options alone limit the rows";
    record.rows.pop_back();
    EXPECT_FALSE(Check(record, &marking, Placeholder));
}

TEST(SubRecordRulesTest, MarksFromChecksRefusesNoneOnlyWhileMarksAreUsed)
{
    // Starts with bits set so that the checks show the word being replaced, not added to. The
    // second box alone gives bit 1, a value of 2.
    uint32_t marks = 7;
    EXPECT_TRUE(MarksFromChecks({false, true, false}, true, &marks));
    EXPECT_EQ(marks, 2u);
    EXPECT_FALSE(MarksFromChecks({false, false}, true, &marks));
    // The word is written even when the answer is false, so a caller that must keep its old marks
    // has to pass a separate variable.
    EXPECT_EQ(marks, 0u);
    EXPECT_TRUE(MarksFromChecks({false, false}, false, &marks));
}

TEST(SubRecordRulesTest, RowEditsKeepEachMarkWithItsRow)
{
    // Each edit starts from rows a, b, c with a marked (0b001). Moving a down gives b, a, c and
    // 0b010; deleting b from the top then shifts the mark back to 0b001. An insertion at 0 shifts
    // it up to 0b010, and deleting a itself drops its bit, so that b does not inherit the mark.
    struct Case {
        const char* name;
        std::function<bool(AnnotationSubRecord&)> edit;
        // What the edit answers: false when it would go past either end, in which case the rows
        // and marks must be unchanged.
        bool done;
        std::vector<wxString> rows;
        uint32_t marks;
    } cases[] = {
        {"first row down", [](auto& r) { return MoveRow(r, 0, +1); }, true, {"b", "a", "c"}, 0b010},
        {"last row up", [](auto& r) { return MoveRow(r, 2, -1); }, true, {"a", "c", "b"}, 0b001},
        {"first row up", [](auto& r) { return MoveRow(r, 0, -1); }, false, {"a", "b", "c"}, 0b001},
        {"last row down", [](auto& r) { return MoveRow(r, 2, +1); }, false, {"a", "b", "c"}, 0b001},
        {"delete the marked row", [](auto& r) { return DeleteRow(r, 0); }, true, {"b", "c"}, 0b000},
        {"delete a row above a mark", [](auto& r) { MoveRow(r, 0, 1); return DeleteRow(r, 0); }, true,
         {"a", "c"}, 0b001},
        {"delete past the end", [](auto& r) { return DeleteRow(r, 3); }, false, {"a", "b", "c"}, 0b001},
        {"insert before the mark", [](auto& r) { InsertRow(r, 0); return true; }, true, {"", "a", "b", "c"}, 0b010},
    };
    for (const Case& test : cases) {
        // A fresh record for each case, since the edits change it in place.
        AnnotationSubRecord record = Rows({"a", "b", "c"}, 0b001);
        EXPECT_EQ(test.edit(record), test.done) << test.name;
        EXPECT_EQ(RowTexts(record), test.rows) << test.name;
        EXPECT_EQ(record.marks, test.marks) << test.name;
    }
}

TEST(SubRecordRulesTest, RowTextFollowsItsMarkUnlessTheRowHasItsOwn)
{
    AnnotationElement element;
    element.options.markedRowText = wxT("right");
    element.options.unmarkedRowText = wxT("wrong");
    // Only row 1 is marked, so it takes the marked text and row 0 the unmarked one. Row 2 is
    // unmarked as well, but its own second string goes before both.
    AnnotationSubRecord record = Rows({"a", "b", "c"}, 0b010);
    record.rows[2].second = wxT("own");
    EXPECT_EQ(GetRowText(record, 0, &element), wxT("wrong"));
    EXPECT_EQ(GetRowText(record, 1, &element), wxT("right"));
    EXPECT_EQ(GetRowText(record, 2, &element), wxT("own"));
    // With the variant switched on, the unmarked row 0 takes the variant text in place of "wrong".
    element.options.variant = 1;
    element.options.variantRowText = wxT("seen");
    EXPECT_EQ(GetRowText(record, 0, &element), wxT("seen"));
}

TEST(SubRecordRulesTest, ShortTextsStayAndLongOnesEndInTheSuffixWithinTheLimit)
{
    // The carriage return and line feed together count as one break and become a single separator.
    EXPECT_EQ(FlattenText(wxT("one\r\ntwo")), wxT("one / two"));
    EXPECT_EQ(ShortenText(wxT("short"), 50), wxT("short"));
    // The limit includes the suffix: of the 80 letters 47 are kept, and the three dots bring the
    // result to exactly 50.
    const wxString cut = ShortenText(wxString(wxT('x'), 80), 50);
    EXPECT_EQ(cut.length(), 50u);
    EXPECT_TRUE(cut.EndsWith(wxT("...")));
}
