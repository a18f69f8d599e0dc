// The encoded-video output's encoder settings dialog in a real window, worked with
// the keyboard and closed with the mouse: OK stores two-pass and the profiles chosen, Escape stores nothing.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/uiaction.h>

#include "document/settings/EncoderDllSettings.h"
#include "production/encoding/EncoderDllJob.h"
#include "production/session/ProductionIds.h"
#include "production/view/EncoderOptionsDialog.h"
#include "tests/ui/toolkit/WxTestSupport.h"

using namespace std::chrono_literals;

namespace {

class EncoderOptionsDialogTest : public WxServicesTest {
protected:
    // Runs the dialog over m_settings while drive works it with keys; its result.
    bool RunDialog(const std::function<void(EncoderOptionsDialog&, wxUIActionSimulator&)>& drive)
    {
        wxTheApp->CallAfter([&] {
            EncoderOptionsDialog* dialog = nullptr;
            ASSERT_TRUE(RunLoopUntil([&] {
                dialog = dynamic_cast<EncoderOptionsDialog*>(wxWindow::FindWindowById(IDD_ENCODER_OPTIONS));
                return dialog && dialog->IsShownOnScreen() && dialog->TwoPassBox()->HasFocus();
            }));
            // Without a window manager the keys go to the window under the pointer.
            wxUIActionSimulator input;
            input.MouseMove(dialog->GetScreenRect().GetBottomRight() - wxPoint(4, 4));
            PumpFor(200ms);
            drive(*dialog, input);
            if (!RunLoopUntil([&] { return !dialog->IsShown(); })) {
                ADD_FAILURE() << "the dialog stayed open";
                dialog->EndModal(wxID_CANCEL);
            }
        });
        return ConfigureEncoderDll(nullptr, m_settings);
    }

    // Clicks the dialog's button with the mouse.
    static void Click(EncoderOptionsDialog& dialog, wxWindowID button)
    {
        wxWindow* window = dialog.FindWindow(button);
        wxUIActionSimulator input;
        input.MouseMove(window->GetScreenRect().GetPosition() + wxPoint(8, window->GetSize().y / 2));
        PumpFor(50ms);
        input.MouseClick();
    }

    // Presses key until done() holds (the first key events can reach the window
    // before it takes them).
    static bool PressUntil(wxUIActionSimulator& input, int key, const std::function<bool()>& done)
    {
        for (int attempt = 0; attempt < 5; ++attempt) {
            input.Char(key);
            if (RunLoopUntil(done))
                return true;
        }
        return false;
    }

    EncoderDllSettings m_settings;
};

} // namespace

TEST_F(EncoderOptionsDialogTest, KeysChooseTwoPassAndTheProfilesAndOkStoresThem)
{
    ASSERT_EQ(m_settings.encoderOption335, 1); // two passes by default
    ASSERT_EQ(m_settings.encoderAudioChoice, 0u);
    ASSERT_TRUE(RunDialog([](EncoderOptionsDialog& dialog, wxUIActionSimulator& input) {
        ASSERT_TRUE(PressUntil(input, WXK_SPACE, [&] { return !dialog.TwoPassBox()->GetValue(); }));
        ASSERT_TRUE(PressUntil(input, WXK_TAB, [&] { return !dialog.TwoPassBox()->HasFocus(); }));
        // To the last entry: the sound is left out.
        ASSERT_TRUE(PressUntil(input, WXK_END, [&] {
            return dialog.SoundChoice()->GetSelection() == EncoderDllJob::kStreamOff;
        }));
        input.Char(WXK_TAB);
        ASSERT_TRUE(PressUntil(input, WXK_DOWN, [&] { return dialog.PictureChoice()->GetSelection() == 3; }));
        Click(dialog, wxID_OK);
    }));
    EXPECT_EQ(m_settings.encoderOption335, 0);
    EXPECT_EQ(m_settings.encoderAudioChoice, static_cast<uint32_t>(EncoderDllJob::kStreamOff));
    EXPECT_EQ(m_settings.encoderVideoChoice, 3u);
}

TEST_F(EncoderOptionsDialogTest, EscapeKeepsTheSettingsAsTheyWere)
{
    const EncoderDllSettings before = m_settings;
    ASSERT_TRUE(RunDialog([](EncoderOptionsDialog& dialog, wxUIActionSimulator& input) {
        ASSERT_TRUE(PressUntil(input, WXK_SPACE, [&] { return !dialog.TwoPassBox()->GetValue(); }));
        input.Char(WXK_ESCAPE);
    }));
    EXPECT_TRUE(m_settings == before);
}
