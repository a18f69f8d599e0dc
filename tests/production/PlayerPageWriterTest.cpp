// The produced player's page: its areas where the player page placed them, its table
// of contents, every project text escaped, a content policy that lets it load only
// its own files, and a note where no current browser plays the video.
#include <gtest/gtest.h>

#include "document/markup/MarkupFiles.h"
#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "production/player/PlayerPageWriter.h"
#include "tests/support/PathText.h"
#include "tests/support/TempDir.h"

namespace {

bool Has(const wxString& page, const wxString& text) { return page.Find(text) != wxNOT_FOUND; }

// A 320 x 240 video with a 160 x 120 second area and a player bar.
PlayerPageContent Content(const wxString& video = "/out/player.mp4")
{
    PlayerPageContent content;
    content.videoPath = video;
    content.title = "Holiday";
    content.video = {320, 240};
    content.second = {160, 120};
    return content;
}

ProductionSettings WithBar()
{
    ProductionSettings settings;
    settings.playerPage.option2388 = 1; // the player bar is shown
    settings.output.placementMode = 0;  // a second area stands beside the video
    return settings;
}

TEST(PlayerPageWriter, PlacesTheAreasAsThePlayerPageChoseThem)
{
    struct Case {
        const char* name;
        void (*set)(ProductionSettings&, PlayerPageContent&);
        const char* player; // the frame's size
        const char* second; // the second area's place; empty: none
        const char* bar;    // the bar's place; empty: none
    };
    const Case cases[] = {
        {"plain", [](ProductionSettings&, PlayerPageContent&) {}, "width:320px;height:280px", "",
         "left:0px;top:240px;width:320px;height:40px"},
        {"chapter list beside",
         [](ProductionSettings& s, PlayerPageContent&) { s.outputList.companionRequested = 1; },
         "width:480px;height:280px", "left:320px;top:0px;width:160px;height:120px",
         "left:0px;top:240px;width:320px;height:40px"},
        {"companion video",
         [](ProductionSettings& s, PlayerPageContent& c) {
             s.general.layoutFlagA = 1;
             c.companionPath = "/out/player_second.mp4";
         },
         "width:480px;height:280px", "left:320px;top:0px;width:160px;height:120px",
         "left:0px;top:240px;width:320px;height:40px"},
        {"inset in the video, where nothing may hide it",
         [](ProductionSettings& s, PlayerPageContent&) {
             s.outputList.companionRequested = 1;
             s.output.placementMode = 1;
             AnnotationsEnabled(s.playerPage) = 1;
         },
         "width:320px;height:280px", "", "left:0px;top:240px;width:320px;height:40px"},
        {"no bar", [](ProductionSettings& s, PlayerPageContent&) { s.playerPage.playerTemplateFlag = 1; },
         "width:320px;height:240px", "", ""},
    };
    for (const Case& c : cases) {
        ProductionSettings settings = WithBar();
        PlayerPageContent content = Content();
        c.set(settings, content);
        const wxString page = BuildPlayerPage(content, settings);
        EXPECT_TRUE(Has(page, wxString("#player{position:relative;") + c.player)) << c.name << "\n" << page;
        EXPECT_TRUE(Has(page, "id=\"video\" class=\"area\" style=\"left:0px;top:0px;width:320px;height:240px\""))
            << c.name;
        EXPECT_EQ(Has(page, "id=\"second\""), *c.second != 0) << c.name;
        if (*c.second) {
            EXPECT_TRUE(Has(page, wxString("id=\"second\" class=\"area\" style=\"") + c.second)) << c.name;
        }
        EXPECT_EQ(Has(page, "id=\"bar\""), *c.bar != 0) << c.name;
        if (*c.bar) {
            EXPECT_TRUE(Has(page, wxString("id=\"bar\" class=\"area\" style=\"") + c.bar)) << c.name;
        }
        // Without a bar of its own the video keeps the browser's controls.
        EXPECT_EQ(Has(page, " controls>"), *c.bar == 0) << c.name;
        EXPECT_EQ(Has(page, "src=\"player_second.mp4\""), !content.companionPath.empty()) << c.name;
    }
}

TEST(PlayerPageWriter, TheContentsSeekOrOpenEachChapterAndGoInTheSecondAreaWhenFree)
{
    PlayerPageContent content = Content();
    content.chapters = {{"Start", 0.0, ""}, {"Middle <b>", 1.25, ""}};
    ProductionSettings settings = WithBar();
    wxString page = BuildPlayerPage(content, settings);
    EXPECT_TRUE(Has(page, "<button type=\"button\" data-start=\"0.000\">Start</button>")) << page;
    EXPECT_TRUE(Has(page, "<button type=\"button\" data-start=\"1.250\">Middle &lt;b&gt;</button>")) << page;
    EXPECT_GT(page.Find("id=\"contents\""), page.Find("</div>\n</div>")) << "below the player: " << page;

    settings.outputList.companionRequested = 1;
    page = BuildPlayerPage(content, settings);
    EXPECT_GT(page.Find("id=\"contents\""), page.Find("id=\"second\"")) << page;
    EXPECT_LT(page.Find("id=\"contents\""), page.Find("id=\"bar\"")) << "inside the second area: " << page;

    // Inset, the second area would hide the video: the table stays under the player.
    settings.output.placementMode = 1;
    AnnotationsEnabled(settings.playerPage) = 1;
    page = BuildPlayerPage(content, settings);
    EXPECT_FALSE(Has(page, "id=\"second\"")) << page;
    EXPECT_GT(page.Find("id=\"contents\""), page.Find("id=\"bar\"")) << page;

    // Split at its chapters, each entry opens the chapter's own file.
    content.chapters = {{"One", 0.0, "/out/player_0.mp4"}, {"Two & more", 0.0, "/out/player_1.mp4"}};
    page = BuildPlayerPage(content, WithBar());
    EXPECT_TRUE(Has(page, "data-start=\"0.000\" data-file=\"player_1.mp4\">Two &amp; more</button>")) << page;
}

// The looks page's switches: the heading and its text, the table of contents and the
// bar's controls and their size. A player with annotations has a looks page with only
// the title and time switches (the others keep the page as it is by default) and a
// bar dialog that gives the bar a text.
TEST(PlayerPageWriter, TheLooksPageShapesTheHeadingTheContentsAndTheBar)
{
    struct Case {
        const char* name;
        void (*set)(PlayerPageSettings&);
        const char* heading; // empty: none
        bool contents, position, time, volume;
        const char* buttonFont;
        const char* barText = ""; // empty: none
    };
    const Case cases[] = {
        {"all shown", [](PlayerPageSettings& p) { AnnotationsEnabled(p) = 0, p.option1875 = 1; }, "<h1>Holiday</h1>",
         true, true, true, true, "font-size:14px"},
        {"own title, large buttons",
         [](PlayerPageSettings& p) {
             AnnotationsEnabled(p) = 0;
             p.text1868 = " <Our> trip ";
             p.choice1872 = "Large";
         },
         "<h1>&lt;Our&gt; trip</h1>", true, true, false, true, "font-size:18px"},
        {"nothing but the play button",
         [](PlayerPageSettings& p) {
             AnnotationsEnabled(p) = 0;
             p.option1863 = p.option1873 = p.option1870 = p.option1871 = p.option1875 = 0;
             p.choice1872 = "Small";
         },
         "", false, false, false, false, "font-size:11px"},
        {"a size no entry has", [](PlayerPageSettings& p) { AnnotationsEnabled(p) = 0, p.choice1872 = "Huge"; },
         "<h1>Holiday</h1>", true, true, false, true, "font-size:14px"},
        {"with annotations: their own time switch, the rest as by default",
         [](PlayerPageSettings& p) {
             AnnotationsEnabled(p) = 1;
             p.option1873 = p.option1870 = p.option1871 = p.option1875 = 0;
             p.option1875Alt = 0;
             p.text1868 = "Start box text";
             p.choice1872 = "Large";
             p.text3129 = "<b>Shop</b>";
         },
         "<h1>Holiday</h1>", true, true, false, true, "font-size:14px", "&lt;b&gt;Shop&lt;/b&gt;"},
    };
    PlayerPageContent content = Content();
    content.chapters = {{"Start", 0.0, ""}, {"Middle", 1.25, ""}};
    for (const Case& c : cases) {
        ProductionSettings settings = WithBar();
        c.set(settings.playerPage);
        const wxString page = BuildPlayerPage(content, settings);
        EXPECT_EQ(Has(page, "<h1>"), *c.heading != 0) << c.name << "\n" << page;
        if (*c.heading) {
            EXPECT_TRUE(Has(page, c.heading)) << c.name << "\n" << page;
        }
        EXPECT_EQ(Has(page, "id=\"contents\""), c.contents) << c.name;
        EXPECT_EQ(Has(page, "id=\"position\""), c.position) << c.name;
        EXPECT_EQ(Has(page, "id=\"time\""), c.time) << c.name;
        EXPECT_EQ(Has(page, "id=\"volume\""), c.volume) << c.name;
        EXPECT_EQ(Has(page, "getElementById('volume')"), c.volume) << "its script comes with it: " << c.name;
        EXPECT_TRUE(Has(page, wxString("color:var(--fw-bar-text);font:inherit;") + c.buttonFont)) << c.name;
        EXPECT_TRUE(Has(page, "<title>Holiday</title>")) << "the window title stays the production's: " << c.name;
        EXPECT_EQ(Has(page, "id=\"bar-text\""), *c.barText != 0) << c.name;
        if (*c.barText) {
            EXPECT_TRUE(Has(page, wxString("<span id=\"bar-text\">") + c.barText + "</span>")) << c.name << page;
        }
    }
}

TEST(PlayerPageWriter, EscapesProjectTextsAndLoadsOnlyItsOwnFiles)
{
    TempDir dir;
    PlayerPageContent content = Content(PathText(dir / "a \"clip\" & more.mp4"));
    content.title = "<b>Title</b> {{player}}";
    content.chapters = {{"<script>alert(1)</script>", 0.5, ""}};
    ASSERT_TRUE(WritePlayerPage(content, WithBar()));
    wxString page;
    ASSERT_TRUE(ReadFileText(PathText(dir / "a \"clip\" & more.html"), page));
    EXPECT_TRUE(Has(page, "<title>&lt;b&gt;Title&lt;/b&gt; &#123;&#123;player}}</title>")) << page;
    EXPECT_TRUE(Has(page, "<h1>&lt;b&gt;Title&lt;/b&gt;")) << page;
    EXPECT_TRUE(Has(page, "src=\"a%20%22clip%22%20%26%20more.mp4\"")) << page;
    EXPECT_FALSE(Has(page, "<script>alert")) << page;
    EXPECT_TRUE(Has(page, "content=\"default-src 'none'; media-src 'self'; img-src 'self'; "
                          "style-src 'self' 'unsafe-inline'; script-src 'self' 'unsafe-inline'\""))
        << page;
    EXPECT_FALSE(Has(page, "http:") || Has(page, "https:") || Has(page, "src=\"//")) << page;
    // The colours come from custom properties a colour scheme can replace.
    EXPECT_TRUE(Has(page, ":root{--fw-background:#1e1e1e;--fw-text:")) << page;
}

TEST(PlayerPageWriter, AVideoNoBrowserPlaysGetsANoteInsteadOfAnEmptyBox)
{
    TempDir dir;
    PlayerPageContent content = Content(PathText(dir / "clip <1>.flv"));
    content.chapters = {{"Start", 0.0, ""}};
    ASSERT_TRUE(WritePlayerPage(content, WithBar()));
    wxString page;
    ASSERT_TRUE(ReadFileText(PathText(dir / "clip <1>.html"), page));
    EXPECT_FALSE(Has(page, "<video")) << page;
    EXPECT_TRUE(Has(page, "plug-in")) << page;
    EXPECT_TRUE(Has(page, "<a href=\"clip%20%3C1%3E.flv\">clip &lt;1&gt;.flv</a>")) << page;
}

// A closing page on the web is framed from its own site only: the policy names no
// more than that site, and an address that is no plain web address (or would add to
// the policy) leaves the closing page out. The start text and the box's texts are
// escaped like every other text.
TEST(PlayerPageWriter, TheClosingPageOnTheWebWidensThePolicyByItsSiteOnly)
{
    struct Case {
        const char* address;
        const char* frames; // the policy's frames; empty: no closing page
    };
    const Case cases[] = {
        {"https://example.com/end.html?from=player", "frame-src 'self' https://example.com\""},
        {"www.example.org:8080/thanks.html", "frame-src 'self' https://www.example.org:8080\""},
        {"https://evil.example; script-src *", ""},
        {"javascript://example.com/%0aalert(1)//.html", ""},
        {"ftp://example.com/end.html", ""},
    };
    for (const Case& c : cases) {
        ProductionSettings settings = WithBar();
        AnnotationsEnabled(settings.playerPage) = 1;
        settings.playerPage.option383 = 1;
        settings.playerPage.mediaFile1999 = c.address;
        const wxString page = BuildPlayerPage(Content(), settings);
        if (*c.frames) {
            EXPECT_TRUE(Has(page, c.frames)) << c.address << "\n" << page;
            EXPECT_TRUE(Has(page, "id=\"closing\"")) << c.address;
        } else {
            EXPECT_FALSE(Has(page, "frame-src")) << c.address << "\n" << page;
            EXPECT_FALSE(Has(page, "id=\"closing\"")) << c.address;
        }
        EXPECT_FALSE(Has(page, "script-src *")) << c.address;
    }

    ProductionSettings settings = WithBar();
    AnnotationsEnabled(settings.playerPage) = 0;
    settings.playerPage.choice1876 = 2;
    settings.playerPage.text1879 = "<img src=x onerror=alert(1)>";
    const wxString page = BuildPlayerPage(Content(), settings);
    EXPECT_TRUE(Has(page, "&lt;img src=x onerror=alert(1)&gt;</button>")) << page;
}

} // namespace
