// The annotation placement arithmetic: where the picture is drawn, how a drag moves it
// (from the centre for a centred element, never out of the frame, never by a division
// by a missing size), how the frame fits the preview and the opacity's alpha.
#include "ui/wizards/core/AnnotationPlacementGeometry.h"

#include <gtest/gtest.h>

namespace {

// With this frame and picture the centred origin is (260, 200) and the furthest one (520, 400).
constexpr FrameSize kFrame{640, 480};
constexpr FrameSize kPicture{120, 80};

// A -1 on one axis centres both, so the 30 in (30, -1) is ignored. Zero is a real place, the top
// left corner.
TEST(AnnotationPlacementGeometry, OriginIsThePlaceOrTheCentreWhenEitherAxisIsCentred)
{
    EXPECT_EQ(AnnotationOrigin(-1, -1, kFrame, kPicture), (PlacementPoint{260, 200}));
    EXPECT_EQ(AnnotationOrigin(30, -1, kFrame, kPicture), (PlacementPoint{260, 200}));
    EXPECT_EQ(AnnotationOrigin(30, 40, kFrame, kPicture), (PlacementPoint{30, 40}));
    EXPECT_EQ(AnnotationOrigin(0, 0, kFrame, kPicture), (PlacementPoint{0, 0}));
}

TEST(AnnotationPlacementGeometry, DragsMoveByFramePixelsAndStopAtTheFrameEdges)
{
    struct Case {
        const char* what;
        int x, y, dx, dy;
        FrameSize frame, shown;
        PlacementPoint expected;
    };
    // A drag is scaled by frame size over shown size: at half size 10 becomes 10 * 640 / 320 = 20.
    // The result is held between 0 and frame less picture, and 0 wins when the picture is the
    // larger. In the last case 2'000'000 * 16000 is beyond 32 bits, yet x must stop at 16000 - 120
    // = 15880.
    const Case cases[] = {
        {"from the centre, shown at full size", -1, -1, 10, -20, kFrame, kFrame, {270, 180}},
        {"shown at half size: twice the frame pixels", 100, 100, 10, 5, kFrame, {320, 240}, {120, 110}},
        {"past the left and top", 20, 10, -500, -500, kFrame, kFrame, {0, 0}},
        {"past the right and bottom", 20, 10, 5000, 5000, kFrame, kFrame, {520, 400}},
        {"a picture larger than the frame", 5, 5, 50, 50, {100, 60}, {100, 60}, {0, 0}},
        {"no frame size: nothing to scale by", 30, 40, 10, 10, {0, 0}, kFrame, {30, 40}},
        {"nothing shown yet", 30, 40, 10, 10, kFrame, {0, 0}, {30, 40}},
        {"a huge frame and drag do not overflow", 0, 0, 2'000'000, 1, {16000, 9000}, {10, 10}, {15880, 900}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DraggedAnnotationPosition(c.x, c.y, c.dx, c.dy, c.frame, kPicture, c.shown), c.expected) << c.what;
}

TEST(AnnotationPlacementGeometry, FramesShrinkToFitThePreviewAndAreCentred)
{
    // Width is the tighter side: 640 into 320 halves the frame to 320 x 240, and the 80 rows left
    // over put it at 40.
    EXPECT_EQ(FitFrameIntoPreview({640, 480}, {320, 320}), (PreviewFit{0, 40, 320, 240}));
    EXPECT_EQ(FitFrameIntoPreview({200, 100}, {320, 240}), (PreviewFit{60, 70, 200, 100})) << "never enlarged";
    // A missing size on either side gives an empty fit.
    EXPECT_EQ(FitFrameIntoPreview({0, 480}, {320, 240}), PreviewFit{});
    EXPECT_EQ(FitFrameIntoPreview({640, 480}, {0, 0}), PreviewFit{});
}

TEST(AnnotationPlacementGeometry, OpacityRunsFromTransparentToOpaque)
{
    EXPECT_EQ(AnnotationAlpha(0), 0);
    // Half of 255 is 127.5, rounded up; values outside 0 to 100 are held to the ends.
    EXPECT_EQ(AnnotationAlpha(50), 128);
    EXPECT_EQ(AnnotationAlpha(100), 255);
    EXPECT_EQ(AnnotationAlpha(250), 255);
    EXPECT_EQ(AnnotationAlpha(-3), 0);
}

} // namespace
