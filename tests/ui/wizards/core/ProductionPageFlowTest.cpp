// The output type road through the production wizard for every output type, with
// and without the pages that later come to the sheet, walked forward with Next and
// back with Back.
#include <gtest/gtest.h>

#include "ui/wizards/core/ProductionPageFlow.h"
#include "ui/wizards/core/ProductionWizardIds.h"

// The page names are used bare here only: the directive stays inside this namespace.
namespace production_page_flow_test {

using namespace WizardPage;

namespace {

using Road = std::vector<int>;

// One walk in both directions. Both roads are written in the order they are walked, and the way
// back is spelled out because it need not mirror the way forward: where the start page is present,
// Back ends on Start, which the forward road never lists.
struct RoadCase {
    const char* name;
    uint32_t type;
    WizardPagesPresent pages;
    bool companionRequested;
    bool annotations;
    Road forward;
    Road back;
};

// The flags are positional, so reordering the fields of WizardPagesPresent would silently change
// what the rows mean. With none set, no road contains Player, Chapters or Start.
constexpr WizardPagesPresent kToday{};
// Having every page does not put each on every road: type 12 still passes no Chapters page.
constexpr WizardPagesPresent kAll{true, true, true};
// Adds the Player page alone, so the way back still ends on OutputType.
constexpr WizardPagesPresent kPlayerOnly{false, true, false};

// Types 12 and 13 go from their own page straight to OutputFile, without size or options. Type 14
// appears twice: without the Player page it passes OutputSize, with it Player takes that place.
// The rows of types 8 and 9 have the same pages present, but the annotated one leaves Chapters
// out.
const RoadCase kRoads[] = {
    {"avi", 0, kToday, false, false, {OutputType, AviOptions, OutputSize, Options, OutputFile},
     {OutputFile, Options, OutputSize, AviOptions, OutputType}},
    {"avi with chapter and start pages", 0, kAll, false, false,
     {OutputType, AviOptions, OutputSize, Options, Chapters, OutputFile},
     {OutputFile, Chapters, Options, OutputSize, AviOptions, OutputType, Start}},
    {"render copy type 2", 2, kToday, false, false, {OutputType, AviOptions, OutputSize, Options, OutputFile},
     {OutputFile, Options, OutputSize, AviOptions, OutputType}},
    {"encoder at rates", 3, kToday, false, false, {OutputType, EncoderRates, OutputSize, Options, OutputFile},
     {OutputFile, Options, OutputSize, EncoderRates, OutputType}},
    {"profile", 4, kToday, false, false, {OutputType, EncoderProfile, OutputSize, Options, OutputFile},
     {OutputFile, Options, OutputSize, EncoderProfile, OutputType}},
    {"gif", 5, kToday, false, false, {OutputType, FrameExport, OutputSize, Options, OutputFile},
     {OutputFile, Options, OutputSize, FrameExport, OutputType}},
    {"screen codec", 6, kToday, false, false, {OutputType, ScreenCodec, OutputSize, Options, OutputFile},
     {OutputFile, Options, OutputSize, ScreenCodec, OutputType}},
    {"movie", 7, kToday, false, false, {OutputType, Movie, OutputSize, Options, OutputFile},
     {OutputFile, Options, OutputSize, Movie, OutputType}},
    {"mpeg-4", 12, kAll, false, false, {OutputType, Mpeg4, OutputFile}, {OutputFile, Mpeg4, OutputType, Start}},
    {"sound only", 13, kToday, false, false, {OutputType, AudioOnly, OutputFile}, {OutputFile, AudioOnly, OutputType}},
    {"player without its page", 14, kToday, false, false, {OutputType, OutputSize, Options, OutputFile},
     {OutputFile, Options, OutputSize, OutputType}},
    {"player with its page", 14, kPlayerOnly, false, false, {OutputType, Player, Options, OutputFile},
     {OutputFile, Options, Player, OutputType}},
    {"player of items with chapters", 8, kAll, true, false, {OutputType, Player, Options, Chapters, OutputFile},
     {OutputFile, Chapters, Options, Player, OutputType, Start}},
    {"annotated player of items skips chapters", 9, kAll, true, true, {OutputType, Player, Options, OutputFile},
     {OutputFile, Options, Player, OutputType, Start}},
};

} // namespace

TEST(ProductionPageFlow, EachOutputTypeHasItsRoadBothWays)
{
    for (const RoadCase& road : kRoads) {
        // A fresh state for each row, so no flag carries over; fields not set here keep their
        // defaults.
        WizardFlowState state;
        state.outputType = road.type;
        state.companionRequested = road.companionRequested;
        state.annotationsEnabled = road.annotations;
        // Whole roads are compared, so a missing, extra or misplaced page fails the row.
        EXPECT_EQ(ProductionPageFlow::WalkForward(state, road.pages), road.forward) << road.name;
        EXPECT_EQ(ProductionPageFlow::WalkBack(state, road.pages), road.back) << road.name;
    }
}

// Without a preset the table sends type 0 back from the output file to Chapters and type 12 to
// Mpeg4. With a preset in use those pages are passed over, whatever the type.
TEST(ProductionPageFlow, APresetInUseLeadsBackToTheOutputTypePage)
{
    for (const uint32_t type : {0u, 5u, 12u, 14u})
        EXPECT_EQ(ProductionPageFlow::OutputFilePageBack({.outputType = type, .presetInUse = true}, kAll), OutputType)
            << type;
}

TEST(ProductionPageFlow, ThePresetWizardLeadsBackToItsOwnPages)
{
    // Type 12 would normally return from its format page to OutputType; in preset edit mode the
    // format and options pages both return to PresetStart.
    const WizardFlowState preset{.outputType = 12, .hasExportJob = false, .presetEditMode = true};
    EXPECT_EQ(ProductionPageFlow::FormatPageBack(preset), PresetStart);
    EXPECT_EQ(ProductionPageFlow::OptionsPageBack(preset, kAll), PresetStart);
    // No start page is present here, so nothing precedes the output type page, and Stay stands for
    // no move.
    EXPECT_EQ(ProductionPageFlow::OutputTypePageBack(kToday), Stay) << "the first page has no Back";
}

} // namespace production_page_flow_test
