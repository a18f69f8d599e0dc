// The options control's rules: the layout it takes, the time it opens on, and how
// its fields are read back, with the message of the last rule broken.
#include <gtest/gtest.h>

#include "model/TimeText.h"
#include "resources/StringTable.h"
#include "ui/panes/core/annotations/AnnotationOptionsForm.h"
#include "ui/panes/core/annotations/AnnotationPaneIds.h"
#include "tests/support/TimeUnits.h"

using namespace annotationoptions;
using namespace annotationids;

namespace {

// Expected messages and typed times go through the same formatter, so the cases do not depend on
// how a time is spelled.
wxString TimeText(int64_t time)
{
    wxString text;
    FormatTimeText(time, &text, 1);
    return text;
}

} // namespace

// Default options act as the quiz and variant 1 as the survey. The context's second member says
// whether rows can be marked: the quiz falls back to one text only when it is false, the survey
// uses one even when it is true.
TEST(AnnotationOptionsFormTest, OneRowTextForSurveysAndWhereRowsCannotBeMarked)
{
    AnnotationOptions quiz, survey;
    survey.variant = 1;
    EXPECT_FALSE(UsesOneRowText(quiz, {Sec, true, true}));
    EXPECT_TRUE(UsesOneRowText(quiz, {Sec, false, true}));
    EXPECT_TRUE(UsesOneRowText(survey, {Sec, true, true}));
    // The second argument is an inclusive upper limit: 5 s against 3 s gives 3 s, while 3 s and 2
    // s stay as they are.
    EXPECT_EQ(ClampTime(5 * Sec, 3 * Sec), 3 * Sec);
    EXPECT_EQ(ClampTime(3 * Sec, 3 * Sec), 3 * Sec);
    EXPECT_EQ(ClampTime(2 * Sec, 3 * Sec), 2 * Sec);
}

TEST(AnnotationOptionsFormTest, FieldsReadBackIntoTheSameOptions)
{
    AnnotationOptions options;
    // The colours and the three texts all differ, so a member read back into the wrong place
    // breaks the comparison below.
    options.colour1 = 0x112233;
    options.colour2 = 0x445566;
    options.markedRowText = wxT("Right!");
    options.unmarkedRowText = wxT("Wrong");
    options.variantRowText = wxT("kept apart");
    options.choice = 1;
    options.sourceFlag = 1;
    options.rowTextFlag = 1;
    options.timeMode = 1;
    options.time = 4 * Sec;
    // Nonzero on purpose: ReadFields has to bring it to 0, which the comparison below expects.
    options.resetWord = 7;
    const OptionsContext context{10 * Sec, true, true};
    // ReadFields updates existing options, so it starts from a copy, as when stored options are
    // opened and confirmed. An empty message means that no rule was broken.
    AnnotationOptions read = options;
    EXPECT_EQ(ReadFields(FieldsOf(options, context), context, read), wxString());
    options.resetWord = 0;
    EXPECT_EQ(read, options) << "opening and confirming changes nothing but the cleared word";

    // Where rows cannot be marked the one text is the survey's, and no mark stays on.
    const OptionsContext unmarked{10 * Sec, false, true};
    // The one text comes from variantRowText, not markedRowText, and the mark shows as off
    // although sourceFlag is still 1.
    OptionsFields fields = FieldsOf(options, unmarked);
    EXPECT_EQ(fields.rowText, wxT("kept apart"));
    EXPECT_FALSE(fields.marksChecked);
    // Ticked by hand to show that ReadFields itself drops the mark, taking sourceFlag from 1 to 0,
    // and does not rely on FieldsOf having cleared it. The new text goes to variantRowText alone,
    // so the quiz's marked text survives.
    fields.marksChecked = true;
    fields.rowText = wxT("Thanks");
    EXPECT_EQ(ReadFields(fields, unmarked, read), wxString());
    EXPECT_EQ(read.sourceFlag, 0);
    EXPECT_EQ(read.variantRowText, wxT("Thanks"));
    EXPECT_EQ(read.markedRowText, wxT("Right!"));
}

TEST(AnnotationOptionsFormTest, EachBrokenRuleIsToldAndTheLastOneWins)
{
    const int64_t bound = 10 * Sec;
    const wxString rangeMessage = FormatResourceString(kStrTimeRange, TimeText(0), TimeText(bound));
    struct Case {
        const char* what;
        int variant;
        int percent;
        wxString rowText;
        bool rowTextEnabled;
        wxString timeText;
        bool timeEnabled;
        wxString expected;
    };
    // The bound itself is allowed: 10 s passes and 11 s gets the range message. In the last case
    // both the percentage and the time are bad and the time's message is returned, so a later rule
    // replaces the message of an earlier one.
    const Case cases[] = {
        {"all well", 0, 100, wxT("x"), true, TimeText(bound), true, wxString()},
        {"time one unit past the bound", 0, 100, wxT("x"), true, TimeText(bound + Sec), true, rangeMessage},
        {"percent 0", 0, 0, wxT("x"), true, TimeText(0), true, LoadResourceString(kStrPercentRange)},
        {"percent 101", 0, 101, wxT("x"), true, TimeText(0), true, LoadResourceString(kStrPercentRange)},
        {"survey without its row text", 1, 100, wxString(), true, TimeText(0), true,
         LoadResourceString(kStrNoRowText)},
        {"survey row text not in use", 1, 100, wxString(), false, TimeText(0), true, wxString()},
        {"empty time while its edit is enabled", 0, 100, wxT("x"), true, wxString(), true,
         LoadResourceString(kStrBadTime)},
        {"unreadable time with its edit disabled is only range-checked", 0, 100, wxT("x"), true, wxT("soon"),
         false, wxString()},
        {"a bad time outlasts a bad share", 0, 0, wxT("x"), true, wxT("soon"), true,
         LoadResourceString(kStrBadTime)},
    };
    for (const Case& c : cases) {
        // Fresh options for each case, because ReadFields writes into them and would carry one
        // case's values into the next.
        AnnotationOptions options;
        options.variant = c.variant;
        options.percentValue = c.percent;
        OptionsFields fields = FieldsOf(options, {bound, true, true});
        fields.rowText = c.rowText;
        // The enabled flags are set after FieldsOf so that a case can pair them freely with any
        // text, such as a survey whose empty row text is disabled and therefore not reported.
        fields.rowTextEnabled = c.rowTextEnabled;
        fields.timeText = c.timeText;
        fields.timeEnabled = c.timeEnabled;
        EXPECT_EQ(ReadFields(fields, {bound, true, true}, options), c.expected) << c.what;
    }
}

// With its edit disabled, unreadable text raises no message of its own, but the stored time still
// goes through the range check.
TEST(AnnotationOptionsFormTest, AnUnreadableTimeKeepsTheStoredOneWhichIsStillChecked)
{
    const int64_t bound = 10 * Sec;
    const wxString badTime = LoadResourceString(kStrBadTime);
    const wxString pastBound = FormatResourceString(kStrTimeRange, TimeText(0), TimeText(bound));
    struct Case {
        const char* what;
        int64_t stored;
        wxString timeText;
        bool timeEnabled;
        wxString expected;
        int64_t time;
    };
    // In the third case the stored 11 s exceeds the 10 s bound: the range message comes back and
    // the time stays 11 s, not clamped. In the last, readable text replaces the stored 4 s with 6
    // s even though the edit is disabled.
    const Case cases[] = {
        {"unreadable, edit disabled", 4 * Sec, wxT("soon"), false, wxString(), 4 * Sec},
        {"unreadable, edit enabled", 4 * Sec, wxT("soon"), true, badTime, 4 * Sec},
        {"unreadable, edit disabled, stored past the bound", bound + Sec, wxT("soon"), false, pastBound, bound + Sec},
        {"readable, edit disabled", 4 * Sec, TimeText(6 * Sec), false, wxString(), 6 * Sec},
    };
    for (const Case& c : cases) {
        AnnotationOptions options;
        options.time = c.stored;
        OptionsFields fields = FieldsOf(options, {bound, true, true});
        fields.timeText = c.timeText;
        fields.timeEnabled = c.timeEnabled;
        EXPECT_EQ(ReadFields(fields, {bound, true, true}, options), c.expected) << c.what;
        // Checked after failures too, since a returned message does not mean that the options were
        // left in a valid state.
        EXPECT_EQ(options.time, c.time) << c.what;
    }
}
