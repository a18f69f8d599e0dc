// The picture laid over the video, placed in its dialog from the production options
// page with the real mouse and keys: Cancel keeps the settings, a file that is no
// picture is refused, and the produced movie shows the picture where it was placed and
// the project's video everywhere else.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>

#include <wx/spinctrl.h>

#include "document/settings/PicturePlacement.h"
#include "tests/app/production/ProductionFrameFixture.h"
#include "tests/app/production/WizardDriver.h"
#include "tests/production/ProducedFileFacts.h"
#include "tests/production/SoundRate.h"
#include "tests/support/PathText.h"
#include "tests/support/media/MediaMeasures.h"
#include "tests/ui/toolkit/LayoutChecks.h"
#include "ui/wizards/productionwizard/PictureOptionsDialog.h"
#include "ui/wizards/productionwizard/PicturePlacementPreview.h"
#include "ui/wizards/productionwizard/ProductionPage1474.h"

using namespace std::chrono_literals;

namespace {

// Walks the production wizard to its options page, places a small picture over the clip through
// the picture dialog, then decodes the produced movie to see where the picture landed. The
// fixture's helpers carry the walk, the dialog round trip and the typing; MeanSample measures
// colour in the decoded frames. The typed placement values decide the pixel areas checked at the
// end, so output size, picture size, margins and scale have to change together with those areas.
// The dialog is opened twice, first cancelled and then accepted, and the second visit relies on
// the first having left the settings alone.
class PictureOptionsTest : public ProductionFrameTest {
protected:
    // From the start page along the movie road, at the project's size, to the options page.
    ProductionPage1474& WalkToOptions(ProductionWizard& wizard)
    {
        // The wizard is led by clicks alone; the second Next passes the page that stands between
        // output type and output size.
        m_driver.StartOnProjectSettings(wizard);
        m_driver.Click(m_driver.Find<wxRadioButton>(*wizard.ActivePage(), IDC_TYPE_MOVIE));
        m_driver.ClickNext(wizard);
        m_driver.ClickNext(wizard);
        wxWindow& size = *wizard.ActivePage();
        EXPECT_EQ(wizard.ActivePage()->TemplateId(), WizardPage::OutputSize);
        m_driver.Click(m_driver.Find<wxRadioButton>(size, IDC_SIZE_CUSTOM));
        // The box is clicked only when it is ticked, because a click toggles it. Unticked, width
        // and height can be typed independently of each other.
        if (m_driver.Find<wxCheckBox>(size, IDC_SIZE_KEEP_ASPECT)->GetValue())
            m_driver.Click(m_driver.Find<wxCheckBox>(size, IDC_SIZE_KEEP_ASPECT));
        // Output at the project's own size means one project pixel becomes one output pixel, so
        // the areas compared later need no scaling.
        TypeInto(m_driver.Find<wxTextCtrl>(size, IDC_SIZE_WIDTH), "64");
        TypeInto(m_driver.Find<wxTextCtrl>(size, IDC_SIZE_HEIGHT), "48");
        m_driver.ClickNext(wizard);
        EXPECT_EQ(wizard.ActivePage()->TemplateId(), WizardPage::Options);
        return static_cast<ProductionPage1474&>(*wizard.ActivePage());
    }

    // Opens the picture dialog from the page and runs act in it.
    void WithPictureDialog(ProductionPage1474& page, const std::function<void(PictureOptionsDialog&)>& act)
    {
        // The first callback opens the dialog by clicking the page's button, and act then works
        // inside it. act has to end by closing the dialog, with OK or Cancel.
        EXPECT_TRUE(
            m_driver.WithDialog<PictureOptionsDialog>([&] { m_driver.Click(page.PictureOptionsButton()); }, act));
    }

    // Types into a field and waits until the field holds it: typing lags under load.
    void TypeInto(wxTextCtrl* field, const wxString& text)
    {
        m_driver.Type(field, text);
        EXPECT_TRUE(RunLoopUntil([&] { return field->GetValue() == text; })) << text;
    }
    void TypeInto(wxSpinCtrl* field, int value)
    {
        m_driver.Type(field, wxString::Format("%d", value));
        EXPECT_TRUE(RunLoopUntil([&] { return field->GetValue() == value; })) << value;
    }

    WizardDriver m_driver;
};

// The mean of a plane's samples over an area (in that plane's own pixels).
double MeanSample(const AVFrame& frame, int plane, PixelRect area)
{
    // Expects one byte per sample, as in planar 8-bit video. Rows are stepped by linesize, which
    // can be larger than the visible width because of padding. The area must lie inside the plane
    // and must not be empty, since the sum is divided by its size.
    double sum = 0.0;
    for (int y = area.y; y < area.Bottom(); ++y)
        for (int x = area.x; x < area.Right(); ++x)
            sum += frame.data[plane][y * frame.linesize[plane] + x];
    return sum / (area.width * area.height);
}

TEST_F(PictureOptionsTest, ThePlacedPictureIsWhereTheDialogPutItAndNowhereElse)
{
    testmedia::ClipSpec spec;
    // 25 frames make one second, which the duration check and the frame mapping at the end both
    // count on. PNG is lossless, so the decoded clip serves as an exact reference, and the sound
    // track is there for the level comparison.
    spec.frameCount = 25;
    spec.codec = testmedia::Codec::Png;
    spec.audioRate = kSoundRate;
    spec.audioChannels = 2;
    MainFrame& frame = ShownFrameWithClip(spec);
    const auto picture = m_dir / "red mark.png";
    ASSERT_EQ(testmedia::WritePicture(picture, 16, 16, 0xFFFF0000), "");
    const auto notPicture = m_dir / "notes.txt";
    std::ofstream(notPicture) << "not a picture";
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        ProductionPage1474& page = WalkToOptions(wizard);
        // A copy, not a reference: compared with the live settings object itself, the check after
        // Cancel would hold whatever the dialog did.
        const ProductionSettings before = *wizard.settings;
        // Cancel keeps what the settings held.
        WithPictureDialog(page, [&](PictureOptionsDialog& dialog) {
            // Three values of different kinds are changed before Cancel, so a dialog that wrote
            // any of them through at once would be noticed.
            m_driver.Click(dialog.EnabledBox());
            m_driver.Click(dialog.AnchorRadio(PicturePlacement::Centre));
            TypeInto(dialog.OpacityField(), 30);
            m_driver.Click(dialog.FindWindow(wxID_CANCEL));
        });
        const ProductionSettings after = *wizard.settings;
        EXPECT_TRUE(after == before) << "a cancelled dialog changed the settings";

        WithPictureDialog(page, [&](PictureOptionsDialog& dialog) {
            const wxSize first = dialog.GetSize();
            for (const bool smallest : {false, true}) {
                dialog.SetSize(smallest ? dialog.GetMinSize() : first);
                PumpFor(200ms);
                const wxString name = wxString::Format("picture-options-%s", smallest ? "smallest" : "default");
                ExpectNothingClippedOrOverlapping(dialog, name);
                SaveWindowPicture(dialog, name);
            }
            // Back to the opening size, so the remaining steps run on the default layout.
            dialog.SetSize(first);
            // One click turns the picture on only because the cancelled visit left it off.
            m_driver.Click(dialog.EnabledBox());
            // A file that is no picture keeps the dialog open.
            TypeInto(dialog.PathField(), PathText(notPicture));
            const size_t asked = m_prompt.QuestionTexts().size();
            m_driver.Click(dialog.FindWindow(wxID_OK));
            // Exactly one new message is required before its text is read with back().
            ASSERT_EQ(m_prompt.QuestionTexts().size(), asked + 1);
            EXPECT_TRUE(m_prompt.QuestionTexts().back().Contains("notes.txt")) << m_prompt.QuestionTexts().back();
            EXPECT_TRUE(dialog.IsShown());
            TypeInto(dialog.PathField(), PathText(picture));
            m_driver.Click(dialog.AnchorRadio(PicturePlacement::TopRight));
            // The two margins differ, so swapped axes would show. With the 16 pixel picture at
            // full scale, the left edge is 64 - 4 - 16 = 44 and the top edge is 2.
            TypeInto(dialog.MarginXField(), 4);
            TypeInto(dialog.MarginYField(), 2);
            TypeInto(dialog.ScaleField(), 100);
            TypeInto(dialog.OpacityField(), 100);
            PumpFor(100ms);
            // The preview has its own scale, so the position is judged as a share of its frame:
            // the left edge belongs at 44/64, about 0.69 of the width, and the top at 2/48, about
            // 0.04 of the height.
            const wxRect shown = dialog.Preview()->PictureRect(), frameRect = dialog.Preview()->FrameRect();
            EXPECT_GT(shown.x, frameRect.x + frameRect.width / 2) << "the preview shows it at the right";
            EXPECT_LT(shown.y, frameRect.y + frameRect.height / 4) << "and at the top";
            SaveWindowPicture(dialog, "picture-options-placed");
            m_driver.Click(dialog.FindWindow(wxID_OK));
        });
        EXPECT_TRUE(page.PictureBox()->GetValue());
        for (const bool smallest : {false, true}) {
            const wxSize size = wizard.GetSize();
            if (smallest)
                wizard.SetSize(wizard.GetMinSize());
            PumpFor(200ms);
            const wxString name = wxString::Format("options-page-%s", smallest ? "smallest" : "default");
            ExpectNothingClippedOrOverlapping(wizard, name);
            SaveWindowPicture(wizard, name);
            wizard.SetSize(size);
        }
        m_driver.ClickNext(wizard);
        // The chapters page is passed when it comes up, so the walk works with or without it.
        if (wizard.ActivePage()->TemplateId() == WizardPage::Chapters)
            m_driver.ClickNext(wizard);
        m_driver.FinishOnOutputFilePage(wizard, "marked", PathText(m_dir / "out"));
    }));
    // Read from the main window once the wizard has closed, which shows that the accepted
    // placement outlived the wizard.
    const ProductionSettings& settings = frame.GetSettings();
    EXPECT_EQ(settings.output.pictureEnabled, 1);
    EXPECT_EQ(settings.output.pictureFile, PathText(picture));
    const PicturePlacement placement = PicturePlacement::FromValues(settings.output.pictureValues);
    EXPECT_EQ(placement.anchor, PicturePlacement::TopRight);
    EXPECT_EQ(placement.marginX, 4);

    const std::filesystem::path movie = m_dir / "out" / "marked.mov";
    const ProducedFileFacts facts = ReadProducedFileFacts(movie);
    ASSERT_TRUE(facts.opened);
    EXPECT_EQ(facts.width, 64);
    EXPECT_EQ(facts.height, 48);
    EXPECT_NEAR(static_cast<double>(facts.duration) / kSecond, 1.0, 0.1);
    EXPECT_NEAR(testmedia::SoundLevelDb(movie), testmedia::SoundLevelDb(m_dir / "clip.mkv"), 1.0);
    // Ten produced frames are enough, but the whole source is decoded, because a lower output rate
    // reaches further into it: at 10 frames a second, produced frame 9 matches source frame 22.
    const testmedia::DecodedPictures produced = testmedia::DecodePictures(movie, 10);
    const testmedia::DecodedPictures source = testmedia::DecodePictures(m_dir / "clip.mkv");
    ASSERT_EQ(produced.frames.size(), 10u);
    ASSERT_EQ(source.frames.size(), 25u);
    // The picture covers x 44..59, y 2..17: red there (Y about 81, Cr about 240).
    for (const int index : {0, 9}) {
        const AVFrame& shown = *produced.frames[static_cast<size_t>(index)];
        // The area is two pixels inside the picture on each side, x 46..57 and y 4..15, which
        // keeps edges blurred by compression out of the mean.
        EXPECT_NEAR(MeanSample(shown, 0, {46, 4, 12, 12}), 81.0, 12.0) << "frame " << index;
        // Plane 2 has half the resolution both ways, so 23, 2, 6, 6 covers the same pixels as the
        // brightness area above.
        EXPECT_GT(MeanSample(shown, 2, {23, 2, 6, 6}), 215.0) << "frame " << index;
    }
    // Left of it the project's video as it was, at the same times.
    ASSERT_GT(facts.frameRate, 0.0);
    for (size_t i = 0; i < produced.frames.size(); ++i) {
        // The source frame shown at the produced frame's time.
        const size_t at = std::min<size_t>(static_cast<size_t>(std::floor(i * 25.0 / facts.frameRate + 1e-6)), 24);
        // The area ends at x 39, four pixels short of the picture, so compression spill from its
        // red edge stays out. The limit is a likeness in decibels, not equality, because the movie
        // has been encoded anew.
        EXPECT_GT(testmedia::YuvPsnr(*produced.frames[i], *source.frames[at], {0, 0, 40, 48}, {0, 0, 40, 48}), 35.0)
            << "frame " << i;
    }
}

} // namespace
