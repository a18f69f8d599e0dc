/*
 * Checks how FilePlacement turns a requested time, and the clip under it if there is one, into the
 * time a file goes in at. On the main video the result snaps to a clip edge and stays between 0
 * and the video's end; on the second video it moves to the end of the clip under the time.
 */
#include "ui/timeline/core/editing/FilePlacementPoint.h"

#include <gtest/gtest.h>
#include "tests/support/TimeUnits.h"

namespace {

constexpr int64_t Frame = 400'000; // 25 fps

} // namespace

TEST(FilePlacementPointTest, TheMainVideoTakesAFileAtAClipEdgeAndNeverPastItsEnd)
{
    // The second value is an end, not a length: the times inside this clip are expected to land on
    // 2 * Sec.
    const FilePlacement::Span clip{Sec, 2 * Sec};
    const struct {
        const char* name;
        int64_t time;
        std::optional<FilePlacement::Span> under;
        int64_t expected;
    } cases[] = {
        {"between clips stays", Sec / 2, std::nullopt, Sec / 2},
        {"at a clip's start", Sec, clip, Sec},
        {"inside the first frame goes to the start", Sec + Frame / 2, clip, Sec},
        {"one frame in goes to the end", Sec + Frame, clip, 2 * Sec},
        {"inside the last frame goes to the end", 2 * Sec - Frame / 2, clip, 2 * Sec},
        {"past the main video's end goes to its end", 9 * Sec, std::nullopt, 3 * Sec},
        {"before the start goes to 0", -Sec, std::nullopt, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FilePlacement::MainVideoPoint(c.time, c.under, 3 * Sec, Frame), c.expected) << c.name;
    // An empty main video takes the file at 0 wherever it was placed.
    EXPECT_EQ(FilePlacement::MainVideoPoint(5 * Sec, std::nullopt, 0, Frame), 0);
}

TEST(FilePlacementPointTest, TheSecondVideoTakesAFileAfterTheClipUnderTheTime)
{
    EXPECT_EQ(FilePlacement::SecondVideoPoint(Sec, FilePlacement::Span{0, 2 * Sec}), 2 * Sec);
    EXPECT_EQ(FilePlacement::SecondVideoPoint(5 * Sec, std::nullopt), 5 * Sec);
    // A clip that ends at 0 is no clip to follow.
    EXPECT_EQ(FilePlacement::SecondVideoPoint(0, FilePlacement::Span{0, 0}), 0);
}

TEST(FilePlacementPointTest, OnlyVideoAndSoundTracksArePlacementModes)
{
    for (int mode : {0, 1, 2, 5, 6, 9})
        EXPECT_TRUE(FilePlacement::IsPlacementMode(mode)) << mode;
    // 3, 4, 7 and 8 lie between accepted modes, so a plain range check from 0 to 9 would fail
    // here.
    for (int mode : {-1, 3, 4, 7, 8, 10})
        EXPECT_FALSE(FilePlacement::IsPlacementMode(mode)) << mode;
}
