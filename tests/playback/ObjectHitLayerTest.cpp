// Which overlay object a point on the picture hits: the one on top among those shown at
// the time, reached a little outside its rectangle; an object without a rectangle
// covers the frame.
#include <gtest/gtest.h>

#include "model/overlays/OverlayObjectG.h"
#include "playback/renderer/ObjectHitLayer.h"

namespace {

std::unique_ptr<OverlayObject> Note(int id, RectF placement, int64_t start, int64_t end)
{
    auto note = std::make_unique<OverlayObjectG>();
    note->id = id;
    note->placement = placement;
    note->coreStart = start;
    note->coreEnd = end;
    return note;
}

TEST(ObjectHitLayer, FindsTheTopObjectShownAtTheTimeWithinReach)
{
    std::vector<std::unique_ptr<OverlayObject>> objects;
    objects.push_back(Note(1, {10, 10, 50, 50}, 0, 100));
    objects.push_back(Note(2, {30, 30, 50, 50}, 0, 100)); // drawn later: on top
    objects.push_back(nullptr);
    objects.push_back(Note(3, {}, 200, 300)); // no rectangle: the whole frame
    struct Case {
        float x, y;
        int64_t time;
        uint32_t reach;
        int expected; // -1: nothing
    } cases[] = {
        {35, 35, 50, 0, 2},    {12, 12, 50, 0, 1},   {5, 5, 50, 20, 1},  {5, 5, 50, 0, -1},
        {100, 100, 50, 20, 2}, {101, 101, 50, 20, -1}, {35, 35, 100, 0, -1}, {500, 500, 250, 0, 3},
        {500, 500, 300, 0, -1},
    };
    for (const Case& c : cases) {
        ObjectHitLayer layer(objects, c.time);
        int id = 99;
        const HResult result = layer.HitTest({c.x, c.y}, c.reach, &id);
        EXPECT_EQ(id, c.expected) << c.x << "," << c.y << " at " << c.time << " reach " << c.reach;
        EXPECT_EQ(result, c.expected < 0 ? S_FALSE : S_OK);
    }
}

} // namespace
