// The production wizard from the main window's Produce menu, driven with the real
// mouse and keys: the output type road of each kind of output produces a file that
// libavformat reads back with the size, frame rate and codec chosen on the pages.
#include <gtest/gtest.h>

#include <array>
#include <fstream>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/stattext.h>

#include "document/settings/SettingsRoles.h"
#include "platform/avi/FourCC.h"
#include "model/TimeSelectionModel.h"
#include "playback/renderer/TimelineRenderer.h"
#include "production/session/ModelProduction.h"
#include "production/history/ProductionHistory.h"
#include "tests/ui/toolkit/LayoutChecks.h"
#include "tests/app/production/ProductionFrameFixture.h"
#include "tests/app/production/WizardDriver.h"
#include "tests/production/ProducedFileFacts.h"
#include "tests/support/PathText.h"
#include "production/view/MovieExportDialog.h"
#include "ui/wizards/productionwizard/AddInSettingsChoice.h"
#include "ui/wizards/formats/CodecChooserDialog.h"
#include "ui/wizards/productionwizard/ProductionPage244.h"
#include "ui/wizards/productionwizard/ProductionPage34014.h"
#include "ui/wizards/formats/ProductionPage245.h"
#include "ui/wizards/formats/ProductionPage247.h"
#include "ui/wizards/formats/ProductionPage248.h"
#include "ui/wizards/formats/ProductionPage3082.h"

#include <wx/spinctrl.h>

using namespace std::chrono_literals;

namespace {

// The helpers are steps along the wizard's pages: each expects to be called on its own page and
// leaves the wizard on the page its last click leads to, so a test must call them in page order.
// An ASSERT inside a helper ends only that helper, not the test that called it; the steps after it
// still run and may fail in turn.
class ProductionWizardTest : public ProductionFrameTest {
protected:
    // A frame whose project holds a 1 s clip of 64 x 48 at 25 frames per second with
    // a tone, shown.
    MainFrame& ShownFrameWithClip() { return ProductionFrameTest::ShownFrameWithClip(OneSecondClip()); }

    // Chooses an output type on the first page and goes on.
    void ChooseType(ProductionWizard& wizard, int radio)
    {
        // The wizard may open on the start page or directly on the output types. Both are accepted
        // here, and the assert below makes sure that they have met on the output type page before
        // a radio button is looked up there.
        if (wizard.ActivePage()->TemplateId() == WizardPage::Start)
            m_driver.StartOnProjectSettings(wizard);
        ASSERT_EQ(wizard.ActivePage()->TemplateId(), WizardPage::OutputType);
        m_driver.Click(m_driver.Find<wxRadioButton>(*wizard.ActivePage(), radio));
        m_driver.ClickNext(wizard);
    }
    // On the output size page: a custom size, the aspect left free.
    void ChooseCustomSize(ProductionWizard& wizard, int width, int height)
    {
        ASSERT_EQ(wizard.ActivePage()->TemplateId(), WizardPage::OutputSize);
        wxWindow& page = *wizard.ActivePage();
        m_driver.Click(m_driver.Find<wxRadioButton>(page, IDC_SIZE_CUSTOM));
        // The box is a toggle, so it is clicked only when it is on. With the aspect kept, a size
        // such as 100 x 80 could not stand for a 64 x 48 project, whose shape gives 100 x 75.
        if (m_driver.Find<wxCheckBox>(page, IDC_SIZE_KEEP_ASPECT)->GetValue())
            m_driver.Click(m_driver.Find<wxCheckBox>(page, IDC_SIZE_KEEP_ASPECT));
        m_driver.Type(m_driver.Find<wxTextCtrl>(page, IDC_SIZE_WIDTH), wxString::Format("%d", width));
        m_driver.Type(m_driver.Find<wxTextCtrl>(page, IDC_SIZE_HEIGHT), wxString::Format("%d", height));
        m_driver.ClickNext(wizard);
    }
    // On the output file page: name and folder, no sub-folder, then Finish.
    void FinishAs(ProductionWizard& wizard, const char* name)
    {
        m_driver.FinishOnOutputFilePage(wizard, name, PathText(m_dir / "out"));
        // The wizard must finish without asking anything. The text after << is evaluated only when
        // the check fails, so front() is never called on an empty list.
        EXPECT_TRUE(m_prompt.QuestionTexts().empty()) << m_prompt.QuestionTexts().front();
    }
    // Chooses the row of list whose text is text.
    void ChooseText(wxChoice* list, const wxString& text)
    {
        const int row = list->FindString(text);
        // FindString gives wxNOT_FOUND for a missing row, and the text is printed then, since the
        // row number alone would not tell which entry was absent.
        ASSERT_NE(row, wxNOT_FOUND) << text;
        m_driver.Choose(list, row);
        // The choice is made through the user interface, so the selection is read back; a click
        // that landed on another row stops here and not at a puzzling codec later.
        ASSERT_EQ(list->GetSelection(), row);
    }
    // On the AVI page: a compressor chosen in its dialog, and a frame rate.
    void ChooseCompressor(ProductionWizard& wizard, const wxString& compressor, const char* rate)
    {
        auto& page = static_cast<ProductionPage245&>(*wizard.ActivePage());
        ASSERT_EQ(page.TemplateId(), WizardPage::AviOptions);
        // The click that opens the dialog and the steps inside it are handed over as two
        // functions: a modal dialog keeps the click from returning until it closes, so the steps
        // cannot simply follow the click.
        m_driver.WithDialog<CodecChooserDialog>([&] { m_driver.Click(page.FindWindow(IDC_AVI_COMPRESSOR)); },
                                                [&](CodecChooserDialog& dialog) {
                                                    ChooseText(dialog.List(), compressor);
                                                    m_driver.Click(dialog.FindWindow(wxID_OK));
                                                });
        // The rate field is on the page and not in the dialog, so it is typed once OK has closed
        // the dialog.
        m_driver.Type(page.FrameRateField(), rate);
    }
    // Goes past the options page and the chapter page that follows it.
    void PassOptions(ProductionWizard& wizard)
    {
        ASSERT_EQ(wizard.ActivePage()->TemplateId(), WizardPage::Options);
        m_driver.ClickNext(wizard);
        // The chapter page is passed only if it comes up. The active page has to be read again
        // after the click, because the answer depends on where Next led.
        if (wizard.ActivePage()->TemplateId() == WizardPage::Chapters)
            m_driver.ClickNext(wizard);
    }

    // The name needs its extension here, while FinishAs takes it without one: FinishAs(wizard,
    // "small") is looked for as Output("small.mp4").
    std::filesystem::path Output(const char* name) const { return m_dir / "out" / name; }
    // The frames per second the project renders at.
    static double ProjectRate(MainFrame& frame)
    {
        const TimelineRenderer* renderer = UpToDateRenderer(frame.GetDocument().GetModel());
        // Without a renderer or a main video group the rate is 0.0, which no produced video
        // matches, so the comparison fails instead of a null pointer being followed.
        return renderer && renderer->MainVideoGroup() ? renderer->MainVideoGroup()->OutputFrameRate() : 0.0;
    }

    WizardDriver m_driver;
};

void ExpectVideo(const ProducedFileFacts& facts, const char* codec, int width, int height, double rate)
{
    // If the file did not open there is nothing to compare, and the assert leaves this function
    // before four more misleading failures are printed.
    ASSERT_TRUE(facts.opened);
    EXPECT_EQ(facts.videoCodec, codec);
    EXPECT_EQ(facts.width, width);
    EXPECT_EQ(facts.height, height);
    // The tolerance allows for rounding of the rate but still tells near neighbours apart: 29.97
    // and 30 differ by 0.03 and would fail.
    EXPECT_NEAR(facts.frameRate, rate, 0.01);
}

} // namespace

TEST_F(ProductionWizardTest, Mpeg4OfTheSmallVariant)
{
    MainFrame& frame = ShownFrameWithClip();
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        ChooseType(wizard, IDC_TYPE_MPEG4);
        ASSERT_EQ(wizard.ActivePage()->TemplateId(), WizardPage::Mpeg4);
        // The size must come from this variant, since the clip is 64 x 48 and the file is expected
        // at 320 x 240. This road has no size or options page: Next leads straight to the output
        // file page.
        m_driver.Choose(m_driver.Find<wxChoice>(*wizard.ActivePage(), IDC_EXTRA_MPEG4_VARIANT), 0);
        m_driver.ClickNext(wizard);
        FinishAs(wizard, "small");
    }));
    // The rate was not chosen on any page, so the project's own is expected, asked from the
    // renderer and not written as a number.
    ExpectVideo(ReadProducedFileFacts(Output("small.mp4")), "h264", 320, 240, ProjectRate(frame));
    EXPECT_EQ(OutputTypeOf(frame.GetSettings()), 12u) << "the project keeps the choice";
    // The output page's production is in the history, naming the file where it was made.
    ProductionHistory history(ProductionHistory::DefaultFolder());
    const std::vector<ProductionRecord>& records = history.Records();
    // One production must leave exactly one record, so the test also relies on the history being
    // empty when it starts.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records.back().outputPath, wxString::FromUTF8(Output("small.mp4").string()));
    EXPECT_EQ(OutputTypeOf(records.back().settings), 12u);
    ASSERT_EQ(m_launcher.opened.size(), 1u) << "the output was shown";
    EXPECT_EQ(m_launcher.opened[0], wxString::FromUTF8(Output("small.mp4").string()));
}

TEST_F(ProductionWizardTest, MovieWithTheExportersFrameRate)
{
    MainFrame& frame = ShownFrameWithClip();
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        ChooseType(wizard, IDC_TYPE_MOVIE);
        ASSERT_EQ(wizard.ActivePage()->TemplateId(), WizardPage::Movie);
        m_driver.WithDialog<MovieExportDialog>(
            [&] { m_driver.Click(wizard.ActivePage()->FindWindow(IDC_MOVIE_SETTINGS)); },
            [&](MovieExportDialog& dialog) {
                // 15 differs from the clip's 25 frames per second, so finding it in the file shows
                // that the rate of this dialog was used and not the project's.
                m_driver.Type(dialog.FrameRateField(), "15");
                m_driver.Click(dialog.FindWindow(wxID_OK));
            });
        m_driver.ClickNext(wizard);
        ChooseCustomSize(wizard, 160, 120);
        PassOptions(wizard);
        FinishAs(wizard, "movie");
    }));
    ExpectVideo(ReadProducedFileFacts(Output("movie.mov")), "h264", 160, 120, 15);
}

TEST_F(ProductionWizardTest, AviWithTheScreenCodecChosenInTheCompressorDialog)
{
    MainFrame& frame = ShownFrameWithClip();
    // The project starts with a different compressor stored. The zmbv stream found at the end
    // therefore shows that the choice made in the dialog replaced the stored one.
    frame.GetSettings().output.format.videoCodecHandler = FourCC("MJPG");
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        ChooseType(wizard, IDC_TYPE_AVI);
        ChooseCompressor(wizard, "Screen codec (lossless)", "10");
        m_driver.ClickNext(wizard);
        ChooseCustomSize(wizard, 128, 96);
        PassOptions(wizard);
        FinishAs(wizard, "screen");
    }));
    // Codec, size and rate all differ from what the project had (64 x 48 at 25), so a choice lost
    // on the way shows up as a mismatch.
    ExpectVideo(ReadProducedFileFacts(Output("screen.avi")), "zmbv", 128, 96, 10);
}

TEST_F(ProductionWizardTest, AviWithAnotherCompressorAtAStandardSize)
{
    MainFrame& frame = ShownFrameWithClip();
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        ChooseType(wizard, IDC_TYPE_AVI);
        ChooseCompressor(wizard, "Motion JPEG", "15");
        m_driver.ClickNext(wizard);
        // The page is kept as a reference for the four steps on it, because after Next the active
        // page is another one.
        wxWindow& size = *wizard.ActivePage();
        m_driver.Click(m_driver.Find<wxRadioButton>(size, IDC_SIZE_PRESET));
        m_driver.Choose(m_driver.Find<wxChoice>(size, IDC_SIZE_PRESET_LIST), 0); // 320 x 240
        // ChooseCustomSize is not used on this road, so the aspect box is cleared here in the same
        // way, by a click only when it is on.
        if (m_driver.Find<wxCheckBox>(size, IDC_SIZE_KEEP_ASPECT)->GetValue())
            m_driver.Click(m_driver.Find<wxCheckBox>(size, IDC_SIZE_KEEP_ASPECT));
        m_driver.ClickNext(wizard);
        PassOptions(wizard);
        FinishAs(wizard, "jpeg");
    }));
    ExpectVideo(ReadProducedFileFacts(Output("jpeg.avi")), "mjpeg", 320, 240, 15);
}

TEST_F(ProductionWizardTest, EncodedVideoThroughAProfile)
{
    MainFrame& frame = ShownFrameWithClip();
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        ChooseType(wizard, IDC_TYPE_PROFILE);
        auto& page = static_cast<ProductionPage247&>(*wizard.ActivePage());
        ASSERT_EQ(page.TemplateId(), WizardPage::EncoderProfile);
        // The profile is picked by its text, so the test does not depend on the order of the list.
        ChooseText(page.ProfileList(), "Video for dial-up (56 kbit/s)");
        m_driver.ClickNext(wizard);
        ChooseCustomSize(wizard, 160, 120);
        PassOptions(wizard);
        FinishAs(wizard, "profile");
    }));
    const ProducedFileFacts facts = ReadProducedFileFacts(Output("profile.asf"));
    // Only the size was typed on this road. The 15 frames per second are entered on no page and
    // the clip has 25, so they must have come from the profile, as the codecs and the single
    // channel do.
    ExpectVideo(facts, "wmv2", 160, 120, 15);
    EXPECT_EQ(facts.audioCodec, "wmav2");
    EXPECT_EQ(facts.channels, 1) << "the profile's mono sound";
}

TEST_F(ProductionWizardTest, AnimatedGifAtTenFrames)
{
    MainFrame& frame = ShownFrameWithClip();
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        ChooseType(wizard, IDC_TYPE_GIF);
        auto& page = static_cast<ProductionPage248&>(*wizard.ActivePage());
        ASSERT_EQ(page.TemplateId(), WizardPage::FrameExport);
        // GIF stores the time of a picture in hundredths of a second. 10 frames per second is
        // exactly 10 hundredths, so the rate read back can match; 15 would need 6.67 and be
        // rounded out of the tolerance.
        m_driver.Type(page.FrameRateField(), "10");
        m_driver.ClickNext(wizard);
        ChooseCustomSize(wizard, 96, 72);
        PassOptions(wizard);
        FinishAs(wizard, "moving");
    }));
    ExpectVideo(ReadProducedFileFacts(Output("moving.gif")), "gif", 96, 72, 10);
}

TEST_F(ProductionWizardTest, SoundOnlyOfAChosenRow)
{
    MainFrame& frame = ShownFrameWithClip();
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        ChooseType(wizard, IDC_TYPE_AUDIO_ONLY);
        auto& page = static_cast<ProductionPage3082&>(*wizard.ActivePage());
        ASSERT_EQ(page.TemplateId(), WizardPage::AudioOnly);
        // Rows count from 0, so this is the fifth row. No size or options page follows for sound
        // alone, which is why FinishAs comes right after Next.
        m_driver.Choose(page.AudioRowChoice(), 4); // 22.05 kHz stereo
        m_driver.ClickNext(wizard);
        FinishAs(wizard, "sound");
    }));
    const ProducedFileFacts facts = ReadProducedFileFacts(Output("sound.mp3"));
    ASSERT_TRUE(facts.opened);
    EXPECT_EQ(facts.audioCodec, "mp3");
    EXPECT_EQ(facts.sampleRate, 22050);
    EXPECT_EQ(facts.channels, 2);
    // An empty codec name is how the facts show that the file has no video stream.
    EXPECT_EQ(facts.videoCodec, "");
}

// The player page's first choice is the project's own size: the video keeps it.
TEST_F(ProductionWizardTest, PlayerOverMpeg4AtTheProjectSizeOfThePlayerPage)
{
    MainFrame& frame = ShownFrameWithClip();
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        ChooseType(wizard, IDC_TYPE_PLAYER_MPEG4);
        ASSERT_EQ(wizard.ActivePage()->TemplateId(), WizardPage::Player);
        // Nothing is touched on the player page, so its first choice is what gets tested.
        m_driver.ClickNext(wizard);
        PassOptions(wizard);
        FinishAs(wizard, "player");
    }));
    // The expected size is taken from the settings as the wizard left them and not written as
    // numbers: the check is that the file agrees with what the project now stores. The reference
    // is read only after the wizard has closed.
    const OutputFormatRecord& format = frame.GetSettings().output.format;
    EXPECT_EQ(format.sizeMode, 2);
    ExpectVideo(ReadProducedFileFacts(OutputWith(".mp4")), "h264", format.customWidth, format.customHeight,
                ProjectRate(frame));
}

TEST_F(ProductionWizardTest, ProduceTheSelectionMakesOnlyTheSelectionAndForgetsTheRange)
{
    MainFrame& frame = ShownFrameWithClip();
    // The two ends are 0.5 s and 0.2 s, the later one first, so the selected length is 0.5 - 0.2 =
    // 0.3 s of the 1 s clip.
    g_timeSelection.SetSelection(kSecond / 2, kSecond / 5, 0);
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceSelectionRow, [&](ProductionWizard& wizard) {
        ChooseType(wizard, IDC_TYPE_MPEG4);
        m_driver.ClickNext(wizard);
        FinishAs(wizard, "part");
    }));
    // The selection is a global that outlives the test. It is cleared before the asserts on the
    // file, which could otherwise leave the test with the selection still set for the next one.
    g_timeSelection.SetSelection(0, 0, 0);
    const ProducedFileFacts facts = ReadProducedFileFacts(Output("part.mp4"));
    ASSERT_TRUE(facts.opened);
    // A tenth of a second is allowed because a file ends on whole video and sound frames. The full
    // clip of 1 s is still far outside it.
    EXPECT_NEAR(static_cast<double>(facts.duration) / kSecond, 0.3, 0.1) << "the selection only";
    // Producing a selection may use the range for the one production only. Both ends have to be -1
    // afterwards, or the next production of the project would be cut as well.
    EXPECT_EQ(frame.GetSettings().general.rangeStart, -1);
    EXPECT_EQ(frame.GetSettings().general.rangeEnd, -1);
}

// Back and Next keep every choice: walking back to the first page and forward again
// finds the fields as they were left, and the output has them.
TEST_F(ProductionWizardTest, BackAndNextKeepEveryChoice)
{
    MainFrame& frame = ShownFrameWithClip();
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        ChooseType(wizard, IDC_TYPE_GIF);
        // The reference is used again after walking back and forward, so the test relies on the
        // wizard keeping the same page object and not building a new one on each visit.
        auto& gif = static_cast<ProductionPage248&>(*wizard.ActivePage());
        m_driver.Type(gif.FrameRateField(), "20");
        m_driver.ClickNext(wizard);
        ChooseCustomSize(wizard, 100, 80);
        PassOptions(wizard);
        auto& file = static_cast<ProductionPage244&>(*wizard.ActivePage());
        // The name is typed but the page is left by Back, not by Next or Finish. The check further
        // down shows that the text survives this as well.
        m_driver.Type(file.NameField(), "kept");
        // This is the forward road in reverse, one page for each click. Asserting each stop
        // catches a skipped page at once, and the list needs the chapter page to have come up,
        // though PassOptions would also accept its absence.
        for (const int back : {WizardPage::Chapters, WizardPage::Options, WizardPage::OutputSize,
                               WizardPage::FrameExport, WizardPage::OutputType}) {
            m_driver.ClickBack(wizard);
            ASSERT_EQ(wizard.ActivePage()->TemplateId(), back);
        }
        EXPECT_TRUE(m_driver.Find<wxRadioButton>(*wizard.ActivePage(), IDC_TYPE_GIF)->GetValue());
        m_driver.ClickNext(wizard);
        EXPECT_EQ(gif.FrameRateField()->GetValue(), "20");
        m_driver.ClickNext(wizard);
        wxWindow& size = *wizard.ActivePage();
        EXPECT_TRUE(m_driver.Find<wxRadioButton>(size, IDC_SIZE_CUSTOM)->GetValue());
        EXPECT_EQ(m_driver.Find<wxTextCtrl>(size, IDC_SIZE_WIDTH)->GetValue(), "100");
        EXPECT_EQ(m_driver.Find<wxTextCtrl>(size, IDC_SIZE_HEIGHT)->GetValue(), "80");
        m_driver.ClickNext(wizard);
        PassOptions(wizard);
        EXPECT_EQ(file.NameField()->GetValue(), "kept");
        // The last steps are written out because FinishAs would type the name again and so hide a
        // lost one. Only the folder is still missing.
        m_driver.Type(file.FolderField(), wxString::FromUTF8((m_dir / "out").string()));
        if (file.SubFolderBox()->GetValue())
            m_driver.Click(file.SubFolderBox());
        m_driver.AskForResultsPage(file, false);
        m_driver.ClickFinish(wizard);
        // A wizard that is no longer modal has accepted Finish; a refused one would still be open
        // here.
        EXPECT_FALSE(wizard.IsModal());
    }));
    ExpectVideo(ReadProducedFileFacts(Output("kept.gif")), "gif", 100, 80, 20);
}

// Cancel keeps what the pages already wrote (the settings are the project's own) but
// nothing of the page the user was on.
TEST_F(ProductionWizardTest, CancelKeepsTheCommittedChoicesAndDropsTheOpenPage)
{
    MainFrame& frame = ShownFrameWithClip();
    // This has to be a copy: the same field is read again after the wizard has had its chance to
    // change it, and a reference would compare the field with itself.
    const CodecSettings rateBefore = frame.GetSettings().optionsA.frameExportRate;
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        ChooseType(wizard, IDC_TYPE_GIF);
        auto& gif = static_cast<ProductionPage248&>(*wizard.ActivePage());
        m_driver.Type(gif.FrameRateField(), "7");
        // Two pages are in different states here: Next has already left the output type page,
        // while the 7 exists only in the field of the open page.
        m_driver.Click(wizard.CancelButton());
        EXPECT_FALSE(wizard.IsModal());
    }));
    EXPECT_EQ(OutputTypeOf(frame.GetSettings()), 5u) << "the output type page committed it";
    EXPECT_EQ(frame.GetSettings().optionsA.frameExportRate, rateBefore) << "the open page was not committed";
    EXPECT_FALSE(std::filesystem::exists(m_dir / "out")) << "nothing produced";
}

TEST_F(ProductionWizardTest, AnOutputOverTheProjectsOwnClipIsRefused)
{
    const auto clip = m_dir / "own.mp4";
    testmedia::ClipSpec spec;
    spec.frameCount = 10;
    // WriteClip answers with an error text, empty on success, so comparing with "" prints the
    // reason when the clip could not be written.
    ASSERT_EQ(testmedia::WriteClip(clip, spec), "");
    // The frame is built by hand because the test has to know the clip's path. The clip is own.mp4
    // in the test folder, and the MPEG-4 road with the name "own" in that folder gives the very
    // same path.
    MainFrame& frame = MakeFrame();
    int id = -1;
    TimelineModel* model = frame.GetDocument().GetModel();
    ASSERT_TRUE(model->AddVideoItem(&id, StreamMainVideo, wxString::FromUTF8(clip.string()), 0, 0, -1, -1, -1, 0));
    model->ReflowTimeline({.queueUpdate = false, .refreshFormat = true});
    frame.Show();
    // A window appears on screen only as events are handled, and real mouse clicks need it to be
    // there, so the loop runs until it is shown.
    ASSERT_TRUE(RunLoopUntil([&] { return frame.IsShownOnScreen(); }));
    const auto sizeBefore = std::filesystem::file_size(clip);
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        ChooseType(wizard, IDC_TYPE_MPEG4);
        m_driver.ClickNext(wizard);
        auto& page = static_cast<ProductionPage244&>(*wizard.ActivePage());
        m_driver.Type(page.NameField(), "own");
        m_driver.Type(page.FolderField(), wxString::FromUTF8(m_dir.Path().string()));
        if (page.SubFolderBox()->GetValue())
            m_driver.Click(page.SubFolderBox());
        // FinishAs would be wrong here, since it expects that no question is asked. The refusal is
        // just what this test waits for.
        m_driver.ClickFinish(wizard);
        EXPECT_TRUE(wizard.IsModal()) << "the wizard stays open";
        // The focus goes to the field the user has to change.
        EXPECT_EQ(wxWindow::FindFocus(), page.NameField());
    }));
    ASSERT_EQ(m_prompt.QuestionTexts().size(), 1u);
    EXPECT_TRUE(m_prompt.QuestionTexts()[0].Contains("which the project uses"));
    // The message alone would not prove that the clip was spared; an unchanged size shows that it
    // was not written over with something of another length.
    EXPECT_EQ(std::filesystem::file_size(clip), sizeBefore);
}

// Handing the output to the production add-in lists the settings the add-in keeps;
// the one chosen is stored and passed to the add-in, and its button has the add-in
// make new settings, which are then the chosen ones.
TEST_F(ProductionWizardTest, TheAddInsSettingsAreListedAndTheChosenOnesPassedToIt)
{
    const auto addIns = m_dir / "data" / "framewright" / "addins";
    std::filesystem::create_directories(addIns);
    std::filesystem::copy_file(FW_TEST_ADDIN_WIZARD, addIns / "wizard.so");
    const auto log = m_dir / "settings.log";
    // The log variable and the copied add-in are in place before the frame is created, so they are
    // there whenever the program first looks for add-ins.
    setenv("FW_TEST_ADDIN_SETTINGS_LOG", log.c_str(), 1);
    MainFrame& frame = ShownFrameWithClip();
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        ChooseType(wizard, IDC_TYPE_MPEG4);
        m_driver.ClickNext(wizard);
        auto& page = static_cast<ProductionPage244&>(*wizard.ActivePage());
        ASSERT_EQ(page.TemplateId(), WizardPage::OutputFile);
        // The settings choice belongs to the add-in box and stays hidden until that box is ticked.
        // The check has to come before the click below.
        EXPECT_FALSE(page.AddInSettings()->IsShown());
        if (!page.RunAddInBox()->GetValue())
            m_driver.Click(page.RunAddInBox());
        ASSERT_TRUE(page.AddInSettings()->IsShownOnScreen());
        wxChoice* list = page.AddInSettings()->Choice();
        // The array is a temporary that lives to the end of the statement, and wxArrayString
        // copies the two strings out of it.
        EXPECT_EQ(list->GetStrings(), wxArrayString(2, std::array<wxString, 2>{"server", "user"}.data()));
        EXPECT_EQ(list->GetStringSelection(), "server");
        EXPECT_EQ(page.AddInSettings()->Title()->GetLabel(), "Upload:");
        const wxSize first = wizard.GetSize();
        // The add-in row takes space only once it is shown, so the page is measured in this state
        // at both sizes, the roomy one first.
        for (const bool smallest : {false, true}) {
            wizard.SetSize(smallest ? wizard.GetMinSize() : first);
            // Resizing takes effect through events, so the loop runs for a moment before the
            // controls are measured and the picture is taken.
            PumpFor(std::chrono::milliseconds(200));
            const wxString name = wxString::Format("output-file-add-in-%s", smallest ? "smallest" : "default");
            ExpectNothingClippedOrOverlapping(wizard, name);
            SaveWindowPicture(wizard, name);
        }
        wizard.SetSize(first);
        m_driver.Choose(list, 1);
        // The choice is in the settings at once, without Next or Finish.
        EXPECT_EQ(wizard.settings->tailOptions.addInSettingsName, "user");
        m_driver.Click(page.AddInSettings()->NewSettingsButton());
        ASSERT_EQ(list->GetCount(), 3u);
        EXPECT_EQ(list->GetStringSelection(), "made") << "the new settings are chosen";
        EXPECT_EQ(wizard.settings->tailOptions.addInSettingsName, "made");
        m_driver.Click(wizard.CancelButton());
    }));
    // The environment belongs to the whole process, so the variable is removed before other tests
    // run in it.
    unsetenv("FW_TEST_ADDIN_SETTINGS_LOG");
    std::ifstream passed(log);
    std::vector<std::string> lines;
    for (std::string line; std::getline(passed, line);)
        lines.push_back(line);
    ASSERT_FALSE(lines.empty());
    // The settings made last must be the last ones passed. For "user" any place in the log will
    // do, so extra calls in between do not break the test.
    EXPECT_EQ(lines.back(), "made");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "user"), lines.end());
}

TEST_F(ProductionWizardTest, ASizeTheSettingsRefuseKeepsTheSizePage)
{
    MainFrame& frame = ShownFrameWithClip();
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        ChooseType(wizard, IDC_TYPE_GIF);
        m_driver.ClickNext(wizard);
        wxWindow& size = *wizard.ActivePage();
        m_driver.Click(m_driver.Find<wxRadioButton>(size, IDC_SIZE_CUSTOM));
        // Only the width is made invalid; the height stays as the page had it, so the message and
        // the focus must both point to the width.
        m_driver.Type(m_driver.Find<wxTextCtrl>(size, IDC_SIZE_WIDTH), "0");
        m_driver.ClickNext(wizard);
        EXPECT_EQ(wizard.ActivePage()->TemplateId(), WizardPage::OutputSize);
        EXPECT_EQ(wxWindow::FindFocus(), m_driver.Find<wxTextCtrl>(size, IDC_SIZE_WIDTH));
    }));
    ASSERT_EQ(m_prompt.QuestionTexts().size(), 1u);
    EXPECT_TRUE(m_prompt.QuestionTexts()[0].Contains("width"));
}

// Every page at the sheet's first size and at the smallest it allows: nothing cut,
// outside its page or over another control.
TEST_F(ProductionWizardTest, EveryPageFitsAtTheDefaultAndTheSmallestSize)
{
    MainFrame& frame = ShownFrameWithClip();
    // Each page is paired with the output type it is shown under, as the pages are opened directly
    // here and not reached by clicking. Type 14 appears twice because two pages belong to it.
    const std::pair<int, uint32_t> pages[] = {
        {WizardPage::OutputType, 0},   {WizardPage::AviOptions, 0},   {WizardPage::EncoderRates, 3},
        {WizardPage::EncoderProfile, 4}, {WizardPage::FrameExport, 5}, {WizardPage::ScreenCodec, 6},
        {WizardPage::Movie, 7},        {WizardPage::Mpeg4, 12},       {WizardPage::AudioOnly, 13},
        {WizardPage::PlayerMpeg4Companion, 14}, {WizardPage::Player, 14}, {WizardPage::OutputSize, 0},
        {WizardPage::Options, 0},      {WizardPage::Chapters, 0},     {WizardPage::OutputFile, 0},
    };
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        const wxSize first = wizard.GetSize();
        for (const auto& [id, type] : pages) {
            // The type is stored before the page is activated, so the page comes up with the
            // settings its own road would have given it.
            wizard.settings->output.format.outputType = type;
            ASSERT_TRUE(wizard.SetActivePage(id));
            for (const bool smallest : {false, true}) {
                // The first size is set again for each new page, because the page before it left
                // the wizard at the smallest size.
                wizard.SetSize(smallest ? wizard.GetMinSize() : first);
                PumpFor(200ms);
                const wxString name = wxString::Format("page-%d-%s", id, smallest ? "smallest" : "default");
                ExpectNothingClippedOrOverlapping(wizard, name);
                SaveWindowPicture(wizard, name);
            }
        }
        // The opening size may not be narrower than the minimum, or the default pictures would
        // show a width the user cannot return to.
        EXPECT_GE(first.x, wizard.GetMinSize().x);
        m_driver.Click(wizard.CancelButton());
    }));
}

// The start page shows the frame size of the preset it opens on and of each preset
// chosen, whether the preset keeps the project's size or takes one of a device.
TEST_F(ProductionWizardTest, TheStartPageShowsTheSizeOfEachPreset)
{
    MainFrame& frame = ShownFrameWithClip();
    PresetList presets;
    presets.LoadAll(0, false);
    const int mobile = presets.FindIndexByName("Mobile video");
    ASSERT_GE(mobile, 0);
    // Both fields are set before the wizard opens, since the start page picks its row while
    // opening.
    frame.GetSettings().tailOptions.startRow = 1; // the preset last produced with
    frame.GetSettings().output.format.presetIndex = mobile;
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        auto& start = static_cast<ProductionPage34014&>(*wizard.ActivePage());
        ASSERT_EQ(start.TemplateId(), WizardPage::Start);
        // The label is looked up once and read again after each choice; the page changes its text
        // in place.
        const auto& size = *m_driver.Find<wxStaticText>(start, IDC_START_SIZE);
        ASSERT_EQ(start.Rows()->GetSelection(), mobile);
        EXPECT_EQ(size.GetLabel(), "480 x 320") << "the device size of the preset opened on";
        SaveWindowPicture(wizard, "start-page-default");
        wizard.SetSize(800, 600);
        PumpFor(200ms);
        SaveWindowPicture(wizard, "start-page-800x600");
        // The rows run over the device preset too, so the label has to change from the project's
        // 64 x 48 to 480 x 320 and, if rows follow it, back again.
        for (int row = 0; row < start.PresetCount(); ++row) {
            m_driver.Choose(start.Rows(), row);
            ASSERT_EQ(start.Rows()->GetSelection(), row);
            EXPECT_EQ(size.GetLabel(), row == mobile ? "480 x 320" : "64 x 48") << "the project's size, row " << row;
        }
        m_driver.Click(wizard.CancelButton());
    }));
}
