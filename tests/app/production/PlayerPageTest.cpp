// The wizard's player page with the real mouse and keys: a template and a size chosen
// from the lists or in the output size dialog end up in the settings and in the
// preview, and the packaged player produced from them has the chosen video size and
// plays in the program's web view.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <map>


#include <wx/bmpcbox.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/vlbox.h>

#if FW_HAVE_WEBVIEW
#include <wx/webview.h>
#endif

#include "document/markup/MarkupFiles.h"
#include "document/settings/SettingsRoles.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "production/player/PlayerColourSchemes.h"
#include "production/session/SessionRoles.h"
#include "tests/app/production/ProducedPageView.h"
#include "tests/app/production/ProductionFrameFixture.h"
#include "tests/app/production/WizardDriver.h"
#include "tests/production/ProducedFileFacts.h"
#include "tests/support/PackedFiles.h"
#include "tests/support/PathText.h"
#include "tests/support/browser/HeadlessBrowser.h"
#include "tests/support/browser/VideoPlayback.h"
#include "tests/support/media/MediaMeasures.h"
#include "tests/support/media/PictureRegions.h"
#include "tests/ui/toolkit/LayoutChecks.h"
#include "ui/dialogs/OutputSizeDialog.h"
#include "ui/dialogs/PlayerPreviewFrame.h"
#include "ui/dialogs/core/OutputSizeIds.h"
#include "ui/toolkit/controls/ColourSwatchButton.h"
#include "ui/wizards/player/PlayerOptionsSheet.h"
#include "ui/wizards/player/PlayerSchemeCombo.h"
#include "ui/wizards/player/ProductionPage1940.h"
#include "ui/wizards/productionwizard/ProductionPage244.h"
#include "ui/wizards/core/PlayerOptionsIds.h"
#include "ui/wizards/core/ProductionWizardIds.h"

using namespace std::chrono_literals;

namespace {

class PlayerPageTest : public ProductionFrameTest {
protected:
    static testmedia::ClipSpec SourceSpec()
    {
        testmedia::ClipSpec spec;
        spec.width = 160;
        spec.height = 120;
        spec.frameCount = 25;
        spec.codec = testmedia::Codec::Png;
        spec.audioRate = 44100;
        return spec;
    }
    MainFrame& ShownFrame() { return ShownFrameWithClip(SourceSpec()); }

    // The project's clip once more, as the second video.
    void AddSecondVideo(MainFrame& frame)
    {
        TimelineModel* model = frame.GetDocument().GetModel();
        int id = -1;
        ASSERT_TRUE(model->AddVideoItem(&id, StreamSecondVideo, PathText(m_dir / "clip.mkv"), 0, 0, -1, -1, -1, 0));
        model->ReflowTimeline({.queueUpdate = false, .refreshFormat = true});
    }

    ProductionPage1940& OpenPlayerPage(ProductionWizard& wizard, int typeRadio)
    {
        m_driver.StartOnProjectSettings(wizard);
        m_driver.Click(m_driver.Find<wxRadioButton>(*wizard.ActivePage(), typeRadio));
        m_driver.ClickNext(wizard);
        EXPECT_EQ(wizard.ActivePage()->TemplateId(), WizardPage::Player);
        return static_cast<ProductionPage1940&>(*wizard.ActivePage());
    }

    void ChooseTemplate(ProductionPage1940& page, const wxString& name)
    {
        const int row = page.TemplateList()->FindString(name);
        ASSERT_NE(row, wxNOT_FOUND) << name;
        m_driver.Choose(page.TemplateList(), row);
        ASSERT_EQ(page.CurrentTemplate().name, name);
    }

    int RowOfTotal(const ProductionPage1940& page, FrameSize total)
    {
        for (size_t n = 0; n < page.Rows().size(); ++n)
            if (page.Rows()[n]->Total() == total && !page.Rows()[n]->isCustomSize)
                return int(n);
        return -1;
    }

    void FinishAs(ProductionWizard& wizard, const char* name)
    {
        ASSERT_EQ(wizard.ActivePage()->TemplateId(), WizardPage::Options);
        m_driver.ClickNext(wizard);
        m_driver.FinishOnOutputFilePage(wizard, name, PathText(m_dir / "out"));
    }

    WizardDriver m_driver;
};

TEST_F(PlayerPageTest, AChosenTemplateAndSizeAreWhatThePlayerIsProducedAt)
{
    MainFrame& frame = ShownFrame();
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        ProductionPage1940& page = OpenPlayerPage(wizard, IDC_TYPE_PLAYER_MPEG4);
        // The side-by-side template needs a second video, which the project lacks.
        EXPECT_EQ(page.TemplateList()->FindString("Video beside the second video"), wxNOT_FOUND);
        ChooseTemplate(page, "Video with a chapter list");
        EXPECT_EQ(wizard.settings->outputList.companionRequested, 1) << "the chapter list is a second area";
        PumpFor(300ms);
        SaveWindowPicture(wizard, "player-page-chapters");
        ChooseTemplate(page, "Video with a player bar");
        EXPECT_EQ(wizard.settings->outputList.companionRequested, 0);

        const int row = RowOfTotal(page, {480, 360});
        ASSERT_GE(row, 0);
        m_driver.Choose(page.SizeList(), row);
        const OutputSizeLayout& chosen = *page.Rows()[row];
        const ProductionSettings& settings = *wizard.settings;
        EXPECT_EQ(settings.output.format.sizeMode, 2);
        EXPECT_EQ(settings.output.format.customWidth, chosen.videoWidth);
        EXPECT_LE(settings.output.format.customHeight, chosen.videoHeight) << "the bar is not part of the video";
        EXPECT_EQ(settings.general.playerTotalWidth, 480);
        EXPECT_EQ(settings.general.playerTotalHeight, 360);
        const FrameSize video{settings.output.format.customWidth, settings.output.format.customHeight};

        // The preview shows the player in the chosen proportions, inside its frame.
        const OutputSizeLayout& preview = page.PreviewLayout();
        EXPECT_LE(preview.totalWidth, page.Preview()->GetClientSize().x);
        EXPECT_NEAR(double(preview.videoWidth) / preview.videoHeight, double(video.width) / video.height, 0.05);
        if (page.Preview()->WebView()) {
            // The web view's first page starts its helper processes: a few rounds of waiting.
            const auto reported = [&] { return page.Preview()->ReportedVideoArea() == preview.Video(); };
            for (int round = 0; round < 3 && !reported(); ++round)
                RunLoopUntil(reported);
            EXPECT_EQ(page.Preview()->ReportedVideoArea(), preview.Video()) << "the page reports its video area";
        }
        for (const bool small : {false, true}) {
            const wxSize size = wizard.GetSize();
            if (small)
                wizard.SetSize(wizard.GetMinSize());
            PumpFor(300ms);
            const wxString name = small ? "player-page-smallest" : "player-page-default";
            ExpectNothingClippedOrOverlapping(wizard, name);
            SaveWindowPicture(wizard, name);
            wizard.SetSize(size);
        }
        m_driver.ClickNext(wizard);
        EXPECT_EQ(settings.tailOptions.playerPreviewWidth, chosen.PreviewSize().width);
        FinishAs(wizard, "player");
        EXPECT_EQ(frame.GetSettings().general.layoutTemplateId, 4);
    }));
    const ProducedFileFacts facts = ReadProducedFileFacts(OutputWith(".mp4"));
    ASSERT_TRUE(facts.opened);
    EXPECT_EQ(facts.width, frame.GetSettings().output.format.customWidth);
    EXPECT_EQ(facts.height, frame.GetSettings().output.format.customHeight);
}

TEST_F(PlayerPageTest, ASizeChosenInTheSizeDialogBecomesTheCustomRow)
{
    MainFrame& frame = ShownFrame();
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        ProductionPage1940& page = OpenPlayerPage(wizard, IDC_TYPE_PLAYER);
        ChooseTemplate(page, "Video with a player bar");
        m_driver.WithDialog<OutputSizeDialog>([&] { m_driver.Click(page.CustomSizeButton()); },
                                              [&](OutputSizeDialog& dialog) {
                                                  m_driver.Type(dialog.Edit(IDC_TOTAL_WIDTH), "700");
                                                  m_driver.Type(dialog.Edit(IDC_TOTAL_HEIGHT), "500");
                                                  m_driver.Click(dialog.Edit(IDC_TOTAL_WIDTH));
                                                  PumpFor(200ms);
                                                  ASSERT_EQ(dialog.Layout().Total(), (FrameSize{700, 500}));
                                                  m_driver.Click(dialog.FindWindow(wxID_OK));
                                              });
        const OutputSizeLayout* row = page.SelectedRow();
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->isCustomSize);
        EXPECT_EQ(row->Total(), (FrameSize{700, 500}));
        EXPECT_EQ(page.SizeList()->GetSelection(), int(page.Rows().size()) - 1);
        EXPECT_EQ(wizard.settings->general.customSizeChosen, 1);
        EXPECT_EQ(wizard.settings->general.customTotalWidth, 700);
        EXPECT_EQ(wizard.settings->output.format.customWidth, row->videoWidth);

        // Back on the page later, the custom size is chosen again.
        m_driver.ClickNext(wizard);
        m_driver.ClickBack(wizard);
        ASSERT_EQ(wizard.ActivePage()->TemplateId(), WizardPage::Player);
        EXPECT_EQ(page.SizeList()->GetSelection(), int(page.Rows().size()) - 1);
        m_driver.Click(wizard.CancelButton());
    }));
}

// The page's options link runs the player's options sheet for the chosen template;
// cancelled after an edit, the sheet leaves the wizard's settings as they were.
TEST_F(PlayerPageTest, TheOptionsLinkOpensThePlayersOptionsSheet)
{
    MainFrame& frame = ShownFrame();
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        ProductionPage1940& page = OpenPlayerPage(wizard, IDC_TYPE_PLAYER);
        ChooseTemplate(page, "Video with a player bar");
        // Compared as copies: a copy holds every field of the record but the lengths
        // the main window's recent menus gave its lists, which it takes by default.
        const ProductionSettings before = *wizard.settings;
        bool opened = false;
        m_driver.WithDialog<PlayerOptionsSheet>(
            [&] { m_driver.Click(page.OptionsLink()); },
            [&](PlayerOptionsSheet& sheet) {
                opened = true;
                wxWindow* video = sheet.FindPage(PlayerOptionsPageKind::MainVideo);
                ASSERT_NE(video, nullptr);
                m_driver.Click(m_driver.Find<wxRadioButton>(*video, PlayerOptionsId::TypeMpeg4));
                EXPECT_EQ(sheet.Settings().output.format.outputType, OutputType::PlayerMpeg4) << "the copy was edited";
                m_driver.Click(sheet.FindWindow(wxID_CANCEL));
            });
        EXPECT_TRUE(opened);
        const ProductionSettings after = *wizard.settings;
        EXPECT_TRUE(after == before) << "a cancelled sheet changed the settings";
        m_driver.Click(wizard.CancelButton());
    }));
}

// A colour scheme chosen with the mouse in the scheme list is stored by its name, shown
// by the preview at once, and written into the head of the produced player page.
TEST_F(PlayerPageTest, AChosenColourSchemeColoursThePreviewAndTheProducedPage)
{
    MainFrame& frame = ShownFrame();
    frame.GetSettings().output.format.outputType = OutputType::PlayerMpeg4;
    const auto schemes = PlayerColourSchemes();
    const int chosenRow = int(schemes.size()) - 1;
    const PlayerColourScheme& chosen = schemes[size_t(chosenRow)];
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        ProductionPage1940& page = OpenPlayerPage(wizard, IDC_TYPE_PLAYER);
        ChooseTemplate(page, "Video with a player bar");
        PlayerSchemeCombo& schemeList = *page.SchemeList();
        ASSERT_TRUE(schemeList.IsEnabled());
        EXPECT_EQ(schemeList.GetSelection(), 0) << "the default layout name is no scheme's: the first is shown";

        // Opens the list with a click, takes its picture and clicks one of its rows.
        const auto chooseRow = [&](int row, const char* picture) {
            m_driver.Click(&schemeList);
            ASSERT_TRUE(RunLoopUntil([&] { return schemeList.IsPopupShown(); })) << "a click opens the list";
            PumpFor(200ms);
            SaveWindowPicture(wizard, picture);
            auto* rows = dynamic_cast<wxVListBox*>(schemeList.GetPopupControl()->GetControl());
            ASSERT_NE(rows, nullptr);
            const wxRect rect = rows->GetItemRect(size_t(row));
            m_driver.input.MouseMove(rows->ClientToScreen(rect.GetPosition() + rect.GetSize() / 2));
            PumpFor(100ms);
            m_driver.input.MouseClick();
            ASSERT_TRUE(RunLoopUntil([&] { return !schemeList.IsPopupShown(); }));
        };
        const wxSize size = wizard.GetSize();
        wizard.SetSize(wizard.GetMinSize());
        PumpFor(200ms);
        chooseRow(0, "player-schemes-smallest");
        wizard.SetSize(size);
        PumpFor(200ms);
        chooseRow(chosenRow, "player-schemes-default");
        EXPECT_EQ(schemeList.GetSelection(), chosenRow);
        EXPECT_EQ(wizard.settings->playerPage.layoutName, PlayerSchemeName(chosen));

#if FW_HAVE_WEBVIEW
        if (wxWebView* view = page.Preview()->WebView()) {
            const wxString background = wxString::Format(
                "rgb(%u, %u, %u)", chosen.background & 0xFF, (chosen.background >> 8) & 0xFF, chosen.background >> 16);
            wxString shown;
            const auto showsScheme = [&] {
                if (!page.Preview()->PageReady() ||
                    !view->RunScript("getComputedStyle(document.body).backgroundColor", &shown))
                    return false;
                shown.Replace("\"", "");
                return shown == background;
            };
            // The web view's first page starts its helper processes: a few rounds of waiting.
            for (int round = 0; round < 3 && !showsScheme(); ++round)
                RunLoopUntil(showsScheme);
            EXPECT_EQ(shown, background) << "the preview's background";
            SaveWindowPicture(wizard, "player-schemes-chosen");
        }
#endif
        m_driver.ClickNext(wizard);
        FinishAs(wizard, "player");
    }));
    wxString page;
    ASSERT_TRUE(ReadFileText(wxString::FromUTF8(OutputWith(".mp4").replace_extension(".html").string()), page));
    const int headEnd = page.Find("</head>");
    ASSERT_NE(headEnd, wxNOT_FOUND) << page;
    EXPECT_NE(page.Left(size_t(headEnd)).Find("--fw-background:" + CssColour(chosen.background)), wxNOT_FOUND)
        << page;
}

TEST_F(PlayerPageTest, NextAsksAboutWhatTheTemplateLeavesOutAndKeepsTooSmallAPlayerForAnnotations)
{
    MainFrame& frame = ShownFrame();
    ASSERT_NO_FATAL_FAILURE(AddSecondVideo(frame));
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        ProductionPage1940& page = OpenPlayerPage(wizard, IDC_TYPE_PLAYER_MPEG4);
        struct Case {
            const char* templateName;
            bool marked, annotations;
            bool largest; // the largest size row, else the smallest
            std::vector<PromptAnswer> answers;
            std::vector<const char*> asked; // a part of each question, in order
            bool goesOn;
        };
        const Case cases[] = {
            {"Video with a player bar", true, false, true, {AnswerNo}, {"Video with a player bar"}, false},
            {"Video with a player bar", true, false, true, {AnswerYes, AnswerNo}, {"leaves out", "second video"}, false},
            {"Second video inside the video", false, true, false, {}, {"320 x 240"}, false},
            {"Second video inside the video", false, true, true, {}, {}, true},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.templateName) + (c.largest ? ", largest" : ", smallest"));
            wizard.hasMarkedObjects = c.marked;
            wizard.hasAnnotations = c.annotations;
            ChooseTemplate(page, c.templateName);
            int row = 0;
            for (size_t n = 0; n < page.Rows().size(); ++n) {
                const OutputSizeLayout& candidate = *page.Rows()[n];
                const OutputSizeLayout& best = *page.Rows()[size_t(row)];
                if (!candidate.isCustomSize && (c.largest ? candidate.videoWidth > best.videoWidth
                                                          : candidate.videoWidth < best.videoWidth))
                    row = int(n);
            }
            m_driver.Choose(page.SizeList(), row);
            for (PromptAnswer answer : c.answers)
                m_prompt.QueueAnswer(answer);
            const size_t before = m_prompt.Questions().size();
            m_driver.ClickNext(wizard);
            std::vector<wxString> asked = m_prompt.QuestionTexts();
            asked.erase(asked.begin(), asked.begin() + long(before));
            ASSERT_EQ(asked.size(), c.asked.size());
            for (size_t n = 0; n < asked.size(); ++n)
                EXPECT_NE(asked[n].Find(c.asked[n]), wxNOT_FOUND) << asked[n];
            EXPECT_EQ(wizard.ActivePage() != &page, c.goesOn);
        }
        m_driver.Click(wizard.CancelButton());
    }));
}

TEST_F(PlayerPageTest, TheStartPageKeepsAProjectTooSmallForItsAnnotations)
{
    MainFrame& frame = ShownFrame();
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        wizard.hasAnnotations = true;
        struct Case {
            unsigned width, height;
            bool told; // the least size is told and the page stays
        };
        for (const Case& c : {Case{160, 120, true}, Case{640, 200, true}, Case{320, 240, false}}) {
            wizard.settings->dimensions.width = c.width;
            wizard.settings->dimensions.height = c.height;
            const size_t before = m_prompt.Questions().size();
            m_driver.StartOnProjectSettings(wizard);
            const bool told = m_prompt.Questions().size() > before &&
                              m_prompt.Questions().back().text.Contains("320 x 240");
            EXPECT_EQ(told, c.told) << c.width << " x " << c.height;
            EXPECT_EQ(wizard.ActivePage()->TemplateId() == WizardPage::Start, c.told) << c.width << " x " << c.height;
        }
        m_driver.Click(wizard.CancelButton());
    }));
}

// Each packaged player type produced from the wizard with a chapter list, from a 2 s
// project with two chapter markers: the player is one video (no video per chapter
// unless asked for), the project's at the size chosen, as loud and as sharp, and its
// page, opened in the program's web view, plays it (the MP4 player: time runs, frames
// are decoded, and a click on a chapter of the table of contents seeks within the
// video) or says why it cannot (the Flash players).
// Plain tests, not parameterised ones: those would run after the goal road's tests,
// after which the menus no longer open by keyboard in the same display.
class PlayerTypeTest : public PlayerPageTest {
protected:
    MainFrame& ShownFrameWithChapters()
    {
        testmedia::ClipSpec spec = SourceSpec();
        spec.frameCount = 50;
        MainFrame& frame = ShownFrameWithClip(spec);
        AddMarkersToFirstClip(frame, {{"Intro", kSecond * 8 / 10}, {"Late", kSecond * 14 / 10}});
        return frame;
    }
    // Produces an MP4 player of the project from the wizard with the template named,
    // the size of the project (or the largest offered) and the player bar shown; the
    // page's path.
    std::filesystem::path ProduceMpeg4Player(MainFrame& frame, const wxString& templateName, bool largest = false);
    void ProduceAndCheck(uint32_t type);
    void CheckPagePlays(const std::filesystem::path& page, const char* shot);
    void CheckPageShowsTheNote(const std::filesystem::path& page, const char* shot);
};

TEST_F(PlayerTypeTest, PackagedMovie) { ProduceAndCheck(OutputType::Player); }
TEST_F(PlayerTypeTest, StreamedVideo) { ProduceAndCheck(OutputType::PlayerStream); }
TEST_F(PlayerTypeTest, Mpeg4Video) { ProduceAndCheck(OutputType::PlayerMpeg4); }

// The options sheet opened from the player page: the looks page's player colour,
// heading, contents switch and bar controls reach the produced page, whose table of
// contents comes from the chapter markers though no chapter page was ever opened.
TEST_F(PlayerTypeTest, TheLooksPageShapesTheProducedPage)
{
    MainFrame& frame = ShownFrameWithChapters();
    ASSERT_NO_FATAL_FAILURE(AddSecondVideo(frame));
    ProductionSettings& settings = frame.GetSettings();
    settings.output.format.outputType = OutputType::PlayerMpeg4;
    settings.playerPage.option2388 = 1; // the player bar shown
    AnnotationsEnabled(settings.playerPage) = 0;
    settings.playerPage.layoutName = PlayerSchemeName(PlayerColourSchemes()[1]);
    const RgbColour picked{200, 40, 40};
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        ProductionPage1940& page = OpenPlayerPage(wizard, IDC_TYPE_PLAYER);
        ChooseTemplate(page, "Second video inside the video");
        m_driver.WithDialog<PlayerOptionsSheet>(
            [&] { m_driver.Click(page.OptionsLink()); },
            [&](PlayerOptionsSheet& sheet) {
                EXPECT_EQ(sheet.FindPage(PlayerOptionsPageKind::Contents), nullptr) << "no chapter page to open";
                wxWindow* looks = sheet.FindPage(PlayerOptionsPageKind::AppearanceStandard);
                ASSERT_NE(looks, nullptr);
                sheet.Pages()->SetSelection(size_t(sheet.Pages()->FindPage(looks)));
                ASSERT_TRUE(RunLoopUntil([&] { return looks->IsShownOnScreen(); }));
                PumpFor(200ms);
                m_driver.Click(m_driver.Find<wxCheckBox>(*looks, PlayerOptionsId::ShowPosition));
                m_driver.Click(m_driver.Find<wxCheckBox>(*looks, PlayerOptionsId::ShowTime));
                m_driver.Type(m_driver.Find<wxTextCtrl>(*looks, PlayerOptionsId::TitleText), "Our trip");
                auto* colour = m_driver.Find<ColourSwatchButton>(*looks, PlayerOptionsId::PlayerColour);
                ASSERT_NE(colour, nullptr);
                ASSERT_TRUE(colour->IsEnabled()) << "a scheme of the user's lets the colour change";
                // The grid popup takes no simulated input over a modal sheet under Xvfb;
                // the pick is handed to the swatch as the popup hands it.
                colour->SetColour(picked);
                wxCommandEvent changed(EVT_COLOUR_SWATCH_CHANGED, colour->GetId());
                changed.SetEventObject(colour);
                colour->ProcessWindowEvent(changed);
                SaveWindowPicture(sheet, "player-looks-page");
                m_driver.Click(sheet.FindWindow(wxID_OK));
            });
        EXPECT_EQ(wizard.settings->playerPage.option1871, 0);
        m_driver.ClickNext(wizard);
        FinishAs(wizard, "player");
    }));
    const std::filesystem::path page = OutputWith(".mp4").replace_extension(".html");
    wxString markup;
    ASSERT_TRUE(ReadFileText(PathText(page), markup)) << page;
    ProducedPageView view(PathText(page));
    if (!view.View())
        GTEST_SKIP() << "built without a web view";
    ASSERT_TRUE(view.WaitFor([](const auto& state) { return state.count("button.Late") && state.count("bar"); }))
        << "the table of contents from the markers:\n" << view.Described() << markup;
    EXPECT_TRUE(view.Latest().count("button.Intro")) << view.Described();
    EXPECT_EQ(view.Latest().at("background"),
              wxString::Format("rgb(%d, %d, %d)", picked.red, picked.green, picked.blue));
    EXPECT_EQ(view.Latest().at("bar"), "play,time,volume") << "the position slider was switched off, the time on";
    EXPECT_EQ(view.Latest().at("heading"), "Our trip");
    view.SaveScreenshot("player-page-looks-large.png");
    EXPECT_TRUE(view.Resize(wxSize(360, 300)));
    view.SaveScreenshot("player-page-looks-small.png");
}

void PlayerTypeTest::ProduceAndCheck(uint32_t type)
{
    const char* extension = type == OutputType::Player ? ".swf" : type == OutputType::PlayerStream ? ".flv" : ".mp4";
    MainFrame& frame = ShownFrameWithChapters();
    frame.GetSettings().output.format.outputType = type;
    frame.GetSettings().playerPage.option2388 = 1; // the player bar shown, as the appearance page sets it
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        ProductionPage1940& page = OpenPlayerPage(wizard, IDC_TYPE_PLAYER);
        ChooseTemplate(page, "Video with a chapter list");
        int project = -1;
        for (size_t n = 0; n < page.Rows().size(); ++n)
            if (page.Rows()[n]->isProjectSize)
                project = int(n);
        ASSERT_GE(project, 0);
        m_driver.Choose(page.SizeList(), project);
        // The chapters come from the chapter page of the player's options, all listed.
        m_driver.WithDialog<PlayerOptionsSheet>([&] { m_driver.Click(page.ChaptersLink()); },
                                                [&](PlayerOptionsSheet& sheet) {
                                                    m_driver.Click(sheet.FindWindow(wxID_OK));
                                                });
        m_driver.ClickNext(wizard);
        ASSERT_EQ(wizard.ActivePage()->TemplateId(), WizardPage::Options);
        m_driver.ClickNext(wizard);
        // A template with a chapter list and no page of its own shows the chapter page.
        ASSERT_EQ(wizard.ActivePage()->TemplateId(), WizardPage::Chapters);
        m_driver.ClickNext(wizard);
        ASSERT_EQ(wizard.ActivePage()->TemplateId(), WizardPage::OutputFile);
        // The files to be written are the one video's.
        auto& output = static_cast<ProductionPage244&>(*wizard.ActivePage());
        m_driver.Type(output.NameField(), "player");
        const wxString files = output.FileList()->GetValue();
        EXPECT_TRUE(files.Contains("player" + wxString(extension))) << files;
        EXPECT_FALSE(files.Contains("player_0")) << files;
        m_driver.FinishOnOutputFilePage(wizard, "player", PathText(m_dir / "out"));
    }));
    // The chapter list's player is one video whose contents seek within it.
    const std::filesystem::path video = m_dir / "out" / (std::string("player") + extension);
    ASSERT_TRUE(std::filesystem::exists(video)) << video;
    const auto videos = std::count_if(std::filesystem::recursive_directory_iterator(m_dir / "out"), {},
                                      [&](const auto& entry) { return entry.path().extension() == extension; });
    EXPECT_EQ(videos, 1) << "one video, not one per chapter";
    const std::filesystem::path page = std::filesystem::path(video).replace_extension(".html");
    wxString markup;
    ASSERT_TRUE(ReadFileText(PathText(page), markup));
    EXPECT_EQ(markup.Find("data-file="), wxNOT_FOUND) << "no entry opens a file of its own:\n" << markup;
    if (type == OutputType::PlayerMpeg4) {
        EXPECT_NE(markup.Find("style=\"left:0px;top:0px;width:160px;height:120px\">\n<video id=\"main-video\" "
                              "src=\"player.mp4\""),
                  wxNOT_FOUND)
            << markup;
        CheckPagePlays(page, "player-page-mp4");
    } else { // no current browser plays these: the page says so and links the file
        EXPECT_NE(markup.Find(wxString::Format("<a href=\"player%s\">", extension)), wxNOT_FOUND) << markup;
        CheckPageShowsTheNote(page, type == OutputType::Player ? "player-page-swf" : "player-page-flv");
    }

    const ProducedFileFacts facts = ReadProducedFileFacts(video);
    ASSERT_TRUE(facts.opened);
    EXPECT_EQ(facts.width, 160);
    EXPECT_EQ(facts.height, 120);
    const std::filesystem::path source = m_dir / "clip.mkv";
    EXPECT_NEAR(testmedia::SoundLevelDb(video), testmedia::SoundLevelDb(source), 1.5);
    // Frame by frame against the source's frame shown at the same time (the player may
    // run at a rate of its own).
    const testmedia::DecodedPictures produced = testmedia::DecodePictures(video, 10);
    const testmedia::DecodedPictures original = testmedia::DecodePictures(source);
    ASSERT_FALSE(produced.frames.empty());
    ASSERT_GT(facts.frameRate, 0.0);
    for (size_t k = 0; k < produced.frames.size(); ++k) {
        const auto at = static_cast<size_t>(double(k) * 25.0 / facts.frameRate + 1e-6);
        if (at < original.frames.size()) {
            EXPECT_GT(testmedia::YuvPsnr(*produced.frames[k], *original.frames[at]), 30.0)
                << "frame " << k << " at " << facts.frameRate << " fps";
        }
    }
}

void PlayerTypeTest::CheckPagePlays(const std::filesystem::path& page, const char* shot)
{
    wxString markup;
    ASSERT_TRUE(ReadFileText(PathText(page), markup));
    ProducedPageView view(PathText(page));
    if (!view.View())
        GTEST_SKIP() << "built without a web view";
    ASSERT_TRUE(view.WaitFor([](const auto& state) { return state.count("button.play") && state.count("button.Late"); }))
        << "the page shows its player bar and its table of contents:\n" << view.Described() << markup;
    EXPECT_EQ(view.Number("videos"), 1);
    ASSERT_TRUE(view.Click("play"));
    // A few frames shown one after another are the video playing. The web view's media
    // pipeline may stall for a while on a starved machine after its first frames, or
    // for good: then the bar's button pauses it and plays it again, as a user would.
    const auto plays = [&](const auto&) { return view.Number("time") > 0.1 && view.Number("frames") > 3; };
    bool played = view.WaitFor(plays);
    if (!played) {
        std::cerr << "played again after a stall: time " << view.Number("time") << ", frames " << view.Number("frames")
                  << '\n';
        ASSERT_TRUE(view.Click("play"));
        ASSERT_TRUE(view.WaitFor([&](const auto&) { return view.Text("paused") == "true"; }));
        ASSERT_TRUE(view.Click("play"));
        played = view.WaitFor(plays);
    }
    ASSERT_TRUE(played) << "the video plays: time " << view.Number("time") << ", frames " << view.Number("frames")
                        << ", error " << view.Number("error") << ", ready " << view.Number("ready");
    view.SaveScreenshot(std::string(shot) + "-large.png");
    // The last chapter's entry puts the one video at the chapter's time.
    ASSERT_TRUE(view.Click("Late"));
    EXPECT_TRUE(view.WaitFor([&](const auto& state) {
        return state.at("src") == "player.mp4" && view.Number("time") >= 1.4 - 0.08 && view.Text("current") == "Late";
    })) << "the chapter's entry seeks within the video:\n"
        << view.Described();
    EXPECT_TRUE(view.Resize(wxSize(360, 300)));
    view.SaveScreenshot(std::string(shot) + "-small.png");
}

void PlayerTypeTest::CheckPageShowsTheNote(const std::filesystem::path& page, const char* shot)
{
    ProducedPageView view(PathText(page));
    if (!view.View())
        GTEST_SKIP() << "built without a web view";
    ASSERT_TRUE(view.WaitFor([&](const auto&) { return view.Number("note") > 0; }))
        << "the note is shown instead of an empty box";
    EXPECT_EQ(view.Number("videos"), 0);
    view.SaveScreenshot(std::string(shot) + ".png");
}

std::filesystem::path PlayerTypeTest::ProduceMpeg4Player(MainFrame& frame, const wxString& templateName, bool largest)
{
    frame.GetSettings().output.format.outputType = OutputType::PlayerMpeg4;
    frame.GetSettings().playerPage.option2388 = 1; // the player bar shown, as the appearance page sets it
    frame.GetSettings().playerPage.choice1876 = 1; // the video waits for the bar's play button
    EXPECT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        ProductionPage1940& page = OpenPlayerPage(wizard, IDC_TYPE_PLAYER);
        ChooseTemplate(page, templateName);
        int row = 0;
        for (size_t n = 0; n < page.Rows().size(); ++n) {
            const OutputSizeLayout& candidate = *page.Rows()[n];
            if (largest ? !candidate.isCustomSize && candidate.totalWidth > page.Rows()[size_t(row)]->totalWidth
                        : candidate.isProjectSize)
                row = int(n);
        }
        m_driver.Choose(page.SizeList(), row);
        m_driver.ClickNext(wizard);
        FinishAs(wizard, "player");
    }));
    return m_dir / "out" / "player.html";
}

// A player that keeps the project in one video (no file per chapter), produced as the
// wizard's Finish produces on a page that only commits: its table of contents seeks
// within the video. A click on an entry puts the video at the chapter's time and marks
// the entry; as the video plays on, the mark follows the chapter being played.
TEST_F(PlayerTypeTest, TheContentsOfOneVideoSeekWithinIt)
{
    MainFrame& frame = ShownFrameWithChapters();
    TimelineModel* model = frame.GetDocument().GetModel();
    for (int n = 0; n < model->GetMarkerCount(); ++n)
        model->GetMarkerAt(n)->listed = true;
    ProductionSettings& settings = frame.GetSettings();
    settings.playerPage.option2388 = 1; // the player bar shown, as the appearance page sets it
    SetFilePerSegment(settings, false);
    ASSERT_TRUE(RecordProduction(frame, OutputType::PlayerMpeg4));
    ASSERT_EQ(Productions().size(), 1u);
    // The page beside the video, named after it (the production folder lists its files in
    // a page of its own).
    const std::filesystem::path page = OutputIn(Productions().front(), ".mp4").replace_extension(".html");
    ASSERT_TRUE(std::filesystem::exists(page)) << page;
    const auto videos = std::count_if(std::filesystem::directory_iterator(Productions().front()), {},
                                      [](const auto& entry) { return entry.path().extension() == ".mp4"; });
    EXPECT_EQ(videos, 1) << "one video, not one per chapter";
    wxString markup;
    ASSERT_TRUE(ReadFileText(PathText(page), markup));
    EXPECT_NE(markup.Find("data-start=\"1.400\">Late</button>"), wxNOT_FOUND) << markup;
    EXPECT_EQ(markup.Find("data-file="), wxNOT_FOUND) << markup;

    ProducedPageView view(PathText(page));
    if (!view.View())
        GTEST_SKIP() << "built without a web view";
    ASSERT_TRUE(view.WaitFor([&](const auto& state) {
        return state.count("button.Late") && state.count("button.Intro") && view.Number("ready") >= 2;
    })) << view.Described() << markup;
    const auto current = [&] { return view.Text("current"); };
    constexpr double kFrame = 0.04; // 25 frames per second
    struct Jump {
        const char* entry;
        double seconds;
    };
    for (const Jump jump : {Jump{"Late", 1.4}, Jump{"Intro", 0.8}}) {
        SCOPED_TRACE(jump.entry);
        ASSERT_TRUE(view.Click(jump.entry));
        EXPECT_TRUE(view.WaitFor([&](const auto&) {
            return current() == jump.entry && std::abs(view.Number("time") - jump.seconds) <= 2 * kFrame;
        })) << view.Described();
    }
    view.SaveScreenshot("player-page-seek.png");
    // Played from the first chapter's entry, the video goes on from there (not from an
    // earlier key frame) and the mark moves to the next chapter as it is reached.
    ASSERT_TRUE(view.Click("play"));
    bool onlyFromThere = true;
    EXPECT_TRUE(view.WaitFor([&](const auto&) {
        onlyFromThere = onlyFromThere && view.Number("time") >= 0.8 - 2 * kFrame &&
                        (current() == "Intro" || current() == "Late");
        return current() == "Late";
    })) << view.Described();
    EXPECT_TRUE(onlyFromThere) << view.Described();
    EXPECT_GE(view.Number("time"), 1.4 - 0.01);
    EXPECT_LT(view.Number("time"), 1.4 + 0.5) << "the mark follows within a moment";
}

// The player beside the second video plays the companion video with the main one and
// keeps it at the main video's time while both play: moved on a little while playing
// (a click on the slider a little right of its knob, less than a jump the companion used
// to follow), the main video is soon joined by the companion, and from then on the two
// differ by less than two frames. Paused, both stop at the same time.
TEST_F(PlayerTypeTest, TheCompanionVideoKeepsToTheMainOneWhilePlaying)
{
    testmedia::ClipSpec spec = SourceSpec();
    // Long enough that the main video is still playing when slow polls of the page come
    // back under load.
    spec.frameCount = 400;
    MainFrame& frame = ShownFrameWithClip(spec);
    ASSERT_NO_FATAL_FAILURE(AddSecondVideo(frame));
    // Large, for a slider on which a fraction of a second is many pixels.
    const std::filesystem::path page = ProduceMpeg4Player(frame, "Video beside the second video", true);
    wxString markup;
    ASSERT_TRUE(ReadFileText(PathText(page), markup));
    ASSERT_NE(markup.Find("id=\"companion-video\""), wxNOT_FOUND) << markup;

    ProducedPageView view(PathText(page));
    if (!view.View())
        GTEST_SKIP() << "built without a web view";
    ASSERT_TRUE(view.WaitFor([&](const auto& state) {
        return state.count("slider.position") && state.count("companion") && view.Number("ready") >= 2;
    })) << view.Described() << markup;
    ASSERT_TRUE(view.Resize(wxSize(1000, 900))) << "the whole player in sight";
    constexpr double kFrame = 0.04; // 25 frames per second
    const auto drift = [&] { return std::abs(view.Number("companion") - view.Number("time")); };
    ASSERT_TRUE(view.Click("play"));
    ASSERT_TRUE(view.WaitFor([&](const auto&) { return view.Number("time") > 1.0; })) << view.Described();
    // A third of a second on from where the slider's knob stands.
    const double before = view.Number("time");
    ASSERT_TRUE(view.Click("position", view.KnobAt("position", (before + 0.33) / view.Number("duration"))));
    // While the companion seeks, its time is where it is going, not the frame it shows.
    double most = 0;
    ASSERT_TRUE(view.WaitFor([&](const auto&) {
        if (view.Number("time") > before + 1.3 && view.Text("companionSeeking") == "false")
            most = std::max(most, drift());
        return view.Number("time") > before + 2.5;
    })) << view.Described();
    EXPECT_LT(most, 2 * kFrame) << view.Described();
    EXPECT_EQ(view.Text("companionPaused"), "false") << view.Described();
    ASSERT_TRUE(view.Click("play")); // now the pause button
    EXPECT_TRUE(view.WaitFor([&](const auto&) {
        return view.Text("paused") == "true" && view.Text("companionPaused") == "true" && drift() < 2 * kFrame;
    })) << view.Described();
    view.SaveScreenshot("player-page-companion.png");
}

// The player beside the second video, produced from the wizard as a user leaves it
// (the player output as the wizard offers it, the template chosen, no options opened):
// its video is the MPEG-4 file its name and the report say, H.264 with AAC sound, as
// long and as loud as the project, beside a companion video the page names; and the page
// plays it with sound in a real browser.
TEST_F(PlayerTypeTest, ThePlayerBesideTheSecondVideoIsAnMpeg4VideoWithTheProjectsSound)
{
    testmedia::ClipSpec spec = SourceSpec();
    spec.frameCount = 75; // 3 s
    MainFrame& frame = ShownFrameWithClip(spec);
    ASSERT_NO_FATAL_FAILURE(AddSecondVideo(frame));
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        ProductionPage1940& page = OpenPlayerPage(wizard, IDC_TYPE_PLAYER);
        ChooseTemplate(page, "Video beside the second video");
        for (int step = 0; step < 4 && wizard.ActivePage()->TemplateId() != WizardPage::OutputFile; ++step)
            m_driver.ClickNext(wizard);
        m_driver.FinishOnOutputFilePage(wizard, "playerpage", PathText(m_dir / "out"));
    }));
    const std::filesystem::path video = m_dir / "out" / "playerpage.mp4";
    const ProducedFileFacts facts = ReadProducedFileFacts(video);
    ASSERT_TRUE(facts.opened) << video;
    EXPECT_NE(facts.container.find("mp4"), std::string::npos) << facts.container;
    EXPECT_EQ(facts.videoCodec, "h264");
    EXPECT_EQ(facts.audioCodec, "aac");
    EXPECT_GT(facts.channels, 0);
    EXPECT_NEAR(double(facts.duration) / double(kSecond), 3.0, 0.1);
    EXPECT_NEAR(testmedia::SoundLevelDb(video), testmedia::SoundLevelDb(m_dir / "clip.mkv"), 1.5);

    const std::filesystem::path page = m_dir / "out" / "playerpage.html";
    wxString markup;
    ASSERT_TRUE(ReadFileText(PathText(page), markup)) << page;
    ASSERT_NE(markup.Find("<video id=\"companion-video\" src=\"playerpage_video.mp4\""), wxNOT_FOUND) << markup;
    const ProducedFileFacts companion = ReadProducedFileFacts(m_dir / "out" / "playerpage_video.mp4");
    EXPECT_EQ(companion.videoCodec, "h264") << "the companion plays in the same page";

    if (!HeadlessBrowser::Available())
        GTEST_SKIP() << "no browser (the distribution's chromium) installed: the page was not played";
    HeadlessBrowser browser(800, 400);
    ASSERT_TRUE(browser.Started()) << browser.Failure();
    ASSERT_TRUE(browser.Open(page)) << browser.Failure();
    const VideoPlayback played = PlayVideo(browser, "main-video", 1.0);
    EXPECT_TRUE(played.played) << played.state;
    EXPECT_TRUE(played.sound) << played.state;
    EXPECT_TRUE(browser.WaitUntil("document.getElementById('companion-video').currentTime > 0.5"))
        << VideoState(browser, "companion-video");
    // Both areas show pictures, not an empty box.
    const std::filesystem::path shot = m_dir / "player-beside.png";
    ASSERT_TRUE(browser.SaveScreenshot(shot)) << browser.Failure();
    const RgbFrame picture = testmedia::ReadPicture(shot);
    for (const char* area : {"#main-video", "#companion-video"}) {
        const std::optional<PixelRect> box = browser.ElementBox(area);
        ASSERT_TRUE(box) << area;
        EXPECT_GT(testmedia::ColourSpread(picture, *box), 60) << area << " shows a picture";
    }
}

// The looks page of a player with its own annotations and looks, opened from the
// wizard's player page: a start on a click from a time typed there reaches the produced
// page, which a real browser plays from that time once the start sign is clicked.
TEST_F(PlayerTypeTest, AStartTimeTypedOnTheLooksPageIsWhereThePageStartsPlaying)
{
    MainFrame& frame = ShownFrameWithChapters();
    frame.GetSettings().output.format.outputType = OutputType::PlayerMpeg4;
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        ProductionPage1940& page = OpenPlayerPage(wizard, IDC_TYPE_PLAYER);
        ChooseTemplate(page, "Video with its annotations and looks");
        m_driver.WithDialog<PlayerOptionsSheet>(
            [&] { m_driver.Click(page.OptionsLink()); },
            [&](PlayerOptionsSheet& sheet) {
                wxWindow* looks = sheet.FindPage(PlayerOptionsPageKind::AppearanceOwnPage);
                ASSERT_NE(looks, nullptr);
                sheet.Pages()->SetSelection(size_t(sheet.Pages()->FindPage(looks)));
                ASSERT_TRUE(RunLoopUntil([&] { return looks->IsShownOnScreen(); }));
                PumpFor(200ms);
                auto* fromTime = m_driver.Find<wxRadioButton>(*looks, PlayerOptionsId::StartAtTime);
                m_driver.Click(fromTime);
                m_driver.Type(m_driver.Find<wxTextCtrl>(*looks, PlayerOptionsId::StartTime), "1.00");
                m_driver.Click(fromTime);
                m_driver.Click(sheet.FindWindow(wxID_OK));
            });
        EXPECT_EQ(wizard.settings->playerPage.time2318, kSecond);
        m_driver.ClickNext(wizard);
        FinishAs(wizard, "player");
    }));
    const std::filesystem::path page = OutputWith(".mp4").replace_extension(".html");
    if (!HeadlessBrowser::Available())
        GTEST_SKIP() << "no browser (the distribution's chromium) installed: the page was not played";
    HeadlessBrowser browser(800, 500);
    ASSERT_TRUE(browser.Started()) << browser.Failure();
    ASSERT_TRUE(browser.Open(page)) << browser.Failure();
    EXPECT_EQ(browser.Evaluate("document.getElementById('main-video').paused"), "true") << "it waits for a click";
    const std::optional<PixelRect> start = browser.ElementBox("#start-link");
    ASSERT_TRUE(start) << "the start sign over the video";
    ASSERT_TRUE(browser.Click(start->x + start->width / 2, start->y + start->height / 2));
    ASSERT_TRUE(browser.WaitUntil("!document.getElementById('main-video').paused")) << VideoState(browser, "main-video");
    EXPECT_GE(std::stod(browser.Evaluate("document.getElementById('main-video').currentTime").value_or("0")), 1.0)
        << VideoState(browser, "main-video");
}

// The player road lists, before it produces, the files it then writes, none of them
// empty; and its package beside them holds every listed file, unpacking to the same
// bytes.
TEST_F(PlayerTypeTest, ThePlayerRoadWritesWhatItListsAndPacksItBesideIt)
{
    MainFrame& frame = ShownFrameWithChapters();
    ASSERT_NO_FATAL_FAILURE(AddSecondVideo(frame));
    std::vector<std::string> listed;
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        ProductionPage1940& page = OpenPlayerPage(wizard, IDC_TYPE_PLAYER);
        ChooseTemplate(page, "Second video inside the video");
        for (int step = 0; step < 4 && wizard.ActivePage()->TemplateId() != WizardPage::OutputFile; ++step)
            m_driver.ClickNext(wizard);
        ASSERT_EQ(wizard.ActivePage()->TemplateId(), WizardPage::OutputFile);
        auto& output = static_cast<ProductionPage244&>(*wizard.ActivePage());
        m_driver.NameOutput(output, "player", PathText(m_dir / "out"));
        listed = WizardDriver::ListedFiles(output);
        m_driver.ClickFinish(wizard);
    }));
    const std::filesystem::path out = m_dir / "out";
    ASSERT_FALSE(listed.empty());
    std::vector<std::string> written = listed;
    written.push_back("outputs.xml");
    written.push_back("player.zip");
    std::sort(written.begin(), written.end());
    EXPECT_EQ(WizardDriver::FilesUnder(out), written) << "the files listed, the list of outputs and the package";
    const std::map<std::string, std::string> packed = UnpackedFiles(out / "player.zip", m_dir / "unpacked");
    std::vector<std::string> packedNames;
    for (const auto& [name, bytes] : packed)
        packedNames.push_back(name);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(packedNames, listed) << "the package holds every listed file";
    for (const std::string& name : listed) {
        std::ifstream in(out / name, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        EXPECT_FALSE(bytes.empty()) << name;
        EXPECT_TRUE(packed.count(name) && packed.at(name) == bytes) << name << " unpacks to the same bytes";
    }
}

} // namespace

