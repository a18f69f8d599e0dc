#include <gtest/gtest.h>

#include "ui/dialogs/TemplatePicture.h"

namespace {

TEST(TemplatePictureTest, ShownAreasAreDrawnLighterInTheMiddleAndTheRestStaysClear)
{
    PlayerLayoutTemplate t;
    t.frame = {100, 100};
    t.firstArea = true;
    t.areas[0] = {0, 0, 50, 100, 0x204080};
    t.areas[2] = {50, 0, 50, 100, 0x808020}; // the second area's, shown only with it
    const wxImage without = DrawTemplatePicture(t, 48, 48);
    ASSERT_EQ(without.GetWidth(), 48);
    EXPECT_EQ(without.GetAlpha(36, 24), 0) << "the second area is not shown";
    EXPECT_EQ(without.GetAlpha(0, 0), 0) << "the areas are inset by a pixel";
    EXPECT_EQ(without.GetAlpha(12, 24), 255);
    // The middle is lighter than the edge, which has the area's own colour.
    EXPECT_GT(without.GetBlue(12, 24), without.GetBlue(2, 24));
    EXPECT_NEAR(without.GetRed(1, 24), 0x20, 12);
    EXPECT_NEAR(without.GetBlue(1, 24), 0x80, 12);

    t.secondArea = true;
    const wxImage with = DrawTemplatePicture(t, 48, 48);
    EXPECT_EQ(with.GetAlpha(36, 24), 255);
    EXPECT_GT(with.GetRed(36, 24), with.GetBlue(36, 24));
}

} // namespace
