/*
 * Checks the preferred height and the button rectangles of a strip that has a title, an optional
 * description and some optional buttons. The tests fill in a shared 400 by 80 strip with an edge
 * of 2 and compare integers, so no window is needed. PreferredHeight grows with the content, while
 * Place works from the client size.
 */
#include <gtest/gtest.h>

#include "ui/toolkit/core/HeaderStripLayout.h"

namespace {

HeaderStripLayout Strip()
{
    HeaderStripLayout strip;
    strip.clientWidth = 400;
    strip.clientHeight = 80;
    strip.edge = 2;
    return strip;
}

TEST(HeaderStripLayoutTest, PreferredHeightIsTitleDescriptionAndOneButtonRow)
{
    HeaderStripLayout strip = Strip();
    EXPECT_EQ(strip.PreferredHeight(), 21 + 5 * 2) << "no buttons";
    strip.description = {200, 14};
    EXPECT_EQ(strip.PreferredHeight(), (21 + 2 + 14) + 14 + 5 * 2) << "description stands in for a button";
    strip.single = StripSize{90, 24};
    EXPECT_EQ(strip.PreferredHeight(), (21 + 2 + 14) + 24 + 5 * 2);
}

TEST(HeaderStripLayoutTest, ButtonsSitAtTheRowEndsCentredBelowTheText)
{
    HeaderStripLayout strip = Strip();
    strip.pairMain = StripSize{90, 24};
    strip.pairOther = StripSize{70, 24};
    strip.hinted = StripSize{60, 20};
    // The expected heights use integer division: (80 - 24 + 23 - 2) / 2 is 77 / 2, so the pair
    // lands at y 38.
    const auto placed = strip.Place();
    // Row width 400 - 10 * 2; the band starts below the title (the empty description
    // takes no room).
    EXPECT_EQ(*placed.pairMain, (PixelRect{380 - 90, (80 - 24 + 23 - 2) / 2, 90, 24}));
    EXPECT_EQ(*placed.pairOther, (PixelRect{380 - 6 - 70 - 90, placed.pairMain->y, 70, 24}));
    EXPECT_EQ(*placed.hinted, (PixelRect{6, (80 - 20 + 23 - 2) / 2, 60, 20}));
}

TEST(HeaderStripLayoutTest, HalfAPairIsNotPlacedAndALayoutWidthAlwaysWins)
{
    HeaderStripLayout strip = Strip();
    strip.pairMain = StripSize{90, 24};
    EXPECT_FALSE(strip.Place().pairMain);
    strip.pairMain.reset();
    strip.single = StripSize{90, 24};
    strip.layoutWidth = 150; // smaller than the computed 380, still taken
    // This gives 60, where the computed width of 380 would give 290.
    EXPECT_EQ(strip.Place().single->x, 150 - 90);
}

} // namespace
