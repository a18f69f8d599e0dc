/*
 * Checks how a size row or a template picked for the player is written into ProductionSettings and
 * found again there. Row builds the size rows by hand, so a test controls the total, the video and
 * second areas, and the project and custom marks. One test goes from a chosen row to the settings,
 * the next from the settings back to a row index, and the last two apply templates, first alone
 * and then together with a row. The kept argument decides whether a choice goes to tailOptions or
 * to the general settings.
 */
#include <gtest/gtest.h>

#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "ui/dialogs/core/PlayerSizeChoice.h"

namespace {

// Areas may be passed empty where a test looks only at the total and the two marks, as row
// selection does.
OutputSizeLayout Row(FrameSize total, FrameSize video, FrameSize second, int project = 0, int custom = 0)
{
    OutputSizeLayout row;
    row.totalWidth = total.width;
    row.totalHeight = total.height;
    row.videoWidth = video.width;
    row.videoHeight = video.height;
    row.secondWidth = second.width;
    row.secondHeight = second.height;
    row.isProjectSize = project;
    row.isCustomSize = custom;
    return row;
}

TEST(PlayerSizeChoiceTest, AChosenRowWritesItsAreasAndItsTotalWhereTheChoiceIsKept)
{
    struct Case {
        int project, custom;
        bool kept;
        // -1 x -1 is expected in place of the remembered total when the row is the project's or
        // the custom one, and 0 x 0 means the field still has its value from before the call. A
        // kept custom row thus gives a keptTotal of -1 x -1, a customTotal of 640 x 520 and an
        // untouched playerTotal.
        FrameSize playerTotal, keptTotal, customTotal;
    };
    const Case cases[] = {
        {0, 0, false, {640, 520}, {0, 0}, {0, 0}},
        {0, 0, true, {0, 0}, {640, 520}, {0, 0}},
        {1, 0, false, {-1, -1}, {0, 0}, {0, 0}},
        {0, 1, false, {-1, -1}, {0, 0}, {640, 520}},
        {0, 1, true, {0, 0}, {-1, -1}, {640, 520}},
    };
    for (const Case& c : cases) {
        ProductionSettings settings;
        // The totals start at 0 so that a field the call leaves alone can be told from one it
        // writes.
        settings.general.playerTotalWidth = settings.general.playerTotalHeight = 0;
        settings.tailOptions.keptTotalWidth = settings.tailOptions.keptTotalHeight = 0;
        settings.general.customTotalWidth = settings.general.customTotalHeight = 0;
        settings.playerPage.boxWidth = 0;
        // Far above the video's height, so that the limit of 480 has to act.
        settings.playerPage.boxHeight = 5000;
        ApplyPlayerSize(settings, Row({640, 520}, {640, 520}, {160, 120}, c.project, c.custom), {40, 480}, c.kept);
        const auto where = ::testing::Message() << c.project << c.custom << c.kept;
        EXPECT_EQ(settings.output.format.sizeMode, 2) << where;
        // The project's row leaves the companion in mode 0, while the main output gets mode 2 in
        // every case.
        EXPECT_EQ(settings.companion.output.format.sizeMode, c.project ? 0 : 2) << where;
        EXPECT_EQ(settings.output.format.customWidth, 640) << where;
        // 40 of 40 + 480 is a thirteenth: 520 / 13 = 40, and 520 - 40 = 480.
        EXPECT_EQ(settings.output.format.customHeight, 480) << "the bar's share of 520 leaves 480";
        EXPECT_EQ(settings.companion.output.format.customWidth, 160) << where;
        EXPECT_EQ(settings.playerPage.boxHeight, 480) << "held within the video";
        EXPECT_EQ(settings.playerPage.boxWidth, 160) << where;
        EXPECT_EQ(settings.general.customSizeChosen, c.custom) << where;
        EXPECT_EQ((FrameSize{settings.general.playerTotalWidth, settings.general.playerTotalHeight}), c.playerTotal)
            << where;
        EXPECT_EQ((FrameSize{settings.tailOptions.keptTotalWidth, settings.tailOptions.keptTotalHeight}), c.keptTotal)
            << where;
        EXPECT_EQ((FrameSize{settings.general.customTotalWidth, settings.general.customTotalHeight}), c.customTotal)
            << where;
    }
    // No frame height and no bar: nothing is divided by zero.
    ProductionSettings settings;
    ApplyPlayerSize(settings, Row({320, 240}, {320, 240}, {160, 120}), {0, 0}, false);
    EXPECT_EQ(settings.output.format.customHeight, 240);
}

TEST(PlayerSizeChoiceTest, TheRememberedTotalTheCustomOrTheProjectRowIsSelected)
{
    OutputSizeLayoutList rows;
    // Row 1 is the project's, row 3 the custom one; rows 0 and 2 can be found only by their
    // totals.
    rows.push_back(std::make_unique<OutputSizeLayout>(Row({800, 600}, {}, {})));
    rows.push_back(std::make_unique<OutputSizeLayout>(Row({700, 560}, {}, {}, 1)));
    rows.push_back(std::make_unique<OutputSizeLayout>(Row({640, 480}, {}, {})));
    rows.push_back(std::make_unique<OutputSizeLayout>(Row({500, 400}, {}, {}, 0, 1)));
    ProductionSettings settings;
    settings.tailOptions.keptTotalWidth = settings.tailOptions.keptTotalHeight = -1;
    settings.general.customSizeChosen = 0;
    settings.general.playerTotalWidth = 640;
    settings.general.playerTotalHeight = 480;
    EXPECT_EQ(SelectPlayerSizeRow(rows, settings, false), 2);
    EXPECT_EQ(SelectPlayerSizeRow(rows, settings, true), 1) << "no kept total: the project's row";
    // 1024 x 480 matches no row, so the custom flag decides: row 3 while it is set, and the
    // project's row 1 once it is cleared.
    settings.general.playerTotalWidth = 1024;
    settings.general.customSizeChosen = 1;
    EXPECT_EQ(SelectPlayerSizeRow(rows, settings, false), 3);
    settings.general.customSizeChosen = 0;
    EXPECT_EQ(SelectPlayerSizeRow(rows, settings, false), 1);
    EXPECT_EQ(SelectPlayerSizeRow({}, settings, false), -1);
}

TEST(PlayerSizeChoiceTest, TemplatesSetTheirSwitchesAndThePlayerControls)
{
    ProductionSettings settings;
    PlayerLayoutTemplate chapters;
    chapters.id = 7;
    chapters.secondArea = true;
    chapters.companionPage = true;
    ApplyPlayerTemplate(settings, chapters, false);
    EXPECT_EQ(settings.outputList.companionRequested, 1);
    EXPECT_EQ(settings.general.layoutFlagB, 1);
    EXPECT_EQ(PlayerControlsMode(settings.playerPage), 2);
    EXPECT_EQ(settings.general.layoutTemplateId, 7);

    // The settings are used again on purpose: the 7 written above shows whether a kept choice
    // touches layoutTemplateId.
    PlayerLayoutTemplate bare;
    bare.id = 8;
    bare.noControlBar = true;
    ApplyPlayerTemplate(settings, bare, true);
    EXPECT_EQ(settings.output.format.outputType, 8u) << "a bare video is the packaged player's own";
    EXPECT_EQ(PlayerControlsMode(settings.playerPage), 1);
    EXPECT_EQ(settings.tailOptions.keptTemplateId, 8);
    EXPECT_EQ(settings.general.layoutTemplateId, 7) << "a kept choice leaves the settings' own template";
}

// Leaving the page with a video per chapter chosen: a template with a companion page
// and its bar plays one video; a player without a bar has no list of outputs.
TEST(PlayerSizeChoiceTest, AVideoPerChapterStaysWhereTheTemplatePlaysIt)
{
    struct Case {
        bool secondArea, companionPage, noControlBar;
        // confirmedAfter drops to 0 only for a companion page without a second area and with a
        // bar. listAfter drops to 0 only without a bar while confirmed is 1; the last case has no
        // bar but nothing confirmed, and so keeps its list.
        int confirmed, confirmedAfter, listAfter;
    };
    const Case cases[] = {
        {true, false, false, 1, 1, 1},  {false, true, false, 1, 0, 1}, {true, true, false, 1, 1, 1},
        {false, false, true, 1, 1, 0},  {true, false, true, 1, 1, 0},  {false, true, true, 1, 1, 0},
        {false, false, false, 1, 1, 1}, {false, false, true, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.secondArea << c.companionPage << c.noControlBar << c.confirmed);
        ProductionSettings settings;
        settings.outputList.companionConfirmed = c.confirmed;
        settings.outputList.outputListOption1487 = 1;
        PlayerLayoutTemplate layout;
        layout.secondArea = c.secondArea;
        layout.companionPage = c.companionPage;
        layout.noControlBar = c.noControlBar;
        CommitPlayerChoice(settings, Row({640, 520}, {640, 480}, {0, 0}), layout);
        EXPECT_EQ(settings.outputList.companionConfirmed, c.confirmedAfter);
        EXPECT_EQ(settings.outputList.outputListOption1487, c.listAfter);
    }
}

} // namespace
