#include "ui/timeline/core/layout/ScrollMath.h"
#include "ui/timeline/core/layout/TooltipPlacement.h"
#include "ui/timeline/core/layout/TrackHeightLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(TrackHeightLayoutTest, SharesHeightByWeightWithCapsAndFloors)
{
    struct Case {
        const char* name;
        std::vector<TrackRowSize> rows;
        int available;
        std::vector<int> heights;
    };
    const Case cases[] = {
        {"by weight", {{0, 20, 1000}, {0, 60, 1000}}, 400, {100, 300}},
        {"gaps come off first", {{10, 20, 1000}, {10, 20, 1000}}, 120, {50, 50}},
        // The capped row keeps its maximum; the others share what it leaves.
        {"cap frees height", {{0, 20, 30}, {0, 20, 1000}, {0, 20, 1000}}, 300, {30, 135, 135}},
        // Too little height: every row keeps its height at insertion.
        {"floors", {{0, 40, 100}, {0, 10, 100}}, 30, {40, 10}},
        {"cap then share", {{0, 20, 25}, {0, 50, 1000}}, 100, {25, 75}},
        // Rows of no weight never divide by a zero total.
        {"no weight", {{0, 0, 100}, {0, 0, 100}}, 300, {0, 0}},
        {"empty", {}, 300, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LayoutTrackHeights(c.rows, c.available), c.heights) << c.name;
}

TEST(ScrollMathTest, ScrollRequestsStayWithinTheRange)
{
    const ScrollRange range{2000, 500};
    struct Case {
        ScrollCode code;
        int old;
        int track;
        int client;
        int expected;
    };
    const Case cases[] = {
        {ScrollCode::LineForward, 100, 0, 500, 150},
        {ScrollCode::LineForward, 100, 0, 40, 105}, // narrower than 50 pixels: 5
        {ScrollCode::LineBack, 3, 0, 500, 0},
        {ScrollCode::PageForward, 1200, 0, 500, 1500},
        {ScrollCode::PageBack, 600, 0, 500, 100},
        {ScrollCode::Track, 0, 9999, 500, 1500},
        {ScrollCode::ToStart, 700, 0, 500, 0},
        {ScrollCode::ToEnd, 0, 0, 500, 1500},
        {ScrollCode::Other, 700, 0, 500, 700},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScrollTargetPosition(c.code, c.old, c.track, c.client, range), c.expected) << c.old;
    EXPECT_EQ(ScrollTargetPosition(ScrollCode::ToEnd, 0, 0, 500, {300, 500}), 0);
}

TEST(ScrollMathTest, OneBarCanMakeTheOtherNeeded)
{
    struct Case {
        int contentWidth;
        int contentHeight;
        bool horizontal;
        bool vertical;
    };
    // Client 400 x 300, bars 15 pixels.
    const Case cases[] = {
        {400, 300, false, false}, {401, 290, true, true}, {401, 280, true, false},
        {390, 301, true, true},   {380, 301, false, true},
    };
    for (const Case& c : cases) {
        const ScrollBarNeeds needs = NeededScrollBars(400, 300, c.contentWidth, c.contentHeight, 15, 15);
        EXPECT_EQ(needs.horizontal, c.horizontal) << c.contentWidth << "x" << c.contentHeight;
        EXPECT_EQ(needs.vertical, c.vertical) << c.contentWidth << "x" << c.contentHeight;
    }
}

TEST(TooltipPlacementTest, TheTipStaysOnTheVirtualScreen)
{
    struct Case {
        TrackPoint pointer;
        TrackPoint expected;
    };
    // A 200 x 40 tip, 20 pixels below the pointer, on a 1280 x 1024 screen.
    const Case cases[] = {
        {{100, 100}, {100, 120}},
        {{1200, 100}, {1080, 120}},  // shifted left to stay fully visible
        {{100, 970}, {100, 926}},    // above the pointer, 4 pixels clear
        {{1270, 1000}, {1080, 956}},
        {{100, 964}, {100, 984}},    // just fits below
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceTooltip(c.pointer, {200, 40}, TooltipAnchor{}, 1280, 1024), c.expected) << c.pointer.x << "," << c.pointer.y;
}

} // namespace
