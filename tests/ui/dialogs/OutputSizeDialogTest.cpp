/*
 * Runs the output size dialog on screen and types sizes into it with simulated keys. Open builds a
 * known layout and shows the dialog; the tests then compare three things that must agree: the
 * dialog's layout, the texts of its edits and, where a web view exists, the video area the preview
 * page reports. A typed value counts once its edit is left, so the tests press Enter or Tab before
 * they look. The fixture keeps the open dialog in m_dialog and destroys it at the end.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/uiaction.h>

#include "document/settings/ProductionSettings.h"
#include "resources/StringTable.h"
#include "tests/ui/dialogs/DialogInput.h"
#include "tests/ui/toolkit/ScreenshotSupport.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/dialogs/OutputSizeDialog.h"
#include "ui/dialogs/PlayerPreviewFrame.h"
#include "ui/dialogs/core/OutputSizeIds.h"
#include "ui/toolkit/controls/HintWindow.h"

namespace {

// A picture with a bright left half, so a screenshot shows where the video area is.
wxImage TwoToneImage(int width, int height)
{
    wxImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetRGB(x, y, x < width / 2 ? 230 : 30, 120, x < width / 2 ? 40 : 200);
    return image;
}

class OutputSizeDialogTest : public WxServicesTest {
protected:
    // Destroy merely queues a top-level window for deletion. Processing the pending events
    // finishes it here, before m_settings, which the dialog was given, goes away with the other
    // members.
    ~OutputSizeDialogTest() override
    {
        if (m_dialog)
            m_dialog->Destroy();
        HideHintWindow();
        wxTheApp->ProcessPendingEvents();
    }

    OutputSizeDialog& Open(bool beside, bool secondArea)
    {
        m_settings.playerPage.option2388 = 1; // the player's bar
        m_settings.output.placementMode = 2;
        OutputSizeDialogArgs args;
        // The angle brackets would be taken for a tag if the name went into a page unescaped.
        args.layoutTemplate.name = "Beside <the> video";
        args.layoutTemplate.besideVideo = beside;
        args.layoutTemplate.secondArea = secondArea;
        // The numbers fit together: 640 + 160 fills the width of 800, 640 x 360 is 16:9 and 160 x
        // 120 is 4:3, matching the aspects below.
        args.layout.totalWidth = 800;
        args.layout.totalHeight = 400;
        args.layout.videoWidth = 640;
        args.layout.videoHeight = 360;
        args.layout.secondWidth = 160;
        args.layout.secondHeight = 120;
        args.entryVideo = {640, 360};
        args.videoAspect = {16, 9};
        args.secondAspect = {4, 3};
        args.videoPicture = TwoToneImage(320, 180);
        m_dialog = new OutputSizeDialog(nullptr, args, m_settings);
        m_dialog->SetSize(1100, 700);
        m_dialog->Move(10, 10);
        m_dialog->Show();
        // Simulated keys go to whatever has the focus on screen, so the dialog must be visible
        // before a test types.
        RunLoopUntil([&] { return m_dialog->IsShownOnScreen(); });
        PumpFor(std::chrono::milliseconds(200));
        return *m_dialog;
    }

    void TypeInto(int id, const char* text) { TypeIntoEdit(m_dialog->Edit(id), text); }
    static void PressKey(int key)
    {
        wxUIActionSimulator input;
        input.Char(key);
        PumpFor(std::chrono::milliseconds(200));
    }
    // The web view's first page starts its helper processes: allow it 30 s.
    template <typename Done>
    static bool WaitForPage(Done done)
    {
        // Each attempt has its own time limit in RunLoopUntil, and the first success returns at
        // once, so a quick page costs no extra wait.
        for (int attempt = 0; attempt < 3; ++attempt)
            if (RunLoopUntil(done))
                return true;
        return false;
    }
    static void Shoot(const wxString& name)
    {
        // Screenshots are taken on request: without the variable naming a folder this does
        // nothing, and the tests check the same things.
        if (!std::getenv("FW_SHOTS"))
            return;
        PumpFor(std::chrono::milliseconds(500));
        const auto file = std::filesystem::path(std::getenv("FW_SHOTS")) / (name.utf8_string() + ".png");
        EXPECT_TRUE(TakeScreenArea(wxRect(), file)) << file;
    }

    ProductionSettings m_settings;
    OutputSizeDialog* m_dialog = nullptr;
};

TEST_F(OutputSizeDialogTest, TypedTotalSplitsIntoAreasAndEnterNeverCloses)
{
    OutputSizeDialog& dialog = Open(true, false);
    TypeInto(IDC_TOTAL_WIDTH, "1200");
    TypeInto(IDC_TOTAL_HEIGHT, "500");
    // The width was left when the height edit took the focus; Enter now ends the height edit, so
    // the layout must hold both values.
    PressKey(WXK_RETURN);
    EXPECT_TRUE(dialog.IsShown()) << "Enter moves on; it does not close";
    EXPECT_FALSE(dialog.Edit(IDC_TOTAL_HEIGHT)->HasFocus());
    const OutputSizeLayout& layout = dialog.Layout();
    EXPECT_EQ(layout.Total(), (FrameSize{1200, 500}));
    // At most, not equal: the areas may leave part of the total unused.
    EXPECT_LE(layout.videoWidth + layout.secondWidth, 1200);
    EXPECT_EQ(dialog.Edit(IDC_VIDEO_WIDTH)->GetValue(), wxString::Format("%d", layout.videoWidth));
    EXPECT_EQ(dialog.Edit(IDC_SECOND_WIDTH)->GetValue(), wxString::Format("%d", layout.secondWidth));
}

TEST_F(OutputSizeDialogTest, ARefusedValueIsPutBackAndTheReasonShown)
{
    OutputSizeDialog& dialog = Open(true, false);
    TypeInto(IDC_TOTAL_WIDTH, "5000");
    PressKey(WXK_TAB);
    // 800 is the total that Open set, so the refusal brings back the last accepted value.
    EXPECT_EQ(dialog.Edit(IDC_TOTAL_WIDTH)->GetValue(), "800");
    EXPECT_EQ(dialog.Layout().totalWidth, 800);
    EXPECT_TRUE(GetHintWindow().IsShown());
    EXPECT_EQ(GetHintWindow().GetOwner(), dialog.Edit(IDC_TOTAL_WIDTH));

    // The areas: a second area wider than 1600 is refused, a video width carries its
    // height along without that edit's own check running.
    HideHintWindow();
    // With the areas being edited the total is no longer typed, which is why its edit must be
    // disabled.
    ClickCheckBox(dialog.EditAreas());
    EXPECT_FALSE(dialog.Edit(IDC_TOTAL_WIDTH)->IsEnabled());
    TypeInto(IDC_VIDEO_WIDTH, "960");
    PressKey(WXK_TAB);
    // The height follows from the 16:9 aspect: 960 * 9 / 16 = 540.
    EXPECT_EQ(dialog.Layout().Video(), (FrameSize{960, 540}));
    EXPECT_EQ(dialog.Edit(IDC_VIDEO_HEIGHT)->GetValue(), "540");
    // Read after the video change, which may have moved it, so the comparison concerns the refused
    // 1700 alone.
    const int secondWidth = dialog.Layout().secondWidth;
    TypeInto(IDC_SECOND_WIDTH, "1700");
    PressKey(WXK_TAB);
    EXPECT_EQ(dialog.Layout().secondWidth, secondWidth);
    EXPECT_EQ(dialog.Edit(IDC_SECOND_WIDTH)->GetValue(), wxString::Format("%d", secondWidth));
}

TEST_F(OutputSizeDialogTest, ThePreviewShowsThePageAtTheChosenSize)
{
    OutputSizeDialog& dialog = Open(true, false);
    PlayerPreviewFrame* preview = dialog.Preview();
    if (!preview->WebView())
        GTEST_SKIP() << "built without a web view: the dialog is a plain size editor";
    // Reads the layout anew on each call, so the same condition serves again after the size has
    // changed.
    const auto reported = [&] { return preview->ReportedVideoArea() == dialog.Layout().Video(); };
    ASSERT_TRUE(WaitForPage(reported)) << "the page reports the layout's video area";
    EXPECT_TRUE(wxFileExists(preview->PagePath()));
    Shoot("output-size-dialog");

    TypeInto(IDC_TOTAL_WIDTH, "700");
    PressKey(WXK_TAB);
    ASSERT_TRUE(WaitForPage([&] { return preview->PageReady() && reported(); }))
        << "a new size reaches the page " << preview->PageReady() << " " << preview->ReportedVideoArea().width << " "
        << dialog.Layout().videoWidth << " " << dialog.Layout().totalWidth;
    dialog.SetSize(dialog.GetMinSize());
    Shoot("output-size-dialog-min");

    // Copied now, because the preview that knows the path goes away with the dialog.
    const wxString page = preview->PagePath();
    dialog.Destroy();
    // Keeps the fixture's destructor from destroying the dialog a second time.
    m_dialog = nullptr;
    wxTheApp->ProcessPendingEvents();
    RunLoopUntil([&] { return !wxFileExists(page); });
    EXPECT_FALSE(wxFileExists(page)) << "closing removes the written page and pictures";
}

TEST_F(OutputSizeDialogTest, WithoutASecondAreaItsControlsAreHidden)
{
    OutputSizeDialog& dialog = Open(false, false);
    // The controls still exist in this layout and can be looked up; they are just not shown.
    EXPECT_FALSE(dialog.Edit(IDC_SECOND_WIDTH)->IsShown());
    EXPECT_FALSE(dialog.SecondWidthSlider()->IsShown());
    Shoot("output-size-dialog-plain");
}

} // namespace
