#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <fstream>
#include <tuple>
#include <utility>

#include "document/MarkupDocument.h"
#include "model/AnnotationElement.h"
#include "model/OverlayObject.h"
#include "document/MarkupFiles.h"
#include "document/OutputFileNames.h"
#include "document/PropertyDefinitions.h"
#include "document/PropertyLocations.h"
#include "document/OutputListSettings.h"
#include "ui/toolkit/core/FileSizeText.h"
#include "document/OutputNaming.h"
#include "production/AddInHostCallbacks.h"
#include "production/DescriptionPageNames.h"
#include "production/DescriptionSpans.h"
#include "production/DescriptionTransform.h"
#include "production/PageTemplate.h"
#include "production/PlayerArea.h"
#include "production/ProductionDescription.h"
#include "production/ProductionSession.h"
#include "production/SessionRoles.h"
#include "tests/production/OneClipProject.h"
#include "ui/toolkit/core/ProgressTaskList.h"

namespace {

namespace fs = std::filesystem;
constexpr int64_t Sec = OneClipProject::Sec;

int32_t Int(const MarkupDocument& doc, const char* name)
{
    int32_t value = -12345;
    int cursor = 0;
    doc.ReadValue(name, value, cursor, MarkupValueType::Int32);
    return value;
}

wxString TextOf(const MarkupDocument& doc, const char* name)
{
    wxString text = "(none)";
    int cursor = 0;
    doc.ReadText(name, text, cursor);
    return text;
}

std::vector<int64_t> Values(const MarkupDocument& doc, const char* element, const char* name)
{
    std::vector<int64_t> values;
    MarkupDocument child;
    int cursor = 0;
    if (!doc.FindChild(element, child, cursor))
        return values;
    int64_t value = 0;
    for (int at = 0; child.ReadValue64(name, value, at);)
        values.push_back(value);
    return values;
}

// The one-clip project (two seconds) described for a player output.
struct Described : OneClipProject {
    Described() : OneClipProject(50)
    {
        Bind();
        settings.output.format.outputType = 9;
        settings.output.format.outputFolder = wxString::FromUTF8(dir.Path().string());
    }

    MarkupDocument Describe(DescriptionRequest request)
    {
        ProductionSession session(request.outputPath, &model, &job, &settings);
        MarkupDocument document;
        ProductionDescription(session).Write(&document, request);
        return document;
    }

    ProductionSettings settings;
};

TEST(ProductionDescription, WithoutRendererTheRendererValuesAreZero)
{
    Described project;
    DescriptionRequest request;
    request.outputPath = "/videos/out.flv";
    const MarkupDocument doc = project.Describe(request);
    for (const char* name : {"VideoWidth", "VideoHeight", "MainClipWidth", "SecondClipHeight", "TotalDuration",
                             "CaptionCount"})
        EXPECT_EQ(Int(doc, name), 0) << name;
    EXPECT_EQ(Int(doc, "CaptionLineHeight"), 24);
    EXPECT_TRUE(Values(doc, "ChapterSpans", "Start").empty());
    wxString version;
    int cursor = 0;
    ASSERT_TRUE(doc.ReadHeaderValue(ProductionDescription::VersionName, version, cursor));
    EXPECT_EQ(version, ProductionDescription::VersionText);
}

TEST(ProductionDescription, GeometryOverrideAndAudioOnlySizes)
{
    Described project;
    DescriptionRequest request;
    request.outputPath = "/videos/out.flv";
    request.overrideGeometry = true;
    request.outputWidth = 320;
    request.outputHeight = 200;
    request.companionWidth = 160;
    request.companionHeight = 120;
    MarkupDocument doc = project.Describe(request);
    EXPECT_EQ(Int(doc, "OutputWidth"), 320);
    EXPECT_EQ(Int(doc, "OutputHeight"), 200);
    EXPECT_EQ(Int(doc, "CompanionWidth"), 160);
    EXPECT_EQ(Int(doc, "CompanionHeight"), 120);

    project.settings.output.format.outputType = 13;
    request.overrideGeometry = false;
    doc = project.Describe(request);
    EXPECT_EQ(Int(doc, "OutputWidth"), 640);
    EXPECT_EQ(Int(doc, "OutputHeight"), 0);
}

TEST(ProductionDescription, ChapterSpansEndAtTheDurationAndFollowTheRange)
{
    Described project;
    project.job.Renderer()->chapters = {{"A", {}, 0, 0}, {"B", {}, Sec / 2, 0}, {"C", {}, Sec, 0}};
    DescriptionRequest request;
    request.outputPath = "/videos/out.flv";
    request.renderer = project.job.Renderer();
    MarkupDocument doc = project.Describe(request);
    // Unset range: spans unclipped, the last to the render length; starts as they are.
    EXPECT_EQ(Values(doc, "ChapterSpans", "End"), (std::vector<int64_t>{Sec / 2, Sec, 2 * Sec}));
    EXPECT_EQ(Values(doc, "ChapterStarts", "Value"), (std::vector<int64_t>{0, Sec / 2, Sec}));

    project.settings.general.rangeStart = Sec * 3 / 4;
    project.settings.general.rangeEnd = Sec * 3 / 2;
    doc = project.Describe(request);
    // A chapter that ends before the range starts lasts nothing, never a negative time.
    EXPECT_EQ(Values(doc, "ChapterLengths", "Value"), (std::vector<int64_t>{0, Sec / 4, Sec / 2}));
    EXPECT_EQ(Values(doc, "ChapterStarts", "Value"), (std::vector<int64_t>{0, 0, Sec / 4}));
}

// Player outputs save their description beside the output; plain videos write none.
TEST(ProductionDescription, FinishingSavesItForPlayerOutputsOnly)
{
    for (const uint32_t type : {9u, 0u}) {
        Described project;
        project.settings.output.format.outputType = type;
        const fs::path output = project.dir / "out.flv";
        ProductionSession session(wxString::FromUTF8(output.string()), &project.model, &project.job, &project.settings);
        ProgressTaskList list(&project.job);
        session.progressDialog = &list;
        session.Finish();
        EXPECT_EQ(fs::exists(project.dir / "description.xml"), type == 9) << type;
    }
}

TEST(PageTemplate, FillsEachTagOnceWithEscapedTexts)
{
    struct Case {
        const char* name;
        wxString text;
        PageTemplate::UnknownTags unknown;
        wxString expected;
    };
    const PageTemplate::Values texts = {{"title", "<b>Tom & \"Jerry\"</b>"}, {"trick", "{{list}}"}};
    const PageTemplate::Values markup = {{"list", "<li>a</li>"}};
    const Case cases[] = {
        {"texts escaped, markup as it is", "<h1>{{title}}</h1><ul>{{list}}</ul>", PageTemplate::UnknownTags::Drop,
         "<h1>&lt;b&gt;Tom &amp; &quot;Jerry&quot;&lt;/b&gt;</h1><ul><li>a</li></ul>"},
        {"a value is never read as a tag", "{{trick}}|{{ missing }}", PageTemplate::UnknownTags::Keep,
         "&#123;&#123;list}}|{{ missing }}"},
        {"unknown tags dropped", "a{{missing}}b", PageTemplate::UnknownTags::Drop, "ab"},
        {"an unclosed tag is text", "a{{title", PageTemplate::UnknownTags::Drop, "a{{title"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PageTemplate::Fill(c.text, texts, markup, c.unknown), c.expected) << c.name;
    EXPECT_EQ(PageTemplate::EscapeAddress(wxString::FromUTF8("my clip\xC3\xA9.flv")), "my%20clip%C3%A9.flv");
}

// A production named with markup, in a folder whose output list holds a listed
// production, one whose name leaves the folder, and markup in a title: the listing
// page lists the files and the listed production with every name escaped, and the
// description names the kinds and files the production writes.
TEST(ProductionDescription, ListingPageEscapesEverythingItNames)
{
    Described project;
    project.settings.playerPage.pageStyle = 2;
    const fs::path output = project.dir / "a<b>&c.flv";
    std::ofstream(project.dir / "outputs.xml")
        << "<outputs><entry main=\"earlier.flv\" title=\"&lt;script&gt;x\"/>"
           "<entry main=\"../../etc/passwd\" title=\"away\"/></outputs>";
    ProductionSession session(wxString::FromUTF8(output.string()), &project.model, &project.job, &project.settings);
    ProgressTaskList list(&project.job);
    session.progressDialog = &list;
    session.Finish();

    MarkupDocument description;
    wxString text;
    ASSERT_TRUE(ReadFileText(wxString::FromUTF8((project.dir / OutputNames::kDescriptionFileName).string()), text));
    description.SetText(text);
    EXPECT_EQ(Int(description, "OutputKindCount"), 3) << "the video, the settings and the player page";
    EXPECT_EQ(Int(description, "PageStyle"), 2);
    EXPECT_EQ(Int(description, "PlayerPage"), 1);
    EXPECT_EQ(Int(description, "ExtraFile"), 0);
    MarkupDocument files;
    int cursor = 0;
    ASSERT_TRUE(description.FindChild("OutputFiles", files, cursor));
    wxString path;
    cursor = 0;
    ASSERT_TRUE(files.ReadText("Path", path, cursor));
    EXPECT_EQ(path, wxString::FromUTF8(output.string()));

    wxString page;
    ASSERT_TRUE(ReadFileText(wxString::FromUTF8((project.dir / (std::string("a<b>&c") + OutputNames::kPageSuffixA)).string()), page));
    EXPECT_NE(page.find("<title>a&lt;b&gt;&amp;c</title>"), wxString::npos) << page;
    EXPECT_NE(page.find("href=\"a%3Cb%3E%26c.flv\""), wxString::npos) << page;
    EXPECT_NE(page.find("href=\"earlier.flv\">earlier.flv</a> &lt;script&gt;x"), wxString::npos) << page;
    EXPECT_EQ(page.find("passwd"), wxString::npos) << "a name leaving the folder is not listed";
    EXPECT_EQ(page.find("<b>"), wxString::npos);
    EXPECT_EQ(page.find("{{"), wxString::npos) << "every tag filled";
}

// Without a sub-folder, a player output with pages gets its package page beside it.
TEST(ProductionDescription, PackagePageBesideAPlayerOutputWithoutSubFolder)
{
    Described project;
    project.settings.playerPage.pageStyle = 2;
    project.settings.outputList.outputSubFolder = 0;
    const fs::path output = project.dir / "show.flv";
    ProductionSession session(wxString::FromUTF8(output.string()), &project.model, &project.job, &project.settings);
    ProgressTaskList list(&project.job);
    session.progressDialog = &list;
    session.Finish();
    wxString page;
    ASSERT_TRUE(ReadFileText(wxString::FromUTF8((project.dir / "show_description.html").string()), page));
    EXPECT_NE(page.find("<h1>show</h1>"), wxString::npos) << page;
    EXPECT_FALSE(fs::exists(project.dir / OutputNames::kDescriptionFileName)) << "no sub-folder: no description file";
}

// The player's page names and the template its pages come from follow the listing
// mode, the output type and the page switches.
TEST(DescriptionPageNames, FollowModeTypeAndPageSwitches)
{
    struct Case {
        const char* name;
        int mode;
        uint32_t type;
        int pageSwitch, pageStyle, singlePage;
        DescriptionPageNames expected;
    };
    const wxString kept = "Mine";
    const wxString byDefault = OutputListSettings().templateName;
    const Case cases[] = {
        {"player with its page", 0, 14, 1, 0, 0, {"player-page", "config", "player", "player-page"}},
        {"player, page style 2", 0, 8, 0, 2, 0, {"player", "config", "extra", "player"}},
        {"player without pages: the template name is emptied", 0, 9, 0, 0, 0, {"", "", "player", ""}},
        {"audio only keeps the template, in mode 2 too", 2, 13, 0, 0, 1, {"index", "contents", "media", kept}},
        {"screen codec on a single page", 0, 6, 0, 0, 1,
         {"codec-single-index", "codec-single-contents", "codec-single-media", byDefault}},
        {"a plain video listed", 0, 12, 0, 0, 0, {"index", "contents", "media", kept}},
        {"a plain video on a single page", 0, 12, 0, 0, 1, {"single-index", "single-contents", "single-media", byDefault}},
        {"gallery of player outputs with a page", 2, 8, 1, 0, 0,
         {"player-page", "gallery-contents", "gallery-media", OutputNames::kMode2TemplateName}},
        {"other modes name no pages", 1, 12, 0, 0, 0, {"", "", "", kept}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProductionSettings s;
        s.output.format.listingMode = c.mode;
        s.output.format.outputType = c.type;
        s.playerPage.playerPageSwitch = c.pageSwitch;
        s.playerPage.pageStyle = c.pageStyle;
        s.outputList.singlePage = c.singlePage;
        s.outputList.templateName = kept;
        const DescriptionPageNames names = ChooseDescriptionPageNames(s);
        EXPECT_EQ(names.a, c.expected.a);
        EXPECT_EQ(names.b, c.expected.b);
        EXPECT_EQ(names.c, c.expected.c);
        EXPECT_EQ(names.templateName, c.expected.templateName);
        EXPECT_EQ(s.outputList.templateName, kept) << "the settings keep their own";
    }
}

// The rows that come from the settings: the default colour is left to the player,
// the page names, the companion's type, the sizes of extra outputs that exist, and
// paths only as addresses of files that exist.
TEST(ProductionDescription, SettingsRowsNameTheirPagesColoursAndExistingFiles)
{
    Described project;
    const fs::path picture = project.dir / "logo 1.png";
    std::ofstream(picture) << std::string(2048, 'x');
    ProductionSettings& s = project.settings;
    s.output.extraFilePath = testfiles::Text(picture);
    s.output.pictureFile = "relative/logo.png";
    s.output.picture1952 = testfiles::Text(project.dir / "missing.png");
    s.companion.output.format.outputType = 12;
    s.general.runSecondAddIn = 1;
    DescriptionRequest request;
    request.outputPath = testfiles::Text(project.dir / "show.flv");
    request.option6 = 6;
    SetFolderLocation("Tom & Jerry", PropertyName::kAuthor, &s.output.format);

    s.playerPage.colour1991 = 0xC0C0C0;
    MarkupDocument doc = project.Describe(request);
    EXPECT_EQ(TextOf(doc, "BackgroundColour"), "") << "the default colour";
    EXPECT_EQ(TextOf(doc, "PageNameA"), "player-page") << "the player page is on by default";
    EXPECT_EQ(TextOf(doc, "ConfigPage"), "show_config.xml");
    EXPECT_EQ(TextOf(doc, "PlayerPageFile"), "show_player.html");
    EXPECT_EQ(TextOf(doc, "CompanionTypeName"), "MP4");
    EXPECT_EQ(TextOf(doc, "SegmentFileCount"), "1") << "an add-in adds files";
    EXPECT_EQ(Int(doc, "Option6"), 6);
    EXPECT_EQ(TextOf(doc, "OutputAuthor"), "Tom & Jerry");
    EXPECT_EQ(TextOf(doc, "OutputCopyright"), "");
    EXPECT_EQ(TextOf(doc, "ExtraFileSize"), FormatFileSizeUnits(s.output.extraFilePath, 1));
    EXPECT_NE(TextOf(doc, "ExtraFileSize"), FormatFileSizeUnits(testfiles::Text(project.dir / "none"), 1));
    EXPECT_EQ(TextOf(doc, "ExtraFileAddress"), "file://" + CanonicalizeUrl(testfiles::Text(picture)));
    EXPECT_TRUE(TextOf(doc, "ExtraFileAddress").EndsWith("logo%201.png"));
    EXPECT_EQ(TextOf(doc, "PictureAddress"), "") << "a relative path";
    EXPECT_EQ(TextOf(doc, "Picture1952Address"), "") << "a missing file";
    EXPECT_EQ(TextOf(doc, "ChapterPictureAddress"), "") << "no path";
    EXPECT_EQ(TextOf(doc, "Skin"), OutputNames::kDefaultSkinName) << "the shipped skin by its default name";

    s.playerPage.colour1991 = 0x336699; // BBGGRR
    s.playerPage.text51 = "My player";
    doc = project.Describe(request);
    EXPECT_EQ(TextOf(doc, "BackgroundColour"), "996633");
}

// Pieces: the whole production, or in per-item mode one before the first chapter
// (none when it starts at 0) and one per chapter; a set range clips them.
TEST(DescriptionSpans, PiecesFollowChaptersAndTheRange)
{
    const std::vector<ChapterEntry> fromZero = {{"A", {}, 0, 0}, {"B", {}, 4 * Sec, 0}};
    const std::vector<ChapterEntry> later = {{"A", {}, 2 * Sec, 0}, {"B", {}, 4 * Sec, 0}};
    struct Case {
        const char* name;
        const std::vector<ChapterEntry>* chapters;
        bool perItem;
        int64_t rangeStart, rangeEnd;
        std::vector<std::pair<int64_t, int64_t>> expected;
    };
    const Case cases[] = {
        {"one piece", &later, false, -1, -1, {{0, 10 * Sec}}},
        {"a chapter at 0 adds none", &fromZero, true, -1, -1, {{0, 4 * Sec}, {4 * Sec, 10 * Sec}}},
        {"a piece before the first chapter", &later, true, -1, -1, {{0, 2 * Sec}, {2 * Sec, 4 * Sec}, {4 * Sec, 10 * Sec}}},
        {"clipped to the range", &later, true, 3 * Sec, 5 * Sec, {{3 * Sec, 3 * Sec}, {3 * Sec, 4 * Sec}, {4 * Sec, 5 * Sec}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<int64_t, int64_t>> spans;
        for (const DescriptionSpan& span : DescriptionPieces(*c.chapters, c.perItem, 10 * Sec, c.rangeStart, c.rangeEnd))
            spans.emplace_back(span.start, span.end);
        EXPECT_EQ(spans, c.expected);
    }
}

// Each piece lists the overlay objects it shows, with the output size their places
// refer to, and the captions it shows.
TEST(ProductionDescription, PiecesListTheObjectsAndCaptionsEachPieceShows)
{
    Described project;
    project.settings.outputList.companionRequested = 1; // per item
    TimelineRenderer* renderer = project.job.Renderer();
    renderer->chapters = {{"A", {}, 0, 0}, {"B", {}, Sec, 0}};
    for (const auto& [name, start, end] : {std::tuple{"early", int64_t{0}, Sec / 2}, {"late", Sec + Sec / 2, 2 * Sec}}) {
        auto object = std::make_unique<OverlayObject>(nullptr, 0);
        object->name = name;
        object->SetStart(start);
        object->SetEnd(end);
        renderer->overlayObjects.push_back(std::move(object));
    }
    renderer->outputSettings->captionsEnabled = 1;
    for (const auto& [time, line] : {std::pair{Sec / 4, "Hello"}, {Sec * 3 / 2, "Goodbye"}}) {
        CaptionRecord caption;
        caption.time = time;
        caption.lines = {line};
        renderer->captions.push_back(caption);
    }
    DescriptionRequest request;
    request.outputPath = "/videos/out.flv";
    request.renderer = renderer;
    request.overrideGeometry = true;
    request.outputWidth = 320;
    request.outputHeight = 240;
    const MarkupDocument doc = project.Describe(request);
    MarkupDocument overlays, piece;
    int cursor = 0;
    ASSERT_TRUE(doc.FindChild("OverlayPieces", overlays, cursor));
    std::vector<wxString> shown;
    for (int at = 0; overlays.FindChild("OverlayPiece", piece, at);) {
        EXPECT_EQ(Int(piece, "Width"), 320);
        wxString names;
        int inPiece = 0;
        for (wxString name; piece.ReadText("name", name, inPiece);)
            names += name + ";";
        shown.push_back(names);
    }
    EXPECT_EQ(shown, (std::vector<wxString>{"early;", "late;"}));

    MarkupDocument captions;
    cursor = 0;
    ASSERT_TRUE(doc.FindChild("CaptionPieces", captions, cursor));
    std::vector<wxString> texts;
    for (int at = 0; captions.FindChild("CaptionPiece", piece, at);) {
        wxString text;
        int inPiece = 0;
        piece.ReadText("CaptionText", text, inPiece);
        texts.push_back(text);
    }
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(texts[0].Contains("Hello") && !texts[0].Contains("Goodbye")) << texts[0];
    // The second piece starts with the caption still shown and times its own from its start.
    EXPECT_TRUE(texts[1].Contains("<v n=\"Time\" t=\"1\">0.500</v>\n  <v n=\"Text\" t=\"1\">Goodbye")) << texts[1];
}

// The names of the root's values and elements, in writing order (nested documents are
// appended as they are, so the depth is counted from the tags).
std::string RootLayout(const MarkupDocument& doc)
{
    const std::string text = doc.Text().ToStdString();
    static const std::regex tag(R"re(<([ve]) n="([^"]+)"|</e>)re");
    std::string layout;
    int depth = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), tag), end; it != end; ++it) {
        const std::smatch& m = *it;
        if (!m[1].matched) {
            --depth;
            continue;
        }
        if (depth == 1)
            layout += (m[1] == "e" ? "<" + m[2].str() + ">" : m[2].str()) + " ";
        if (m[1] == "e")
            ++depth;
    }
    return layout;
}

void AddAnnotation(TimelineRenderer& renderer, int id, int64_t time, const wxString& title)
{
    auto element = std::make_unique<AnnotationElement>();
    element->id = id;
    element->time = time;
    element->title = title;
    renderer.annotationElements.push_back(std::move(element));
}

// Every value and element of the root, in the order the player reads them, with each
// piece element present (overlays, annotations, captions).
TEST(ProductionDescription, TheRootHoldsEveryValueInItsFixedOrder)
{
    Described project;
    TimelineRenderer* renderer = project.job.Renderer();
    auto object = std::make_unique<OverlayObject>(nullptr, 0);
    object->SetEnd(Sec);
    renderer->overlayObjects.push_back(std::move(object));
    AddAnnotation(*renderer, 1, Sec / 2, "Note");
    renderer->outputSettings->captionsEnabled = 1;
    renderer->captions.push_back(CaptionRecord{});
    DescriptionRequest request;
    request.outputPath = "/videos/out.flv";
    request.renderer = renderer;
    const std::string expected =
        "PageNameA PageNameC PageNameB OutputPath Writer ExtraMpeg4Size ExtraAudioSize ExtraFileSize "
        "OutputTitle SubfolderPrefix UsesSubfolder VideoWidth VideoHeight VideoRate MainClipWidth "
        "MainClipHeight MainClipRate SecondClipWidth SecondClipHeight SecondClipRate Duration "
        "CompanionDuration OutputRate CompanionRate OutputWidth OutputHeight VideoAreaWidth "
        "VideoAreaHeight CompanionWidth CompanionHeight Option5 Option10 PlayerAreaExtra IncludeAudio "
        "TotalDuration PlayerAreaHeight MinimumPlayerWidth PlayerLeft CompanionAreaHeight PageWidth "
        "PageRestHeight SecondVideo BackgroundColour TextColour ConfigPage PlayerPageFile LinkTarget "
        "Option4 Option6 Option7 Option8 SessionOption FixedLength FixedLengthValue <OverlayPieces> "
        "RangeStart RangeEnd <ChapterSpans> <ChapterLengths> <ChapterStarts> HasAnnotations PlayerLabel1 "
        "PlayerLabel2 PlayerLabel3 PlayerLabel4 PlayerLabel5 PlayerLabel6 PlayerLabel7 PlayerLabel8 "
        "PlayerLabel9 PlayerLabel10 PlayerLabel11 PlayerLabel12 PlayerLabel13 StartChapterName "
        "<AnnotationPieces> <ChapterList> <CaptionPieces> CaptionLineHeight CaptionFontSize CaptionCount "
        "CaptionHeight <Captions> CaptionLines <Properties> OutputKindCount <OutputKinds> "
        "OutputFileCount <OutputFiles> OutputFolder OutputTypeName CompanionTypeName SegmentCount "
        "SegmentFileCount TotalOutputSize RangeStartUnmapped RangeEndUnmapped WorkFolder CompanionVideo "
        "ExcludeSecondVideo SinglePage PerItemNames TemplateName KeepAspectRatio OwnFolder "
        "DescriptionOptionA DescriptionOptionB SegmentChapters CompanionConfirmed ListOption25 "
        "OwnFolderOption6 OwnFolderOption2 OwnFolderOption3 OwnFolderOption5 DescriptionFormat "
        "IndexFileVariant InfoText1 InfoText2 ProducedOn InfoText4 InfoText3 InfoText5 ListingKind "
        "InfoText6 OutputType OutputTitleText OutputAuthor OutputCopyright OutputDescription ListingMode "
        "SecondVideoLabel CaptionArea CaptionsOn CaptionInsidePicture CaptionFont ExtraMpeg4Output "
        "ExtraAudioOutput ExtraFile ExtraFilePath AudioIncluded OutputRateNumerator PackageBitRate "
        "CompanionPlayerStyle CompanionRateNumerator PageStyle PlayerText PlayerStyle PlayerOption383 "
        "RelativeAddress ExtraPage PlayerPage PlayerValue386 PlayerValue387 PlayerColour "
        "PlayerOption1863 PlayerText1868 PlayerText1869 ChapterHeading PlayerText3129 BoxWidth BoxHeight "
        "PlayerOption2289Inverse PlayerChoice1872 PlayerOption1880 PictureEnabled PlayerOption1875 "
        "AudioLevel FullWindow OverlayOption PlayerKind PlayerOption1870 PlayerOption1871 PlayerText24 "
        "TextColourWord PlayerChoice1876 PlayerText1879 PlayerChoice2316 PlayerOption2398 PlayerRunValue "
        "PackageStream AutoPlay Loop PlayerColour2334 Controls Skin PlayerValue2319 ExtraFileAddress "
        "PictureAddress Picture1952Address ChapterPictureAddress Picture2260Address ";
    const MarkupDocument doc = project.Describe(request);
    EXPECT_EQ(RootLayout(doc), expected);
    // The fixed texts, and the player's labels in the order of their ids.
    EXPECT_EQ(TextOf(doc, "Writer"), "Written by Framewright, description format 6");
    EXPECT_EQ(TextOf(doc, "PlayerKind"), "framewright-player");
    EXPECT_EQ(TextOf(doc, "PlayerLabel1"), "Play");
    EXPECT_EQ(TextOf(doc, "PlayerLabel13"), "Loading...");
}

// The player's control bar and the companion below it: nothing without controls; the
// page's width and the height left around the player with a single page.
TEST(ProductionDescription, PlayerAreaRowsFollowTheControlsAndTheSinglePage)
{
    struct Case {
        const char* name;
        int controls, singlePage, companion, option5, option10;
        int areaHeight, areaExtra, companionArea, pageWidth, pageRest;
    };
    // The output is 64 x 48; the companion 100 x 30 (custom size).
    const Case cases[] = {
        {"no controls, no page", 0, 0, 0, 200, 500, 0, 0, 0, 200, 0},
        {"controls, no page", 1, 0, 0, 200, 500, 40, 8, 0, 200, 0},
        {"single page: the wider of option 10 and option 5", 1, 1, 0, 200, 500, 40, 8, 0, 500, 8},
        {"single page: option 5 wider", 1, 1, 0, 600, 500, 40, 8, 0, 600, 8},
        {"single page: -1 stands for the companion's width", 1, 1, 0, -1, 50, 40, 8, 0, 100, 8},
        {"single page with companion: never a negative height", 1, 1, 1, 200, 100, 40, 8, 38, 200, 0},
        {"companion without controls", 0, 1, 1, 200, 100, 0, 0, 30, 200, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Described project;
        ProductionSettings& s = project.settings;
        s.playerPage.option2388 = c.controls;
        s.outputList.singlePage = c.singlePage;
        s.general.layoutFlagA = c.companion;
        s.companion.output.format.sizeMode = 2;
        s.companion.output.format.customWidth = 100;
        s.companion.output.format.customHeight = 30;
        DescriptionRequest request;
        request.outputPath = "/videos/out.flv";
        request.option5 = c.option5;
        request.option10 = c.option10;
        const MarkupDocument doc = project.Describe(request);
        EXPECT_EQ(Int(doc, "PlayerAreaHeight"), c.areaHeight);
        EXPECT_EQ(Int(doc, "PlayerAreaExtra"), c.areaExtra);
        EXPECT_EQ(Int(doc, "CompanionAreaHeight"), c.companionArea);
        EXPECT_EQ(Int(doc, "PageWidth"), c.pageWidth);
        EXPECT_EQ(Int(doc, "PageRestHeight"), c.pageRest);
        EXPECT_EQ(Int(doc, "MinimumPlayerWidth"), 320);
    }
}

// Annotations are described per piece with times from the piece's start and their
// texts kept as typed; a chapter outside the range is marked in the chapter list.
TEST(ProductionDescription, AnnotationPiecesHoldTheAnnotationsEachPieceShows)
{
    Described project;
    project.settings.outputList.companionRequested = 1; // per item
    project.settings.playerPage.annotationOpacity = 70;
    TimelineRenderer* renderer = project.job.Renderer();
    renderer->chapters = {{"A", {}, 0, 0}, {"B", {}, Sec, 0}};
    AddAnnotation(*renderer, 1, Sec / 4, "First <b> & \"more\"");
    AddAnnotation(*renderer, 2, Sec * 3 / 2, "Second");
    DescriptionRequest request;
    request.outputPath = "/videos/show.flv";
    request.renderer = renderer;
    request.option4 = 3;
    MarkupDocument doc = project.Describe(request);
    EXPECT_EQ(Int(doc, "HasAnnotations"), 1);
    MarkupDocument pieces, piece, described, look;
    int cursor = 0;
    ASSERT_TRUE(doc.FindChild("AnnotationPieces", pieces, cursor));
    std::vector<std::tuple<wxString, wxString, int64_t, int>> seen;
    for (int at = 0; pieces.FindChild("AnnotationPiece", piece, at);) {
        int inPiece = 0, inLook = 0;
        ASSERT_TRUE(piece.FindChild("Annotations", described, inPiece));
        EXPECT_EQ(Int(described, "ChosenOption"), 3);
        inPiece = 0;
        ASSERT_TRUE(piece.FindChild("AnnotationLook", look, inPiece));
        int32_t opacity = 0;
        look.ReadValue("Opacity", opacity, inLook, MarkupValueType::Int32);
        MarkupDocument annotation;
        int inDescribed = 0;
        ASSERT_TRUE(described.FindChild("Annotation", annotation, inDescribed));
        int64_t time = -1;
        int inAnnotation = 0;
        annotation.ReadValue64("Time", time, inAnnotation);
        seen.emplace_back(TextOf(piece, "Name"), TextOf(annotation, "Title"), time, opacity);
        EXPECT_FALSE(described.FindChild("Annotation", annotation, inDescribed)) << "one annotation per piece";
    }
    using Seen = std::tuple<wxString, wxString, int64_t, int>;
    EXPECT_EQ(seen, (std::vector<Seen>{{"show 1", "First <b> & \"more\"", Sec / 4, 70}, {"show 2", "Second", Sec / 2, 70}}));

    // The second chapter starts after the range ends.
    project.settings.general.rangeStart = 0;
    project.settings.general.rangeEnd = Sec / 2;
    doc = project.Describe(request);
    MarkupDocument list, chapter;
    cursor = 0;
    ASSERT_TRUE(doc.FindChild("ChapterList", list, cursor));
    std::vector<int> outside;
    for (int at = 0; list.FindChild("Chapter", chapter, at);)
        outside.push_back(Int(chapter, "OutsideRange"));
    EXPECT_EQ(outside, (std::vector<int>{0, 1}));

    renderer->annotationElements.clear();
    doc = project.Describe(request);
    EXPECT_EQ(Int(doc, "HasAnnotations"), 0);
    cursor = 0;
    EXPECT_FALSE(doc.FindChild("AnnotationPieces", pieces, cursor));
}

// A production whose length was fixed before it ran is described with that length;
// without a progress list both values are plain zeros.
TEST(ProductionDescription, ProgressRowsCarryTheFixedLengthAndTheOptionValue)
{
    Described project;
    DescriptionRequest request;
    request.outputPath = "/videos/out.flv";
    request.renderer = project.job.Renderer();
    MarkupDocument doc = project.Describe(request);
    EXPECT_TRUE(doc.Text().Contains("<v n=\"FixedLengthValue\" t=\"2\">0</v>"));
    EXPECT_EQ(Int(doc, "FixedLength"), 0);

    ProgressTaskList list(&project.job);
    list.SetOptionValue(7);
    list.SetRecordedLength(3 * Sec);
    ProductionSession session(request.outputPath, &project.model, &project.job, &project.settings);
    session.progressDialog = &list;
    ProductionDescription(session).Write(&doc, request);
    EXPECT_EQ(Int(doc, "SessionOption"), 7);
    EXPECT_EQ(Int(doc, "FixedLength"), 1);
    EXPECT_TRUE(doc.Text().Contains("<v n=\"FixedLengthValue\" t=\"17\">30000000</v>"));
    float duration = 0;
    int cursor = 0;
    ASSERT_TRUE(doc.ReadValueEx("Duration", duration, cursor));
    EXPECT_FLOAT_EQ(duration, 3.0f) << "the fixed length, not the project's two seconds";
}

// Captions shown under a player output's picture make it taller; the caption rows say
// how the renderer shows them; a second video is shown in the player while it has one.
TEST(ProductionDescription, CaptionAndSecondVideoRowsFollowTheRenderer)
{
    Described project;
    TimelineRenderer* renderer = project.job.Renderer();
    RendererOutputSettings& captions = *renderer->outputSettings;
    captions.captionsEnabled = 1;
    captions.captionAreaHeight = 20;
    captions.captionFontName = "Serif";
    renderer->captions.push_back(CaptionRecord{});
    DescriptionRequest request;
    request.outputPath = "/videos/out.flv";
    request.renderer = renderer;
    MarkupDocument doc = project.Describe(request);
    EXPECT_EQ(Int(doc, "OutputHeight"), 48 + 20);
    EXPECT_EQ(Int(doc, "CaptionArea"), 1);
    EXPECT_EQ(Int(doc, "CaptionsOn"), 1);
    EXPECT_EQ(TextOf(doc, "CaptionFont"), "Serif");
    EXPECT_GT(Int(doc, "CaptionLineHeight"), 0);
    EXPECT_EQ(Int(doc, "SecondVideo"), 0) << "no second video on the timeline";

    captions.captionInsidePicture = 1;
    auto second = std::make_unique<TimelineItem>();
    second->stream = StreamSecondVideo;
    second->end = Sec;
    project.model.InsertItem(std::move(second));
    doc = project.Describe(request);
    EXPECT_EQ(Int(doc, "OutputHeight"), 48) << "captions inside the picture take no room";
    EXPECT_EQ(Int(doc, "CaptionInsidePicture"), 1);
    EXPECT_EQ(Int(doc, "SecondVideo"), 1);
    project.settings.general.layoutFlagB = 1;
    EXPECT_EQ(Int(project.Describe(request), "SecondVideo"), 0);
}

// A single page beside a video of a kind without a player keeps a fixed width for its
// list; add-ins see the player's control bar in the output height.
TEST(ProductionDescription, SinglePageCompanionWidthAndTheAddInsOutputSize)
{
    Described project;
    ProductionSettings& s = project.settings;
    s.outputList.singlePage = 1;
    s.companion.output.format.customWidth = 400;
    s.companion.output.format.customHeight = 90;
    DescriptionRequest request;
    request.outputPath = "/videos/out.avi";
    for (const auto& [type, width] : {std::pair{9u, 400}, {3u, 186}}) {
        s.output.format.outputType = type;
        const MarkupDocument doc = project.Describe(request);
        EXPECT_EQ(Int(doc, "CompanionWidth"), width) << type;
        EXPECT_EQ(Int(doc, "CompanionHeight"), 90) << type;
    }

    s.output.format.outputType = 9;
    ProductionSession session(request.outputPath, &project.model, &project.job, &s);
    const AddInHostCallbacks host(&session, nullptr);
    int width = 0, height = 0;
    for (const auto& [controls, expected] : {std::pair{0, 48}, {1, 48 + kPlayerControlBarHeight}}) {
        s.playerPage.option2388 = controls;
        ASSERT_TRUE(host.OutputSize(&width, &height));
        EXPECT_EQ(height, expected) << controls;
    }
}

} // namespace
