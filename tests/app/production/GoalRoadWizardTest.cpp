// The production wizard's goal road from the main window's Produce menu, driven with
// the real mouse and keys: from the start page through the goal pages to a produced
// file that looks and sounds like the project's clip, then the hand-off page and the
// destination that opens the output's folder through the desktop's opener.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/slider.h>

#include "document/output/MarkerListExport.h"
#include "document/output/OutputNaming.h"
#include "document/output/OutputType.h"
#include "platform/profile/ProfileStore.h"
#include "resources/StringTable.h"
#include "platform/archive/ArchiveListing.h"
#include "platform/archive/ArchiveResult.h"
#include "document/output/ResultLauncher.h"
#include "platform/media/probe/AudioStreamReader.h"
#include "platform/media/probe/FrameConverter.h"
#include "platform/media/probe/VideoStreamReader.h"
#include "playback/renderer/TimelineRenderer.h"
#include "production/session/ModelProduction.h"
#include "tests/app/production/ProductionFrameFixture.h"
#include "tests/app/production/WizardDriver.h"
#include "tests/production/ProducedFileFacts.h"
#include "tests/support/media/ToneMeasure.h"
#include "tests/ui/toolkit/LayoutChecks.h"
#include "ui/wizards/goals/ChoiceDestinationPage.h"
#include "ui/wizards/goals/LauncherDestinationPage.h"
#include "ui/wizards/goals/MailDestinationPage.h"
#include "ui/wizards/goals/OpenFolderDestinationPage.h"
#include "ui/wizards/core/DestinationLauncher.h"
#include "ui/wizards/goals/ProductionPage1534.h"
#include "ui/wizards/goals/ProductionPage1536.h"
#include "ui/wizards/goals/ProductionPage1538.h"
#include "ui/wizards/goals/ProductionPage1544.h"
#include "ui/wizards/goals/ProductionPage1849.h"
#include "ui/wizards/formats/ProductionPage245.h"
#include "ui/wizards/presets/PresetManagerDialog.h"
#include "ui/wizards/presets/PresetNameDialog.h"
#include "ui/wizards/productionwizard/ProductionPage34014.h"
#include "ui/wizards/productionwizard/ProductionPage425.h"
#include "ui/wizards/core/GoalRoadIds.h"

using namespace std::chrono_literals;

namespace {

constexpr int kRate = 44100;

class GoalRoadWizardTest : public ProductionFrameTest {
protected:
    // A shown frame whose project holds a 1 s numbered clip of 64 x 48 with a tone.
    MainFrame& ShownFrameWithClip()
    {
        m_spec.frameCount = 25;
        m_spec.codec = testmedia::Codec::Png;
        m_spec.audioRate = kRate;
        m_spec.audioChannels = 2;
        MainFrame& frame = ProductionFrameTest::ShownFrameWithClip(m_spec);
        const TimelineRenderer* renderer = UpToDateRenderer(frame.GetDocument().GetModel());
        m_projectRate = renderer && renderer->MainVideoGroup() ? renderer->MainVideoGroup()->OutputFrameRate() : 0.0;
        return frame;
    }

    void ExpectPage(ProductionWizard& wizard, int page)
    {
        ASSERT_TRUE(wizard.ActivePage());
        ASSERT_EQ(wizard.ActivePage()->TemplateId(), page);
        SaveWindowPicture(wizard, wxString::Format("goal-page-%d", page));
    }

    // Moves a level slider to its highest step with the keyboard.
    void TopLevel(wxSlider* slider)
    {
        m_driver.Click(slider);
        m_driver.input.Char(WXK_END);
        PumpFor(100ms);
        ASSERT_EQ(slider->GetValue(), 4);
    }

    // On the output location page: name and folder (then seen, when asked, as they
    // are before Next); then the finish page produces. The hand-off page names the
    // files written, which are there: the names, in its order.
    std::vector<std::string> LocateAndFinish(ProductionWizard& wizard, const char* name,
                                             const std::function<void(const ProductionPage1538&)>& seen = {})
    {
        ExpectPage(wizard, WizardPage::GoalLocation);
        auto& location = static_cast<ProductionPage1538&>(*wizard.ActivePage());
        m_driver.NameOutput(location, name, wxString::FromUTF8(m_out.string()));
        if (seen)
            seen(location);
        m_driver.ClickNext(wizard);
        ExpectPage(wizard, WizardPage::GoalFinish);
        auto& finish = static_cast<ProductionPage1544&>(*wizard.ActivePage());
        EXPECT_FALSE(finish.Summary()->GetValue().empty());
        m_driver.ClickFinish(wizard);
        EXPECT_TRUE(wizard.IsModal()) << "the goal road stays open after its production";
        ExpectPage(wizard, WizardPage::GoalHandOff);
        auto& handOff = static_cast<ProductionPage1849&>(*wizard.ActivePage());
        EXPECT_EQ(handOff.Summary(), finish.Summary()->GetValue()) << "the hand-off keeps what was produced";
        std::vector<std::string> named;
        for (const wxString& file : handOff.ProducedFiles()) {
            EXPECT_TRUE(std::filesystem::is_regular_file(file.utf8_string())) << file;
            EXPECT_TRUE(handOff.FindWindow(IDC_HANDOFF_PATH)->GetLabel().Contains(file)) << file;
            named.push_back(std::filesystem::path(file.utf8_string()).filename().string());
        }
        EXPECT_FALSE(named.empty());
        return named;
    }

    // The destination page draws the wizard's picture in its bottom-right corner: most
    // of that corner is the picture's blue.
    static void ExpectHeaderPictureInCorner(wxWindow& page)
    {
        page.Refresh();
        page.Update();
        PumpFor(200ms);
        const wxSize size(72, 72);
        wxBitmap shot(size);
        {
            wxMemoryDC memory(shot);
            wxScreenDC screen;
            const wxPoint origin = page.ClientToScreen(wxPoint(page.GetClientSize().x - size.x, page.GetClientSize().y - size.y));
            memory.Blit(0, 0, size.x, size.y, &screen, origin.x, origin.y);
        }
        const wxImage image = shot.ConvertToImage();
        int blue = 0;
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                blue += std::abs(image.GetRed(x, y) - 0x3a) < 16 && std::abs(image.GetGreen(x, y) - 0x6e) < 16 &&
                        std::abs(image.GetBlue(x, y) - 0xa5) < 16;
        EXPECT_GT(blue, size.x * size.y / 3);
    }

    // The desktop's opener was last asked to open the output folder.
    void ExpectOutputFolderOpened()
    {
        ASSERT_FALSE(m_launcher.opened.empty());
        EXPECT_EQ(std::filesystem::path(m_launcher.opened.back().utf8_string()).lexically_normal(),
                  (m_out / "").lexically_normal());
    }

    // The produced file looks and sounds like the clip, at its size.
    void ExpectLikeTheClip(const std::filesystem::path& path, int width, int height, double minimumPsnr)
    {
        const ProducedFileFacts facts = ReadProducedFileFacts(path);
        ASSERT_TRUE(facts.opened) << path;
        EXPECT_EQ(facts.width, width);
        EXPECT_EQ(facts.height, height);
        EXPECT_NEAR(facts.frameRate, m_projectRate, 0.01);
        VideoStreamReader pictures;
        ASSERT_EQ(pictures.Open(wxString::FromUTF8(path.string())), S_OK);
        const AVFrame* decoded = nullptr;
        // The clip's tenth frame, in the middle of a project frame.
        ASSERT_TRUE(Succeeded(pictures.FrameAt(10 * kSecond / 25 + kSecond / 100, decoded)));
        RgbFrame frame;
        FrameConverter converter;
        converter.ConvertWhole(*decoded, frame);
        if (width == m_spec.width && height == m_spec.height) {
            EXPECT_EQ(testmedia::ReadFrameNumber(frame), 10);
            EXPECT_GT(testmedia::Psnr(frame, testmedia::PatternFrame(m_spec, 10)), minimumPsnr);
        }
        AudioStreamReader sound;
        ASSERT_EQ(sound.Open(wxString::FromUTF8(path.string()), kRate, 2), S_OK);
        std::vector<float> samples(static_cast<size_t>(kRate / 5) * 2);
        ASSERT_EQ(sound.Read(kRate / 4, kRate / 5, samples.data()), S_OK);
        EXPECT_NEAR(testmedia::ToneLevel(samples, 2), m_spec.toneAmplitude / std::sqrt(2.0), 0.06);
    }

    testmedia::ClipSpec m_spec;
    double m_projectRate = 0.0;
    std::filesystem::path m_out = m_dir / "out dir 'q'";
    WizardDriver m_driver;
};

// A disc keeps the full quality: an AVI file at the project's size, losslessly coded,
// with full-rate stereo sound; its destination opens the folder through the opener.
TEST_F(GoalRoadWizardTest, DiscGoalMakesAFullQualityFileAndOpensItsFolder)
{
    // The desktop's opener is a stand-in on PATH that writes its arguments, one a line.
    const auto bin = m_dir / "bin";
    std::filesystem::create_directories(bin);
    const auto record = m_dir / "opened.txt";
    {
        std::ofstream script(bin / "xdg-open");
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << record.string() << "'\n";
    }
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    const std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
    setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);
    SetResultLauncher(nullptr);

    MainFrame& frame = ShownFrameWithClip();
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        ExpectPage(wizard, WizardPage::Start);
        m_driver.StartOnGoals(wizard);
        ExpectPage(wizard, WizardPage::GoalChoice);
        m_driver.Click(wizard.ActivePage()->FindWindow(IDC_GOAL_DISC));
        m_driver.ClickNext(wizard);
        ExpectPage(wizard, WizardPage::GoalFeatures);
        m_driver.ClickNext(wizard);
        LocateAndFinish(wizard, "disc.avi");
        m_driver.ClickNext(wizard);
        ExpectPage(wizard, WizardPage::DestinationDisc);
        auto& destination = static_cast<OpenFolderDestinationPage&>(*wizard.ActivePage());
        if (!destination.OpenFolderCheck()->GetValue())
            m_driver.Click(destination.OpenFolderCheck());
        m_driver.ClickFinish(wizard);
        EXPECT_FALSE(wizard.IsModal());
    }));
    SetResultLauncher(&m_launcher);
    setenv("PATH", oldPath.c_str(), 1);
    const ProducedFileFacts facts = ReadProducedFileFacts(m_out / "disc.avi");
    EXPECT_EQ(facts.container, "avi");
    EXPECT_EQ(facts.sampleRate, kRate);
    EXPECT_EQ(facts.channels, 2);
    ExpectLikeTheClip(m_out / "disc.avi", 64, 48, 45.0);
    ASSERT_TRUE(RunLoopUntil([&] { return std::filesystem::exists(record); }));
    std::ifstream opened(record);
    std::string line;
    std::vector<std::string> arguments;
    while (std::getline(opened, line))
        arguments.push_back(line);
    ASSERT_EQ(arguments.size(), 1u) << "one argument: the folder, blanks and quotes intact";
    EXPECT_EQ(std::filesystem::path(arguments[0]).lexically_normal(), (m_out / "").lexically_normal());
}

// A disc of a project with two chapter markers is a video per chapter: the location
// page lists the numbered files before the production writes exactly those.
TEST_F(GoalRoadWizardTest, DiscGoalWritesTheVideosPerChapterThatTheLocationPageLists)
{
    MainFrame& frame = ShownFrameWithClip();
    AddMarkersToFirstClip(frame, {{"Intro", kSecond * 4 / 10}, {"Outro", kSecond * 7 / 10}});
    const std::vector<std::string> expected = {"disc_0.avi", "disc_1.avi", "disc_2.avi"};
    std::vector<std::string> listed;
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        m_driver.StartOnGoals(wizard);
        m_driver.Click(wizard.ActivePage()->FindWindow(IDC_GOAL_DISC));
        m_driver.ClickNext(wizard);
        ExpectPage(wizard, WizardPage::GoalFeatures);
        m_driver.ClickNext(wizard);
        const std::vector<std::string> named = LocateAndFinish(wizard, "disc.avi", [&](const ProductionPage1538& location) {
            listed = WizardDriver::ListedFiles(location, ".avi");
        });
        EXPECT_EQ(named, expected) << "the hand-off page names the videos written";
    }));
    EXPECT_EQ(listed, expected) << "the location page's list";
    std::vector<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(m_out))
        if (entry.path().extension() == ".avi")
            written.push_back(entry.path().filename().string());
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, expected) << "the videos produced";
}

// The finish page's button opens a wizard over the format pages at the AVI page:
// Cancel there changes nothing; a frame rate chosen there and finished is in the
// summary and in the file the goal road makes.
TEST_F(GoalRoadWizardTest, TheFinishPageChangesTheFormatOptionsInASecondWizard)
{
    MainFrame& frame = ShownFrameWithClip();
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        m_driver.StartOnGoals(wizard);
        m_driver.Click(wizard.ActivePage()->FindWindow(IDC_GOAL_DISC));
        m_driver.ClickNext(wizard);
        m_driver.ClickNext(wizard);
        auto& location = static_cast<ProductionPage1538&>(*wizard.ActivePage());
        m_driver.NameOutput(location, "options.avi", wxString::FromUTF8(m_out.string()));
        m_driver.ClickNext(wizard);
        ExpectPage(wizard, WizardPage::GoalFinish);
        auto& finish = static_cast<ProductionPage1544&>(*wizard.ActivePage());
        ASSERT_TRUE(finish.ChangeOptionsButton()->IsShown());
        const wxString before = finish.Summary()->GetValue();
        for (const bool keep : {false, true}) {
            ASSERT_TRUE(m_driver.WithDialog<ProductionWizard>([&] { m_driver.Click(finish.ChangeOptionsButton()); },
                                                              [&](ProductionWizard& options) {
                ASSERT_TRUE(options.ActivePage());
                EXPECT_EQ(options.ActivePage()->TemplateId(), WizardPage::AviOptions);
                EXPECT_FALSE(options.BackButton()->IsShown() && options.BackButton()->IsEnabled());
                auto& avi = static_cast<ProductionPage245&>(*options.ActivePage());
                if (!avi.FrameRateField()->IsEnabled())
                    m_driver.Click(avi.FindWindow(IDC_USE_CUSTOM));
                m_driver.Type(avi.FrameRateField(), "15");
                if (!keep) {
                    m_driver.Click(options.CancelButton());
                    return;
                }
                m_driver.ClickNext(options);
                ASSERT_EQ(options.ActivePage()->TemplateId(), WizardPage::OutputSize);
                m_driver.ClickFinish(options);
            }, &wizard));
            EXPECT_EQ(finish.Summary()->GetValue().Contains("Frame rate: 15 frames per second"), keep)
                << finish.Summary()->GetValue();
            if (!keep) {
                EXPECT_EQ(finish.Summary()->GetValue(), before) << "Cancel keeps the options";
            }
        }
        m_driver.ClickFinish(wizard);
        ExpectPage(wizard, WizardPage::GoalHandOff);
        m_driver.Click(wizard.CancelButton());
    }));
    const ProducedFileFacts facts = ReadProducedFileFacts(m_out / "options.avi");
    ASSERT_TRUE(facts.opened);
    EXPECT_NEAR(facts.frameRate, 15.0, 0.01);
}

// E-mail for the web: the options page, the size page with the project's size at the
// top level, the sound page; an AVI file with a compact or the screen compressor.
TEST_F(GoalRoadWizardTest, MailGoalForTheWebWalksEveryGoalPage)
{
    MainFrame& frame = ShownFrameWithClip();
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        m_driver.StartOnGoals(wizard);
        m_driver.Click(wizard.ActivePage()->FindWindow(IDC_GOAL_MAIL));
        m_driver.ClickNext(wizard);
        ExpectPage(wizard, WizardPage::GoalOptions);
        for (const int option : {IDC_GOAL_OPTION1, IDC_GOAL_OPTION2, IDC_GOAL_OPTION3, IDC_GOAL_OPTION4,
                                 IDC_GOAL_OPTION5}) {
            auto* check = dynamic_cast<wxCheckBox*>(wizard.ActivePage()->FindWindow(option));
            if (check->GetValue() != (option == IDC_GOAL_OPTION1 || option == IDC_GOAL_OPTION5))
                m_driver.Click(check);
        }
        m_driver.ClickNext(wizard);
        EXPECT_EQ(wizard.settings->tailOptions.goalOutputType, int(::OutputType::Render));
        ExpectPage(wizard, WizardPage::GoalSize);
        auto& size = static_cast<ProductionPage1534&>(*wizard.ActivePage());
        EXPECT_EQ(size.ChosenSize(), (GoalFrameSize{64, 48})) << "sizes above the project's are not offered";
        TopLevel(size.Level());
        m_driver.ClickNext(wizard);
        ExpectPage(wizard, WizardPage::GoalAudio);
        TopLevel(static_cast<ProductionPage1536&>(*wizard.ActivePage()).Level());
        m_driver.ClickNext(wizard);
        ExpectPage(wizard, WizardPage::GoalFeatures);
        m_driver.ClickNext(wizard);
        LocateAndFinish(wizard, "mail.avi");
        m_driver.ClickNext(wizard);
        ExpectPage(wizard, WizardPage::DestinationLauncher);
        auto* launcher = static_cast<LauncherDestinationPage*>(wizard.ActivePage());
        // The helper choice leaves no launcher file to write, and Back keeps it.
        m_driver.Click(launcher->HelperChoice());
        EXPECT_FALSE(launcher->LauncherFileCheck()->IsEnabled());
        m_driver.ClickBack(wizard);
        ExpectPage(wizard, WizardPage::GoalHandOff);
        m_driver.ClickNext(wizard);
        EXPECT_TRUE(launcher->HelperChoice()->GetValue());
        m_driver.Click(launcher->FolderChoice());
        if (!launcher->LauncherFileCheck()->GetValue())
            m_driver.Click(launcher->LauncherFileCheck());
        m_driver.ClickFinish(wizard);
        EXPECT_FALSE(wizard.IsModal());
    }));
    // The launcher file beside the output opens it, and the folder was opened.
    std::ifstream link(m_out / wxString(LauncherFileName).utf8_string());
    const std::string text((std::istreambuf_iterator<char>(link)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Type=Link"), std::string::npos) << text;
    const size_t url = text.find("URL=");
    ASSERT_NE(url, std::string::npos) << text;
    const wxString target = wxFileName::URLToFileName(wxString::FromUTF8(text.substr(url + 4, text.find('\n', url) - url - 4))).GetFullPath();
    EXPECT_EQ(std::filesystem::path(target.utf8_string()), m_out / "mail.avi");
    // Beside a rendered AVI file goes the shipped note on playing it.
    std::ifstream note(m_out / "about-the-video.txt");
    const std::string noteText((std::istreambuf_iterator<char>(note)), std::istreambuf_iterator<char>());
    EXPECT_NE(noteText.find("AVI"), std::string::npos) << noteText;
    ExpectOutputFolderOpened();
    const ProducedFileFacts facts = ReadProducedFileFacts(m_out / "mail.avi");
    EXPECT_EQ(facts.container, "avi");
    EXPECT_EQ(facts.channels, 2) << "stereo asked for at the top level";
    ExpectLikeTheClip(m_out / "mail.avi", 64, 48, 25.0);
}

// The web gets a player with its own movie; its destination packs every output of the
// production into one package beside them and opens the folder.
TEST_F(GoalRoadWizardTest, WebGoalPacksItsOutputsIntoAPackage)
{
    MainFrame& frame = ShownFrameWithClip();
    std::vector<wxString> outputs;
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        m_driver.StartOnGoals(wizard);
        m_driver.Click(wizard.ActivePage()->FindWindow(IDC_GOAL_WEB));
        for (int step = 0; step < 7 && wizard.ActivePage()->TemplateId() != WizardPage::GoalLocation; ++step)
            m_driver.ClickNext(wizard);
        LocateAndFinish(wizard, "web.swf");
        m_driver.ClickNext(wizard);
        ExpectPage(wizard, WizardPage::DestinationFolder);
        auto* web = static_cast<ChoiceDestinationPage*>(wizard.ActivePage());
        m_driver.Click(web->ChoiceButton(DestinationAction::BuildPackage));
        EXPECT_EQ(wizard.settings->tailOptions.folderBuildPackage, 1);
        EXPECT_EQ(wizard.settings->tailOptions.folderAddInKind2, 0) << "one choice is stored at a time";
        for (const wxString& file : web->ProducedFiles())
            if (std::filesystem::exists(m_out / file.utf8_string()))
                outputs.push_back(file);
        m_driver.ClickFinish(wizard);
        EXPECT_FALSE(wizard.IsModal());
    }));
    ASSERT_FALSE(outputs.empty());
    ArchiveListing listing;
    wxString error;
    ASSERT_EQ(listing.Open(wxString::FromUTF8((m_out / "web.zip").string()), error), ArchiveOk) << error;
    std::vector<wxString> packed;
    for (const PackageEntryInfo& entry : listing.Entries())
        packed.push_back(entry.name);
    for (const wxString& output : outputs)
        EXPECT_NE(std::find(packed.begin(), packed.end(), output), packed.end()) << output;
    ExpectOutputFolderOpened();
}

// A streaming server gets the encoded video with the profile the levels built.
TEST_F(GoalRoadWizardTest, StreamGoalMakesTheEncodedVideoOfItsProfile)
{
    MainFrame& frame = ShownFrameWithClip();
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        m_driver.StartOnGoals(wizard);
        m_driver.Click(wizard.ActivePage()->FindWindow(IDC_GOAL_STREAM));
        m_driver.ClickNext(wizard);
        m_driver.ClickNext(wizard);
        EXPECT_EQ(wizard.settings->tailOptions.goalOutputType, int(::OutputType::TimelineEncoder));
        auto& size = static_cast<ProductionPage1534&>(*wizard.ActivePage());
        TopLevel(size.Level());
        m_driver.ClickNext(wizard);
        TopLevel(static_cast<ProductionPage1536&>(*wizard.ActivePage()).Level());
        m_driver.ClickNext(wizard);
        LocateAndFinish(wizard, "stream.asf");
        EXPECT_EQ(wizard.settings->smallOptions.wmProfileCustom, 1);
        m_driver.ClickNext(wizard);
        ExpectPage(wizard, WizardPage::DestinationMail);
        auto* mail = static_cast<MailDestinationPage*>(wizard.ActivePage());
        EXPECT_FALSE(mail->SizeNotice()->IsShown()) << "a small file needs no size notice";
        if (mail->OpenFolderCheck()->GetValue())
            m_driver.Click(mail->OpenFolderCheck());
        m_driver.ClickFinish(wizard);
        EXPECT_FALSE(wizard.IsModal());
    }));
    // The mail program gets the output as one attachment argument.
    ASSERT_EQ(m_launcher.opened, std::vector<wxString>{MailComposerProgram});
    EXPECT_EQ(m_launcher.startedArguments.back(),
              (std::vector<wxString>{"--attach", wxString::FromUTF8((m_out / "stream.asf").string())}));
    ExpectLikeTheClip(m_out / "stream.asf", 64, 48, 25.0);
}

// A device's movie goes from the goal choice straight to the output location and is
// made at 320 x 240.
TEST_F(GoalRoadWizardTest, MovieGoalMakesAnMpeg4AtTheDeviceSize)
{
    MainFrame& frame = ShownFrameWithClip();
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        m_driver.StartOnGoals(wizard);
        m_driver.Click(wizard.ActivePage()->FindWindow(IDC_GOAL_MOVIE));
        m_driver.ClickNext(wizard);
        LocateAndFinish(wizard, "device.mp4");
        m_driver.ClickNext(wizard);
        ExpectPage(wizard, WizardPage::DestinationDevice);
        auto* device = static_cast<ChoiceDestinationPage*>(wizard.ActivePage());
        ExpectHeaderPictureInCorner(*device);
        m_driver.Click(device->ChoiceButton(DestinationAction::OpenFolder));
        m_driver.ClickFinish(wizard);
        EXPECT_FALSE(wizard.IsModal());
        EXPECT_EQ(wizard.settings->tailOptions.destinationChoiceFolder, 1);
        EXPECT_EQ(wizard.settings->tailOptions.destinationChoiceAddIn, 0);
    }));
    EXPECT_EQ(m_launcher.opened.size(), 1u);
    ExpectOutputFolderOpened();
    ExpectLikeTheClip(m_out / "device.mp4", 320, 240, 0.0);
}

// A preset goes from the start page to the output location; after its production the
// production-complete page names the output and opens its folder.
TEST_F(GoalRoadWizardTest, APresetsProductionEndsOnTheProductionCompletePage)
{
    MainFrame& frame = ShownFrameWithClip();
    wxString produced;
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        m_driver.StartFromRow(wizard, 0);
        ExpectPage(wizard, WizardPage::GoalLocation);
        auto& location = static_cast<ProductionPage1538&>(*wizard.ActivePage());
        m_driver.Type(location.NameField(), "preset");
        m_driver.Type(location.FolderField(), wxString::FromUTF8(m_out.string()));
        if (location.SubFolderBox()->GetValue())
            m_driver.Click(location.SubFolderBox());
        m_driver.ClickNext(wizard);
        ExpectPage(wizard, WizardPage::GoalFinish);
        m_driver.ClickFinish(wizard);
        ExpectPage(wizard, WizardPage::Results);
        EXPECT_TRUE(wizard.FinishButton()->IsShown());
        EXPECT_FALSE(wizard.BackButton()->IsEnabled());
        auto& results = static_cast<ProductionPage425&>(*wizard.ActivePage());
        produced = results.ResultText()->GetValue().BeforeFirst('\n');
        EXPECT_FALSE(results.NoteText()->IsShown()) << "no destination note, nothing said of one";
        // The settings produced are kept as a preset named in a dialog.
        EXPECT_TRUE(m_driver.WithDialog<PresetNameDialog>([&] { m_driver.Click(results.SaveAsPresetButton()); },
                                                          [&](PresetNameDialog& dialog) {
                                                              SaveWindowPicture(dialog, "preset-name-dialog");
                                                              m_driver.Type(dialog.NameField(), "Kept");
                                                              m_driver.Click(dialog.FindWindow(wxID_OK));
                                                          }));
        m_driver.Click(results.OpenFolderButton());
        m_driver.ClickFinish(wizard);
        EXPECT_FALSE(wizard.IsModal());
    }));
    PresetList presets;
    presets.LoadAll(0, false);
    EXPECT_GE(presets.FindIndexByName("Kept"), 0) << "the preset was stored";
    ASSERT_TRUE(produced.StartsWith(wxString::FromUTF8((m_out / "preset").string()))) << produced;
    ExpectLikeTheClip(std::filesystem::path(produced.utf8_string()), 64, 48, 25.0);
    ExpectOutputFolderOpened();
}

// A preset goes from the start page straight to the output location, past the pages
// that choose a video per chapter or a player's pages: the location page still lists
// exactly the files the production writes for what the preset asks, and an older file
// of one of those names is asked about before it is replaced.
struct PresetFilesCase {
    const char* name;
    const char* preset;
    bool videoPerChapter;
    std::vector<std::string> files; // every file written, sorted
    std::string older;              // of those, the one that is there before
};

void PrintTo(const PresetFilesCase& c, std::ostream* os) { *os << c.name; }

class PresetFilesTest : public GoalRoadWizardTest, public ::testing::WithParamInterface<PresetFilesCase> {};

TEST_P(PresetFilesTest, TheLocationPageListsTheFilesThePresetWrites)
{
    const PresetFilesCase& c = GetParam();
    MainFrame& frame = ShownFrameWithClip();
    AddMarkersToFirstClip(frame, {{"Intro", kSecond * 4 / 10}, {"Outro", kSecond * 7 / 10}});
    std::filesystem::create_directories(m_out);
    std::ofstream(m_out / c.older) << "an older file";
    std::vector<std::string> listed;
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        ASSERT_TRUE(wizard.presetList);
        const int row = wizard.presetList->FindIndexByName(c.preset);
        ASSERT_GE(row, 0) << c.preset;
        // As the preset wizard's chapter page leaves it.
        wizard.presetList->GetAt(row)->Settings().outputList.companionConfirmed = c.videoPerChapter ? 1 : 0;
        m_driver.StartFromRow(wizard, row);
        ExpectPage(wizard, WizardPage::GoalLocation);
        auto& location = static_cast<ProductionPage1538&>(*wizard.ActivePage());
        m_driver.NameOutput(location, "preset", wxString::FromUTF8(m_out.string()));
        listed = WizardDriver::ListedFiles(location);
        m_prompt.QueueAnswer(AnswerYes);
        m_driver.ClickNext(wizard);
        ExpectPage(wizard, WizardPage::GoalFinish);
        m_driver.ClickFinish(wizard);
        ExpectPage(wizard, WizardPage::Results);
        m_driver.ClickFinish(wizard);
        EXPECT_FALSE(wizard.IsModal());
    }));
    WizardDriver::ExpectListedAsWritten(listed, m_out, c.files, m_prompt.QuestionTexts(), c.older);
}

INSTANTIATE_TEST_SUITE_P(
    PresetRoad, PresetFilesTest,
    ::testing::Values(PresetFilesCase{"VideoPerChapter", "Full quality", true,
                                      {"preset_0.avi", "preset_1.avi", "preset_2.avi"}, "preset_1.avi"},
                      PresetFilesCase{"PlayerWithItsPages", "Web page", false,
                                      {"description.xml", "preset.flv", "preset.html", "preset_player.html"},
                                      "preset.html"}),
    [](const ::testing::TestParamInfo<PresetFilesCase>& info) { return std::string(info.param.name); });

// Every goal page at the sheet's first size and at the smallest it allows.
TEST_F(GoalRoadWizardTest, EveryGoalPageFitsAtTheDefaultAndTheSmallestSize)
{
    MainFrame& frame = ShownFrameWithClip();
    const int pages[] = {WizardPage::Start,     WizardPage::GoalChoice, WizardPage::GoalOptions,
                         WizardPage::GoalSize,  WizardPage::GoalAudio,  WizardPage::GoalFeatures, WizardPage::GoalLocation,
                         WizardPage::GoalFinish, WizardPage::GoalHandOff, WizardPage::DestinationOther,
                         WizardPage::DestinationFolder, WizardPage::DestinationLauncher,
                         WizardPage::DestinationMail, WizardPage::DestinationDevice, WizardPage::Results};
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        // With a destination note the add-in choices and the complete page mention it.
        wizard.settings->tailOptions.destinationNote = "Upload to the team's share";
        const wxSize first = wizard.GetSize();
        for (const int id : pages) {
            ASSERT_TRUE(wizard.SetActivePage(id));
            if (id == WizardPage::DestinationFolder || id == WizardPage::DestinationDevice) {
                const wxString label = static_cast<ChoiceDestinationPage*>(wizard.ActivePage())
                                           ->ChoiceButton(DestinationAction::RunWizardAddIn)
                                           ->GetLabel();
                EXPECT_EQ(label, LoadResourceString(1132)) << id;
            }
            if (id == WizardPage::Results) {
                EXPECT_TRUE(static_cast<ProductionPage425*>(wizard.ActivePage())->NoteText()->IsShown());
            }
            for (const bool smallest : {false, true}) {
                wizard.SetSize(smallest ? wizard.GetMinSize() : first);
                PumpFor(200ms);
                const wxString name = wxString::Format("goal-page-%d-%s", id, smallest ? "smallest" : "default");
                ExpectNothingClippedOrOverlapping(wizard, name);
                SaveWindowPicture(wizard, name);
            }
        }
        m_driver.Click(wizard.CancelButton());
    }));
}

// The start page's further rows and its direct production: the preset manager row opens
// the manager and then keeps the row chosen before; the installed component's
// row leaves only Finish; the link produces the project with its own settings.
TEST_F(GoalRoadWizardTest, StartPageRowsAndTheDirectProduction)
{
    const auto component = m_dir / "component";
    std::filesystem::create_directories(component);
    std::ofstream(component / kComponentConfirmFile) << "component\n";
    GetProfile().WriteString(kComponentsSection, kComponentFolderEntry, wxString::FromUTF8(component.string()));
    MainFrame& frame = ShownFrameWithClip();
    std::filesystem::create_directories(m_out);
    frame.GetSettings().general.workFolder = wxString::FromUTF8(m_out.string());
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        auto& start = static_cast<ProductionPage34014&>(*wizard.ActivePage());
        ASSERT_EQ(static_cast<int>(start.Rows()->GetCount()), start.ComponentRow() + 1);
        m_driver.StartFromRow(wizard, start.ProjectRow(), false);
        EXPECT_TRUE(m_driver.WithDialog<PresetManagerDialog>([&] { m_driver.input.Char(WXK_DOWN); },
                                                             [&](PresetManagerDialog& manager) {
                                                                 m_driver.Click(manager.FindWindow(wxID_CLOSE));
                                                             }));
        ASSERT_TRUE(RunLoopUntil([&] { return start.Rows()->GetSelection() == start.ProjectRow(); }));

        m_driver.input.Char(WXK_END);
        ASSERT_TRUE(RunLoopUntil([&] { return start.Rows()->GetSelection() == start.ComponentRow(); }));
        EXPECT_TRUE(wizard.FinishButton()->IsShown());
        EXPECT_FALSE(wizard.NextButton()->IsShown());
        SaveWindowPicture(wizard, "goal-page-34014-component");
        m_driver.input.Char(WXK_HOME);
        ASSERT_TRUE(RunLoopUntil([&] { return wizard.NextButton()->IsShown(); }));

        ASSERT_TRUE(start.DirectProductionLink());
        m_driver.Click(start.DirectProductionLink());
        ASSERT_TRUE(RunLoopUntil([&] { return !wizard.IsModal(); }));
    }));
    std::filesystem::path produced;
    for (const auto& entry : std::filesystem::directory_iterator(m_out))
        if (entry.path().extension() == ".avi")
            produced = entry.path();
    ASSERT_FALSE(produced.empty()) << "a plain file in the working folder";
    ExpectLikeTheClip(produced, 64, 48, 25.0);
    // The keys open the Produce menu again where the link left the pointer.
    EXPECT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        EXPECT_EQ(wizard.ActivePage()->TemplateId(), WizardPage::Start);
        m_driver.Click(wizard.CancelButton());
    }));
}

} // namespace
