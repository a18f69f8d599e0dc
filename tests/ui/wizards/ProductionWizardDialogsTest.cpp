// The dialogs the production wizard's pages open, built and answered without their
// modal run: what they show, what OK stores and what Cancel keeps; each laid out
// without anything cut or overlapping.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/textctrl.h>

#include "document/settings/PlayerAudioFormats.h"
#include "document/settings/ProductionSettings.h"
#include "document/settings/WaveFormatBlocks.h"
#include "platform/avi/FourCC.h"
#include "tests/ui/toolkit/LayoutChecks.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/wizards/formats/AudioFormatDialog.h"
#include "ui/wizards/formats/CodecChooserDialog.h"
#include "ui/wizards/productionwizard/DescriptionOptionsDialog.h"
#include "ui/wizards/productionwizard/ExtendedOptionsDialog.h"
#include "ui/wizards/productionwizard/ProductionInfoDialog.h"
#include "ui/wizards/formats/RateSlotDialog.h"
#include "ui/wizards/core/ProductionWizardIds.h"

namespace {

// Builds each wizard dialog without a parent, has Look check its layout while it is briefly on
// screen, then works its controls directly. TransferDataFromWindow stands for pressing OK: it
// returns false when the dialog refuses, and otherwise the results are read from the dialog or
// from the settings given to it. Changing a control from code sends no user event here, so tests
// call handlers such as OnCompressorSelected or UpdateControls themselves. Messages land in the
// inherited m_prompt, which records the questions and gives out queued answers.
class ProductionWizardDialogsTest : public WxServicesTest {
protected:
    // Shows dialog, checks its layout and keeps its picture.
    void Look(wxDialog& dialog, const char* name)
    {
        dialog.Show();
        RunLoopUntil([&] { return dialog.IsShownOnScreen(); });
        // Being shown does not mean being painted, so events run for another 200 ms before the
        // layout is measured and the picture saved.
        PumpFor(std::chrono::milliseconds(200));
        ExpectNothingClippedOrOverlapping(dialog, name);
        SaveWindowPicture(dialog, name);
        // Hiding keeps the dialog and its controls alive, so the test goes on using them.
        dialog.Hide();
    }
};

} // namespace

TEST_F(ProductionWizardDialogsTest, TheCompressorDialogOffersWhatThisProgramWritesAndKeepsTheDefaultQuality)
{
    CodecChooserDialog dialog(nullptr, FourCC("MJPG"), -1, 0, 0, 24);
    Look(dialog, "compressor");
    // The uncompressed entry is the last row, so its index is the count less one; it is used again
    // below and relies on the rows staying the same.
    const int uncompressed = static_cast<int>(dialog.List()->GetCount()) - 1;
    EXPECT_EQ(dialog.List()->GetString(uncompressed), "Uncompressed frames");
    EXPECT_EQ(dialog.List()->GetStringSelection(), "Motion JPEG");
    EXPECT_TRUE(dialog.QualityBar()->IsEnabled());
    EXPECT_FALSE(dialog.KeyFramesBox()->IsEnabled()) << "Motion JPEG has no key frames to set";
    ASSERT_TRUE(dialog.TransferDataFromWindow());
    EXPECT_EQ(dialog.handler, FourCC("MJPG"));
    EXPECT_EQ(dialog.quality, -1) << "the compressor's own quality, left as it was";

    // FindString gives wxNOT_FOUND for a missing name, which would clear the selection instead of
    // choosing a row.
    dialog.List()->SetSelection(dialog.List()->FindString("MPEG-4 version 2"));
    dialog.OnCompressorSelected();
    dialog.KeyFramesBox()->SetValue(true);
    // Ticking the box from code raises no event, so this call is what enables the key frame field.
    dialog.UpdateDependentEdits();
    EXPECT_TRUE(dialog.KeyFrameField()->IsEnabled());
    dialog.KeyFrameField()->ChangeValue("30");
    ASSERT_TRUE(dialog.TransferDataFromWindow());
    EXPECT_EQ(dialog.keyFrameRate, 30);

    dialog.List()->SetSelection(uncompressed);
    dialog.OnCompressorSelected();
    EXPECT_FALSE(dialog.QualityBar()->IsEnabled());
    ASSERT_TRUE(dialog.TransferDataFromWindow());
    EXPECT_EQ(dialog.handler, FourCC("DIB "));
    // The 30 stored for MPEG-4 must not survive the change to uncompressed frames.
    EXPECT_EQ(dialog.keyFrameRate, 0);

    CodecChooserDialog screen(nullptr, 0, -1, 0, 0, 16);
    EXPECT_EQ(screen.List()->GetStringSelection(), "Screen codec (lossless)") << "0 is the screen codec";
}

TEST_F(ProductionWizardDialogsTest, TheSoundFormatStartsFromADefaultWhenTheStoredOneIsDamaged)
{
    std::vector<uint8_t> damaged = MakePcmFormat(2, 48000, 8);
    // Byte 16 is the low byte of cbSize, the extra-size field that ends a WAVEFORMATEX header.
    damaged[16] = 200; // claims 200 extra bytes it does not have
    AudioFormatDialog dialog(nullptr, damaged);
    Look(dialog, "sound-format");
    // The replacement happens on construction: nothing has been transferred yet.
    EXPECT_EQ(dialog.Format(), DefaultPcmFormat());
    // Row 1 is the second row of each list: 11025 Hz and two channels, as checked below.
    dialog.RateChoice()->SetSelection(1);
    dialog.ChannelsChoice()->SetSelection(1);
    ASSERT_TRUE(dialog.TransferDataFromWindow());
    EXPECT_EQ(WaveSampleRate(dialog.Format()), 11025u);
    EXPECT_EQ(WaveChannels(dialog.Format()), 2);

    // An intact block comes back byte for byte, so the default replaces the damaged one and not
    // every stored format.
    AudioFormatDialog whole(nullptr, MakePcmFormat(2, 48000, 8));
    EXPECT_EQ(whole.Format(), MakePcmFormat(2, 48000, 8));
}

TEST_F(ProductionWizardDialogsTest, SlotRatesRefuseMoreThanFiveThousandAndKeepTheFifthSlotOut)
{
    RateSlotDialog dialog(nullptr, {20, 34, 45, 80, 150, 225, 350, 450});
    Look(dialog, "rate-slots");
    EXPECT_EQ(dialog.SlotChoice()->GetCount(), 8u);
    // The limit is inclusive: 5001 is refused with a message, 5000 is stored. No slot was chosen,
    // so the field edits the first rate.
    dialog.RateField()->ChangeValue("5001");
    EXPECT_FALSE(dialog.TransferDataFromWindow());
    dialog.RateField()->ChangeValue("5000");
    EXPECT_TRUE(dialog.TransferDataFromWindow());
    EXPECT_EQ(dialog.Rates()[0], 5000u);
    dialog.OnDefaults();
    // Positions after the fifth are stored one index lower, as the fifth has no rate: the sixth,
    // index 5 counting from zero, is Rates()[4].
    EXPECT_EQ(dialog.Rates()[4], 150u) << "the sixth position's rate is the fifth stored";
    // The one message is the refusal of 5001; the accepted rate and the defaults ask nothing.
    EXPECT_EQ(m_prompt.Questions().size(), 1u);
}

// The text option without a text is only warned about; Cancel on that question keeps
// the dialog open and the settings as they were.
TEST_F(ProductionWizardDialogsTest, TheExtendedOptionsStoreNothingWhenTheirQuestionIsCancelled)
{
    ProductionSettings settings;
    // This has to be a copy, because the dialog works on settings itself and a reference would
    // change along with it.
    const OutputListSettings before = settings.outputList;
    ExtendedOptionsDialog dialog(nullptr, settings);
    Look(dialog, "extended-options");
    dialog.Choice(IDC_EXTENDED_TEXT_OPTION)->SetValue(true);
    dialog.UpdateControls();
    EXPECT_TRUE(dialog.TextField()->IsEnabled());
    // The answer is queued first because the question is asked inside TransferDataFromWindow.
    m_prompt.QueueAnswer(AnswerCancel);
    EXPECT_FALSE(dialog.TransferDataFromWindow());
    EXPECT_EQ(settings.outputList, before);
    // The controls keep their state after Cancel, so the second transfer asks the same question
    // and this time stores.
    m_prompt.QueueAnswer(AnswerOk);
    EXPECT_TRUE(dialog.TransferDataFromWindow());
    EXPECT_EQ(settings.outputList.ownFolderOption2, 1);
    EXPECT_EQ(settings.outputList.outputInOwnFolder, 0);
}

TEST_F(ProductionWizardDialogsTest, TheInformationDialogKeepsTheDurationAndMendsTheFirstText)
{
    ProductionSettings settings;
    settings.outputList.durationText = "0:01:00";
    // Set before the dialog is built, which reads it to choose the listing: 1 selects Listing(1),
    // and choosing Listing(2) later stores 2.
    settings.outputList.dialog1989LastFlag = 1;
    ProductionInfoDialog dialog(nullptr, settings);
    Look(dialog, "production-information");
    EXPECT_TRUE(dialog.Listing(1)->GetValue());
    EXPECT_FALSE(dialog.Text(IDC_INFO_DURATION)->IsEnabled());
    // The bar is replaced on storing, so "A|B" becomes "A/B".
    dialog.Text(IDC_INFO_TEXT1)->ChangeValue("A|B");
    dialog.Text(IDC_INFO_TEXT3)->ChangeValue("(c) us");
    // ChangeValue works on a disabled field too, so the field now differs from the stored duration
    // and a read back would show.
    dialog.Text(IDC_INFO_DURATION)->ChangeValue("typed");
    dialog.Listing(2)->SetValue(true);
    ASSERT_TRUE(dialog.TransferDataFromWindow());
    EXPECT_EQ(settings.outputList.infoText1, "A/B");
    EXPECT_EQ(settings.outputList.infoText3, "(c) us");
    EXPECT_EQ(settings.outputList.durationText, "0:01:00") << "shown, never read back";
    EXPECT_EQ(settings.outputList.dialog1989LastFlag, 2);
}

TEST_F(ProductionWizardDialogsTest, TheDescriptionOptionsAreLaidOut)
{
    ProductionSettings settings;
    DescriptionOptionsDialog dialog(nullptr, settings.outputList);
    Look(dialog, "description-options");
    ASSERT_TRUE(dialog.TransferDataFromWindow());
    // Nothing was touched, so 1 is what the dialog stores from default settings.
    EXPECT_EQ(settings.outputList.descriptionOption1463, 1);
}
