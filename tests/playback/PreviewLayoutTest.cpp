// The preview's layout values between runs, and where a floating preview comes back.
#include <gtest/gtest.h>

#include "platform/profile/ProfileStore.h"
#include "playback/preview/PreviewLayout.h"

namespace {

TEST(PreviewLayoutTest, StoredFloatingRectangleIsUsedOnlyWhileItsCornerIsOnAMonitor)
{
    // Two monitors side by side: 0..1920 and 1920..3200, the second one shorter.
    const PixelRect screen{0, 0, 3200, 1080};
    struct Case {
        const char* name;
        StoredFloatRect stored;
        std::optional<PixelRect> expected;
    };
    const Case cases[] = {
        {"none stored", {}, std::nullopt},
        {"on the first monitor", {100, 50, 561, 417}, PixelRect{100, 50, 461, 367}},
        {"on the second monitor", {2000, 10, 2400, 310}, PixelRect{2000, 10, 400, 300}},
        {"monitor no longer attached", {3300, 10, 3700, 310}, std::nullopt},
        {"above the screen", {100, -200, 500, 100}, std::nullopt},
        {"corner on the right edge", {3200, 0, 3400, 200}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UsableFloatingRect(c.stored, screen), c.expected) << c.name;
    // A virtual screen that starts left of the primary monitor.
    EXPECT_TRUE(UsableFloatingRect({-1000, 20, -600, 320}, PixelRect{-1280, 0, 3200, 1080}));
}

TEST(PreviewLayoutTest, ComesBackFromTheProfile)
{
    const auto profile = CreateMemoryProfile();
    PreviewLayout saved;
    saved.canvas = {{10, 20, 471, 387}, 0, -1};
    saved.pane = {{700, 40, 1028, 288}, 0, 250};
    saved.paneShown = 1;
    saved.previewSizeIndex = 2;
    saved.secondVideoInLibrary = 1;
    saved.Save(*profile, "MainWindow");
    PreviewLayout loaded;
    loaded.Load(*profile, "MainWindow");
    EXPECT_EQ(loaded, saved);

    // Nothing stored: none of the places, docked, and the first preset.
    PreviewLayout fresh;
    fresh.Load(*CreateMemoryProfile(), "MainWindow");
    EXPECT_TRUE(fresh.canvas.floating.IsNone());
    EXPECT_EQ(fresh.canvas.docked, 1);
    EXPECT_EQ(fresh.previewSizeIndex, 0);
    // A size index the pane does not have is read as the nearest one.
    profile->WriteInt("MainWindow", "previewSizeIndex", 7);
    loaded.Load(*profile, "MainWindow");
    EXPECT_EQ(loaded.previewSizeIndex, 2);
}

} // namespace
