#include "ui/toolkit/dialogs/DialogBase.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/stattext.h>

namespace {

class SmallDialog : public DialogBase {
public:
    explicit SmallDialog(wxWindow* parent) : DialogBase(parent, wxID_ANY, "Small")
    {
        ContentSizer()->Add(new wxStaticText(this, wxID_ANY, "A question"));
        FinishLayout(wxOK | wxCANCEL);
    }
};

} // namespace

// A dialog asked while its window is still coming up (a project opened at start) has no
// window manager's placement to rely on: it opens over the middle of its window, not in
// the screen's corner.
TEST(DialogBaseTest, OpensOverTheMiddleOfItsWindowEvenBeforeTheWindowIsShown)
{
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown window" : "window not shown yet");
        wxFrame* parent = new wxFrame(nullptr, wxID_ANY, "parent", wxPoint(300, 200), wxSize(640, 480));
        if (shown)
            parent->Show();
        auto* dialog = new SmallDialog(parent);
        const wxPoint middle = dialog->GetRect().GetPosition() + dialog->GetSize() / 2;
        const wxPoint parentMiddle = parent->GetRect().GetPosition() + parent->GetSize() / 2;
        EXPECT_NEAR(middle.x, parentMiddle.x, 2);
        EXPECT_NEAR(middle.y, parentMiddle.y, 2);
        dialog->Destroy();
        parent->Destroy();
    }
}
