/*
 * Checks how a time selection steps along the sorted junctions of a strip. The table feeds
 * StepSelectionToJunction, which moves the selection or extends it and wraps at the ends, while
 * the last test calls FindNeighbourJunction directly with wrapping off.
 */
#include <gtest/gtest.h>

#include "app/commands/JunctionStep.h"

namespace {

const std::vector<int64_t> kStrip = {0, 100, 250, 400};

struct StepCase {
    const char* what;
    std::vector<int64_t> junctions;
    // The two ends may come in reverse order; the step is measured from the later one.
    TimeRange stored;
    bool forward;
    bool extend;
    // Holds no value when there is no junction to go to.
    std::optional<TimeRange> expected;
};

// With {300, 90} the later end is 300, so the next junction is 400. When extending, the stored
// first value stays: {300, 120} becomes {300, 400}.
const StepCase kStepCases[] = {
    {"next from inside a clip", kStrip, {120, 120}, true, false, TimeRange{250, 250}},
    {"next from a junction", kStrip, {100, 100}, true, false, TimeRange{250, 250}},
    {"previous from a junction", kStrip, {250, 250}, false, false, TimeRange{100, 100}},
    {"previous from inside a clip", kStrip, {260, 260}, false, false, TimeRange{250, 250}},
    {"steps from the later end of a selection", kStrip, {300, 90}, true, false, TimeRange{400, 400}},
    {"next wraps from the last junction to the first", kStrip, {400, 400}, true, false, TimeRange{0, 0}},
    {"next wraps from past the last", kStrip, {900, 900}, true, false, TimeRange{0, 0}},
    {"previous wraps from the first to the last", kStrip, {0, 0}, false, false, TimeRange{400, 400}},
    {"extend keeps the start", kStrip, {10, 120}, true, true, TimeRange{10, 250}},
    {"extend keeps the stored start given in reverse", kStrip, {300, 120}, true, true, TimeRange{300, 400}},
    {"extend backwards", kStrip, {10, 260}, false, true, TimeRange{10, 250}},
    {"an empty strip changes nothing", {}, {50, 50}, true, false, std::nullopt},
    {"one clip wraps onto itself", {70}, {70, 70}, true, false, TimeRange{70, 70}},
};

TEST(JunctionStepTest, MovesOrExtendsTheSelectionToTheNeighbouringJunction)
{
    for (const StepCase& c : kStepCases)
        EXPECT_EQ(StepSelectionToJunction(c.stored, c.junctions, c.forward, c.extend), c.expected) << c.what;
}

// Without wrapping, -1 means that no junction lies in that direction.
TEST(JunctionStepTest, WithoutWrappingTheEndsHaveNoNeighbour)
{
    EXPECT_EQ(FindNeighbourJunction(kStrip, 400, true, false), -1);
    EXPECT_EQ(FindNeighbourJunction(kStrip, 0, false, false), -1);
    EXPECT_EQ(FindNeighbourJunction(kStrip, -5, true, false), 0);
}

} // namespace
