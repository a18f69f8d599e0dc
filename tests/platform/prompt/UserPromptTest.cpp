/*
 * Checks the answers a prompt gives when no person is there to click. A table fixes the safe
 * default for each set of buttons. The scripted prompt builds on that rule: it hands out queued
 * answers first, falls back to the default when the queue runs dry, and records what it was asked
 * so that a test can look at it afterwards. The process-wide prompt follows the same rule when no
 * window is installed.
 */
#include "platform/prompt/ScriptedPrompt.h"

#include <gtest/gtest.h>

// Icon flags are combined with the button style and must not change the answer. An icon with no
// button style counts as a plain OK box.
TEST(UserPromptTest, SafeDefaultIsTheAnswerThatChangesNothing)
{
    const struct {
        unsigned style;
        PromptAnswer answer;
    } cases[] = {
        {PromptOk, AnswerOk},
        {PromptOkCancel, AnswerCancel},
        {PromptAbortRetryIgnore, AnswerAbort},
        {PromptYesNoCancel | PromptIconQuestion, AnswerCancel},
        {PromptYesNo | PromptIconWarning, AnswerNo},
        {PromptRetryCancel | PromptIconError, AnswerCancel},
        {PromptIconInformation, AnswerOk},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SafeDefaultAnswer(c.style), c.answer) << "style " << c.style;
}

TEST(UserPromptTest, ScriptedPromptAnswersInOrderThenSafeDefaultsAndKeepsEveryQuestion)
{
    ScriptedPrompt prompt;
    prompt.QueueAnswer(AnswerYes);
    prompt.QueueAnswer(AnswerRetry);

    EXPECT_EQ(prompt.Ask("first", PromptYesNo), AnswerYes);
    EXPECT_EQ(prompt.Ask("second", PromptRetryCancel), AnswerRetry);
    // Both queued answers are used up by now, so Yes/No/Cancel falls back to its safe default,
    // Cancel.
    EXPECT_EQ(prompt.Ask("third", PromptYesNoCancel), AnswerCancel);

    // Checked before indexing. The question answered by default is recorded as well.
    ASSERT_EQ(prompt.Questions().size(), 3u);
    EXPECT_EQ(prompt.Questions()[1].text, "second");
    EXPECT_EQ(prompt.Questions()[2].style, unsigned(PromptYesNoCancel));
}

TEST(UserPromptTest, ScriptedFileChoicesAnswerInOrderThenCancel)
{
    ScriptedPrompt prompt;
    prompt.QueueFile(wxString("/tmp/a b.fwp"));
    // An empty choice stands for a cancelled dialog. The third call below finds the queue empty
    // and has to give the same result.
    prompt.QueueFile(std::nullopt);
    FileChoice choice;
    choice.save = true;
    choice.title = "Save project";

    EXPECT_EQ(prompt.ChooseFile(choice), wxString("/tmp/a b.fwp"));
    EXPECT_EQ(prompt.ChooseFile(choice), std::nullopt);
    EXPECT_EQ(prompt.ChooseFile(choice), std::nullopt);
    ASSERT_EQ(prompt.FileChoices().size(), 3u);
    EXPECT_TRUE(prompt.FileChoices()[0].save);
}

TEST(UserPromptTest, ProcessPromptWithoutAWindowAnswersTheSafeDefaultAndWritesTheText)
{
    // Null selects the built-in prompt, so the test does not depend on what was installed before
    // it.
    SetUserPrompt(nullptr);
    testing::internal::CaptureStderr();
    const PromptAnswer answer = GetUserPrompt().Ask("Overwrite the file?", PromptYesNo);
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(answer, AnswerNo);
    EXPECT_NE(written.find("Overwrite the file?"), std::string::npos);

    // Anything the file question prints is swallowed here; just its answer is checked.
    testing::internal::CaptureStderr();
    EXPECT_EQ(GetUserPrompt().ChooseFile(FileChoice{}), std::nullopt);
    testing::internal::GetCapturedStderr();

    ScriptedPrompt scripted;
    SetUserPrompt(&scripted);
    EXPECT_EQ(&GetUserPrompt(), &scripted);
    // The scripted prompt lives on this stack frame, so it has to be uninstalled before the test
    // returns.
    SetUserPrompt(nullptr);
}
