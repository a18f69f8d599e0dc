// The wizard's small controls with the real mouse and keys: a summary field that
// keeps its selection across a change of focus, the hover notice, and the picture
// control's fitting.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/wizards/HoverTracker.h"
#include "ui/wizards/ImageWnd.h"
#include "ui/wizards/SelectionKeepingEdit.h"

using namespace std::chrono_literals;

namespace {

// The frame is the parent of the controls a test makes, so they are created with plain new and go
// when it is destroyed.
class WizardControlsTest : public WxServicesTest {
protected:
    WizardControlsTest() : m_frame(new wxFrame(nullptr, wxID_ANY, "controls", wxPoint(50, 50), wxSize(400, 300))) {}
    ~WizardControlsTest() override { m_frame->Destroy(); }

    // Called after the controls are in place. The pause after the frame appears gives the window
    // system time to settle before real input is sent.
    void ShowFrame()
    {
        m_frame->Show();
        m_frame->Raise();
        ASSERT_TRUE(RunLoopUntil([&] { return m_frame->IsShownOnScreen(); }));
        PumpFor(200ms);
    }
    void ClickOn(wxWindow* window)
    {
        // The centre is worked out in screen coordinates, and the pauses let the move and then the
        // click be handled before the test goes on.
        m_input.MouseMove(window->GetScreenRect().GetPosition() + window->GetSize() / 2);
        PumpFor(100ms);
        m_input.MouseClick();
        PumpFor(200ms);
    }

    wxFrame* m_frame;
    wxUIActionSimulator m_input;
};

} // namespace

TEST_F(WizardControlsTest, TheSummaryKeepsItsSelectionWhenTheFocusComesBack)
{
    auto* edit = new SelectionKeepingEdit(m_frame, wxID_ANY);
    edit->ChangeValue("first line\nsecond line");
    auto* button = new wxButton(m_frame, wxID_ANY, "Elsewhere");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(edit, 1, wxEXPAND);
    sizer->Add(button);
    m_frame->SetSizer(sizer);
    ShowFrame();
    edit->SetFocus();
    PumpFor(100ms);
    // Characters 3 to 9 of the first line, "st lin"; neither end is 0 or the end of the text, so a
    // selection that was reset would show.
    edit->SetSelection(3, 9);
    ClickOn(button);
    EXPECT_EQ(edit->SavedStart(), 3);
    EXPECT_EQ(edit->SavedEnd(), 9);
    // The field was made before the button, so Shift+Tab from the button leads back to it. A click
    // into the text would set a new caret position and spoil the check.
    m_input.Char(WXK_TAB, wxMOD_SHIFT);
    ASSERT_TRUE(RunLoopUntil([&] { return wxWindow::FindFocus() == edit; }));
    PumpFor(200ms);
    long start = 0, end = 0;
    edit->GetSelection(&start, &end);
    EXPECT_EQ(start, 3);
    EXPECT_EQ(end, 9);
}

TEST_F(WizardControlsTest, HoverIsToldOnceOnEnteringAndOnceOnLeaving)
{
    auto* target = new wxWindow(m_frame, wxID_ANY, wxPoint(20, 20), wxSize(100, 60));
    // Declared before the tracker, so it is destroyed after it and the callback's reference stays
    // good.
    std::vector<bool> told;
    HoverTracker tracker(target, [&](bool hovering) { told.push_back(hovering); });
    ShowFrame();
    const wxPoint inside = target->GetScreenRect().GetPosition();
    // Four moves inside the window, at x 10, 20, 30 and 40, must give a single notice.
    for (int step = 10; step < 50; step += 10) {
        m_input.MouseMove(inside + wxPoint(step, 20));
        PumpFor(60ms);
    }
    EXPECT_EQ(told, std::vector<bool>{true});
    // A point 100 pixels beyond the frame's corner lies outside the target too.
    m_input.MouseMove(m_frame->GetScreenRect().GetBottomRight() + wxPoint(100, 100));
    ASSERT_TRUE(RunLoopUntil([&] { return told.size() == 2; })) << told.size();
    EXPECT_FALSE(told[1]);
    EXPECT_FALSE(tracker.IsHovering());
}

TEST_F(WizardControlsTest, ThePictureIsFittedWithoutEnlargingAndCentred)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxInitAllImageHandlers(); // as the program does at start-up
    TempDir dir;
    ASSERT_EQ(testmedia::WritePicture(dir / "wide.png", 200, 50, 0xFF336699), "");
    ASSERT_EQ(testmedia::WritePicture(dir / "small.png", 20, 10, 0xFF336699), "");
    auto* picture = new ImageWnd(m_frame, wxID_ANY, wxSize(100, 80));
    picture->SetSize(100, 80);
    EXPECT_TRUE(picture->LoadImage(wxString::FromUTF8((dir / "wide.png").string())));
    // A 200 x 50 picture in a 100 x 80 control is halved to 100 x 25; the 55 pixels left over put
    // its top at 27.
    EXPECT_EQ(picture->PictureRect(), wxRect(0, 27, 100, 25));
    EXPECT_TRUE(picture->LoadImage(wxString::FromUTF8((dir / "small.png").string())));
    // 20 x 10 already fits, so it is just centred: (100 - 20) / 2 = 40 and (80 - 10) / 2 = 35.
    EXPECT_EQ(picture->PictureRect(), wxRect(40, 35, 20, 10)) << "never enlarged";
    // A failed load drops the picture shown before, which leaves an empty rectangle.
    EXPECT_FALSE(picture->LoadImage(wxString::FromUTF8((dir / "missing.png").string())));
    EXPECT_TRUE(picture->PictureRect().IsEmpty());
}
