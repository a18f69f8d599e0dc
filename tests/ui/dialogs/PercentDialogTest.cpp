/*
 * Drives the percent dialog with simulated key presses and checks the new length it works out, its
 * refusal of zero and its limit on typed characters. The keys arrive through the event loop, so
 * each step waits until the edit holds the expected text before a result is read. Expected lengths
 * go through the same formatter as TimeText, so the comparison is between times and not between
 * ways of writing them.
 */
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include "model/TimeText.h"
#include "resources/StringTable.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/dialogs/PercentDialog.h"
#include "ui/dialogs/core/DialogIds.h"

namespace {

using PercentDialogTest = WxServicesTest;

wxString TimeText(int64_t time)
{
    wxString text;
    FormatTimeText(time, &text, 0);
    return text;
}

TEST_F(PercentDialogTest, TheNewLengthFollowsTheTypedPercentageAndZeroIsRefused)
{
    // A second has 10,000,000 units, so a day is 864,000,000,000 of them; the extra second below
    // takes the length past 24 hours.
    constexpr int64_t day = 24LL * 3600 * 10'000'000;
    auto* dialog = new PercentDialog(nullptr, "Speed", 100, day + 10'000'000);
    dialog->Show();
    ASSERT_TRUE(RunLoopUntil([&] { return dialog->IsShownOnScreen(); }));
    EXPECT_EQ(dialog->NewLengthText(), TimeText(day + 10'000'000));
    dialog->PercentEdit()->SetFocus();
    dialog->PercentEdit()->SelectAll();
    PumpFor(std::chrono::milliseconds(100));
    wxUIActionSimulator().Text("50");
    ASSERT_TRUE(RunLoopUntil([&] { return dialog->PercentEdit()->GetValue() == "50"; }));
    EXPECT_EQ(dialog->NewLengthText(), TimeText(2 * (day + 10'000'000))) << "a day and more at half speed";
    dialog->PercentEdit()->SelectAll();
    wxUIActionSimulator().Text("0");
    ASSERT_TRUE(RunLoopUntil([&] { return dialog->PercentEdit()->GetValue() == "0"; }));
    // Zero shows a zero length while typing; the refusal comes with Confirm.
    EXPECT_EQ(dialog->NewLengthText(), TimeText(0));
    EXPECT_FALSE(dialog->Confirm());
    EXPECT_EQ(m_prompt.QuestionTexts(), std::vector<wxString>{LoadResourceString(IDS_PERCENT_ZERO)});
    dialog->PercentEdit()->SelectAll();
    wxUIActionSimulator().Text("2500");
    ASSERT_TRUE(RunLoopUntil([&] { return dialog->PercentEdit()->GetValue() == "250"; })) << "three characters at most";
    ASSERT_TRUE(dialog->Confirm());
    EXPECT_EQ(dialog->GetPercent(), 250u);
    dialog->Destroy();

    // A clip already at another speed shows its length at that speed as its length now.
    dialog = new PercentDialog(nullptr, "Speed", 50, 10'000'000);
    // The length passed in is the one at 100 percent: 10,000,000 units at 50 percent take
    // 20,000,000, in both texts until something is typed.
    EXPECT_EQ(dialog->FindWindow(IDC_PERCENT_DURATION)->GetLabel(), TimeText(20'000'000));
    EXPECT_EQ(dialog->NewLengthText(), TimeText(20'000'000));
    dialog->Destroy();
}

} // namespace
