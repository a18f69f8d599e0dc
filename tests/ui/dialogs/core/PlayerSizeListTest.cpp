/*
 * Checks the sizes offered for a player, from the base size up to the finished list of rows.
 * PlayerBaseSize brings the project's size within limits, PlayerSecondSize gives the area of the
 * second video, and BuildPlayerSizeList makes the sorted rows from a template, the settings and
 * the project's sizes. Without a production the rows are labels only.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "document/settings/ProductionSettings.h"
#include "ui/dialogs/core/PlayerSizeList.h"

namespace {

TEST(PlayerSizeListTest, TheBaseSizeKeepsTheProjectsAspectWithinTheLimits)
{
    // 200 x 100 is raised to 120 high, and 120 * 200 / 100 makes it 240 wide. 5000 x 100 would
    // become 6000 x 120; its width is cut to 3200 and its height stays 120, so there the limit
    // wins over the aspect.
    const std::pair<FrameSize, FrameSize> cases[] = {
        {{640, 480}, {640, 480}},
        {{200, 100}, {240, 120}},  // too low: 120 high, as wide as the aspect says
        {{5000, 100}, {3200, 120}}, // and then cut to 3200
        {{100, 400}, {160, 640}},  // too narrow: 160 wide
        {{0, 0}, {160, 120}},      // no size yet: a 4:3 base, no division by zero
    };
    for (const auto& [project, base] : cases)
        EXPECT_EQ(PlayerBaseSize(project), base) << project.width << " x " << project.height;
}

TEST(PlayerSizeListTest, TheSecondAreaComesFromTheClipOrTheCompanionWidth)
{
    ProductionSettings settings;
    settings.output.placementMode = 2;
    PlayerLayoutTemplate below;
    below.secondArea = true;
    settings.companion.output.format.customWidth = 0;
    EXPECT_EQ(PlayerSecondSize(below, settings, {640, 480}, {}), (FrameSize{160, 120}));
    settings.companion.output.format.customWidth = 320;
    EXPECT_EQ(PlayerSecondSize(below, settings, {640, 480}, {}), (FrameSize{320, 240}));
    // Taller than the base allows (less 100 for the second area): held there.
    settings.companion.output.format.customWidth = 800;
    // 800 wide would be 600 high at 4:3, but 480 - 100 allows 380, and 380 * 4 / 3 rounds to 507.
    EXPECT_EQ(PlayerSecondSize(below, settings, {640, 480}, {}), (FrameSize{507, 380}));
    PlayerLayoutTemplate beside;
    beside.besideVideo = true;
    // The companion width is still 800 here, yet the clip's own size is taken.
    EXPECT_EQ(PlayerSecondSize(beside, settings, {640, 480}, {320, 180}), (FrameSize{320, 180}));
}

TEST(PlayerSizeListTest, RowsAreSortedWithTheCustomSizeLast)
{
    ProductionSettings settings;
    settings.playerPage.option2388 = 1;
    settings.general.customTotalWidth = 900;
    settings.general.customTotalHeight = 500;
    for (const bool beside : {false, true}) {
        PlayerLayoutTemplate t;
        t.besideVideo = beside;
        t.secondArea = beside;
        const OutputSizeLayoutList list = BuildPlayerSizeList(t, settings, {true, {640, 360}, {}});
        // The two rows beyond the candidates are the project's and the custom one. A wrong count
        // ends the test before back() is used.
        ASSERT_EQ(list.size(), std::size(kPlayerCandidateSizes) + 2);
        EXPECT_TRUE(list.back()->isCustomSize);
        EXPECT_EQ(list.back()->Total(), (FrameSize{900, 500}));
        EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const auto& row) { return row->isProjectSize; }), 1);
        for (size_t i = 0; i + 1 < list.size(); ++i) {
            const OutputSizeLayout& row = *list[i];
            // The next row must not sort before this one, which lets equal rows stand side by
            // side.
            EXPECT_FALSE(LayoutSortsBefore(*list[i + 1], row)) << "row " << i;
            EXPECT_GE(row.videoWidth, 160);
            EXPECT_GE(row.videoHeight, 120);
            EXPECT_EQ(row.ExtraHeight(), 40);
            if (!row.isProjectSize) {
                EXPECT_LE(row.videoHeight + 40, row.totalHeight) << row.FormatDescription();
            }
        }
    }
}

TEST(PlayerSizeListTest, WithoutAProductionTheRowsAreLabels)
{
    ProductionSettings settings;
    PlayerLayoutTemplate beside;
    beside.besideVideo = true;
    const OutputSizeLayoutList list = BuildPlayerSizeList(beside, settings, {false, {}, {}});
    ASSERT_EQ(list.size(), std::size(kPlayerCandidateSizes) + 1);
    for (const auto& row : list) {
        EXPECT_TRUE(row->labelOnly);
        if (row->isProjectSize) {
            EXPECT_EQ(row->Total(), (FrameSize{}));
        } else {
            // Beside the video, the two areas share the total width with nothing left over.
            EXPECT_EQ(row->videoWidth + row->secondWidth, row->totalWidth);
        }
    }
}

} // namespace
