// The player size typed in the preset wizard: the first problem in a fixed order, with
// the limit it names.
#include <gtest/gtest.h>

#include "ui/dialogs/core/OutputSizeIds.h"
#include "ui/dialogs/core/PlayerLayoutTemplate.h"
#include "ui/wizards/core/PlayerSizeEntry.h"

namespace {

TEST(PlayerSizeEntry, TheFirstProblemIsToldWithItsLimit)
{
    PlayerLayoutTemplate plain, list, beside;
    list.secondArea = true;
    beside.besideVideo = true;
    struct Case {
        const PlayerLayoutTemplate& layout;
        FrameSize video, second;
        int textId, limit;
    };
    // A textId of 0 means the size is accepted. The second area's upper limits depend on the
    // video: its width may reach the video's but at most 1600, so a 1920 wide video gives 1600 and
    // a 640 wide one gives 640. Its height is capped likewise, at 480 for a 480 high video and at
    // 1200 for a 2400 high one. The least height of 120 is enforced for the template beside the
    // video, but not for the list.
    const Case cases[] = {
        {plain, {640, 480}, {0, 0}, 0, 0},
        {plain, {159, 480}, {0, 0}, IDS_WIDTH_TOO_SMALL, 160},
        {plain, {159, 119}, {0, 0}, IDS_WIDTH_TOO_SMALL, 160}, // the width is told first
        {plain, {640, 119}, {0, 0}, IDS_HEIGHT_TOO_SMALL, 120},
        {plain, {3201, 480}, {0, 0}, IDS_WIDTH_TOO_LARGE, 3200},
        {plain, {640, 2401}, {0, 0}, IDS_HEIGHT_TOO_LARGE, 2400},
        {plain, {640, 480}, {9999, 9999}, 0, 0}, // no second area to size
        {list, {1920, 1080}, {1601, 120}, IDS_WIDTH_TOO_LARGE, 1600},
        {list, {640, 480}, {641, 120}, IDS_WIDTH_TOO_LARGE, 640},
        {list, {640, 480}, {200, 481}, IDS_HEIGHT_TOO_LARGE, 480},
        {list, {640, 480}, {159, 120}, IDS_WIDTH_TOO_SMALL, 160},
        {list, {640, 480}, {160, 20}, 0, 0}, // its height follows its width
        {beside, {640, 480}, {160, 119}, IDS_HEIGHT_TOO_SMALL, 120},
        {beside, {3200, 2400}, {1600, 1201}, IDS_HEIGHT_TOO_LARGE, 1200},
        {beside, {640, 480}, {320, 240}, 0, 0},
    };
    for (const Case& c : cases) {
        const PlayerSizeRefusal refusal = CheckPlayerSize(c.layout, c.video, c.second);
        EXPECT_EQ(refusal.textId, c.textId) << c.video.width << "x" << c.video.height << " " << c.second.width << "x"
                                            << c.second.height;
        EXPECT_EQ(refusal.limit, c.limit);
    }
    // The height is scaled by the previous shape: 320 * 240 / 160 = 480. A previous size of 0 x 0
    // has no shape to divide by, so 320 * 3 / 4 = 240 is used.
    EXPECT_EQ(SecondHeightForWidth(320, {160, 240}), 480) << "the previous shape is kept";
    EXPECT_EQ(SecondHeightForWidth(320, {0, 0}), 240) << "4:3 without one";
}

} // namespace
