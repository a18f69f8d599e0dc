// The chapter page's rules: the lines of the chapter list, the controls a production
// shows, and whether a player output is chosen.
#include <gtest/gtest.h>

#include "document/output/OutputType.h"
#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "ui/wizards/core/ChapterTreeRules.h"

namespace {

using ChapterTreeRules::BuildLines;
using ChapterTreeRules::ControlState;

// Times here are whole multiples of this unit, so the cases turn on their order.
constexpr int64_t kSec = 10'000'000;

// The part of a chapter line that the rules decide, without its text, so that a whole list can be
// compared at once. marker is the chapter's index among the markers given, which differs from the
// line's own index when chapters are left out.
struct LineFacts {
    int marker;
    int level;
    bool checked;
    bool hasChildren;
    bool operator==(const LineFacts&) const = default;
};

std::vector<LineFacts> Facts(const std::vector<ChapterLine>& lines)
{
    std::vector<LineFacts> facts;
    for (const ChapterLine& line : lines)
        facts.push_back({line.marker, line.level, line.checked, line.hasChildren});
    return facts;
}

// GoogleTest finds this through the argument's namespace, so it must stay beside LineFacts; a
// failed comparison then prints its fields by name.
void PrintTo(const LineFacts& f, std::ostream* os)
{
    *os << "{" << f.marker << ", level " << f.level << (f.checked ? ", checked" : "") << (f.hasChildren ? ", parent" : "")
        << "}";
}

// type is the output type used with goal 5; goals 0, 1 and 2 go by goalType instead. Setting both
// lets a case show that the other one is ignored.
ProductionSettings SettingsFor(int goal, uint32_t type, int goalType = 0)
{
    ProductionSettings settings;
    settings.tailOptions.productionGoal = goal;
    settings.tailOptions.goalOutputType = goalType;
    settings.output.format.outputType = type;
    return settings;
}

} // namespace

// Levels are clamped under the line above: one deeper under a checked line, no deeper
// under an unchecked one; the first line is level 0 and checked whatever it says.
TEST(ChapterTreeRules, LinesTakeLevelsNoDeeperThanTheLineAbove)
{
    const std::vector<ChapterMarkerFacts> markers = {
        {"Start", 0, false, 3}, {"A", 1 * kSec, true, 4}, {"B", 2 * kSec, false, 2},
        {"C", 3 * kSec, true, 5}, {"", 4 * kSec, true, -2},
    };
    // Traced: A asks for 4 and gets 1 under the checked start; B gets its 2 under A. B is
    // unchecked, so C asks for 5 but stays at 2. The last asks for -2 and gets 0. A line is a
    // parent when the next one is deeper, as the start and A are.
    const std::vector<ChapterLine> lines = BuildLines(markers, -1, -1, "Untitled");
    EXPECT_EQ(Facts(lines), (std::vector<LineFacts>{{0, 0, true, true}, {1, 1, true, true}, {2, 2, false, false},
                                                    {3, 2, true, false}, {4, 0, true, false}}));
    EXPECT_EQ(lines[4].text, "Untitled") << "a nameless chapter gets the untitled text";
}

// With a range, chapters outside it are left out, the first line never.
TEST(ChapterTreeRules, ARangeLeavesOutTheChaptersOutsideIt)
{
    const std::vector<ChapterMarkerFacts> markers = {
        {"Start", 0, true, 0}, {"Before", 1 * kSec, true, 0}, {"At start", 2 * kSec, true, 0},
        {"Inside", 3 * kSec, true, 1}, {"At end", 5 * kSec, true, 0}, {"After", 6 * kSec, true, 0},
    };
    // Both ends are outside: the chapters at exactly 2 and 5 units are dropped, which leaves the
    // start and "Inside". The latter keeps its marker index 3 though it is the second line.
    const std::vector<ChapterLine> lines = BuildLines(markers, 2 * kSec, 5 * kSec, "Untitled");
    EXPECT_EQ(Facts(lines), (std::vector<LineFacts>{{0, 0, true, true}, {3, 1, true, false}}));
    // The start counts as well, so one chapter inside the range makes 2.
    EXPECT_EQ(ChapterTreeRules::CountingChapters(markers, 2 * kSec, 5 * kSec), 2);
    EXPECT_EQ(ChapterTreeRules::CountingChapters(markers, -1, -1), 6) << "no range: every chapter counts";
    EXPECT_TRUE(BuildLines({}, -1, -1, "Untitled").empty());
}

// The second case has a player as its output type but goal 1, whose own type is not a player, so
// the answer is no; the fourth is the reverse with goal 5.
TEST(ChapterTreeRules, PlayerOutputChosenByTheRoadsType)
{
    const struct {
        int goal;
        uint32_t type;
        int goalType;
        bool player;
    } cases[] = {
        {0, OutputType::Render, OutputType::Player, true},       {1, OutputType::Player, OutputType::Mpeg4, false},
        {5, OutputType::PlayerMpeg4, OutputType::Render, true},  {5, OutputType::Render, OutputType::Player, false},
        {2, OutputType::Render, OutputType::PlayerStream, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChapterTreeRules::IsPlayerOutputChosen(SettingsFor(c.goal, c.type, c.goalType)), c.player)
            << "goal " << c.goal << " type " << c.type << " goal type " << c.goalType;
}

// The two pages can differ for the same settings: sound only with goal 2 gives no variant, -1, on
// the chapter page, while the feature page goes by the goal's player type and gives 4.
TEST(ChapterTreeRules, ControlVariantsByOutputTypeAndGoal)
{
    const struct {
        int goal;
        uint32_t type;
        int goalType;
        bool annotations;
        int page;    // the output type road's chapter page
        int feature; // the goal road's feature page
    } cases[] = {
        {5, OutputType::Render, 0, false, 0, -1},
        {5, OutputType::Mpeg4, 0, false, 0, -1},
        {5, OutputType::FrameExport, 0, false, 1, -1},
        {5, OutputType::Player, 0, false, 3, 3},
        {5, OutputType::PlayerMpeg4, 0, true, 4, 4},
        {0, OutputType::Player, OutputType::Render, false, 2, 2},
        {1, OutputType::Render, OutputType::Render, false, 0, 1},
        {2, OutputType::AudioOnly, OutputType::Player, true, -1, 4},
        {3, OutputType::Render, OutputType::Render, false, 0, -1},
    };
    for (const auto& c : cases) {
        ProductionSettings settings = SettingsFor(c.goal, c.type, c.goalType);
        // The accessor returns a reference into the player page, so this writes the setting.
        AnnotationsEnabled(settings.playerPage) = c.annotations ? 1 : 0;
        EXPECT_EQ(ChapterTreeRules::ControlsVariant(settings), c.page) << "goal " << c.goal << " type " << c.type;
        EXPECT_EQ(ChapterTreeRules::FeatureControlsVariant(settings), c.feature)
            << "goal " << c.goal << " goal type " << c.goalType;
    }
}

// What each variant shows, enables and checks, on the output type road with the
// table of contents asked for and enough chapters.
TEST(ChapterTreeRules, ControlsOfEachVariant)
{
    // Mode 2 of the control bar and three chapters keep the later conditions out of the way, so
    // what differs between the cases comes from the variant alone.
    ProductionSettings settings = SettingsFor(5, OutputType::Player);
    settings.outputList.companionRequested = 1;
    settings.outputList.companionConfirmed = 1;
    settings.outputList.chapterOption1522 = 1;
    PlayerControlsMode(settings.playerPage) = 2;
    // The three flags are shown, enabled and checked. A fixed control is hidden and its value
    // forced, whatever the settings ask: variant 1 clears the requested option although it is set
    // to 1 above.
    const ControlState open{true, true, true}, fixedOn{false, false, true}, fixedOff{false, false, false};
    const struct {
        int variant;
        ControlState confirmed, requested, option1521, option1522;
        bool indent, style;
    } cases[] = {
        {0, open, open, {true, true, false}, open, true, false},
        {1, open, fixedOff, fixedOff, fixedOff, false, false},
        {2, fixedOff, open, fixedOn, open, true, false},
        {3, open, fixedOn, fixedOn, open, true, false},
        {4, open, fixedOn, fixedOn, open, true, true},
    };
    // Option 1521 is not set above, so where variant 0 leaves it open it is unchecked, while
    // variants 2 to 4 force it on. The style counts only when it is both shown and enabled, which
    // is variant 4.
    for (const auto& c : cases) {
        const ChapterTreeRules::ChapterControls controls = ChapterTreeRules::ControlsFor(c.variant, settings, 3);
        EXPECT_EQ(controls.companionConfirmed, c.confirmed) << "variant " << c.variant;
        EXPECT_EQ(controls.companionRequested, c.requested) << "variant " << c.variant;
        EXPECT_EQ(controls.option1521, c.option1521) << "variant " << c.variant;
        EXPECT_EQ(controls.option1522, c.option1522) << "variant " << c.variant;
        EXPECT_EQ(controls.indentShown, c.indent) << "variant " << c.variant;
        EXPECT_EQ(controls.styleShown && controls.styleEnabled, c.style) << "variant " << c.variant;
    }
}

// The conditions after the variant: the goal road hides the per-chapter video, one
// chapter cannot make one, and without a player or a listing no contents are made.
TEST(ChapterTreeRules, ControlsAfterTheVariant)
{
    ProductionSettings settings = SettingsFor(5, OutputType::Render);
    settings.outputList.companionRequested = 1;
    settings.outputList.companionConfirmed = 1;
    PlayerControlsMode(settings.playerPage) = 1;

    // Variant 3 alone would force the requested option on, but the output is no player and there
    // is no listing, so it ends unchecked and option 1521 is disabled with it. The confirmed
    // option stays visible with one chapter but can't be used.
    auto controls = ChapterTreeRules::ControlsFor(3, settings, 1);
    EXPECT_FALSE(controls.option1522.shown) << "the segment option needs the full control bar";
    EXPECT_EQ(controls.companionConfirmed, (ControlState{true, false, false})) << "one chapter";
    EXPECT_EQ(controls.companionRequested.checked, false) << "neither a player nor a listing";
    EXPECT_FALSE(controls.option1521.enabled);

    // Asking for the listing is enough without a player, and two chapters are enough for the
    // confirmed option, so both controls open up.
    settings.outputList.outputListOption1487 = 1;
    controls = ChapterTreeRules::ControlsFor(0, settings, 2);
    EXPECT_EQ(controls.companionConfirmed, (ControlState{true, true, true}));
    EXPECT_EQ(controls.companionRequested, (ControlState{true, true, true}));

    // Nothing but the goal changes here, and that alone hides the control.
    settings.tailOptions.productionGoal = 0;
    EXPECT_FALSE(ChapterTreeRules::ControlsFor(0, settings, 2).companionConfirmed.shown) << "the goal road";
}

// The start marker opens the table only for a packaged player that takes its chapters
// from the project's annotations and puts its outputs in a folder of their own.
TEST(ChapterTreeRules, ChaptersAreUsedByAPlayerWithAnnotationsInItsOwnFolder)
{
    // Shown annotations are enough in the first case and control bar mode 2 in the second, so
    // either one makes a source if the project has annotations. The last case has its source but
    // no folder of its own, so the chapters are not used.
    const struct {
        uint32_t type;
        bool projectHasAnnotations;
        int shown;    // the player shows annotations
        int controls; // the player's control bar
        int ownFolder;
        bool source;
        bool uses;
    } cases[] = {
        {OutputType::PlayerMpeg4, true, 1, 0, 1, true, true},
        {OutputType::Player, true, 0, 2, 1, true, true},
        {OutputType::PlayerStream, true, 0, 1, 1, false, false},
        {OutputType::PlayerMpeg4, false, 1, 2, 1, false, false},
        {OutputType::Mpeg4, true, 1, 2, 1, false, false},
        {OutputType::PlayerMpeg4, true, 1, 0, 0, true, false},
    };
    // Each case starts from new settings, so nothing carries over from the one before.
    for (const auto& c : cases) {
        ProductionSettings settings = SettingsFor(5, c.type);
        AnnotationsEnabled(settings.playerPage) = c.shown;
        PlayerControlsMode(settings.playerPage) = c.controls;
        settings.outputList.ownFolderOption5 = c.ownFolder;
        EXPECT_EQ(ChapterTreeRules::HasChapterSource(settings, c.projectHasAnnotations), c.source) << "type " << c.type;
        EXPECT_EQ(ChapterTreeRules::UsesChapters(settings, c.projectHasAnnotations), c.uses) << "type " << c.type;
    }
}
