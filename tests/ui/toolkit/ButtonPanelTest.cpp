/*
 * Tests a strip of buttons inside a real frame that is shown on screen. Clicks come from simulated
 * mouse input and Return from a key event handed to the strip, and both must arrive at the frame
 * as button commands. The remaining checks cover the preferred height and the button at which the
 * focus enters.
 */
#include <wx/frame.h>
#include <wx/uiaction.h>

#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/toolkit/panels/ButtonPanel.h"

namespace {

class ButtonPanelTest : public ::testing::Test {
protected:
    ButtonPanelTest()
    {
        m_frame->SetSize(100, 100, 500, 200);
        m_strip->SetSize(0, 0, 480, 120);
        m_frame->Show();
        // A button's screen rectangle is only of use for mouse input once the strip is really on
        // screen.
        RunLoopUntil([&] { return m_strip->IsShownOnScreen(); });
    }
    // Destroying the frame also deletes the strip, its child.
    ~ButtonPanelTest() override { m_frame->Destroy(); }

    wxFrame* m_frame = new wxFrame(nullptr, wxID_ANY, "strip");
    ButtonPanel* m_strip = new ButtonPanel(m_frame);
};

TEST_F(ButtonPanelTest, ClickOnAButtonReachesTheParentAsItsCommand)
{
    m_strip->CreateTitle();
    m_strip->SetTitleText("Media");
    m_strip->AddButtonPair();
    int clicked = 0;
    m_frame->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++clicked; }, ButtonPanel::kCommandOther);
    const wxRect other = m_strip->GetButtonScreenRect(ButtonPanel::PairOther);
    ASSERT_FALSE(other.IsEmpty());
    // Other suites may share the display: raise the strip and click again while the
    // click went elsewhere.
    wxUIActionSimulator simulator;
    for (int attempt = 0; attempt < 10 && clicked == 0; ++attempt) {
        m_frame->Raise();
        simulator.MouseMove(other.GetPosition() + other.GetSize() / 2);
        PumpFor(std::chrono::milliseconds(100));
        simulator.MouseClick();
        PumpFor(std::chrono::milliseconds(300));
    }
    // The loop ends with the first click that arrives, so more than one means that a single click
    // was reported twice.
    EXPECT_EQ(clicked, 1);
}

TEST_F(ButtonPanelTest, PreferredHeightGrowsWithDescriptionAndButtons)
{
    m_strip->CreateTitle();
    const int titleOnly = m_strip->GetPreferredHeight();
    m_strip->SetDescription("What this pane is for");
    const int described = m_strip->GetPreferredHeight();
    m_strip->AddSingleButton();
    EXPECT_LT(titleOnly, described);
    EXPECT_LT(described, m_strip->GetPreferredHeight());
}

TEST_F(ButtonPanelTest, TabEntersTheFirstButtonOfItsDirection)
{
    // Without buttons there is nothing to enter, and the call says so.
    EXPECT_FALSE(m_strip->FocusEntryButton(false));
    m_strip->AddButtonPair();
    m_strip->AddHintedButton();
    // With false the focus enters at the hinted button, although it was added last; with true it
    // enters at the main button of the pair. Return then tells which one has it.
    EXPECT_TRUE(m_strip->FocusEntryButton(false));
    int clicked = 0;
    m_frame->Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) { clicked = event.GetId(); });
    wxKeyEvent enter(wxEVT_KEY_DOWN);
    enter.m_keyCode = WXK_RETURN;
    // The key goes directly to the strip's handler, so the result does not depend on which window
    // has the keyboard.
    m_strip->GetEventHandler()->ProcessEvent(enter);
    EXPECT_EQ(clicked, ButtonPanel::kCommandHinted);
    EXPECT_FALSE(m_strip->GetHintText().empty());
    m_strip->FocusEntryButton(true);
    m_strip->GetEventHandler()->ProcessEvent(enter);
    EXPECT_EQ(clicked, ButtonPanel::kCommandMain);
}

} // namespace
