// The player's colour schemes: the stored name finds its row (the first for any name
// the table lacks), and the player page's head carries the row's colours.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "production/player/PlayerColourSchemes.h"
#include "production/player/PlayerPageWriter.h"
#include "tests/support/PathText.h"
#include "tests/support/TempDir.h"

namespace {

// A 320 x 240 player page for video.
PlayerPageContent PageInScheme(const wxString& video, const wxString& title)
{
    PlayerPageContent content;
    content.videoPath = video;
    content.title = title;
    content.video = {320, 240};
    return content;
}

TEST(PlayerColourSchemes, EachNameFindsItsOwnRowAndAnyOtherTheFirst)
{
    const auto schemes = PlayerColourSchemes();
    ASSERT_GE(schemes.size(), 2u);
    std::set<wxString> names;
    for (size_t row = 0; row < schemes.size(); ++row) {
        const wxString name = PlayerSchemeName(schemes[row]);
        EXPECT_FALSE(name.empty()) << "row " << row << " has no name";
        EXPECT_TRUE(names.insert(name).second) << name << " names two rows";
        EXPECT_EQ(PlayerSchemeRow(name), int(row)) << name;
    }
    const wxString second = PlayerSchemeName(schemes[1]);
    for (const wxString& stored : {ProductionSettings().playerPage.layoutName, wxString(), second.Upper(),
                                   second + " ", wxString("No such scheme")})
        EXPECT_EQ(PlayerSchemeRow(stored), 0) << "'" << stored << "'";
}

TEST(PlayerColourSchemes, TheStyleSetsTheChosenSchemesColoursRedFirst)
{
    const PlayerColourScheme& last = PlayerColourSchemes().back();
    ProductionSettings settings;
    settings.playerPage.layoutName = PlayerSchemeName(last);
    const wxString style = PlayerSchemeStyle(settings);
    EXPECT_TRUE(style.StartsWith("<style>:root{")) << style;
    for (const auto& [property, colour] : {std::pair{"--fw-background:", last.background},
                                           {"--fw-text:", last.text},
                                           {"--fw-accent:", last.accent},
                                           {"--fw-bar:", last.bar}})
        EXPECT_NE(style.Find(property + CssColour(colour)), wxNOT_FOUND) << property << " in " << style;
    EXPECT_EQ(CssColour(0x563412), "#123456") << "stored 0xBBGGRR";
}

// The looks page's player colour becomes the page's background under a scheme of the
// user's, with what is written on it black or white; the unchosen colour and the
// default layout keep the scheme's own.
TEST(PlayerColourSchemes, AChosenPlayerColourIsThePagesBackground)
{
    const PlayerColourScheme& scheme = PlayerColourSchemes()[1];
    struct Case {
        const char* name;
        bool schemeChosen;
        uint32_t colour;
        uint32_t background, pageText, link;
    };
    const Case cases[] = {
        {"dark red", true, 0x2828C8, 0x2828C8, 0xFFFFFF, 0xFFFFFF},
        {"pale yellow", true, 0xC0FFFF, 0xC0FFFF, 0x000000, 0x000000},
        {"unchosen", true, 0xC0C0C0, scheme.background, scheme.text, scheme.accent},
        {"default layout", false, 0x2828C8, PlayerColourSchemes()[0].background, PlayerColourSchemes()[0].text,
         PlayerColourSchemes()[0].accent},
    };
    for (const Case& c : cases) {
        ProductionSettings settings;
        if (c.schemeChosen)
            settings.playerPage.layoutName = PlayerSchemeName(scheme);
        settings.playerPage.colour1991 = c.colour;
        const wxString style = PlayerSchemeStyle(settings);
        EXPECT_NE(style.Find("--fw-background:" + CssColour(c.background) + ";"), wxNOT_FOUND) << c.name << style;
        EXPECT_NE(style.Find("--fw-page-text:" + CssColour(c.pageText) + ";"), wxNOT_FOUND) << c.name << style;
        EXPECT_NE(style.Find("--fw-link:" + CssColour(c.link) + ";"), wxNOT_FOUND) << c.name << style;
        EXPECT_EQ(ChosenPlayerColour(settings).has_value(), c.background == c.colour) << c.name;
    }
}

// The bar dialog's colour is the bar's on a player with annotations (whose looks page
// opens that dialog) when it is not the colour the dialog starts with.
TEST(PlayerColourSchemes, AChosenBarColourIsTheBarsOnAPlayerWithAnnotations)
{
    const PlayerColourScheme& scheme = PlayerColourSchemes()[1];
    struct Case {
        const char* name;
        bool annotations;
        uint32_t colour;
        uint32_t bar, barText;
    };
    const Case cases[] = {
        {"pale", true, 0xE0F0F0, 0xE0F0F0, 0x000000},
        {"dark", true, 0x401010, 0x401010, 0xFFFFFF},
        {"unchosen", true, 0x1A1A1A, scheme.bar, scheme.text},
        {"without annotations", false, 0xE0F0F0, scheme.bar, scheme.text},
    };
    for (const Case& c : cases) {
        ProductionSettings settings;
        settings.playerPage.layoutName = PlayerSchemeName(scheme);
        AnnotationsEnabled(settings.playerPage) = c.annotations ? 1 : 0;
        settings.playerPage.colour2334 = c.colour;
        const wxString style = PlayerSchemeStyle(settings);
        EXPECT_NE(style.Find("--fw-bar:" + CssColour(c.bar) + ";"), wxNOT_FOUND) << c.name << style;
        EXPECT_NE(style.Find("--fw-bar-text:" + CssColour(c.barText) + "}"), wxNOT_FOUND) << c.name << style;
    }
}

TEST(PlayerColourSchemes, TheProducedPlayerPagesHeadCarriesTheChosenColours)
{
    TempDir dir;
    ProductionSettings settings;
    const PlayerColourScheme& chosen = PlayerColourSchemes()[2];
    settings.playerPage.layoutName = PlayerSchemeName(chosen);
    ASSERT_TRUE(WritePlayerPage(PageInScheme(PathText(dir / "clip.mp4"), "Title"), settings));
    std::ifstream file(dir / "clip.html");
    const std::string page(std::istreambuf_iterator<char>(file), {});
    const size_t headEnd = page.find("</head>");
    ASSERT_NE(headEnd, std::string::npos) << page;
    const std::string head = page.substr(0, headEnd);
    EXPECT_NE(head.find((PlayerSchemeStyle(settings)).utf8_string()), std::string::npos) << page;
    EXPECT_NE(head.find("--fw-background:" + CssColour(chosen.background).utf8_string()), std::string::npos) << page;
}

} // namespace
