// Which pages the player options sheet shows for a template and a project, how a
// player style changes its appearance page, the companion type kept with the main
// output's, and the rows of the sound lists.
#include <gtest/gtest.h>

#include "document/settings/ProductionSettings.h"
#include "ui/dialogs/core/PlayerLayoutTemplate.h"
#include "ui/wizards/core/PlayerAudioRows.h"
#include "ui/wizards/core/PlayerOptionsRules.h"

namespace {

using Kind = PlayerOptionsPageKind;
constexpr int64_t Sec = 10'000'000;

// The six flags are passed by position and share one type, so swapping two still compiles and
// quietly tests another template. Keep the order the same as in the table rows.
PlayerLayoutTemplate Layout(bool firstArea, bool besideVideo, bool secondArea, bool companionPage, bool noControlBar,
                            bool ownPage)
{
    PlayerLayoutTemplate layout;
    layout.firstArea = firstArea;
    layout.besideVideo = besideVideo;
    layout.secondArea = secondArea;
    layout.companionPage = companionPage;
    layout.noControlBar = noControlBar;
    layout.ownPage = ownPage;
    return layout;
}

// The leading true marks a project as present. A default-constructed PlayerOptionsProject stands
// for no project, which the page choice treats differently from a project without sound or
// annotations.
PlayerOptionsProject Project(bool audio, std::vector<int64_t> annotations)
{
    return PlayerOptionsProject{true, audio, std::move(annotations)};
}

// Template and project are held by value, so the rows can be built from the temporaries that
// Layout and Project return. A range of -1 to -1 means no range.
struct PageCase {
    const char* what;
    PlayerLayoutTemplate layout;
    PlayerOptionsProject project;
    int64_t rangeStart, rangeEnd;
    std::vector<Kind> pages;
};

} // namespace

TEST(PlayerOptionsRules, PagesFollowTheTemplateAndTheProject)
{
    const PlayerOptionsProject none;
    // Pages are compared in order, so a row fails on a wrong sequence as well as on a missing
    // page. Both ends of the range are inclusive: with 0 to 4 s an annotation at 5 s is ignored
    // and one at 4 s counts. An appearance page appears only with a companion page, which is why
    // own-page templates without one get none. Where a template has both no control bar and its
    // own page, the bare page wins.
    const PageCase cases[] = {
        {"all flags clear, no sound: the contents alone", Layout(false, false, false, false, false, false),
         Project(false, {}), -1, -1, {Kind::Contents}},
        {"no project: sound always, annotations by the template alone, no contents",
         Layout(true, false, false, false, false, true), none, -1, -1,
         {Kind::MainVideo, Kind::Audio, Kind::AnnotationPlacement}},
        {"an annotation outside the range leaves the placement page out",
         Layout(true, false, true, false, false, true), Project(true, {5 * Sec}), 0, 4 * Sec,
         {Kind::MainVideo, Kind::Audio, Kind::Contents}},
        {"an annotation on the range's end counts", Layout(true, false, true, false, false, true),
         Project(true, {4 * Sec}), 0, 4 * Sec, {Kind::MainVideo, Kind::Audio, Kind::AnnotationPlacement, Kind::Contents}},
        {"an annotation on the range's start counts", Layout(true, false, true, false, false, true),
         Project(false, {2 * Sec}), 2 * Sec, 4 * Sec, {Kind::MainVideo, Kind::AnnotationPlacement, Kind::Contents}},
        {"no range: any annotation counts", Layout(true, false, true, false, false, true), Project(false, {9 * Sec}),
         -1, -1, {Kind::MainVideo, Kind::AnnotationPlacement, Kind::Contents}},
        {"a companion page without a second area hides the contents",
         Layout(true, true, false, true, false, false), Project(true, {}), -1, -1,
         {Kind::MainVideo, Kind::CompanionVideo, Kind::Audio, Kind::AppearanceStandard}},
        {"a player without a control bar keeps the contents and takes the bare page",
         Layout(true, false, false, true, true, true), Project(true, {}), -1, -1,
         {Kind::MainVideo, Kind::Audio, Kind::Contents, Kind::AppearanceBare}},
        {"a template with its own page takes that appearance page", Layout(true, false, true, true, false, true),
         Project(true, {}), -1, -1, {Kind::MainVideo, Kind::Audio, Kind::Contents, Kind::AppearanceOwnPage}},
    };
    for (const PageCase& c : cases)
        EXPECT_EQ(ChoosePlayerOptionsPages(c.layout, c.project, c.rangeStart, c.rangeEnd), c.pages) << c.what;
}

TEST(PlayerOptionsRules, AStyleReplacesOnlyAnAppearancePage)
{
    const PlayerLayoutTemplate companion = Layout(true, false, true, true, false, false);
    // The calls below work on this one list in turn, and the result tells whether the list
    // changed. The bare style swaps the last page, then style 8 with the final argument true swaps
    // it again, so the repeated call finds nothing to do and returns false. The order of these
    // calls matters.
    std::vector<Kind> pages = {Kind::MainVideo, Kind::Audio, Kind::Contents, Kind::AppearanceStandard};
    EXPECT_TRUE(ApplyPlayerStyleToPages(pages, kBarePlayerStyle, companion, false));
    EXPECT_EQ(pages, (std::vector<Kind>{Kind::MainVideo, Kind::Audio, Kind::Contents, Kind::AppearanceBare}));
    // The index counts from 0 and must stay right after the swap, since the contents page sits
    // before the page that was replaced.
    EXPECT_EQ(ContentsPageIndex(pages), 2);
    EXPECT_TRUE(ApplyPlayerStyleToPages(pages, 8, companion, true));
    EXPECT_EQ(pages.back(), Kind::AppearanceOwnPage);
    EXPECT_FALSE(ApplyPlayerStyleToPages(pages, 8, companion, true)) << "already the page the style asks for";

    // Without an appearance page the last page (here the contents) stays and the bare
    // page is added after it.
    const PlayerLayoutTemplate plain = Layout(true, false, false, false, false, false);
    // The list is set afresh here and again before the last call, because ApplyPlayerStyleToPages
    // changes it in place. Left over, the added bare page would turn the final case into a
    // replacement instead of a list with no appearance page.
    pages = {Kind::MainVideo, Kind::Contents};
    EXPECT_TRUE(ApplyPlayerStyleToPages(pages, kBarePlayerStyle, plain, false));
    EXPECT_EQ(pages, (std::vector<Kind>{Kind::MainVideo, Kind::Contents, Kind::AppearanceBare}));
    EXPECT_EQ(ContentsPageIndex(pages), 1);
    pages = {Kind::MainVideo, Kind::Contents};
    EXPECT_FALSE(ApplyPlayerStyleToPages(pages, 8, plain, false)) << "no companion page: nothing to change";
}

TEST(PlayerOptionsRules, TheCompanionTypeGoesWithTheMainType)
{
    struct {
        // A main type of 8 accepts 9 or 14 as companion and turns something else, here 7, into 14.
        // Main types 9 and 14 force the companion to their own type, and 12 leads to 14 even when
        // the companion was 9.
        uint32_t main, companion, expected;
    } const cases[] = {{8, 9, 9}, {8, 14, 14}, {8, 7, 14}, {9, 14, 9}, {14, 9, 14}, {12, 9, 14}};
    for (const auto& c : cases) {
        ProductionSettings settings;
        settings.output.format.outputType = c.main;
        settings.companion.output.format.outputType = c.companion;
        NormalizeCompanionType(settings);
        EXPECT_EQ(settings.companion.output.format.outputType, c.expected) << c.main << " with " << c.companion;
    }
}

TEST(PlayerAudioRows, ListsHaveTheirRowsAndFindTheirTriples)
{
    // The row lists and the triple lists are separate: choice 1 has 24 rows in the first but 18 in
    // the second, so a row number from one must not be used in the other.
    EXPECT_EQ(Type8AudioRowCount(0), 12);
    EXPECT_EQ(Type8AudioRowCount(1), 24);
    EXPECT_EQ(Type8AudioRowCount(2), 15);
    EXPECT_EQ(Type8AudioRowText(0, 0), "11025 Hz, 8 bit, mono");
    EXPECT_EQ(Type8AudioRowText(1, 23), "44100 Hz, 16 bit, stereo");
    EXPECT_EQ(PlayerAudioTriples(0).size(), 12u);
    EXPECT_EQ(PlayerAudioTriples(1).size(), 18u);
    // Looks up each row's own values and expects its own index back. This also proves that no list
    // holds the same triple twice, since two equal rows would get one answer and one of them would
    // fail. A new row must therefore differ in its flag or in one of its two values.
    for (const int choice : {0, 1}) {
        const auto rows = PlayerAudioTriples(choice);
        for (size_t row = 0; row < rows.size(); ++row)
            EXPECT_EQ(FindPlayerAudioTriple(choice, rows[row].kind == 2, rows[row].a, rows[row].b),
                      static_cast<int>(row));
    }
    // The flag is the test "kind == 2" used in the loop above. A triple that matches in its
    // numbers but not in this flag gives -1, not the nearest row.
    EXPECT_EQ(FindPlayerAudioTriple(1, 0, 128, 44100), -1) << "the flag must match too";
    EXPECT_NE(Type14AudioRowText(0), Type14AudioRowText(27));
}
