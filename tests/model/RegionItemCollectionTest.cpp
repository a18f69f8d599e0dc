// Region items in the model: a copy carries every field but the derived cache, new
// ids run above every id held, and the frame size is 0 by 0 without a usable frame.
#include "model/overlays/RegionItemCollection.h"
#include "model/timeline/TimelineModel.h"

#include <gtest/gtest.h>

namespace {

// Counts the caches alive through a shared number, so a test can tell whether a cache was
// destroyed or merely let go of.
struct CountingCache : RegionItemCache {
    explicit CountingCache(int* alive) : alive(alive) { ++*alive; }
    ~CountingCache() override { --*alive; }
    int* alive;
};

TEST(RegionItemCollectionTest, CopyTakesEveryFieldButTheCache)
{
    // Declared before the items because their caches still count down through this address when
    // the test ends.
    int alive = 0;
    RegionItem source;
    source.id = 4;
    source.name = wxT("Logo");
    source.richText = "{\\rtf1 x}";
    source.width = 20.5f;
    source.entries = {{wxT("e"), {1, 2, 3, 4}}};
    source.cache = std::make_unique<CountingCache>(&alive);

    RegionItem target;
    target.cache = std::make_unique<CountingCache>(&alive);
    target = source;
    EXPECT_TRUE(target.SameContent(source));
    EXPECT_EQ(target.cache, nullptr);
    EXPECT_EQ(alive, 1); // the target's own cache went, the source's stayed
    // Assigning an item to itself must leave its cache in place, while a copy from another item
    // drops the target's.
    const RegionItem& same = source;
    source = same;
    EXPECT_NE(source.cache, nullptr);
    const RegionItem constructed(source);
    EXPECT_TRUE(constructed.SameContent(source));
    EXPECT_EQ(constructed.cache, nullptr);
}

TEST(RegionItemCollectionTest, IdsFrameSizeAndUnusableRectangles)
{
    TimelineModel model(false);
    RegionItemCollection& items = model.GetRegionItems();
    EXPECT_EQ(items.NewItemId(), 0);
    auto item = items.CreateItem();
    item->id = 7;
    ASSERT_TRUE(items.AddItem(std::move(item)));
    EXPECT_EQ(items.NewItemId(), 8);
    auto twice = items.CreateItem();
    // An id already held is refused, and the collection still has the single item removed below.
    twice->id = 7;
    EXPECT_FALSE(items.AddItem(std::move(twice)));
    RegionItem* found = nullptr;
    EXPECT_FALSE(items.FindItem(3, &found));
    EXPECT_EQ(found, nullptr);
    items.RemoveItem(7);
    EXPECT_EQ(items.GetItemCount(), 0);

    // Starting from -1 shows that the zeros are really written. One side of 0 is enough to make
    // both results 0.
    int width = -1, height = -1;
    model.SetFrameSize(640, 0);
    items.GetFrameSize(&width, &height);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
    model.SetFrameSize(640, 480);
    items.GetFrameSize(&width, &height);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);

    // A side must be above 0 and no larger than the frame: 640 by 480 fills the frame and passes,
    // 641 or 481 does not.
    struct Case {
        float width, height;
        bool unusable;
    } cases[] = {{0, 10, true}, {10, 0, true}, {641, 10, true}, {10, 481, true}, {640, 480, false}, {1, 1, false}};
    for (const Case& rect : cases) {
        RegionItem region;
        region.frameWidth = 640;
        region.frameHeight = 480;
        region.width = rect.width;
        region.height = rect.height;
        EXPECT_EQ(region.HasUnusableRect(), rect.unusable) << rect.width << "x" << rect.height;
    }
}

} // namespace
