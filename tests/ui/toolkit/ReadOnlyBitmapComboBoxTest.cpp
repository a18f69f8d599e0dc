/*
 * Walks down a ReadOnlyBitmapComboBox with real arrow keys and fails if the third row is not
 * chosen or if GTK logged a message meanwhile.
 */
#include "ui/toolkit/controls/ReadOnlyBitmapComboBox.h"

#include <wx/frame.h>
#include <wx/uiaction.h>

#include "tests/ui/toolkit/GtkWarnings.h"
#include "tests/ui/toolkit/WxTestSupport.h"

namespace {

using namespace std::chrono_literals;

TEST(ReadOnlyBitmapComboBoxTest, KeysChooseInTheListWithoutAWordFromGtk)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "pictured rows");
    auto* box = new ReadOnlyBitmapComboBox(frame, wxID_ANY);
    for (const char* row : {"one", "two", "three"})
        box->Append(row);
    box->SetSelection(0);
    frame->Show();
    ASSERT_TRUE(RunLoopUntil([&] { return box->IsShownOnScreen(); }));

    // Made before the first key is sent, so that it is in place for whatever GTK says while the
    // keys are handled.
    const GtkWarnings warnings;
    wxUIActionSimulator keys;
    // Other suites may share the display: again while the keys went elsewhere.
    for (int attempt = 0; attempt < 5 && box->GetSelection() != 2; ++attempt) {
        frame->Raise();
        box->SetFocus();
        PumpFor(100ms);
        // Each attempt counts from the first row again: two Downs go from 0 to 1 to 2, whatever an
        // earlier attempt left selected.
        box->SetSelection(0);
        for (const int key : {WXK_DOWN, WXK_DOWN}) {
            keys.Char(key);
            PumpFor(100ms);
        }
    }
    EXPECT_EQ(box->GetSelection(), 2);
    for (const std::string& message : warnings.Messages())
        ADD_FAILURE() << "GTK: " << message;
    frame->Destroy();
}

} // namespace
