// Windows that keep the theme's colours and font: the same answer as the toolkit's,
// asked of the theme once, and asked again when the desktop's theme changes.
#include <gtk/gtk.h>

#include <gtest/gtest.h>
#include <wx/control.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/toolkit/drawing/ThemeAttributes.h"

namespace {

// A control that counts how often the theme is asked for its attributes.
class CountingControl : public wxControl {
public:
    explicit CountingControl(wxWindow* parent) : wxControl(parent, wxID_ANY) {}

    wxVisualAttributes GetDefaultAttributes() const override
    {
        ++asked;
        return wxControl::GetDefaultAttributes();
    }

    mutable int asked = 0;
};

class ThemeAttributesTest : public ::testing::Test {
protected:
    ThemeAttributesTest()
    {
        m_frame->SetSize(100, 100, 300, 200);
        m_frame->Show();
        RunLoopUntil([&] { return m_control->IsShownOnScreen(); });
    }
    ~ThemeAttributesTest() override { m_frame->Destroy(); }

    // Reads what a paint of the control reads.
    void AskLikeAPaint() const
    {
        wxClientDC dc(m_control);
        m_control->GetFont();
        m_control->GetForegroundColour();
        m_control->GetBackgroundColour();
    }

    wxFrame* m_frame = new ThemeAttributes<wxFrame>(nullptr, wxID_ANY, "theme");
    wxPanel* m_panel = new wxPanel(m_frame);
    ThemeAttributes<CountingControl>* m_control = new ThemeAttributes<CountingControl>(m_panel);
    wxControl* m_plain = new wxControl(m_panel, wxID_ANY);
};

TEST_F(ThemeAttributesTest, AnswersAsTheToolkitDoesAskingTheThemeOnce)
{
    const wxVisualAttributes toolkit = m_plain->GetDefaultAttributes();
    AskLikeAPaint();
    AskLikeAPaint();
    EXPECT_EQ(m_control->asked, 1);
    EXPECT_EQ(m_control->GetFont(), toolkit.font);
    EXPECT_EQ(m_control->GetForegroundColour(), toolkit.colFg);
    EXPECT_EQ(m_control->GetBackgroundColour(), toolkit.colBg);
    EXPECT_EQ(m_frame->GetBackgroundColour(), m_frame->wxFrame::GetDefaultAttributes().colBg);
}

TEST_F(ThemeAttributesTest, AThemeChangeAsksTheThemeAgainAndReachesTheOtherWindows)
{
    AskLikeAPaint();
    int heardBelow = 0;
    m_plain->Bind(wxEVT_SYS_COLOUR_CHANGED, [&](wxSysColourChangedEvent& event) {
        ++heardBelow;
        event.Skip();
    });
    // The desktop switches theme, and back.
    GtkSettings* settings = gtk_settings_get_default();
    gchar* theme = nullptr;
    g_object_get(settings, "gtk-theme-name", &theme, nullptr);
    g_object_set(settings, "gtk-theme-name", "HighContrast", nullptr);
    RunLoopUntil([&] { return heardBelow > 0; });
    AskLikeAPaint();
    g_object_set(settings, "gtk-theme-name", theme, nullptr);
    g_free(theme);
    RunLoopUntil([&] { return heardBelow > 1; });
    AskLikeAPaint();
    AskLikeAPaint();
    EXPECT_EQ(heardBelow, 2);
    EXPECT_EQ(m_control->asked, 3);
    EXPECT_EQ(m_control->GetBackgroundColour(), m_plain->GetDefaultAttributes().colBg);
}

} // namespace
