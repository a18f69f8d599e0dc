// The time dialog and the name dialog with real typing: what they show, what they
// accept and what they give back.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include "resources/StringTable.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "tests/support/TimeUnits.h"
#include "ui/dialogs/SettingsDialog3115.h"
#include "ui/dialogs/TimeRangeDialog.h"
#include "ui/dialogs/core/DialogIds.h"

namespace {

using SmallDialogsTest = WxServicesTest;

// Replaces the whole text of the edit with simulated keys and waits until they have arrived. A
// failed ASSERT leaves just this helper: the test is marked as failed, but its caller goes on.
void TypeInto(wxTextCtrl& edit, const char* text)
{
    edit.SetFocus();
    edit.SelectAll();
    // The keys go to the window that has the focus, so the change of focus gets time to take
    // effect first.
    PumpFor(std::chrono::milliseconds(100));
    wxUIActionSimulator().Text(text);
    ASSERT_TRUE(RunLoopUntil([&] { return edit.GetValue() == text; }));
}

} // namespace

TEST_F(SmallDialogsTest, TheTimeDialogShowsSecondsAndGivesBackWholeUnitsWithinItsLimits)
{
    // The arguments are the lowest time, the highest and the one shown at the start: 0.1 second,
    // one hour and 2 seconds.
    auto* dialog = new TimeRangeDialog(nullptr, Sec / 10, 3600 * Sec, 2 * Sec, "Transition length");
    dialog->Show();
    ASSERT_TRUE(RunLoopUntil([&] { return dialog->IsShownOnScreen(); }));
    EXPECT_EQ(dialog->GetTitle(), "Transition length");
    EXPECT_EQ(dialog->GetTime(), 2 * Sec);
    EXPECT_DOUBLE_EQ(dialog->GetSeconds(), 2.0);

    // 4.35 has no exact binary form: the time is rounded to the unit, never cut short.
    TypeInto(*dialog->Edit(), "4.35");
    ASSERT_TRUE(dialog->TransferDataFromWindow());
    EXPECT_EQ(dialog->GetTime(), 43'500'000);

    const size_t asked = m_prompt.Questions().size();
    // One text below the lower limit of 0.1, one above the upper limit of 3600 and one that is no
    // number. Each has to raise one question and leave GetTime as it was.
    for (const char* outside : {"0.05", "3600.5", "soon"}) {
        TypeInto(*dialog->Edit(), outside);
        EXPECT_FALSE(dialog->TransferDataFromWindow()) << outside;
        EXPECT_EQ(dialog->GetTime(), 43'500'000) << outside << ": the last accepted time stays";
    }
    EXPECT_EQ(m_prompt.Questions().size(), asked + 3) << "each refusal is told";
    TypeInto(*dialog->Edit(), "3600");
    ASSERT_TRUE(dialog->TransferDataFromWindow());
    EXPECT_EQ(dialog->GetTime(), 3600 * Sec) << "the upper limit itself is accepted";
    dialog->Destroy();
}

TEST_F(SmallDialogsTest, TheTimeDialogIsWideEnoughForALongTitle)
{
    // Its seconds unit is added after the first fit; the second fit kept the title cut off.
    const wxString title = "Time to insert in seconds";
    auto* dialog = new TimeRangeDialog(nullptr, Sec / 10, 3600 * Sec, Sec, title);
    dialog->Show();
    ASSERT_TRUE(RunLoopUntil([&] { return dialog->IsShownOnScreen(); }));
    const int titleBarButtons = 120;
    // GetTextExtent measures the title in the dialog's own font, and the 120 pixels allow for the
    // buttons that share the title bar with it.
    EXPECT_GE(dialog->GetSize().x, dialog->GetTextExtent(title).x + titleBarButtons);
    dialog->Destroy();
}

TEST_F(SmallDialogsTest, TheNameDialogOpensWithTheWholeTextSelectedAndGivesBackWhatIsTyped)
{
    auto* dialog = new SettingsDialog3115(nullptr, "Lower third");
    dialog->Show();
    ASSERT_TRUE(RunLoopUntil([&] { return dialog->IsShownOnScreen(); }));
    EXPECT_EQ(dialog->GetTitle(), LoadResourceString(IDS_NAME_TEXT_CAPTION));
    auto* edit = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(IDC_NAME_TEXT));
    // The cast gives null both for a missing control and for one of another class, so the test
    // stops here before using it.
    ASSERT_TRUE(edit);
    // The focus arrives through the event loop, so the selection is read after it has come.
    ASSERT_TRUE(RunLoopUntil([&] { return wxWindow::FindFocus() == edit; }));
    long from = 0, to = 0;
    edit->GetSelection(&from, &to);
    EXPECT_EQ(from, 0);
    // The selection must reach the last position, which is 11 for "Lower third", so that the first
    // key typed replaces the whole name.
    EXPECT_EQ(to, edit->GetLastPosition());
    TypeInto(*edit, "Title");
    // The typed name is available at once, without confirming the dialog.
    EXPECT_EQ(dialog->GetName(), "Title");
    dialog->Destroy();
}
