// What each mode text of an outside open does, and the text hand-off's mode and path.
#include <gtest/gtest.h>

#include "app/media/MediaOpenModes.h"
#include "app/startup/StartupModes.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "tests/support/TempDir.h"

// Compares the five fields of the plan that PlanMediaOpen returns for each mode text in a table,
// then checks how TakeHandOffText splits one text into a mode and a path. The two tests share no
// state. A text with no meaning of its own, such as "anything", still gets a plan, with only
// appendToProject set.
TEST(MediaOpenModesTest, EachModeTextHasItsPlan)
{
    using Then = MediaOpenPlan::Then;
    struct Case {
        wxString mode;
        bool library;
        bool privateTimeline;
        Then then;
        bool closes;
        bool appends;
    };
    const Case cases[] = {
        {"a", true, false, Then::Nothing, false, true},
        {"H", false, true, Then::ProductionWizard, false, true},
        {"e", true, false, Then::Nothing, false, false},
        {"F", false, true, Then::UnattendedProduction, false, false},
        {"u", false, true, Then::UnattendedProduction, true, false},
        {StartupModes::kOpenRecording.Upper(), false, true, Then::ProductionWizard, false, false},
        {"UD", false, false, Then::Nothing, false, true},
        {"anything", false, false, Then::Nothing, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const MediaOpenPlan plan = PlanMediaOpen(c.mode);
        EXPECT_EQ(plan.addToLibrary, c.library);
        EXPECT_EQ(plan.privateTimeline, c.privateTimeline);
        EXPECT_EQ(plan.then, c.then);
        EXPECT_EQ(plan.closesFrame, c.closes);
        EXPECT_EQ(plan.appendToProject, c.appends);
    }
}

TEST(MediaOpenModesTest, AHandOffTextNamesItsModeAndAnExistingFile)
{
    ScriptedPrompt prompt;
    // Questions go to this local object from here on, so the missing file below can be checked by
    // what was asked.
    SetUserPrompt(&prompt);
    TempDir dir;
    const wxString path = wxString::FromUTF8(dir.MakeFile("rec.avi").string());
    // The first character is the mode and the rest is the path, with no separator between them.
    const std::optional<MediaOpenRequest> request = TakeHandOffText("H" + path);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->mode, "H");
    EXPECT_EQ(request->path, path);

    // A missing file gives no request and one question naming its path; the count of 1 also shows
    // that the valid text above asked nothing.
    EXPECT_FALSE(TakeHandOffText("A/nowhere/gone.avi").has_value());
    ASSERT_EQ(prompt.Questions().size(), 1u);
    EXPECT_TRUE(prompt.Questions()[0].text.Contains("/nowhere/gone.avi"));
    EXPECT_FALSE(TakeHandOffText(wxString()).has_value());
    SetUserPrompt(nullptr);
}
