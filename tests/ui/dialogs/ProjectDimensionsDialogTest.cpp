/*
 * Runs the project dimensions dialog with real windows and focus, then compares the edits, the
 * size list, the hint window and the record. The dialog works on the fixture's m_dimensions: Open
 * fills it beforehand, and an accepted Confirm writes the choice back to it. What has been typed
 * is judged when the edit loses the focus, so the tests move the focus and let the event loop run
 * before they check the outcome.
 */
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include "document/DocumentIds.h"
#include "document/assets/PresetList.h"
#include "document/settings/ProjectDimensions.h"
#include "resources/StringTable.h"
#include "tests/ui/dialogs/DialogInput.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/dialogs/ProjectDimensionsDialog.h"
#include "ui/dialogs/core/DialogIds.h"
#include "ui/toolkit/controls/HintWindow.h"
#include "ui/toolkit/controls/IconComboBox.h"

namespace {

// Offers three presets whose order gives the list entries: 0 is 640 x 480, 1 is 400 x 300, and 2
// has no size of its own and takes that of the clips. Tests refer to them by these numbers.
class ProjectDimensionsDialogTest : public WxServicesTest {
protected:
    ProjectDimensionsDialogTest()
    {
        const std::pair<int, FrameSize> builtIn[] = {
            {kStrBuiltInPreset1, {640, 480}}, {kStrBuiltInPreset3, {400, 300}}, {kStrBuiltInPreset4, {0, 0}}};
        for (const auto& [nameId, size] : builtIn) {
            auto preset = std::make_unique<PresetEntry>();
            preset->SetName(LoadResourceString(nameId));
            OutputFormatRecord& format = preset->Settings().output.format;
            format.sizeMode = size.width > 0 ? 2 : 0; // 0: the source clips' size
            format.customWidth = size.width;
            format.customHeight = size.height;
            m_presets.Add(std::move(preset));
        }
    }
    ~ProjectDimensionsDialogTest() override
    {
        if (m_dialog)
            m_dialog->Destroy();
        // The hint window is reached through a global function and is not part of the dialog, so
        // it is hidden here; a later test may expect to find none shown.
        GetHintWindow().HideHint();
    }
    // Fills the record first, since the dialog takes its starting choice from it. An earlier
    // dialog is not destroyed here, so tests that open several do that themselves.
    ProjectDimensionsDialog& Open(uint32_t width, uint32_t height, bool confirmed, FrameSize source = {1280, 720})
    {
        m_dimensions.width = width;
        m_dimensions.height = height;
        m_dimensions.confirmed = confirmed ? 1 : 0;
        m_dialog = new ProjectDimensionsDialog(nullptr, m_dimensions, m_presets, source, false);
        m_dialog->Show();
        // Simulated keys and clicks go to whatever window is in front, so the dialog is raised and
        // given time to settle before a test types into it.
        m_dialog->Raise();
        RunLoopUntil([&] { return m_dialog->IsShownOnScreen(); });
        PumpFor(std::chrono::milliseconds(200));
        return *m_dialog;
    }

    PresetList m_presets;
    ProjectDimensions m_dimensions;
    ProjectDimensionsDialog* m_dialog = nullptr;
};

TEST_F(ProjectDimensionsDialogTest, ANewProjectMustChooseAndStartsAtTheSuggestedPreset)
{
    ProjectDimensionsDialog& dialog = Open(1024, 768, false);
    EXPECT_EQ(dialog.FindWindow(wxID_CANCEL), nullptr) << "never confirmed: no Cancel";
    // No preset is 1024 x 768. An unconfirmed record of that size starts at entry 0 and takes its
    // 640 x 480, while 400 x 300 finds its own preset at entry 1. Once confirmed, 1024 x 768 stays
    // as a custom size.
    EXPECT_EQ(dialog.Sizes()->GetSelection(), 0);
    EXPECT_EQ(dialog.WidthEdit()->GetValue(), "640");
    EXPECT_EQ(dialog.HeightEdit()->GetValue(), "480");
    m_dialog->Destroy();
    ProjectDimensionsDialog& small = Open(400, 300, false);
    EXPECT_EQ(small.Sizes()->GetSelection(), 1);
    m_dialog->Destroy();
    ProjectDimensionsDialog& confirmed = Open(1024, 768, true);
    EXPECT_NE(confirmed.FindWindow(wxID_CANCEL), nullptr);
    EXPECT_EQ(confirmed.Sizes()->GetSelection(), confirmed.Choice().CustomEntry());
    EXPECT_EQ(confirmed.Sizes()->GetString(static_cast<unsigned>(confirmed.Choice().SourceEntry())),
              LoadResourceString(IDS_DIMENSIONS_SOURCE_SIZE));
}

TEST_F(ProjectDimensionsDialogTest, ASideBelowSixteenIsToldOnlyWhenTheEditIsLeft)
{
    ProjectDimensionsDialog& dialog = Open(800, 600, true);
    TypeIntoEdit(dialog.WidthEdit(), "15");
    EXPECT_FALSE(GetHintWindow().IsShown()) << "nothing while typing";
    // Moving the focus away triggers the check: 15 is one below the smallest side of 16, so the
    // hint appears at the width edit, and the focus then returns there.
    dialog.HeightEdit()->SetFocus();
    ASSERT_TRUE(RunLoopUntil([] { return GetHintWindow().IsShown(); }));
    EXPECT_EQ(GetHintWindow().GetOwner(), dialog.WidthEdit());
    ASSERT_TRUE(RunLoopUntil([&] { return wxWindow::FindFocus() == dialog.WidthEdit(); })) << "the focus goes back";
    EXPECT_FALSE(dialog.Confirm());
    EXPECT_EQ(m_prompt.QuestionTexts().back(), FormatResourceString(IDS_DIMENSIONS_WIDTH_TOO_SMALL, 16));
    EXPECT_EQ(m_dimensions.width, 800u) << "a refused OK stores nothing";
}

TEST_F(ProjectDimensionsDialogTest, TypingAnotherWidthAfterAPresetMakesACustomSize)
{
    ProjectDimensionsDialog& dialog = Open(800, 600, true);
    dialog.SelectEntry(0);
    EXPECT_EQ(dialog.WidthEdit()->GetValue(), "640");
    // Ticked after the entry is selected, because choosing an entry clears keep-aspect.
    ClickCheckBox(dialog.KeepAspect());
    TypeIntoEdit(dialog.WidthEdit(), "1000");
    // 1000 x 3 / 4 is 750.
    EXPECT_EQ(dialog.HeightEdit()->GetValue(), "750") << "the record's 4:3 is kept";
    // Leaving the width edit compares 1000 with the preset's 640 and moves the list to the custom
    // entry.
    dialog.HeightEdit()->SetFocus();
    ASSERT_TRUE(RunLoopUntil([&] { return dialog.Sizes()->GetSelection() == dialog.Choice().CustomEntry(); }));
    ASSERT_TRUE(dialog.Confirm());
    EXPECT_EQ(m_dimensions.name, LoadResourceString(kStrCustomSize));
    EXPECT_EQ(m_dimensions.isCustom, 1);
    EXPECT_EQ(m_dimensions.width, 1000u);
    EXPECT_EQ(m_dimensions.height, 750u);
    EXPECT_EQ(m_dimensions.confirmed, 1);
    EXPECT_EQ(m_dimensions.mode, 0) << "larger than the clips: no resize choice";
}

TEST_F(ProjectDimensionsDialogTest, APresetKeepingTheSourceSizeAndTheResizeChoice)
{
    ProjectDimensionsDialog& dialog = Open(800, 600, true);
    EXPECT_TRUE(dialog.Scale()->IsEnabled()) << "800 x 600 is smaller than the clips";
    EXPECT_FALSE(dialog.Follow()->IsEnabled()) << "no recordings to follow";
    // This preset has no size of its own, so the edits take the clips' 1280 x 720. The frame is
    // then no longer smaller than the clips, which disables the resize choice.
    dialog.SelectEntry(2);
    EXPECT_EQ(dialog.WidthEdit()->GetValue(), "1280");
    EXPECT_FALSE(dialog.Scale()->IsEnabled());
    ASSERT_TRUE(dialog.Confirm());
    // The record gets the preset's own name and does not count as custom, although the size came
    // from the clips.
    EXPECT_EQ(m_dimensions.name, LoadResourceString(kStrBuiltInPreset4));
    EXPECT_EQ(m_dimensions.isCustom, 0);
    EXPECT_EQ(m_dimensions.width, 1280u);
}

} // namespace
