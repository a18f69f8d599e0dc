// The player's colour schemes: the stored name finds its row (the first for any name
// the table lacks), and the player page's head carries the row's colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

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
// user's, and the bar dialog's colour the bar's on a player with annotations (whose
// looks page opens that dialog); what is written on a chosen colour turns black or
// white. The colours the page and the dialog start with, and the default layout, keep
// the scheme's own.
TEST(PlayerColourSchemes, ChosenPlayerAndBarColoursReplaceTheSchemes)
{
    const PlayerColourScheme& scheme = PlayerColourSchemes()[1];
    const PlayerColourScheme& first = PlayerColourSchemes()[0];
    struct Case {
        const char* name;
        bool schemeChosen, annotations;
        uint32_t playerColour, barColour;
        std::vector<std::pair<const char*, uint32_t>> expected; // property, colour
    };
    const Case cases[] = {
        {"dark player colour", true, false, 0x2828C8, 0xE0F0F0,
         {{"--fw-background:", 0x2828C8}, {"--fw-page-text:", 0xFFFFFF}, {"--fw-link:", 0xFFFFFF},
          {"--fw-bar:", scheme.bar}, {"--fw-bar-text:", ReadableTextColour(scheme.bar)}}},
        {"pale player colour", true, false, 0xC0FFFF, 0x1A1A1A,
         {{"--fw-background:", 0xC0FFFF}, {"--fw-page-text:", 0x000000}, {"--fw-link:", 0x000000}}},
        {"unchosen player colour", true, false, 0xC0C0C0, 0x1A1A1A,
         {{"--fw-background:", scheme.background}, {"--fw-page-text:", scheme.text}, {"--fw-link:", scheme.text}}},
        {"default layout", false, false, 0x2828C8, 0x1A1A1A,
         {{"--fw-background:", first.background}, {"--fw-page-text:", first.text}, {"--fw-link:", first.text}}},
        {"pale bar", true, true, 0xC0C0C0, 0xE0F0F0, {{"--fw-bar:", 0xE0F0F0}, {"--fw-bar-text:", 0x000000}}},
        {"dark bar", true, true, 0xC0C0C0, 0x401010, {{"--fw-bar:", 0x401010}, {"--fw-bar-text:", 0xFFFFFF}}},
        {"unchosen bar", true, true, 0xC0C0C0, 0x1A1A1A,
         {{"--fw-bar:", scheme.bar}, {"--fw-bar-text:", ReadableTextColour(scheme.bar)}}},
    };
    for (const Case& c : cases) {
        ProductionSettings settings;
        if (c.schemeChosen)
            settings.playerPage.layoutName = PlayerSchemeName(scheme);
        AnnotationsEnabled(settings.playerPage) = c.annotations ? 1 : 0;
        settings.playerPage.colour1991 = c.playerColour;
        settings.playerPage.colour2334 = c.barColour;
        // Each property ends at ";" or at the closing brace.
        const wxString style = PlayerSchemeStyle(settings).BeforeFirst('}') + ";";
        for (const auto& [property, colour] : c.expected)
            EXPECT_NE(style.Find(property + CssColour(colour) + ";"), wxNOT_FOUND) << c.name << ": " << style;
    }
}

// The colour a property of the style is set to, as 0xRRGGBB.
uint32_t StyleColour(const wxString& style, const wxString& property)
{
    const int at = style.Find("--" + property + ":#");
    EXPECT_NE(at, wxNOT_FOUND) << property << " in " << style;
    unsigned long value = 0;
    style.Mid(at + property.length() + 4, 6).ToULong(&value, 16);
    return static_cast<uint32_t>(value);
}

// The contrast ratio of two sRGB colours (0xRRGGBB), 1 to 21.
double Contrast(uint32_t a, uint32_t b)
{
    const auto luminance = [](uint32_t rgb) {
        double sum = 0;
        for (const auto& [shift, weight] : {std::pair{16, 0.2126}, {8, 0.7152}, {0, 0.0722}}) {
            const double c = ((rgb >> shift) & 0xFF) / 255.0;
            sum += weight * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return sum;
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every scheme's page text, contents entries and bar text read on their backgrounds.
TEST(PlayerColourSchemes, EveryTextReadsOnItsBackground)
{
    for (const PlayerColourScheme& scheme : PlayerColourSchemes()) {
        ProductionSettings settings;
        settings.playerPage.layoutName = PlayerSchemeName(scheme);
        const wxString style = PlayerSchemeStyle(settings);
        const uint32_t background = StyleColour(style, "fw-background"), bar = StyleColour(style, "fw-bar");
        const std::pair<const char*, uint32_t> pairs[] = {
            {"fw-page-text", background}, {"fw-link", background}, {"fw-bar-text", bar}};
        for (const auto& [text, under] : pairs)
            EXPECT_GE(Contrast(StyleColour(style, text), under), 4.5) << text << " in " << style;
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
