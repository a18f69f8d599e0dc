/*
 * Checks the two wx-backed UI services. One test posts work from a worker thread and pumps pending
 * events on the main thread until that work has run. The prompt tests open no dialog: they
 * question the value ButtonsFor derives from a prompt style, which holds the wx style bits, the
 * replacement labels and the mapping from a dialog result to a PromptAnswer.
 */
#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/msgdlg.h>

#include "ui/toolkit/services/WxUiDispatcher.h"
#include "ui/toolkit/services/WxUserPrompt.h"
#include "tests/ui/toolkit/WxTestSupport.h"

TEST(WxUiDispatcherTest, WorkPostedFromAWorkerRunsInOrderOnTheMainThread)
{
    WxUiDispatcher dispatcher;
    EXPECT_TRUE(dispatcher.IsUiThread());
    std::vector<int> order;
    std::vector<bool> onUiThread;
    // The temporary jthread is joined within this statement, so all three posts have been made
    // before the main thread starts to pump.
    std::jthread([&] {
        EXPECT_FALSE(dispatcher.IsUiThread());
        for (int i = 0; i < 3; ++i)
            dispatcher.Post([&, i] {
                // i is captured by value because the worker's loop variable is gone by the time
                // this runs.
                order.push_back(i);
                onUiThread.push_back(dispatcher.IsUiThread());
            });
    }).join();

    ASSERT_TRUE(PumpUntil([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(onUiThread, (std::vector<bool>{true, true, true}));
}

TEST(WxUserPromptTest, EachStyleGetsItsButtonsAndEveryResultItsAnswer)
{
    const struct {
        unsigned style;
        long buttons;
        PromptAnswer yes, no, ok, cancel; // answers for wxID_YES, wxID_NO, wxID_OK and closing
    } cases[] = {
        {PromptOk, wxOK, AnswerYes, AnswerNo, AnswerOk, AnswerOk},
        {PromptOkCancel, wxOK | wxCANCEL, AnswerYes, AnswerNo, AnswerOk, AnswerCancel},
        {PromptAbortRetryIgnore, wxYES_NO | wxCANCEL, AnswerRetry, AnswerIgnore, AnswerOk, AnswerAbort},
        {PromptYesNoCancel, wxYES_NO | wxCANCEL, AnswerYes, AnswerNo, AnswerOk, AnswerCancel},
        {PromptYesNo, wxYES_NO, AnswerYes, AnswerNo, AnswerOk, AnswerNo},
        {PromptRetryCancel, wxOK | wxCANCEL, AnswerYes, AnswerNo, AnswerRetry, AnswerCancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style);
        const WxUserPrompt::MessageButtons buttons = WxUserPrompt::ButtonsFor(c.style);
        // The mask drops icon and default-button bits, so only the set of buttons is compared.
        EXPECT_EQ(buttons.style & (wxOK | wxYES_NO | wxCANCEL), c.buttons);
        // Yes, No and OK are checked only where the box has that button; the other answers in a
        // row are fillers.
        if (c.buttons & wxYES_NO) {
            EXPECT_EQ(buttons.AnswerFor(wxID_YES), c.yes);
            EXPECT_EQ(buttons.AnswerFor(wxID_NO), c.no);
        }
        if (c.buttons & wxOK) {
            EXPECT_EQ(buttons.AnswerFor(wxID_OK), c.ok);
        }
        // Checked for styles without a Cancel button too, since closing the box must still give an
        // answer: No for PromptYesNo, OK for PromptOk.
        EXPECT_EQ(buttons.AnswerFor(wxID_CANCEL), c.cancel);
        // Closing the box must change nothing.
        EXPECT_EQ(buttons.AnswerFor(wxID_CANCEL), SafeDefaultAnswer(c.style));
    }
}

TEST(WxUserPromptTest, ButtonsWxLacksAreRelabelledAndIconsFollowTheStyle)
{
    // Three buttons are borrowed from Yes/No/Cancel: Retry takes Yes, Ignore takes No and Abort
    // takes Cancel, in step with the answers expected in the test above.
    const auto abortRetryIgnore = WxUserPrompt::ButtonsFor(PromptAbortRetryIgnore | PromptIconWarning);
    EXPECT_EQ(abortRetryIgnore.yesLabel, wxID_RETRY);
    EXPECT_EQ(abortRetryIgnore.noLabel, wxID_IGNORE);
    EXPECT_EQ(abortRetryIgnore.cancelLabel, wxID_ABORT);
    EXPECT_TRUE(abortRetryIgnore.style & wxICON_WARNING);
    EXPECT_EQ(WxUserPrompt::ButtonsFor(PromptRetryCancel).okLabel, wxID_RETRY);

    const struct {
        unsigned style;
        long icon;
    } icons[] = {{PromptIconError, wxICON_ERROR},
                 {PromptYesNo | PromptIconQuestion, wxICON_QUESTION},
                 {PromptIconInformation, wxICON_INFORMATION}};
    for (const auto& c : icons)
        EXPECT_TRUE(WxUserPrompt::ButtonsFor(c.style).style & c.icon) << c.style;
}

TEST(WxUserPromptTest, SecondButtonDefaultReachesTheMessageDialog)
{
    const struct {
        unsigned style;
        long defaultButton;
    } cases[] = {
        {PromptYesNo, 0},
        {PromptYesNo | PromptDefaultSecondButton, wxNO_DEFAULT},
        {PromptYesNoCancel | PromptIconQuestion | PromptDefaultSecondButton, wxNO_DEFAULT},
        {PromptOkCancel | PromptDefaultSecondButton, wxCANCEL_DEFAULT},
        {PromptRetryCancel | PromptDefaultSecondButton, wxCANCEL_DEFAULT},
    };
    // The second button is No where the box has one and Cancel otherwise; without the flag neither
    // default bit may be set.
    for (const auto& c : cases)
        EXPECT_EQ(WxUserPrompt::ButtonsFor(c.style).style & (wxNO_DEFAULT | wxCANCEL_DEFAULT), c.defaultButton)
            << c.style;
}
