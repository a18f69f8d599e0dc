// The movie exporter's settings dialog in a real window, driven by mouse and keyboard:
// OK stores what was changed in the settings' exporter container, Cancel stores nothing.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/spinctrl.h>
#include <wx/uiaction.h>

#include "document/settings/QuickTimeExportSettings.h"
#include "production/session/ProductionIds.h"
#include "production/format/MovieExportSettingsAtoms.h"
#include "production/view/MovieExportDialog.h"
#include "tests/ui/toolkit/WxTestSupport.h"

using namespace std::chrono_literals;

namespace {

class MovieExportDialogTest : public WxServicesTest {
protected:
    MovieExportDialogTest() { m_settings.BuildDefaultH264Atoms(); }

    // Runs the dialog over m_settings while drive works it; the dialog's result.
    bool RunDialog(const std::function<void(MovieExportDialog&)>& drive)
    {
        wxTheApp->CallAfter([&] {
            MovieExportDialog* dialog = nullptr;
            ASSERT_TRUE(RunLoopUntil([&] {
                dialog = dynamic_cast<MovieExportDialog*>(wxWindow::FindWindowById(IDD_MOVIE_EXPORT));
                return dialog && dialog->IsShownOnScreen();
            }));
            PumpFor(200ms);
            drive(*dialog);
        });
        return ShowMovieExportDialog(nullptr, m_settings);
    }

    // Clicks a window until done() holds.
    static bool ClickUntil(wxWindow* window, const std::function<bool()>& done)
    {
        wxUIActionSimulator input;
        for (int attempt = 0; attempt < 5; ++attempt) {
            wxGetTopLevelParent(window)->Raise();
            PumpFor(50ms);
            input.MouseMove(window->ClientToScreen(wxPoint(8, window->GetSize().y / 2)));
            input.MouseClick();
            if (RunLoopUntil(done))
                return true;
        }
        return false;
    }

    // Types a number into a spin field, replacing its text.
    static void TypeNumber(wxSpinCtrl* field, const char* digits)
    {
        wxUIActionSimulator input;
        field->SetFocus();
        PumpFor(100ms);
        input.Char('a', wxMOD_CONTROL);
        PumpFor(50ms);
        input.Text(digits);
        input.Char(WXK_TAB);
        PumpFor(200ms);
    }

    static void Press(MovieExportDialog& dialog, wxWindowID button)
    {
        ASSERT_TRUE(ClickUntil(dialog.FindWindow(button), [&] { return !dialog.IsShown(); }));
    }

    QuickTimeExportSettings m_settings;
};

} // namespace

TEST_F(MovieExportDialogTest, OkStoresTheChangedValuesInTheExporterContainer)
{
    ASSERT_EQ(m_settings.qtIncludeAudio, 1);
    ASSERT_TRUE(RunDialog([&](MovieExportDialog& dialog) {
        ASSERT_TRUE(ClickUntil(dialog.SoundBox(), [&] { return !dialog.SoundBox()->GetValue(); }));
        TypeNumber(dialog.DataRateField(), "800");
        EXPECT_EQ(dialog.DataRateField()->GetValue(), 800);
        Press(dialog, wxID_OK);
    }));
    // The read-back fields and the stored container both carry the change.
    EXPECT_EQ(m_settings.qtIncludeAudio, 0);
    EXPECT_EQ(m_settings.dataRate, 100'000); // 800 kbit/s in bytes per second
    MovieEncoderOptions options;
    ASSERT_EQ(MovieExportSettingsAtoms::Apply(m_settings, options), S_OK);
    EXPECT_FALSE(options.soundEnabled);
    EXPECT_EQ(options.dataRate, 100'000u);
    EXPECT_EQ(options.videoCodec, AtomType("avc1")) << "what the dialog does not show is kept";
}

TEST_F(MovieExportDialogTest, CancelKeepsTheSettingsAsTheyWere)
{
    const QuickTimeExportSettings before = m_settings;
    ASSERT_TRUE(RunDialog([&](MovieExportDialog& dialog) {
        ASSERT_TRUE(ClickUntil(dialog.SoundBox(), [&] { return !dialog.SoundBox()->GetValue(); }));
        Press(dialog, wxID_CANCEL);
    }));
    EXPECT_TRUE(m_settings == before);
}
