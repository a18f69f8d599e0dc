#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "document/MarkupDocument.h"
#include "document/MarkupFiles.h"
#include "document/OutputFileNames.h"
#include "production/DescriptionTransform.h"
#include "production/PageTemplate.h"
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

} // namespace
