// Where the production's picture goes: the nine anchors with their margins and size,
// margins that would push it out of the frame, and stored values out of range.
#include "document/settings/PicturePlacement.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string PlacedRectText(const PixelRect& r)
{
    return "{" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
           std::to_string(r.height) + "}";
}

bool SameRect(const PixelRect& a, const PixelRect& b)
{
    return PlacedRectText(a) == PlacedRectText(b);
}

} // namespace

// A 20 × 10 picture in a 200 × 100 frame, 5 and 3 pixels from the edges.
TEST(PicturePlacement, EachAnchorWithItsMarginsAndSize)
{
    const struct {
        int anchor;
        int scale;
        PixelRect expected;
    } cases[] = {
        {PicturePlacement::TopLeft, 100, {5, 3, 20, 10}},      {PicturePlacement::Top, 100, {90, 3, 20, 10}},
        {PicturePlacement::TopRight, 100, {175, 3, 20, 10}},   {PicturePlacement::Left, 100, {5, 45, 20, 10}},
        {PicturePlacement::Centre, 100, {90, 45, 20, 10}},     {PicturePlacement::Right, 100, {175, 45, 20, 10}},
        {PicturePlacement::BottomLeft, 100, {5, 87, 20, 10}},  {PicturePlacement::Bottom, 100, {90, 87, 20, 10}},
        {PicturePlacement::BottomRight, 100, {175, 87, 20, 10}},
        {PicturePlacement::BottomRight, 250, {145, 72, 50, 25}},
        {PicturePlacement::TopLeft, 15, {5, 3, 3, 2}},
    };
    for (const auto& c : cases) {
        PicturePlacement placement;
        placement.anchor = c.anchor;
        placement.marginX = 5;
        placement.marginY = 3;
        placement.scalePercent = c.scale;
        const PixelRect at = placement.PlaceIn(20, 10, 200, 100);
        EXPECT_TRUE(SameRect(at, c.expected)) << "anchor " << c.anchor << " scale " << c.scale << ": "
                                              << PlacedRectText(at);
    }
}

// A margin wider than the room left stops at the opposite edge; a picture larger than
// the frame starts at its edge; nothing is placed without a picture or a frame.
TEST(PicturePlacement, MarginsNeverPushThePictureOutOfTheFrame)
{
    PicturePlacement placement;
    placement.anchor = PicturePlacement::BottomRight;
    placement.marginX = 500;
    placement.marginY = 500;
    EXPECT_TRUE(SameRect(placement.PlaceIn(20, 10, 200, 100), {0, 0, 20, 10}));
    placement.anchor = PicturePlacement::TopLeft;
    EXPECT_TRUE(SameRect(placement.PlaceIn(20, 10, 200, 100), {180, 90, 20, 10}));
    EXPECT_TRUE(SameRect(placement.PlaceIn(400, 300, 200, 100), {0, 0, 400, 300}));
    EXPECT_TRUE(placement.PlaceIn(0, 10, 200, 100).Empty());
    EXPECT_TRUE(placement.PlaceIn(20, 10, 0, 100).Empty());
}

// Stored values come back as they were written; damaged ones are brought into range.
TEST(PicturePlacement, StoredValuesAreKeptAndDamagedOnesClamped)
{
    PicturePlacement placement;
    placement.anchor = PicturePlacement::Top;
    placement.marginX = 7;
    placement.scalePercent = 300;
    placement.opacityPercent = 40;
    placement.keyOn = true;
    placement.keyColour = 0x00FF00;
    EXPECT_EQ(PicturePlacement::FromValues(placement.ToValues()), placement);

    const PicturePlacement damaged = PicturePlacement::FromValues({42, -3, 99999, 0, 250, 7, -1, 999, 0, 0, 0, 0, 0});
    EXPECT_EQ(damaged.anchor, PicturePlacement::BottomRight);
    EXPECT_EQ(damaged.marginX, 0);
    EXPECT_EQ(damaged.marginY, PicturePlacement::kMaxMargin);
    EXPECT_EQ(damaged.scalePercent, PicturePlacement::kMinScale);
    EXPECT_EQ(damaged.opacityPercent, 100);
    EXPECT_TRUE(damaged.keyOn);
    EXPECT_EQ(damaged.keyColour, 0xFFFFFFu);
    EXPECT_EQ(damaged.keyTolerance, PicturePlacement::kMaxTolerance);
}

// A colour is left out when every channel lies within the tolerance of the key.
TEST(PicturePlacement, KeyedColoursAreThoseNearTheKey)
{
    PicturePlacement placement;
    placement.keyColour = 0x00FF00;
    placement.keyTolerance = 16;
    EXPECT_FALSE(placement.IsKeyedOut(0xFF00FF00)) << "no key while it is off";
    placement.keyOn = true;
    EXPECT_TRUE(placement.IsKeyedOut(0xFF00FF00));
    EXPECT_TRUE(placement.IsKeyedOut(0x8010F010));
    EXPECT_FALSE(placement.IsKeyedOut(0xFF11FF00));
    EXPECT_FALSE(placement.IsKeyedOut(0xFFFF0000));
}
