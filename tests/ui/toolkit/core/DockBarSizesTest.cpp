/*
 * Saves three bar sizes to an in-memory profile and loads them into a fresh object, raising values
 * that are too small.
 */
#include <gtest/gtest.h>

#include "platform/profile/ProfileStore.h"
#include "ui/toolkit/core/DockBarSizes.h"

namespace {

TEST(DockBarSizesTest, SizesComeBackAndStoredOnesBelowTheMinimumAreRaised)
{
    auto profile = CreateMemoryProfile();
    DockBarSizes saved;
    saved.horizontal = {640, 10};
    saved.vertical = {5, 300};
    saved.floating = {250, 180};
    saved.SaveState(*profile, "Frame", 123);

    DockBarSizes loaded;
    loaded.LoadState(*profile, "Frame", 123);
    // The minimum depends on the orientation: 10 becomes 32 here, and 5 becomes 33 in the vertical
    // size.
    EXPECT_EQ(loaded.horizontal, (BarSize{640, 32}));
    EXPECT_EQ(loaded.vertical, (BarSize{33, 300}));
    EXPECT_EQ(loaded.floating, (BarSize{250, 180}));

    DockBarSizes other;
    other.LoadState(*profile, "Frame", 124);
    EXPECT_EQ(other.horizontal, (BarSize{200, 200})) << "another bar keeps its defaults";
}

} // namespace
