/*
 * Opens a QuestionDialog for each case, presses real keys while it is modal, then compares the
 * value ShowModal returned and the state of the check box.
 */
#include "ui/toolkit/dialogs/QuestionDialog.h"

#include <functional>

#include <gtest/gtest.h>
#include <wx/frame.h>

#include "tests/ui/toolkit/WxTestSupport.h"

TEST(QuestionDialogTest, KeysAnswerYesOrNoAndTheCheckBoxIsReadAfterwards)
{
    const struct {
        const char* name;
        std::function<void(wxUIActionSimulator&)> keys;
        int answer;
        bool doNotAskAgain;
    } cases[] = {
        {"Return: the default", [](wxUIActionSimulator& keys) { keys.Char(WXK_RETURN); }, wxID_YES, false},
        {"Space ticks, then No",
         [](wxUIActionSimulator& keys) {
             // Space acts on the control with the focus, and no Tab comes before it, so the case
             // also relies on the check box having the focus at the start.
             keys.Char(WXK_SPACE);
             keys.Char('n', wxMOD_ALT);
         },
         wxID_NO, true},
        // The dialog's own escape handling would end it as a cancel.
        {"Escape", [](wxUIActionSimulator& keys) { keys.Char(WXK_ESCAPE); }, wxID_NO, false},
    };
    wxFrame* parent = new wxFrame(nullptr, wxID_ANY, "questions");
    parent->Show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new dialog for each case, so the tick set in the Space case cannot carry over to
        // Escape. It is still alive after ShowModal, which is what lets the check box be read.
        QuestionDialog dialog(parent, "Title", "Add them?");
        // 0 is neither wxID_YES nor wxID_NO, so a dialog that never answered fails the comparison.
        int answer = 0;
        // Without a window manager the keys go to the window under the pointer.
        EXPECT_TRUE(RunAnsweringModalDialog([&] { answer = dialog.ShowModal(); },
                                            [&](wxUIActionSimulator& keys) {
                                                keys.MouseMove(dialog.GetScreenRect().GetPosition() + wxPoint(4, 4));
                                                c.keys(keys);
                                            }));
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(dialog.GetDoNotAskAgain(), c.doNotAskAgain);
    }
    parent->Destroy();
}
