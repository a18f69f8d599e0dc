/*
 * Puts a real PaneFormView in a shown frame and checks where its children land, when its hints
 * appear, how Tab enters its header and how it reports a dropped combo list. Idle time is
 * simulated: the timer manager reads a counter in the fixture, so a test moves the counter on and
 * polls instead of waiting. The hint window and the two g_ variables outlive a single test, so the
 * fixture's destructor clears them. Showing, focus and key input still go through the real event
 * loop, which is pumped between steps.
 */
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/uiaction.h>
#include <wx/settings.h>

#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/toolkit/controls/HintWindow.h"
#include "ui/toolkit/panels/PaneFormView.h"

namespace {

class PaneFormViewTest : public ::testing::Test {
protected:
    PaneFormViewTest()
    {
        m_frame->SetSize(100, 100, 500, 400);
        m_frame->Show();
        RunLoopUntil([&] { return m_pane->IsShownOnScreen(); });
    }
    ~PaneFormViewTest() override
    {
        DestroyHintWindow();
        delete m_frame; // now: the pane leaves m_timers before the fixture ends
        g_hintsEnabled = 0;
        g_idleHintCount = 0;
    }
    // Lets the window system catch up with what was shown and hidden.
    static void Settle() { PumpFor(std::chrono::milliseconds(100)); }
    // Idle for a timeout and a second; one poll with the focus in the main window.
    void IdleOnce()
    {
        // The extra second takes the clock past the timeout, so the single poll below is enough to
        // find the pane idle.
        m_now += PaneFormView::kIdleTimeoutMs + 1000;
        m_timers.Poll({.focusInMainWindow = true});
    }

    uint32_t m_now = 0;
    // The order of these members matters: the timers read m_now, and the pane is handed the
    // address of m_timers, so both must be built before the pane.
    InactivityTimerManager m_timers{[this] { return m_now; }};
    wxFrame* m_frame = new wxFrame(nullptr, wxID_ANY, "pane");
    PaneFormView* m_pane = new PaneFormView(m_frame, &m_timers);
};

TEST_F(PaneFormViewTest, ControlsStartFiveEdgesBelowTheHeaderAndStayThere)
{
    m_pane->GetHeader().CreateTitle();
    auto* first = new wxButton(m_pane, wxID_ANY, "a", wxPoint(10, 200));
    auto* second = new wxButton(m_pane, wxID_ANY, "b", wxPoint(10, 260));
    m_pane->RecalcLayout();
    // GetMetric gives -1 where the platform has no such metric; the margin then counts as one
    // pixel per edge.
    const int edge = std::max(1, wxSystemSettings::GetMetric(wxSYS_EDGE_Y, m_pane));
    const int top = m_pane->GetHeader().GetPreferredHeight() + 5 * edge;
    EXPECT_EQ(first->GetPosition().y, top);
    // The group moves as a whole and keeps its spacing. With a header 40 high and an edge of 1,
    // top is 45: the buttons go from 200 and 260 to 45 and 105.
    EXPECT_EQ(second->GetPosition().y, top + 60);
    m_pane->RecalcLayout();
    EXPECT_EQ(first->GetPosition().y, top) << "a second layout changes nothing";

    m_pane->SetKeepChildrenBelowHeader(false);
    first->Move(10, 150);
    m_pane->RecalcLayout();
    EXPECT_EQ(first->GetPosition().y, 150);
}

TEST_F(PaneFormViewTest, IdleHintOncePerShowingAndThreeTimesInAll)
{
    m_pane->GetHeader().AddHintedButton();
    // An idle spell with hints off must not use up this showing: the first pass of the loop
    // expects a hint although the pane was not hidden in between.
    IdleOnce();
    EXPECT_FALSE(GetHintWindow().IsShown()) << "hints are off";
    g_hintsEnabled = 1;
    // The fourth showing is one more than the limit, so it expects no hint even though the pane
    // has been shown afresh.
    for (int showing = 1; showing <= 4; ++showing) {
        IdleOnce();
        EXPECT_EQ(GetHintWindow().IsShown(), showing <= 3) << showing;
        Settle();
        m_timers.ResetAll(); // input hides it
        Settle();
        EXPECT_FALSE(GetHintWindow().IsShown());
        IdleOnce();
        EXPECT_FALSE(GetHintWindow().IsShown()) << "not twice in one showing";
        m_timers.ResetAll();
        Settle();
        // Hiding and showing the pane starts a new showing, which allows the idle hint again while
        // the count permits.
        m_pane->Hide();
        m_pane->Show();
        RunLoopUntil([&] { return m_pane->IsShownOnScreen(); });
    }
    EXPECT_EQ(g_idleHintCount, 3);
}

TEST_F(PaneFormViewTest, OnceTheIdleHintIsSpentIdleTimePointsAtTheCommandButton)
{
    g_hintsEnabled = 1;
    // Starting at the maximum skips the three showings it would take to spend the idle hint.
    g_idleHintCount = PaneFormView::kMaxIdleHints;
    m_pane->GetHeader().AddButtonPair();
    IdleOnce();
    ASSERT_TRUE(GetHintWindow().IsShown()) << "the pair's main button is pointed at";
    EXPECT_EQ(g_idleHintCount, PaneFormView::kMaxIdleHints) << "the button hint is not counted";
    const wxRect button = m_pane->GetHeader().GetButtonScreenRect(ButtonPanel::PairMain);
    // The hint stands 20 pixels right of and below the spot it points at, so a hint at (170, 150)
    // needs (150, 130) to be inside the button.
    EXPECT_TRUE(button.Contains(GetHintWindow().GetScreenPosition() - wxPoint(20, 20)));
    Settle();
    m_timers.ResetAll();
    Settle();
    EXPECT_FALSE(GetHintWindow().IsShown());
    IdleOnce();
    EXPECT_TRUE(GetHintWindow().IsShown()) << "unlike the idle hint, it comes back each time";

    m_timers.ResetAll();
    g_hintsEnabled = 0;
    IdleOnce();
    EXPECT_FALSE(GetHintWindow().IsShown());
}

TEST_F(PaneFormViewTest, TabIntoTheHeaderLandsOnItsEntryButton)
{
    m_pane->GetHeader().AddButtonPair();
    m_pane->GetHeader().AddHintedButton();
    m_pane->RecalcLayout();
    auto* field = new wxButton(m_pane, wxID_ANY, "field", wxPoint(10, 200));
    int clicked = 0;
    m_pane->Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) { clicked = event.GetId(); });
    wxUIActionSimulator input;
    // Tab comes in at one end of the header and Shift+Tab at the other. The header takes the focus
    // as one window, so Return is pressed to learn from the command id which button was entered.
    for (const auto& [modifier, entry] : {std::pair{wxMOD_NONE, ButtonPanel::kCommandHinted},
                                          std::pair{wxMOD_SHIFT, ButtonPanel::kCommandMain}}) {
        field->SetFocus();
        ASSERT_TRUE(RunLoopUntil([&] { return wxWindow::FindFocus() == field; }));
        input.Char(WXK_TAB, modifier);
        ASSERT_TRUE(RunLoopUntil([&] { return wxWindow::FindFocus() == &m_pane->GetHeader(); })) << modifier;
        Settle();
        // Cleared in each pass, or the id left by the first one would end the wait below at once.
        clicked = 0;
        input.Char(WXK_RETURN);
        EXPECT_TRUE(RunLoopUntil([&] { return clicked != 0; }));
        EXPECT_EQ(clicked, entry) << modifier;
    }
}

TEST_F(PaneFormViewTest, KnowsWhenTheFocusedComboHasItsListDown)
{
    const wxString choices[] = {"one", "two"};
    auto* combo = new wxComboBox(m_pane, wxID_ANY, "", wxPoint(10, 200), wxDefaultSize, 2, choices);
    combo->SetFocus();
    ASSERT_TRUE(RunLoopUntil([&] { return wxWindow::FindFocus() == combo; }));
    EXPECT_FALSE(m_pane->IsFocusedComboDropped());
    combo->Popup();
    EXPECT_TRUE(RunLoopUntil([&] { return m_pane->IsFocusedComboDropped(); }));
    combo->Dismiss();
    EXPECT_TRUE(RunLoopUntil([&] { return !m_pane->IsFocusedComboDropped(); }));
}

} // namespace
