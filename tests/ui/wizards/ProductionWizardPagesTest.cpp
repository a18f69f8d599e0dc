// Pages of the production wizard on a wizard of their own (no production to make):
// what they store when they are left and what they refuse.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "document/settings/ProductionSettings.h"
#include "tests/support/PackedFiles.h"
#include "tests/support/PathText.h"
#include "tests/support/TempDir.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/wizards/goals/ChoiceDestinationPage.h"
#include "ui/wizards/productionwizard/OutputSizePage.h"
#include "ui/wizards/formats/ProductionPage245.h"
#include "ui/wizards/formats/ProductionPage248.h"
#include "ui/wizards/formats/ProductionPage250.h"
#include "ui/wizards/formats/ProductionPage3083.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/productionwizard/ProductionWizardPages.h"
#include "ui/wizards/core/ProductionWizardIds.h"

namespace {

// Runs the pages inside a real ProductionWizard that works on the fixture's own settings. A test
// usually puts values into m_settings, activates a page by its id with Show, changes its controls
// and then leaves it through Commit, OnKillActive or OnWizardFinish. What was stored is read from
// m_settings, and refusals are counted in the inherited m_prompt. The packaging test needs no page
// and calls PackageOutputs on a temporary folder.
class ProductionWizardPagesTest : public WxServicesTest {
protected:
    ProductionWizardPagesTest() : m_wizard(new ProductionWizard(nullptr, "test"))
    {
        m_wizard->settings = &m_settings;
        AddProductionPages(*m_wizard);
    }
    // A wx window is released with Destroy rather than delete, so that events still pending for it
    // can be dealt with first.
    ~ProductionWizardPagesTest() override { m_wizard->Destroy(); }

    template <typename Page>
    Page& Show(int id)
    {
        EXPECT_TRUE(m_wizard->SetActivePage(id));
        // The cast is unchecked, so the caller must name the class that belongs to the id, such as
        // OutputSizePage for 242.
        return static_cast<Page&>(*m_wizard->ActivePage());
    }

    // Declared before m_wizard, so it is constructed by the time the constructor makes the wizard
    // and hands over its address.
    ProductionSettings m_settings;
    ProductionWizard* m_wizard;
};

} // namespace

// Finish on the size page (the preset wizard's last page) commits, and a size the
// settings refuse keeps the page rather than finishing.
TEST_F(ProductionWizardPagesTest, ARefusedSizeNeverFinishes)
{
    // Set before the page is shown, so that the size page counts as the last one and has the
    // Finish button.
    m_wizard->formatPagesFinish = true;
    m_settings.output.format.outputType = 4;
    auto& page = Show<OutputSizePage>(242);
    EXPECT_TRUE(m_wizard->FinishButton()->IsShown());
    // Mode 2 is the one that takes its size from the two fields and stores it as customWidth and
    // customHeight.
    page.ModeRadio(2)->SetValue(true);
    page.WidthField()->ChangeValue("0");
    EXPECT_EQ(page.OnWizardFinish(), WizardSheetPage::FinishAnswer::Stay);
    EXPECT_FALSE(m_wizard->OnFinish()) << "the sheet's Finish commits the same way";
    // A refused commit stores nothing, not even the mode chosen on the page.
    EXPECT_EQ(m_settings.output.format.sizeMode, 0);
    // Both sizes go up to the next multiple of 4: 321 becomes 324 and 241 becomes 244.
    page.WidthField()->ChangeValue("321");
    page.HeightField()->ChangeValue("241");
    EXPECT_EQ(page.OnWizardFinish(), WizardSheetPage::FinishAnswer::Commit);
    EXPECT_EQ(m_settings.output.format.customWidth, 324) << "rounded up to 4 for the profile output";
    EXPECT_EQ(m_settings.output.format.customHeight, 244);
    EXPECT_TRUE(m_wizard->OnFinish()) << "without a production to make, the commit is all";
    // One message for each of the two refusals; the two successful commits add none.
    EXPECT_EQ(m_prompt.Questions().size(), 2u);
}

TEST_F(ProductionWizardPagesTest, FrameRatesAreAtMostThirtyAndEmptyIsTheProjectsRate)
{
    auto& gif = Show<ProductionPage248>(248);
    gif.FrameRateField()->ChangeValue("45");
    // Too high a rate is corrected, not refused: leaving succeeds, and both the setting and the
    // field change from 45 to 30.
    EXPECT_TRUE(gif.OnKillActive());
    EXPECT_EQ(m_settings.optionsA.frameExportRate.rate, 30u);
    EXPECT_EQ(gif.FrameRateField()->GetValue(), "30");
    gif.FrameRateField()->ChangeValue("");
    EXPECT_TRUE(gif.OnKillActive());
    // Empty is stored as 0, and the field is rewritten as "Unknown" rather than showing that 0.
    EXPECT_EQ(m_settings.optionsA.frameExportRate.rate, 0u);
    EXPECT_EQ(gif.FrameRateField()->GetValue(), "Unknown");
}

TEST_F(ProductionWizardPagesTest, StoredValuesOutsideTheListsComeBackAsTheirRows)
{
    // The values go in before the pages are shown. Each falls back in its own way: depth 32
    // becomes 24, variant 7 becomes row 2 and colour format 9 becomes 0.
    m_settings.output.format.colourDepth = 32;
    m_settings.output.format.mpeg4Variant = 7;
    m_settings.optionsA.frameExportColourFormat = 9;
    auto& avi = Show<ProductionPage245>(245);
    EXPECT_TRUE(avi.Commit());
    EXPECT_EQ(m_settings.output.format.colourDepth, 24);
    auto& mpeg4 = Show<ProductionPage3083>(3083);
    // The row is already corrected when the page appears; Commit then writes it back to the
    // settings.
    EXPECT_EQ(mpeg4.VariantChoice()->GetSelection(), 2);
    EXPECT_TRUE(mpeg4.Commit());
    EXPECT_EQ(m_settings.output.format.mpeg4Variant, 2);
    auto& gif = Show<ProductionPage248>(248);
    EXPECT_TRUE(gif.Commit());
    EXPECT_EQ(m_settings.optionsA.frameExportColourFormat, 0u);
}

TEST_F(ProductionWizardPagesTest, TheAviPageRefusesInterleavingEveryZero)
{
    auto& avi = Show<ProductionPage245>(245);
    avi.IncludeAudioBox()->SetValue(true);
    m_settings.output.format.interleaveEnabled = 1;
    // FindWindow returns a plain wxWindow pointer, or null for an unknown id, so these casts rely
    // on the ids belonging to a check box and a text field on this page.
    auto* interleave = static_cast<wxCheckBox*>(avi.FindWindow(IDC_AVI_INTERLEAVE));
    auto* every = static_cast<wxTextCtrl*>(avi.FindWindow(IDC_AVI_INTERLEAVE_EVERY));
    interleave->SetValue(true);
    every->ChangeValue("0");
    EXPECT_FALSE(avi.Commit());
    // Asserted rather than expected, because the next line indexes the first question.
    ASSERT_EQ(m_prompt.Questions().size(), 1u);
    EXPECT_TRUE(m_prompt.Questions()[0].text.Contains("interleaving"));
}

TEST_F(ProductionWizardPagesTest, TheScreenCodecKeepsExactlyTheClickedSlot)
{
    auto& page = Show<ProductionPage250>(250);
    // Each round starts with the box of the round before still ticked, so a click on 6 must also
    // clear 0.
    for (const size_t position : {0u, 6u, 8u}) {
        page.Slots().Box(position)->SetValue(true);
        // SetValue sends no click event, so the handler is called by hand.
        page.OnSlotClicked(static_cast<int>(position));
        const RateSlots slots = page.Slots().Read();
        EXPECT_EQ(std::count(slots.begin(), slots.end(), 1), 1);
        // The click itself stores the slot; no Commit is needed.
        EXPECT_EQ(m_settings.screenCodec.screenRateSlots[position], 1);
    }
}

// The web destination's package of the outputs: the produced files that are there, each
// in its place under the output's folder, unpacking to the same bytes; with none of them
// there no package is made, and the user is told.
TEST_F(ProductionWizardPagesTest, ThePackageOfTheOutputsHoldsTheFilesThereOrIsNotMade)
{
    TempDir dir;
    dir.MakeFile("web.mp4", "the video");
    dir.MakeFile("web_files/web.html", "the page");
    // web_list.js does not exist: it is left out without a message and the package is still made.
    // The package takes its name from the first path, so web.mp4 gives web.zip.
    EXPECT_TRUE(PackageOutputs(PathText(dir / "web.mp4"), {"web.mp4", "web_files/web.html", "web_list.js"}));
    const std::map<std::string, std::string> expected = {{"web.mp4", "the video"}, {"web_files/web.html", "the page"}};
    EXPECT_EQ(UnpackedFiles(dir / "web.zip", dir / "unpacked"), expected);
    EXPECT_TRUE(m_prompt.Questions().empty());

    EXPECT_FALSE(PackageOutputs(PathText(dir / "gone.mp4"), {"gone.mp4", "gone.html"}));
    EXPECT_FALSE(std::filesystem::exists(dir / "gone.zip")) << "no empty package";
    ASSERT_EQ(m_prompt.Questions().size(), 1u);
    EXPECT_TRUE(m_prompt.Questions().front().text.Contains("nothing was packed")) << m_prompt.Questions().front().text;
}
