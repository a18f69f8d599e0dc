/*
 * Checks the production description and the helpers that name its pages, cut it into pieces and
 * fill its page templates. Tests of single rows change the settings or the renderer of a small
 * project, let it describe itself and read values back from the document in memory; each
 * description shows the state at the time of the call. Tests of written files build a session,
 * give it a progress list, call Finish and then read what lies in the project's folder. The
 * helpers are called directly with tables of cases, where each row pairs an input with its full
 * result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <fstream>
#include <tuple>
#include <utility>

#include "document/markup/MarkupDocument.h"
#include "model/overlays/AnnotationElement.h"
#include "model/overlays/OverlayObject.h"
#include "document/markup/MarkupFiles.h"
#include "document/output/OutputFileNames.h"
#include "document/settings/PropertyDefinitions.h"
#include "document/settings/PropertyLocations.h"
#include "document/settings/OutputListSettings.h"
#include "ui/toolkit/core/FileSizeText.h"
#include "document/output/OutputNaming.h"
#include "production/addins/AddInHostCallbacks.h"
#include "production/player/DescriptionPageNames.h"
#include "production/player/DescriptionSpans.h"
#include "production/player/DescriptionTransform.h"
#include "production/player/PageTemplate.h"
#include "production/player/PlayerArea.h"
#include "production/player/ProductionDescription.h"
#include "production/session/ProductionSession.h"
#include "production/session/SessionRoles.h"
#include "tests/production/DescribedProject.h"
#include "ui/toolkit/core/ProgressTaskList.h"

namespace {

namespace fs = std::filesystem;

// A request without a renderer still gives a complete description: the rows that would be taken
// from the renderer are present with 0, lists such as the chapter spans are empty, and the caption
// line height falls back to 24. The version is read from the header, apart from the root's values.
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

// With the override set, the four sizes of the request are used as they are, for the output and
// the companion. Without it the sizes follow the settings, and an audio-only type has a width of
// 640 for its player but no picture height.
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

    // Type 13 is audio only. The override has to be lifted together with this change, or the sizes
    // of the request would hide what the type gives.
    project.settings.output.format.outputType = 13;
    request.overrideGeometry = false;
    doc = project.Describe(request);
    EXPECT_EQ(Int(doc, "OutputWidth"), 640);
    EXPECT_EQ(Int(doc, "OutputHeight"), 0);
}

// A chapter ends where the next one starts, and the last at the end of the production. Spans,
// lengths and starts are separate lists in the order of the chapters, so an entry is matched to
// its chapter by position and none may be left out, even if it lasts nothing.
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

    // The range runs from 0.75 to 1.5 seconds. A (0 to 0.5) lies before it and lasts 0; B (0.5 to
    // 1) keeps 0.75 to 1, which is 0.25; C (1 to 2) keeps 1 to 1.5, which is 0.5. Starts count
    // from the start of the range and stop at 0: A and B give 0, C gives 1 - 0.75 = 0.25.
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
        // Both types use the same file name, so it is the type and not the ending that decides
        // whether a description is saved.
        const fs::path output = project.dir / "out.flv";
        ProductionSession session(wxString::FromUTF8(output.string()), &project.model, &project.job, &project.settings);
        ProgressTaskList list(&project.job);
        session.progressDialog = &list;
        // Nothing was rendered before; Finish is called alone, which is enough to write the
        // description.
        session.Finish();
        EXPECT_EQ(fs::exists(project.dir / "description.xml"), type == 9) << type;
    }
}

// Fill takes two sets of values: texts are escaped before they are put in, markup goes in
// unchanged. A tag that is in neither set is dropped or kept as asked, and braces that are not
// closed remain ordinary text.
TEST(PageTemplate, FillsEachTagOnceWithEscapedTexts)
{
    struct Case {
        const char* name;
        wxString text;
        PageTemplate::UnknownTags unknown;
        wxString expected;
    };
    // The value of trick looks like a tag, and list is a name that exists. Its opening braces come
    // out as character references, so the result shows the text and the list is not put in there.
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
    // Addresses are escaped byte by byte in UTF-8: the space becomes %20 and the accented letter,
    // two bytes long, becomes %C3%A9. Letters and the dot stay as they are.
    EXPECT_EQ(PageTemplate::EscapeAddress(wxString::FromUTF8("my clip\xC3\xA9.flv")), "my%20clip%C3%A9.flv");
}

// A production named with markup, in a folder whose output list holds a listed
// production, one whose name leaves the folder, and markup in a title: the listing
// page lists the files and the listed production with every name escaped, and the
// description names the kinds and files the production writes.
TEST(ProductionDescription, ListingPageEscapesEverythingItNames)
{
    Described project;
    // Page style 2 is what makes Finish write the pages that are read below.
    project.settings.playerPage.pageStyle = 2;
    // The name holds an angle bracket pair and an ampersand, so it needs one form of escaping as
    // page text and another as a link. The file system must allow these characters in names.
    const fs::path output = project.dir / "a<b>&c.flv";
    std::ofstream(output) << "the video"; // the page names the files there are
    // The title is escaped once for this file and is plain markup again after reading. The page
    // must therefore escape it anew; copying the title as it was read would put a script element
    // into the page.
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
    // The kinds are counted even though the extra file is absent, which the ExtraFile row below
    // confirms with 0.
    EXPECT_EQ(Int(description, "OutputKindCount"), 3) << "the video, the settings and the player page";
    EXPECT_EQ(Int(description, "PageStyle"), 2);
    EXPECT_EQ(Int(description, "PlayerPage"), 1);
    EXPECT_EQ(Int(description, "ExtraFile"), 0);
    MarkupDocument files;
    int cursor = 0;
    ASSERT_TRUE(description.FindChild("OutputFiles", files, cursor));
    wxString path;
    // The next search runs in another document, the OutputFiles element just found, so it starts
    // from 0 again.
    cursor = 0;
    ASSERT_TRUE(files.ReadText("Path", path, cursor));
    EXPECT_EQ(path, wxString::FromUTF8(output.string()));

    wxString page;
    // The page carries the output's name without its ending and without any escaping, followed by
    // the suffix.
    ASSERT_TRUE(ReadFileText(wxString::FromUTF8((project.dir / (std::string("a<b>&c") + OutputNames::kPageSuffixA)).string()), page));
    EXPECT_NE(page.find("<title>a&lt;b&gt;&amp;c</title>"), wxString::npos) << page;
    // In a link the special characters are written in percent form: %3C and %3E for the brackets,
    // %26 for the ampersand. The title above has the same name with character entities.
    EXPECT_NE(page.find("href=\"a%3Cb%3E%26c.flv\""), wxString::npos) << page;
    EXPECT_NE(page.find("href=\"earlier.flv\">earlier.flv</a> &lt;script&gt;x"), wxString::npos) << page;
    EXPECT_EQ(page.find("passwd"), wxString::npos) << "a name leaving the folder is not listed";
    // This searches the whole page, so it also covers places where the name appears that are not
    // checked one by one.
    EXPECT_EQ(page.find("<b>"), wxString::npos);
    EXPECT_EQ(page.find("{{"), wxString::npos) << "every tag filled";
}

// Without a sub-folder, a player output with pages gets its package page beside it.
TEST(ProductionDescription, PackagePageBesideAPlayerOutputWithoutSubFolder)
{
    Described project;
    project.settings.playerPage.pageStyle = 2;
    // With the sub-folder switched off the package page replaces the description file: the test
    // asks for the first and for the absence of the second.
    project.settings.outputList.outputSubFolder = 0;
    const fs::path output = project.dir / "show.flv";
    ProductionSession session(wxString::FromUTF8(output.string()), &project.model, &project.job, &project.settings);
    ProgressTaskList list(&project.job);
    session.progressDialog = &list;
    session.Finish();
    wxString page;
    // The page is named after the output, show, with a fixed ending, and lies in the same folder.
    ASSERT_TRUE(ReadFileText(wxString::FromUTF8((project.dir / "show_description.html").string()), page));
    EXPECT_NE(page.find("<h1>show</h1>"), wxString::npos) << page;
    EXPECT_FALSE(fs::exists(project.dir / OutputNames::kDescriptionFileName)) << "no sub-folder: no description file";
}

// The player's page names and the template its pages come from follow the listing
// mode, the output type and the page switches.
TEST(DescriptionPageNames, FollowModeTypeAndPageSwitches)
{
    // The expected names are given in the order a, b, c and template name; the members before them
    // are the settings that lead to them.
    struct Case {
        const char* name;
        int mode;
        uint32_t type;
        int pageSwitch, pageStyle, singlePage;
        DescriptionPageNames expected;
    };
    // The user's template name differs from the default one, so each row shows which rule applied:
    // the name was kept, replaced by the default, replaced by a fixed name or emptied.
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
        // New settings for each row, and both page settings are always assigned: the player page
        // is on by default, so a row that means it to be off has to say so.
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
        // The chosen template name is only returned. Even where it is emptied or replaced, the
        // user's entry in the settings stays.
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
    // The file must exist and have a size other than zero, since the size row is compared below
    // with the text for a file that is missing.
    std::ofstream(picture) << std::string(2048, 'x');
    ProductionSettings& s = project.settings;
    s.output.extraFilePath = testfiles::Text(picture);
    // Three cases of a path: a full path to an existing file gives an address, while a relative
    // path and a full path to a missing file both give an empty one.
    s.output.pictureFile = "relative/logo.png";
    s.output.picture1952 = testfiles::Text(project.dir / "missing.png");
    s.companion.output.format.outputType = 12;
    // One add-in that runs is enough to make the file count of the segment 1.
    s.general.runSecondAddIn = 1;
    DescriptionRequest request;
    request.outputPath = testfiles::Text(project.dir / "show.flv");
    request.option6 = 6;
    SetFolderLocation("Tom & Jerry", PropertyName::kAuthor, &s.output.format);

    // This grey is the default colour. It is written as an empty text, which leaves the choice to
    // the player.
    s.playerPage.colour1991 = 0xC0C0C0;
    MarkupDocument doc = project.Describe(request);
    EXPECT_EQ(TextOf(doc, "BackgroundColour"), "") << "the default colour";
    EXPECT_EQ(TextOf(doc, "PageNameA"), "player-page") << "the player page is on by default";
    EXPECT_EQ(TextOf(doc, "ConfigPage"), "show_config.xml");
    EXPECT_EQ(TextOf(doc, "PlayerPageFile"), "show_player.html");
    EXPECT_EQ(TextOf(doc, "CompanionTypeName"), "FLV") << "a streamed player's companion streams too";
    EXPECT_EQ(TextOf(doc, "SegmentFileCount"), "1") << "an add-in adds files";
    EXPECT_EQ(Int(doc, "Option6"), 6);
    EXPECT_EQ(TextOf(doc, "OutputAuthor"), "Tom & Jerry");
    EXPECT_EQ(TextOf(doc, "OutputCopyright"), "");
    EXPECT_EQ(TextOf(doc, "ExtraFileSize"), FormatFileSizeUnits(s.output.extraFilePath, 1));
    EXPECT_NE(TextOf(doc, "ExtraFileSize"), FormatFileSizeUnits(testfiles::Text(project.dir / "none"), 1));
    // The address is built from the same helper the program offers for this, and the next check
    // makes sure in plain letters that the space in the file name was escaped.
    EXPECT_EQ(TextOf(doc, "ExtraFileAddress"), "file://" + CanonicalizeUrl(testfiles::Text(picture)));
    EXPECT_TRUE(TextOf(doc, "ExtraFileAddress").EndsWith("logo%201.png"));
    EXPECT_EQ(TextOf(doc, "PictureAddress"), "") << "a relative path";
    EXPECT_EQ(TextOf(doc, "Picture1952Address"), "") << "a missing file";
    EXPECT_EQ(TextOf(doc, "ChapterPictureAddress"), "") << "no path";
    EXPECT_EQ(TextOf(doc, "Skin"), OutputNames::kDefaultSkinName) << "the shipped skin by its default name";

    // The three bytes differ, so their order can be seen: stored as blue 33, green 66 and red 99,
    // the colour is written with red first, as 996633. The grey above would read the same both
    // ways.
    s.playerPage.colour1991 = 0x336699; // BBGGRR
    s.playerPage.text51 = "My player";
    doc = project.Describe(request);
    EXPECT_EQ(TextOf(doc, "BackgroundColour"), "996633");
}

// Pieces: the whole production, or in per-item mode one before the first chapter
// (none when it starts at 0) and one per chapter; a set range clips them.
TEST(DescriptionSpans, PiecesFollowChaptersAndTheRange)
{
    // The two lists differ only in where the first chapter starts, at 0 or at two seconds, which
    // decides whether there is a piece in front of it.
    const std::vector<ChapterEntry> fromZero = {{"A", {}, 0, 0}, {"B", {}, 4 * Sec, 0}};
    const std::vector<ChapterEntry> later = {{"A", {}, 2 * Sec, 0}, {"B", {}, 4 * Sec, 0}};
    struct Case {
        const char* name;
        const std::vector<ChapterEntry>* chapters;
        bool perItem;
        // A range of -1 to -1 stands for none set, and the pieces then cover the full ten seconds.
        int64_t rangeStart, rangeEnd;
        std::vector<std::pair<int64_t, int64_t>> expected;
    };
    // In the last row the range is 3 to 5 seconds. The piece from 0 to 2 lies before it and
    // shrinks to 3 to 3; it stays in the list with no length, so the pieces keep their numbers. 2
    // to 4 becomes 3 to 4, and 4 to 10 becomes 4 to 5.
    const Case cases[] = {
        {"one piece", &later, false, -1, -1, {{0, 10 * Sec}}},
        {"a chapter at 0 adds none", &fromZero, true, -1, -1, {{0, 4 * Sec}, {4 * Sec, 10 * Sec}}},
        {"a piece before the first chapter", &later, true, -1, -1, {{0, 2 * Sec}, {2 * Sec, 4 * Sec}, {4 * Sec, 10 * Sec}}},
        {"clipped to the range", &later, true, 3 * Sec, 5 * Sec, {{3 * Sec, 3 * Sec}, {3 * Sec, 4 * Sec}, {4 * Sec, 5 * Sec}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<int64_t, int64_t>> spans;
        // The spans are copied into pairs so that a whole list can be compared and printed when it
        // differs.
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
    project.settings.outputList.companionConfirmed = 1; // a video per chapter
    TimelineRenderer* renderer = project.job.Renderer();
    // Chapters at 0 and one second give the pieces 0 to 1 and 1 to 2 seconds, and the objects and
    // captions below are timed to fall into one of them.
    renderer->chapters = {{"A", {}, 0, 0}, {"B", {}, Sec, 0}};
    // The object early ends at 0.5 seconds, inside the first piece; late runs from 1.5 to 2,
    // inside the second. An object named in both pieces, or in the wrong one, changes the list
    // compared below.
    for (const auto& [name, start, end] : {std::tuple{"early", int64_t{0}, Sec / 2}, {"late", Sec + Sec / 2, 2 * Sec}}) {
        auto object = std::make_unique<OverlayObject>(nullptr, 0);
        object->name = name;
        object->SetStart(start);
        object->SetEnd(end);
        renderer->overlayObjects.push_back(std::move(object));
    }
    renderer->outputSettings->captionsEnabled = 1;
    // Hello starts at 0.25 seconds and Goodbye at 1.5. Nothing replaces Hello until then, so it is
    // still on show when the second piece starts at one second.
    for (const auto& [time, line] : {std::pair{Sec / 4, "Hello"}, {Sec * 3 / 2, "Goodbye"}}) {
        CaptionRecord caption;
        caption.time = time;
        caption.lines = {line};
        renderer->captions.push_back(caption);
    }
    DescriptionRequest request;
    request.outputPath = "/videos/out.flv";
    request.renderer = renderer;
    // The size is set by the request and differs from the project's own, so the width found in
    // each piece shows that it refers to the size of the output.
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
        // Collects all names in the piece, each closed by a semicolon, so that an extra object
        // would show up in the compared text.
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
        // The captions of a piece are stored as a document inside a text value, so they are read
        // whole and searched as text.
        piece.ReadText("CaptionText", text, inPiece);
        texts.push_back(text);
    }
    // Both entries are used by index from here on, so the test has to stop if the count is wrong.
    // Goodbye, at 1.5 seconds, is timed from the start of its piece: 1.5 - 1 = 0.500 seconds.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(texts[0].Contains("Hello") && !texts[0].Contains("Goodbye")) << texts[0];
    // The second piece starts with the caption still shown and times its own from its start.
    EXPECT_TRUE(texts[1].Contains("<v n=\"Time\" t=\"1\">0.500</v>\n  <v n=\"Text\" t=\"1\">Goodbye")) << texts[1];
}

} // namespace
