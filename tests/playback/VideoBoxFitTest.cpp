#include <gtest/gtest.h>

#include "playback/preview/VideoBoxFit.h"

namespace {

TEST(VideoBoxFit, ScalesDownKeepsTheAspectAndCentres)
{
    struct Case {
        int boxWidth, boxHeight, videoWidth, videoHeight;
        VideoRect expected;
    };
    const Case cases[] = {
        {320, 240, 1920, 1080, {0, 30, 320, 210}}, // wide video: bands above and below
        {320, 240, 480, 640, {70, 0, 250, 240}},   // tall video: bands left and right
        {320, 240, 160, 90, {80, 75, 240, 165}},   // smaller than the box: its own size
        {320, 240, 320, 240, {0, 0, 320, 240}},
        {-5, 240, 1920, 1080, {0, 120, 0, 120}},   // a negative box counts as empty
    };
    for (const Case& c : cases) {
        const auto rect = FitVideoInBox(c.boxWidth, c.boxHeight, c.videoWidth, c.videoHeight);
        ASSERT_TRUE(rect.has_value());
        EXPECT_EQ(std::tie(rect->left, rect->top, rect->right, rect->bottom),
                  std::tie(c.expected.left, c.expected.top, c.expected.right, c.expected.bottom))
            << c.videoWidth << "x" << c.videoHeight << " in " << c.boxWidth << "x" << c.boxHeight;
    }
}

TEST(VideoBoxFit, AVideoWithoutASizeIsNotPlaced)
{
    EXPECT_FALSE(FitVideoInBox(320, 240, 0, 1080).has_value());
    EXPECT_FALSE(FitVideoInBox(320, 240, 1920, 0).has_value());
}

} // namespace
