/*
 * Checks how stored rectangles follow a change of the frame's size. One test calls the placement
 * arithmetic alone; the others put a record, transition areas or an overlay straight into a
 * TimelineRenderer's lists and read them back after the change. SetFrameSize remembers its last
 * size, so the order of calls matters, and its flag decides whether a change also rescales or is
 * just stored.
 */
#include <gtest/gtest.h>

#include "model/overlays/OverlayObjectE.h"
#include "playback/compose/FrameGeometry.h"
#include "tests/playback/PlaybackFixtures.h"

namespace {

TEST(FrameSizeChange, SecondVideoPlacementFollowsTheFrame)
{
    struct Case {
        const char* what;
        EdgeRect placement;
        FrameSize old, now;
        EdgeRect expected;
    };
    // The expected numbers fit a height scaled first and a width derived from it: 240 × 600 ÷ 768
    // is cut to 187, then 320 × 187 ÷ 240 to 249, not the 250 that scaling the width alone would
    // give. The position keeps its share of the free space: left 704 of 1024 − 320 becomes 551 of
    // 800 − 249.
    const Case cases[] = {
        {"lower-right corner stays there", {704, 528, 1024, 768}, {1024, 768}, {800, 600}, {551, 413, 800, 600}},
        {"top-left corner stays there", {0, 0, 320, 240}, {1024, 768}, {800, 600}, {0, 0, 249, 187}},
        // 600 × 150 into a frame 400 wide: narrowed to 400, height 150 × 400 ÷ 600.
        {"wider than the new frame", {0, 0, 600, 150}, {800, 600}, {400, 600}, {0, 0, 400, 100}},
        // No height: no width either, and the spot still follows the free area.
        {"no height keeps no width", {10, 10, 50, 10}, {100, 100}, {200, 200}, {33, 20, 33, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FrameGeometry::RescalePlacement(c.placement, c.old.width, c.old.height, c.now.width, c.now.height),
                  c.expected);
    }
}

TEST(FrameSizeChange, RendererRescalesRecordsAndAspectTransitionsOnlyForARealChange)
{
    TimelineRenderer renderer(nullptr, true, false);
    auto record = std::make_unique<MediaParamsRecord>(7, nullptr);
    record->rect = EdgeRect{704, 528, 1024, 768}.ToPixelRect();
    renderer.mediaRecords.push_back(std::move(record));
    // 400 wide, 300 high at left 100: in a 16:9 frame its width becomes
    // (300 × 1280 + 360) ÷ 720 = 533 around the same middle, left 100 + (400 − 533) ÷ 2.
    renderer.transitionAreas.push_back({{100, 50, 500, 350}, 0, true});
    renderer.transitionAreas.push_back({{100, 50, 500, 350}, 0, false});

    renderer.SetFrameSize({1024, 768}, true); // the first size rescales nothing
    renderer.SetFrameSize({1024, 768}, true); // nor does the same size
    EXPECT_EQ(renderer.mediaRecords[0]->rect, (EdgeRect{704, 528, 1024, 768}.ToPixelRect()));
    renderer.SetFrameSize({1280, 720}, false); // stored only
    EXPECT_EQ(renderer.frameSize, (FrameSize{1280, 720}));
    EXPECT_EQ(renderer.transitionAreas[0].rect, (EdgeRect{100, 50, 500, 350}));

    // Going back without rescaling makes 1024 × 768 the old size again while the rectangles stay
    // as they were, so the next call is the one change that moves them.
    renderer.SetFrameSize({1024, 768}, false);
    renderer.SetFrameSize({1280, 720}, true);
    EXPECT_EQ(renderer.transitionAreas[0].rect, (EdgeRect{34, 50, 567, 350}));
    EXPECT_EQ(renderer.transitionAreas[1].rect, (EdgeRect{100, 50, 500, 350}));
    EXPECT_EQ(renderer.mediaRecords[0]->rect.Right(), 1280);
    EXPECT_EQ(renderer.mediaRecords[0]->rect.Bottom(), 720);
}

TEST(FrameSizeChange, ZeroSidedSizesNeverDivide)
{
    TimelineRenderer renderer(nullptr, true, false);
    auto record = std::make_unique<MediaParamsRecord>(7, nullptr);
    record->rect = {10, 10, 40, 30};
    renderer.mediaRecords.push_back(std::move(record));
    renderer.transitionAreas.push_back({{0, 0, 40, 30}, 0, true});
    for (const auto& [old, now] : {std::pair{FrameSize{640, 0}, FrameSize{320, 240}},
                                   std::pair{FrameSize{640, 480}, FrameSize{0, 240}},
                                   std::pair{FrameSize{640, 480}, FrameSize{320, 0}}}) {
        // A zero side in either size leaves the rectangles as they were, so the cases can share
        // one renderer and the same expected values.
        renderer.RescaleForFrameSize(old, now);
        EXPECT_EQ(renderer.mediaRecords[0]->rect, (PixelRect{10, 10, 40, 30}));
        EXPECT_EQ(renderer.transitionAreas[0].rect, (EdgeRect{0, 0, 40, 30}));
    }
}

TEST(FrameSizeChange, OverlaysKeepTheirSizeInsideTheNewFrame)
{
    TimelineRenderer renderer(nullptr, true, false);
    auto shape = std::make_unique<OverlayObjectE>();
    shape->id = 3;
    // Rounded to 200 × 101, the overlay would reach 900 and 601 in an 800 × 600 frame, so it moves
    // to 800 − 200 = 600 and 600 − 101 = 499.
    shape->placement = RectF{700.0f, 500.0f, 200.4f, 100.6f};
    renderer.overlayObjects.push_back(std::move(shape));
    renderer.SetFrameSize({1024, 768}, false);
    renderer.SetFrameSize({800, 600}, true);
    // Without a source picture the location stays; the rounded size is moved inside.
    EXPECT_EQ(renderer.overlayObjects[0]->placement, (RectF{600.0f, 499.0f, 200.0f, 101.0f}));
}

} // namespace
