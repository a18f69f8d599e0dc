// The production wizard's chapter page with the real mouse and keys: the project's
// markers become lines of a check-tree list, indenting and unchecking a line reach
// the chapters the production gets, and the options keep a consistent state.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include <wx/bmpcbox.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>

#include "document/markup/MarkupDocument.h"
#include "document/output/OutputFileNames.h"
#include "document/settings/SettingsRoles.h"
#include "model/items/StreamType.h"
#include "model/markers/TimelineMarker.h"
#include "playback/renderer/TimelineRenderer.h"
#include "tests/app/production/ProductionFrameFixture.h"
#include "tests/app/production/WizardDriver.h"
#include "tests/production/ProducedFileFacts.h"
#include "tests/production/SoundRate.h"
#include "tests/support/PathText.h"
#include "tests/support/media/MediaMeasures.h"
#include "tests/ui/toolkit/LayoutChecks.h"
#include "ui/toolkit/controls/CheckTreeListBox.h"
#include "ui/wizards/productionwizard/CheckTreePage.h"
#include "ui/wizards/player/PlayerContentsPage.h"
#include "ui/wizards/player/PlayerOptionsSheet.h"
#include "ui/wizards/productionwizard/ProductionPage244.h"
#include "ui/wizards/player/ProductionPage1940.h"
#include "ui/wizards/core/PlayerContentChecks.h"
#include "ui/wizards/core/ProductionWizardIds.h"

using namespace std::chrono_literals;

namespace {

// The titles and start times of the chapter list of a produced description, in order.
std::vector<std::pair<wxString, int64_t>> DescribedChapters(const std::filesystem::path& description)
{
    std::ifstream file(description, std::ios::binary);
    const MarkupDocument document =
        MarkupDocument::FromUtf8(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
    std::vector<std::pair<wxString, int64_t>> chapters;
    MarkupDocument list, chapter;
    int cursor = 0;
    if (!document.FindChild("ChapterList", list, cursor))
        return chapters;
    for (int at = 0; list.FindChild("Chapter", chapter, at);) {
        wxString title;
        int64_t time = -1;
        int inner = 0;
        chapter.ReadText("Title", title, inner);
        inner = 0;
        chapter.ReadValue64("Time", time, inner);
        chapters.emplace_back(title, time);
    }
    return chapters;
}

class ChapterPageTest : public ProductionFrameTest {
protected:
    // A shown frame whose 1 s clip (with a tone when asked) carries three named markers;
    // a project with questions is made as large as a player with annotations needs.
    MainFrame& ShownFrameWithMarkers(bool withSound = false, bool sizedForAnnotations = false)
    {
        testmedia::ClipSpec spec;
        spec.frameCount = 25;
        if (sizedForAnnotations) {
            spec.width = kAnnotationMinimumSize.width;
            spec.height = kAnnotationMinimumSize.height;
        }
        spec.codec = testmedia::Codec::Png;
        if (withSound) {
            spec.audioRate = kSoundRate;
            spec.audioChannels = 2;
        }
        MainFrame& frame = ProductionFrameTest::ShownFrameWithClip(spec);
        AddMarkersToFirstClip(frame, {{"Intro", kSecond * 3 / 10}, {"Middle", kSecond / 2}, {"End", kSecond * 7 / 10}});
        return frame;
    }

    // From the start page along the project's own road to the chapter page.
    CheckTreePage& WalkToChapters(ProductionWizard& wizard)
    {
        m_driver.StartOnProjectSettings(wizard);
        for (int step = 0; step < 5 && wizard.ActivePage()->TemplateId() != WizardPage::Chapters; ++step)
            m_driver.ClickNext(wizard);
        EXPECT_EQ(wizard.ActivePage()->TemplateId(), WizardPage::Chapters);
        return static_cast<CheckTreePage&>(*wizard.ActivePage());
    }

    // From the start page to the MP4 player's page, its template with a chapter list chosen.
    ProductionPage1940& WalkToChapterListPlayer(ProductionWizard& wizard)
    {
        m_driver.StartOnProjectSettings(wizard);
        m_driver.Click(m_driver.Find<wxRadioButton>(*wizard.ActivePage(), IDC_TYPE_PLAYER_MPEG4));
        m_driver.ClickNext(wizard);
        EXPECT_EQ(wizard.ActivePage()->TemplateId(), WizardPage::Player);
        auto& page = static_cast<ProductionPage1940&>(*wizard.ActivePage());
        const int row = page.TemplateList()->FindString("Video with a chapter list");
        EXPECT_NE(row, wxNOT_FOUND);
        m_driver.Choose(page.TemplateList(), row);
        return page;
    }

    // Clicks a line of the list: on its check box, or on its text.
    void ClickLine(CheckTreeListBox* list, int line, bool onBox)
    {
        const wxRect row = list->GetItemRect(static_cast<size_t>(line));
        const int indent = CheckTreeItems::GetIndentWidth(list->GetLevel(line));
        const wxPoint at = list->ClientToScreen(row.GetPosition()) +
                           wxPoint(onBox ? indent + list->FromDIP(8) : row.width - list->FromDIP(20), row.height / 2);
        m_driver.input.MouseMove(at);
        PumpFor(60ms);
        m_driver.input.MouseClick();
        PumpFor(150ms);
    }

    // Renames a line in place: chosen, F2, the name typed and Enter.
    void RenameLine(CheckTreeListBox* list, int line, const wxString& name)
    {
        ClickLine(list, line, false);
        m_driver.input.Char(WXK_F2);
        PumpFor(150ms);
        m_driver.input.Text(name);
        m_driver.input.Char(WXK_RETURN);
        PumpFor(150ms);
    }

    WizardDriver m_driver;
};

// The markers with a start line make the list; an indented and an unchecked line
// reach the renderer copy's chapters when the page is left.
TEST_F(ChapterPageTest, IndentAndUncheckReachTheProductionsChapters)
{
    MainFrame& frame = ShownFrameWithMarkers();
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        CheckTreePage& page = WalkToChapters(wizard);
        CheckTreeListBox* list = page.ChapterList();
        ASSERT_EQ(list->GetItemCount(), 4u);
        EXPECT_EQ(list->GetItemLabel(0), "Start") << "a start line is made when no marker lies at 0";
        EXPECT_EQ(list->GetItemLabel(2), "Middle");
        EXPECT_FALSE(page.IndentButton()->IsEnabled()) << "the first line cannot move";
        SaveWindowPicture(wizard, "chapter-page-1514");

        ClickLine(list, 2, false);
        ASSERT_EQ(list->GetSelection(), 2);
        EXPECT_EQ(frame.GetPreviewPosition(), kSecond / 2) << "the preview shows the chosen chapter";
        EXPECT_TRUE(page.IndentButton()->IsEnabled());
        m_driver.Click(page.IndentButton());
        EXPECT_EQ(list->GetLevel(2), 1);
        EXPECT_FALSE(page.IndentButton()->IsEnabled()) << "no deeper than one below the line above";
        ClickLine(list, 3, true);
        EXPECT_EQ(list->GetCheck(3), 0);
        // Renaming a line with F2 renames its chapter and the question of the same id.
        auto question = std::make_unique<AnnotationElement>();
        question->id = 101;
        question->title = "Middle";
        AnnotationElement* element = question.get();
        wizard.exportJob->Renderer()->annotationElements.push_back(std::move(question));
        RenameLine(list, 2, "Midway");
        EXPECT_EQ(list->GetItemLabel(2), "Midway");
        EXPECT_EQ(element->title, "Midway");

        m_driver.ClickNext(wizard);
        ASSERT_EQ(wizard.ActivePage()->TemplateId(), WizardPage::OutputFile);
        const TimelineRenderer* renderer = wizard.exportJob->Renderer();
        ASSERT_TRUE(renderer);
        std::vector<wxString> titles;
        for (const ChapterEntry& chapter : renderer->chapters)
            titles.push_back(chapter.title);
        EXPECT_EQ(titles, (std::vector<wxString>{"Start", "Intro", "Midway"})) << "the unchecked line is left out";
        for (const auto& marker : renderer->markers) {
            if (marker->name == "Midway") {
                EXPECT_EQ(marker->level, 1);
            }
        }
        // Back finds the page as it was left, and leads on to the options page.
        m_driver.ClickBack(wizard);
        EXPECT_EQ(list->GetLevel(2), 1);
        EXPECT_EQ(list->GetCheck(3), 0);
        m_driver.ClickBack(wizard);
        EXPECT_EQ(wizard.ActivePage()->TemplateId(), WizardPage::Options);
        m_driver.Click(wizard.CancelButton());
    }));
    EXPECT_EQ(frame.GetDocument().GetModel()->GetMarkerCount(), 3) << "the project's markers are untouched";
}

// Without a player or the list of outputs there is no table of contents: the box
// asks for the list and stays clear, and nothing is stored.
TEST_F(ChapterPageTest, ContentsWithoutTheListOfOutputsAreRefused)
{
    MainFrame& frame = ShownFrameWithMarkers();
    frame.GetSettings().outputList.outputListOption1487 = 0;
    frame.GetSettings().outputList.companionRequested = 0;
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        CheckTreePage& page = WalkToChapters(wizard);
        ASSERT_FALSE(page.RequestedCheck()->GetValue());
        m_driver.Click(page.RequestedCheck());
        ASSERT_EQ(m_prompt.QuestionTexts().size(), 1u);
        EXPECT_TRUE(m_prompt.QuestionTexts()[0].Contains("list of outputs")) << m_prompt.QuestionTexts()[0];
        EXPECT_FALSE(page.RequestedCheck()->GetValue());
        m_driver.ClickNext(wizard);
        EXPECT_EQ(wizard.settings->outputList.companionRequested, 0);
        m_driver.Click(wizard.CancelButton());
    }));
}

// A player with annotations shows every control of the page: the placement, the
// heading and the picture; the page fits at the default and the smallest size.
TEST_F(ChapterPageTest, PlayerPageShowsItsStyleAndFits)
{
    MainFrame& frame = ShownFrameWithMarkers();
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        ProductionSettings& settings = *wizard.settings;
        settings.output.format.outputType = OutputType::Player;
        settings.tailOptions.productionGoal = 5;
        AnnotationsEnabled(settings.playerPage) = 1;
        settings.output.placementMode = 3;
        const wxSize first = wizard.GetSize();
        ASSERT_TRUE(wizard.SetActivePage(WizardPage::Chapters));
        auto& page = static_cast<CheckTreePage&>(*wizard.ActivePage());
        EXPECT_TRUE(page.PlacementRadio(3)->GetValue());
        EXPECT_TRUE(page.HeadingField()->IsShownOnScreen());
        EXPECT_FALSE(page.RequestedCheck()->IsShown()) << "a player always has its contents";
        m_driver.Click(page.PlacementRadio(1));
        EXPECT_EQ(settings.output.placementMode, 1);
        m_driver.Type(page.HeadingField(), "Scenes");
        EXPECT_EQ(settings.output.chapterHeading, "Scenes");
        for (const bool smallest : {false, true}) {
            wizard.SetSize(smallest ? wizard.GetMinSize() : first);
            PumpFor(200ms);
            const wxString name = wxString::Format("chapter-page-player-%s", smallest ? "smallest" : "default");
            ExpectNothingClippedOrOverlapping(wizard, name);
            SaveWindowPicture(wizard, name);
        }
        m_driver.Click(wizard.CancelButton());
    }));
}

// The player page's chapter link opens the options sheet on its chapter page: a line
// unchecked there and confirmed reaches the markers and the table of contents; an
// edit of a cancelled sheet is undone, markers and settings alike.
TEST_F(ChapterPageTest, ThePlayersChapterPageEditsTheMarkersAndCancelUndoesIt)
{
    MainFrame& frame = ShownFrameWithMarkers();
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        ProductionPage1940& page = WalkToChapterListPlayer(wizard);
        ASSERT_TRUE(page.ChaptersLink()->IsShownOnScreen());
        PumpFor(200ms);
        ExpectNothingClippedOrOverlapping(wizard, "player-page-chapter-link");
        SaveWindowPicture(wizard, "player-page-chapter-link");
        const TimelineRenderer* renderer = wizard.exportJob->Renderer();
        ASSERT_TRUE(renderer);
        const auto listedOf = [&](const wxString& name) {
            for (const auto& marker : renderer->markers)
                if (marker->name == name)
                    return marker->listed;
            ADD_FAILURE() << "no marker " << name;
            return false;
        };
        const auto chapterPage = [](PlayerOptionsSheet& sheet) {
            auto* contents = dynamic_cast<PlayerContentsPage*>(sheet.Pages()->GetCurrentPage());
            EXPECT_NE(contents, nullptr) << "the sheet opens on its chapter page";
            return contents;
        };

        m_driver.WithDialog<PlayerOptionsSheet>([&] { m_driver.Click(page.ChaptersLink()); },
                                                [&](PlayerOptionsSheet& sheet) {
                                                    PlayerContentsPage* contents = chapterPage(sheet);
                                                    ASSERT_NE(contents, nullptr);
                                                    CheckTreeListBox* list = contents->ChapterList();
                                                    ASSERT_EQ(list->GetItemCount(), 4u);
                                                    EXPECT_EQ(list->GetItemLabel(3), "End");
                                                    for (const bool smallest : {false, true}) {
                                                        if (smallest)
                                                            sheet.SetSize(sheet.GetMinSize());
                                                        PumpFor(200ms);
                                                        const wxString name = wxString::Format(
                                                            "player-options-chapters-%s",
                                                            smallest ? "smallest" : "default");
                                                        ExpectNothingClippedOrOverlapping(*contents, name);
                                                        SaveWindowPicture(sheet, name);
                                                    }
                                                    ClickLine(list, 3, true);
                                                    EXPECT_EQ(list->GetCheck(3), 0);
                                                    m_driver.Click(sheet.FindWindow(wxID_OK));
                                                });
        EXPECT_FALSE(listedOf("End"));
        std::vector<wxString> titles;
        for (const ChapterEntry& chapter : renderer->chapters)
            titles.push_back(chapter.title);
        EXPECT_EQ(titles, (std::vector<wxString>{"Start", "Intro", "Middle"})) << "the unchecked line is left out";

        const ProductionSettings before = *wizard.settings;
        const size_t markerCount = renderer->markers.size();
        m_driver.WithDialog<PlayerOptionsSheet>([&] { m_driver.Click(page.ChaptersLink()); },
                                                [&](PlayerOptionsSheet& sheet) {
                                                    PlayerContentsPage* contents = chapterPage(sheet);
                                                    ASSERT_NE(contents, nullptr);
                                                    ClickLine(contents->ChapterList(), 3, true);
                                                    EXPECT_TRUE(listedOf("End"));
                                                    m_driver.Click(sheet.FindWindow(wxID_CANCEL));
                                                });
        EXPECT_FALSE(listedOf("End")) << "a cancelled sheet puts the markers back";
        EXPECT_EQ(renderer->markers.size(), markerCount);
        EXPECT_EQ(renderer->chapters.size(), 3u);
        const ProductionSettings after = *wizard.settings;
        EXPECT_TRUE(after == before) << "a cancelled sheet changed the settings";
        m_driver.Click(wizard.CancelButton());
    }));
}

// A packaged player whose chapters come from the project's questions and whose outputs
// go into a folder of their own opens its table of contents with the start marker: a
// line at 0 named as the settings say, renamed here, produced as the first chapter,
// with no empty chapter after the video, and the new name kept for the next time. A
// video per chapter, asked for on the same page, gives each chapter its own video.
TEST_F(ChapterPageTest, TheStartMarkerOpensThePlayersTableAndKeepsItsName)
{
    MainFrame& frame = ShownFrameWithMarkers(true, true);
    TimelineModel* model = frame.GetDocument().GetModel();
    AnnotationElement question;
    question.id = 500;
    question.host = model;
    question.ownerItemId = model->GetNthItemIdOfStream(StreamMainVideo, 0);
    question.SetTime(kSecond * 4 / 10);
    question.title = "Question";
    ASSERT_EQ(model->AddAnnotationElement(question), S_OK);
    ProductionSettings& projectSettings = frame.GetSettings();
    projectSettings.outputList.ownFolderOption5 = 1;
    projectSettings.outputList.startChapterName = "Opening";
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        ProductionPage1940& page = WalkToChapterListPlayer(wizard);
        AnnotationsEnabled(wizard.settings->playerPage) = 1;
        // On the player's chapter page the first line is the start marker: renamed there.
        const auto renameStartLine = [&](PlayerOptionsSheet& sheet) {
            auto* contents = dynamic_cast<PlayerContentsPage*>(sheet.Pages()->GetCurrentPage());
            ASSERT_NE(contents, nullptr);
            CheckTreeListBox* list = contents->ChapterList();
            ASSERT_EQ(list->GetItemCount(), 4u);
            EXPECT_EQ(list->GetItemLabel(0), "Opening") << "named as stored";
            RenameLine(list, 0, "Welcome");
            EXPECT_EQ(list->GetItemLabel(0), "Welcome");
            ASSERT_TRUE(contents->ConfirmedCheck()->IsShownOnScreen());
            ASSERT_FALSE(contents->ConfirmedCheck()->GetValue()) << "one video unless asked for";
            m_driver.Click(contents->ConfirmedCheck());
            m_driver.Click(sheet.FindWindow(wxID_OK));
        };
        m_driver.WithDialog<PlayerOptionsSheet>([&] { m_driver.Click(page.ChaptersLink()); }, renameStartLine);
        // The chapter list's player has no page for the questions themselves: go on.
        m_prompt.QueueAnswer(AnswerYes);
        m_driver.ClickNext(wizard);
        ASSERT_EQ(wizard.ActivePage()->TemplateId(), WizardPage::Options);
        m_driver.ClickNext(wizard);
        ASSERT_EQ(wizard.ActivePage()->TemplateId(), WizardPage::OutputFile);
        auto& output = static_cast<ProductionPage244&>(*wizard.ActivePage());
        m_driver.Type(output.NameField(), "player");
        m_driver.Type(output.FolderField(), PathText(m_dir / "out"));
        if (!output.SubFolderBox()->GetValue())
            m_driver.Click(output.SubFolderBox());
        m_driver.AskForResultsPage(output, false);
        // The files to be written are the numbered videos, before they are made.
        const wxString files = output.FileList()->GetValue();
        EXPECT_TRUE(files.Contains("player_0.mp4") && files.Contains("player_3.mp4")) << files;
        m_driver.ClickFinish(wizard);
        EXPECT_FALSE(wizard.IsModal()) << "Finish produced and closed the wizard";
    }));
    EXPECT_EQ(frame.GetSettings().outputList.startChapterName, "Welcome") << "the new name is kept";
    EXPECT_EQ(model->GetMarkerCount(), 3) << "the project's own markers are untouched";

    std::filesystem::path description;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_dir.Path() / "out"))
        if (entry.path().filename().string().ends_with(OutputNames::kDescriptionFileName))
            description = entry.path();
    ASSERT_FALSE(description.empty()) << "a player in its own folder ships its description";
    const std::vector<std::pair<wxString, int64_t>> chapters = DescribedChapters(description);
    const std::vector<std::pair<wxString, int64_t>> expected = {
        {"Welcome", 0}, {"Intro", kSecond * 3 / 10}, {"Middle", kSecond / 2}, {"End", kSecond * 7 / 10}};
    EXPECT_EQ(chapters, expected) << "the list opens with the start marker and ends inside the video";
    // The player has the video per chapter asked for: the first is the start marker's,
    // up to the first marker; together they are the whole clip, each as loud as its source.
    std::vector<std::filesystem::path> videos;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_dir.Path() / "out"))
        if (entry.path().extension() == ".mp4")
            videos.push_back(entry.path());
    std::sort(videos.begin(), videos.end());
    ASSERT_EQ(videos.size(), 4u);
    const double lengths[] = {0.3, 0.2, 0.2, 0.3};
    const double sourceLevel = testmedia::SoundLevelDb(m_dir / "clip.mkv");
    for (size_t i = 0; i < videos.size(); ++i) {
        const ProducedFileFacts facts = ReadProducedFileFacts(videos[i]);
        ASSERT_TRUE(facts.opened) << videos[i];
        EXPECT_NEAR(static_cast<double>(facts.duration) / kSecond, lengths[i], 0.05) << videos[i];
        EXPECT_NEAR(testmedia::SoundLevelDb(videos[i]), sourceLevel, 1.0) << videos[i];
    }
}

// A project with two chapter markers produced along the output type road: the chapter
// page shows before the output file page, its "A video per chapter" makes one numbered
// video per chapter, and the output file page lists exactly the files the production
// writes (a player's page and description too), so that an older file of one of those
// names is asked about before it is replaced. Left unticked, the project is one video.
struct ChapterSplitCase {
    const char* name;
    int typeRadio;
    bool player; // a packaged player with a chapter list
    bool videoPerChapter;
    std::vector<std::string> files; // every file written, sorted
    std::string older;              // of those, the one that is there before
    std::vector<std::string> videos;
    std::vector<double> seconds;
};

void PrintTo(const ChapterSplitCase& c, std::ostream* os) { *os << c.name; }

class ChapterSplitTest : public ChapterPageTest, public ::testing::WithParamInterface<ChapterSplitCase> {};

TEST_P(ChapterSplitTest, TheOutputPageListsTheVideosTheProductionWrites)
{
    const ChapterSplitCase& c = GetParam();
    testmedia::ClipSpec spec;
    spec.frameCount = 25;
    spec.codec = testmedia::Codec::Png;
    MainFrame& frame = ShownFrameWithClip(spec);
    AddMarkersToFirstClip(frame, {{"Intro", kSecond * 4 / 10}, {"Outro", kSecond * 7 / 10}});
    const std::filesystem::path out = m_dir.Path() / "out";
    std::filesystem::create_directories(out);
    std::ofstream(out / c.older) << "an older file";

    std::vector<std::string> listed;
    ASSERT_TRUE(m_driver.WithWizard(frame, WizardDriver::kProduceRow, [&](ProductionWizard& wizard) {
        if (c.player) {
            WalkToChapterListPlayer(wizard);
        } else {
            m_driver.StartOnProjectSettings(wizard);
            m_driver.Click(m_driver.Find<wxRadioButton>(*wizard.ActivePage(), c.typeRadio));
        }
        for (int step = 0; step < 5; ++step) {
            const int shown = wizard.ActivePage()->TemplateId();
            if (shown == WizardPage::Chapters || shown == WizardPage::OutputFile)
                break;
            m_driver.ClickNext(wizard);
        }
        ASSERT_EQ(wizard.ActivePage()->TemplateId(), WizardPage::Chapters) << "the chapter page is on the road";
        auto& chapters = static_cast<CheckTreePage&>(*wizard.ActivePage());
        ASSERT_TRUE(chapters.ConfirmedCheck()->IsShownOnScreen());
        ASSERT_TRUE(chapters.ConfirmedCheck()->IsEnabled());
        ASSERT_FALSE(chapters.ConfirmedCheck()->GetValue()) << "one video unless asked for";
        SaveWindowPicture(wizard, wxString::Format("chapter-split-%s", c.name));
        if (c.videoPerChapter)
            m_driver.Click(chapters.ConfirmedCheck());
        m_driver.ClickNext(wizard);
        ASSERT_EQ(wizard.ActivePage()->TemplateId(), WizardPage::OutputFile);
        auto& output = static_cast<ProductionPage244&>(*wizard.ActivePage());
        m_driver.NameOutput(output, "film", PathText(out));
        listed = WizardDriver::ListedFiles(output);
        m_prompt.QueueAnswer(AnswerYes);
        m_driver.ClickFinish(wizard);
        EXPECT_FALSE(wizard.IsModal()) << "Finish produced and closed the wizard";
    }));
    WizardDriver::ExpectListedAsWritten(listed, out, c.files, m_prompt.QuestionTexts(), c.older);
    for (size_t i = 0; i < c.videos.size() && i < c.seconds.size(); ++i) {
        const ProducedFileFacts facts = ReadProducedFileFacts(out / c.videos[i]);
        ASSERT_TRUE(facts.opened) << c.videos[i];
        EXPECT_NEAR(static_cast<double>(facts.duration) / kSecond, c.seconds[i], 0.05) << c.videos[i];
    }
}

INSTANTIATE_TEST_SUITE_P(
    CustomRoad, ChapterSplitTest,
    ::testing::Values(
        // The player's one page lies beside its first video, with its poster (the
        // video's first picture).
        ChapterSplitCase{"PlayerVideoPerChapter", IDC_TYPE_PLAYER_MPEG4, true, true,
                         {"description.xml", "film_0.html", "film_0.mp4", "film_1.mp4", "film_2.mp4", "skin.png"},
                         "film_0.html", {"film_0.mp4", "film_1.mp4", "film_2.mp4"}, {0.4, 0.3, 0.3}},
        ChapterSplitCase{"PlayerOneVideo", IDC_TYPE_PLAYER_MPEG4, true, false,
                         {"description.xml", "film.html", "film.mp4", "skin.png"}, "film.html", {"film.mp4"}, {1.0}},
        ChapterSplitCase{"AviVideoPerChapter", IDC_TYPE_AVI, false, true, {"film_0.avi", "film_1.avi", "film_2.avi"},
                         "film_2.avi", {"film_0.avi", "film_1.avi", "film_2.avi"}, {0.4, 0.3, 0.3}}),
    [](const ::testing::TestParamInfo<ChapterSplitCase>& info) { return std::string(info.param.name); });

} // namespace
