// Names of the frame image and quick export, and where a recording's end is cut.
#include <gtest/gtest.h>

#include "app/commands/ExportFileNames.h"
#include "app/media/MediaTimeline.h"

using namespace ExportFileNames;

TEST(ExportFileNamesTest, ANameWithoutAKnownExtensionGetsTheChosenTypes)
{
    const struct {
        const char* typed;
        int filterIndex;
        const char* expected;
    } cases[] = {
        {"/a/shot", 4, "/a/shot.png"},   {"/a/shot", 2, "/a/shot.jpg"},      {"/a/shot.JPG", 4, "/a/shot.JPG"},
        {"/a/shot.x", 1, "/a/shot.x.bmp"}, {"/a/shot", 9, "/a/shot.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithChosenExtension(c.typed, kPictureExtensions, c.filterIndex), c.expected) << c.typed;
    EXPECT_EQ(FilterIndexOf(".TIF", kPictureExtensions, 4), 3);
    EXPECT_EQ(FilterIndexOf(".gif", kPictureExtensions, 4), 4);
    EXPECT_EQ(TimeForFileName(62 * 10'000'000LL + 5'000'000, 10.0).Find(':'), wxNOT_FOUND);
}

TEST(MediaTimelineTest, TheEndIsCutOneFrameBeforeTheLastMarkerOnlyWhenThatLiesAboveZero)
{
    constexpr int64_t kMs = 10'000;
    const struct {
        int64_t markerMs;
        double rate;
        int64_t duration;
        int64_t expected;
    } cases[] = {
        {1000, 10.0, 2000 * kMs, 900 * kMs}, // one frame of 100 ms before the marker
        {1000, 0.0, 2000 * kMs, 0 - 1},      // a rate below 1 counts as 1: the mark lies below 0
        {50, 10.0, 2000 * kMs, -1},          // the mark lies below 0: nothing is cut
        {100, 10.0, 2000 * kMs, -1},         // the mark lies at 0: nothing is cut
        {3000, 10.0, 2000 * kMs, -1},        // the video ends before the mark
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecordingEndMark(c.markerMs, c.rate, c.duration), c.expected) << c.markerMs << " " << c.rate;
}
