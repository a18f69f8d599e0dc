/*
 * Checks the pixels that transitions paint between two 40 by 20 pictures, and the rectangles that
 * place a source picture in a frame. Transitions are tested at both ends for every type, then at
 * chosen points on the way, where a few pixels next to the expected edges stand for the whole
 * picture. Slides and pushes use pictures whose pixels encode their own position, so a shift can
 * be read off exactly. Placement is plain arithmetic on sizes and needs no picture.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/media/render/StretchPlacement.h"
#include "platform/media/render/TransitionPainter.h"
#include "tests/platform/media/ArgbColours.h"

namespace {

// The spots in the table of half-way pictures are worked out for this default size: a quarter of
// the way is 10 columns or 5 rows.
RgbFrame Solid(uint32_t colour, int width = 40, int height = 20)
{
    RgbFrame frame(width, height);
    frame.Fill(colour);
    return frame;
}

// Every type starts as A and ends as B, whatever its geometry.
TEST(TransitionPainterTest, EveryTypeRunsFromAToB)
{
    // A picture with structure, so that shifted copies would show.
    RgbFrame a(40, 20), b(40, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            // A holds x in red and y in blue, B holds y in green and 200 - x in blue. B's blue is
            // at least 161 and A's at most 19, so no pixel of A equals the one at the same place
            // in B.
            a.Row(y)[x] = 0xFF000000u | (x << 16) | y;
            b.Row(y)[x] = 0xFF000000u | (y << 8) | (200 - x);
        }
    // Shared by all types and left holding B after each one, so a type that fails to repaint
    // everything at progress 0 is caught. The comparisons read 3200 bytes in one go, which relies
    // on rows lying together without padding.
    RgbFrame out;
    for (int type = 0; type < kTransitionTypeCount; ++type) {
        SCOPED_TRACE(TransitionTypeName(type));
        PaintTransition(static_cast<TransitionType>(type), 0.0, a, b, out);
        EXPECT_EQ(0, std::memcmp(a.Data(), out.Data(), 40 * 20 * 4));
        PaintTransition(static_cast<TransitionType>(type), 1.0, a, b, out);
        EXPECT_EQ(0, std::memcmp(b.Data(), out.Data(), 40 * 20 * 4));
    }
}

TEST(TransitionPainterTest, HalfWayPicturesByType)
{
    const RgbFrame a = Solid(kRed), b = Solid(kBlue);
    struct Spot {
        int x, y;
        uint32_t colour;
    };
    // Wipe edges follow from the progress: WipeLeft at 0.25 has uncovered the right 10 columns, so
    // x = 29 is still A and x = 30 is B. Fade passes through black at the middle, so at 0.25 A is
    // at half strength, 255 / 2 cut to 0x7F, and at 0.75 B is. ClockWipe starts at twelve o'clock
    // and turns clockwise, so a quarter fills just the top right.
    const struct {
        TransitionType type;
        double progress;
        std::vector<Spot> spots;
    } cases[] = {
        {TransitionType::CrossFade, 0.5, {{0, 0, 0xFF7F007F}, {39, 19, 0xFF7F007F}}},
        {TransitionType::Fade, 0.25, {{5, 5, 0xFF7F0000}}},
        {TransitionType::Fade, 0.75, {{5, 5, 0xFF00007F}}},
        {TransitionType::WipeLeft, 0.25, {{29, 10, kRed}, {30, 10, kBlue}}},
        {TransitionType::WipeRight, 0.25, {{9, 10, kBlue}, {10, 10, kRed}}},
        {TransitionType::WipeUp, 0.25, {{5, 14, kRed}, {5, 15, kBlue}}},
        {TransitionType::WipeDown, 0.25, {{5, 4, kBlue}, {5, 5, kRed}}},
        {TransitionType::BarnDoorHorizontal, 0.5, {{20, 0, kBlue}, {4, 10, kRed}, {35, 10, kRed}}},
        {TransitionType::BarnDoorVertical, 0.5, {{0, 10, kBlue}, {20, 1, kRed}}},
        {TransitionType::IrisBox, 0.5, {{20, 10, kBlue}, {2, 10, kRed}, {20, 1, kRed}}},
        {TransitionType::IrisCircle, 0.3, {{20, 10, kBlue}, {0, 0, kRed}}},
        {TransitionType::IrisDiamond, 0.5, {{20, 10, kBlue}, {2, 2, kRed}}},
        {TransitionType::IrisCross, 0.2, {{20, 0, kBlue}, {0, 10, kBlue}, {2, 2, kRed}}},
        {TransitionType::ClockWipe, 0.25, {{30, 5, kBlue}, {10, 5, kRed}, {30, 15, kRed}}},
        {TransitionType::BlindsHorizontal, 0.5, {{5, 0, kBlue}, {5, 1, kRed}, {5, 2, kBlue}}},
        {TransitionType::BlindsVertical, 0.5, {{0, 5, kBlue}, {3, 5, kRed}, {4, 5, kBlue}}},
        {TransitionType::Checkerboard, 0.25, {{0, 0, kBlue}, {4, 0, kRed}, {5, 0, kRed}, {5, 3, kBlue}}},
        {TransitionType::ZoomIn, 0.5, {{20, 10, kBlue}, {5, 2, kRed}}},
    };
    RgbFrame out;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << TransitionTypeName(static_cast<int>(c.type)) << " " << c.progress);
        PaintTransition(c.type, c.progress, a, b, out);
        for (const Spot& spot : c.spots)
            EXPECT_EQ(spot.colour, out.Pixel(spot.x, spot.y)) << spot.x << "," << spot.y;
    }
}

// Slides move only the incoming picture; pushes move both.
TEST(TransitionPainterTest, SlidesAndPushesMoveThePictures)
{
    RgbFrame a(40, 20), b(40, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            // Green holds the column and blue the row, and B adds full red, so each pixel tells
            // which picture it came from and where it was there.
            a.Row(y)[x] = 0xFF000000u | (uint32_t(x) << 8) | uint32_t(y);
            b.Row(y)[x] = 0xFFFF0000u | (uint32_t(x) << 8) | uint32_t(y);
        }
    auto at = [](const RgbFrame& f, int x, int y) { return f.Pixel(x, y); };
    RgbFrame out;
    // A's column 29 must still be at x = 29; had A moved along as in a push, column 39 would be
    // there.
    PaintTransition(TransitionType::SlideLeft, 0.25, a, b, out); // B's left edge at x = 30
    EXPECT_EQ(at(a, 29, 3), at(out, 29, 3));
    EXPECT_EQ(at(b, 0, 3), at(out, 30, 3));
    PaintTransition(TransitionType::SlideRight, 0.25, a, b, out); // B's right edge at x = 10
    EXPECT_EQ(at(b, 39, 3), at(out, 9, 3));
    EXPECT_EQ(at(a, 10, 3), at(out, 10, 3));
    PaintTransition(TransitionType::SlideUp, 0.25, a, b, out); // B's top at y = 15
    EXPECT_EQ(at(b, 7, 0), at(out, 7, 15));
    PaintTransition(TransitionType::SlideDown, 0.25, a, b, out); // B's bottom at y = 5
    EXPECT_EQ(at(b, 7, 19), at(out, 7, 4));
    PaintTransition(TransitionType::PushLeft, 0.25, a, b, out); // A moved 10 left
    EXPECT_EQ(at(a, 10, 3), at(out, 0, 3));
    EXPECT_EQ(at(b, 0, 3), at(out, 30, 3));
    // A moved 10 right: its column 0 lands at x = 10, right after B's last column at x = 9.
    PaintTransition(TransitionType::PushRight, 0.25, a, b, out);
    EXPECT_EQ(at(b, 39, 3), at(out, 9, 3));
    EXPECT_EQ(at(a, 0, 3), at(out, 10, 3));
    // A moved 5 up, so its row 5 is on top and B's first row follows at y = 15.
    PaintTransition(TransitionType::PushUp, 0.25, a, b, out);
    EXPECT_EQ(at(a, 7, 5), at(out, 7, 0));
    EXPECT_EQ(at(b, 7, 0), at(out, 7, 15));
    PaintTransition(TransitionType::PushDown, 0.25, a, b, out);
    EXPECT_EQ(at(b, 7, 19), at(out, 7, 4));
    EXPECT_EQ(at(a, 7, 0), at(out, 7, 5));
}

TEST(StretchPlacementTest, PlacesBySourceAndFrameSize)
{
    // Letterbox scales 32x16 by 2 to 64x32 and centres it with (64 - 32) / 2 = 16 rows above. Crop
    // never scales: a small source is centred, and a 100x100 one loses (100 - 64) / 2 = 18 columns
    // and (100 - 48) / 2 = 26 rows on each side. KeepAspect fills the frame and cuts the source to
    // the frame's shape, here the middle 16 of 32 columns. A zero width of source or frame gives
    // two default rectangles.
    const struct {
        StretchMode mode;
        int sourceWidth, sourceHeight, frameWidth, frameHeight;
        PixelRect sourcePart, target;
    } cases[] = {
        {StretchMode::Stretch, 32, 16, 64, 64, {0, 0, 32, 16}, {0, 0, 64, 64}},
        {StretchMode::Letterbox, 32, 16, 64, 64, {0, 0, 32, 16}, {0, 16, 64, 32}},
        {StretchMode::Letterbox, 16, 32, 64, 64, {0, 0, 16, 32}, {16, 0, 32, 64}},
        {StretchMode::Crop, 32, 16, 64, 64, {0, 0, 32, 16}, {16, 24, 32, 16}},
        {StretchMode::Crop, 100, 100, 64, 48, {18, 26, 64, 48}, {0, 0, 64, 48}},
        {StretchMode::KeepAspect, 32, 16, 64, 64, {8, 0, 16, 16}, {0, 0, 64, 64}},
        {StretchMode::KeepAspect, 1920, 1080, 1280, 720, {0, 0, 1920, 1080}, {0, 0, 1280, 720}},
        {StretchMode::Letterbox, 0, 16, 64, 64, {}, {}},
        {StretchMode::Stretch, 32, 16, 0, 64, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.mode) << " " << c.sourceWidth << "x" << c.sourceHeight);
        const Placement placement = PlacePicture(c.mode, c.sourceWidth, c.sourceHeight, c.frameWidth, c.frameHeight);
        EXPECT_EQ(c.sourcePart, placement.sourcePart);
        EXPECT_EQ(c.target, placement.target);
    }
}

} // namespace
