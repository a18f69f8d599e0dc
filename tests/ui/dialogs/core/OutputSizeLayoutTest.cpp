/*
 * Computes how a player's total size divides into a video and a second area, and checks the
 * numbers that come out. A total and a layout template go into ComputeOutputLayout with two
 * shares, two aspects and the settings; the size limits, the preview size and the range of second
 * widths come from sibling functions fed with much the same inputs. The last tests cover the
 * OutputSizeLayout value itself: its description, sort order and assignment.
 */
#include <gtest/gtest.h>

#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "ui/dialogs/core/OutputSizeLayout.h"

namespace {

PlayerLayoutTemplate MakeTemplate(bool beside, bool second, bool noBar = false)
{
    PlayerLayoutTemplate t;
    t.besideVideo = beside;
    t.secondArea = second;
    t.noControlBar = noBar;
    return t;
}

// Inset is set up through two settings at once: placement mode 1 and the flag behind
// AnnotationsEnabled, which hands out a reference to assign through.
ProductionSettings MakeSettings(bool controlBar, bool inset = false)
{
    ProductionSettings s;
    s.playerPage.option2388 = controlBar ? 1 : 0; // the player's controls: a 40-pixel bar
    s.output.placementMode = inset ? 1 : 2;
    AnnotationsEnabled(s.playerPage) = inset ? 1 : 0;
    return s;
}

OutputSizeLayout Total(int width, int height)
{
    OutputSizeLayout layout;
    layout.totalWidth = width;
    layout.totalHeight = height;
    return layout;
}

TEST(OutputSizeLayoutTest, SplitsTheTotalIntoVideoAndSecondArea)
{
    struct Case {
        const char* name;
        PlayerLayoutTemplate layoutTemplate;
        bool inset;
        int width, height, videoShare, secondShare;
        FrameSize video, second;
    };
    // With aspects 2.0 and 1.0 and no bar, shares of 1:1 would give 500 each. A second area of 266
    // x 266 leaves a video of 734 x 367, 101 taller; at 267 the video would be 366 tall, just 99
    // taller, which breaks the 100 pixels kept between them. With zero shares the video takes 400
    // x 2 = 800 and leaves 200.
    const Case cases[] = {
        // The second area would take half; it is held at its widest and the video
        // takes the rest of the width.
        {"beside with second area", MakeTemplate(true, true), false, 1000, 400, 1, 1, {734, 367}, {266, 266}},
        // Inset, the second area sits in the video: clamping it leaves the video alone.
        {"inset second area", MakeTemplate(true, true), true, 1000, 400, 1, 1, {500, 250}, {266, 266}},
        {"beside, three to one", MakeTemplate(true, false), false, 1000, 400, 3, 1, {750, 375}, {250, 250}},
        // Two zero shares give the video all it can take.
        {"beside, no shares", MakeTemplate(true, false), false, 1000, 400, 0, 0, {800, 400}, {200, 200}},
        {"plain", MakeTemplate(false, false), false, 1000, 400, 0, 0, {800, 400}, {200, 200}},
        // Far too small a total still gives a video of at least 160 x 120.
        {"tiny total", MakeTemplate(false, false), false, 100, 50, 0, 0, {160, 120}, {0, 0}},
    };
    for (const Case& c : cases) {
        const ProductionSettings settings = MakeSettings(false, c.inset);
        // The 2.0 is the video's aspect and the 1.0 the second area's. In the tiny case the 160 x
        // 120 minimum wins over both the total and the 2.0.
        const AreaSizes areas =
            ComputeOutputLayout(Total(c.width, c.height), c.videoShare, c.secondShare, c.layoutTemplate, 2.0, 1.0,
                                &settings);
        EXPECT_EQ(areas.video, c.video) << c.name;
        EXPECT_EQ(areas.second, c.second) << c.name;
    }
}

TEST(OutputSizeLayoutTest, ThePlayerBarIsTakenFromTheHeightUnlessTheTemplateHasNone)
{
    const ProductionSettings settings = MakeSettings(true);
    // 340 less the 40-pixel bar leaves 300, and 300 x 4 / 3 = 400. Without the bar, 340 x 4 / 3 =
    // 453.3 is cut to 453.
    const OutputSizeLayout layout = Total(1000, 340);
    EXPECT_EQ(ComputeOutputLayout(layout, 0, 0, MakeTemplate(false, false), 4.0 / 3.0, 0.0, &settings).video,
              (FrameSize{400, 300}));
    EXPECT_EQ(ComputeOutputLayout(layout, 0, 0, MakeTemplate(false, false, true), 4.0 / 3.0, 0.0, &settings).video,
              (FrameSize{453, 340}))
        << "without a bar the video takes the whole height";
}

TEST(OutputSizeLayoutTest, BrokenAspectsAndSharesNeverDivideByZero)
{
    const ProductionSettings settings = MakeSettings(true);
    // A height worked out as width / aspect has no finite value at aspect 0, and shares of 0 and 0
    // have no sum to divide by; the results have to stay within bounds all the same.
    for (const double va : {0.0, 4.0 / 3.0}) {
        for (const double sa : {0.0, 1.0}) {
            const OutputSizeLayout layout = Total(800, 600);
            const AreaSizes areas = ComputeOutputLayout(layout, 0, 0, MakeTemplate(true, true), va, sa, &settings);
            EXPECT_GE(areas.video.width, 160);
            EXPECT_GE(areas.video.height, 120);
            EXPECT_LE(areas.video.width, 800);
            EXPECT_GE(areas.second.height, 0) << va << " " << sa;
            const SizeLimits limits = ComputeSizeLimits(MakeTemplate(true, true), va, sa, &settings);
            EXPECT_GE(limits.smallest.width, 0);
            EXPECT_LE(limits.smallest.height, 10000000);
            EXPECT_GT(ComputePreviewSize(layout, true, true, true, &settings, va).height, 0);
        }
    }
    // A height of 0 or less counts as 1, so 4 over 0 and 4 over -3 both give 4.0.
    EXPECT_EQ(OutputSizeMath::Aspect(4, 0), 4.0);
    EXPECT_EQ(OutputSizeMath::Aspect(4, -3), 4.0);
    EXPECT_EQ(OutputSizeMath::Aspect(-4, 3), 0.0) << "no aspect rather than a negative one";
}

TEST(OutputSizeLayoutTest, ThePreviewIsAtLeast320WideAndTallEnoughForTheSmallestArea)
{
    OutputSizeLayout layout;
    layout.videoWidth = 200;
    layout.videoHeight = 100;
    layout.secondWidth = 90;
    const ProductionSettings noBar = MakeSettings(false);
    const ProductionSettings bar = MakeSettings(true);
    const ProductionSettings inset = MakeSettings(true, true);
    // The smallest height is 160 / aspect, plus 40 when there is a bar. Without one, 80 at aspect
    // 2.0 loses to the video's 100, and 160 at 1.0 wins. With one, 80 + 40 = 120 beats 100, and at
    // 4.0 the video's 100 + 40 = 140 beats 40 + 40.
    EXPECT_EQ(ComputePreviewSize(layout, false, false, true, &noBar, 2.0), (FrameSize{320, 100}));
    EXPECT_EQ(ComputePreviewSize(layout, false, false, true, &noBar, 1.0), (FrameSize{320, 160}));
    // The bar always counts in the smallest height, in the video's only when asked.
    EXPECT_EQ(ComputePreviewSize(layout, false, false, false, &bar, 2.0), (FrameSize{320, 120}));
    EXPECT_EQ(ComputePreviewSize(layout, false, false, true, &bar, 4.0), (FrameSize{320, 140}));
    // At 200 the second area's 90 would make 290 and vanish under the 320 minimum; at 400 it shows
    // as 490.
    layout.videoWidth = 400;
    EXPECT_EQ(ComputePreviewSize(layout, false, true, true, &bar, 4.0).width, 490) << "second area beside";
    EXPECT_EQ(ComputePreviewSize(layout, false, true, true, &inset, 4.0).width, 400) << "inset adds no width";
    EXPECT_EQ(ComputePreviewSize(layout, true, true, true, &inset, 4.0).width, 490) << "beside always adds";
    EXPECT_EQ(ComputePreviewSize(layout, false, false, true, nullptr, 4.0), (FrameSize{}));
}

TEST(OutputSizeLayoutTest, SizeLimitsFollowTheTemplate)
{
    const ProductionSettings settings = MakeSettings(true);
    // The largest heights are width / aspect: 3200 / 2 = 1600 here and 4800 / 2 = 2400 below. The
    // plain minimum height is 160 / 2 plus the 40-pixel bar, 120.
    const SizeLimits beside = ComputeSizeLimits(MakeTemplate(true, true), 2.0, 1.0, &settings);
    EXPECT_EQ(beside.largest, (FrameSize{3200, 1600}));
    EXPECT_EQ(beside.smallest, (FrameSize{680, 340}));
    const SizeLimits plain = ComputeSizeLimits(MakeTemplate(false, false), 2.0, 1.0, &settings);
    EXPECT_EQ(plain.largest, (FrameSize{4800, 2400}));
    EXPECT_EQ(plain.smallest, (FrameSize{320, 120}));
}

TEST(OutputSizeLayoutTest, TheSecondWidthRangeNeverRunsBackwards)
{
    const ProductionSettings settings = MakeSettings(false);
    const SecondWidthRange range =
        SplitSecondAreaWidth(Total(1000, 400), MakeTemplate(true, true), 2.0, 1.0, &settings);
    // At full height the video is 400 x 2 = 800 wide, which leaves 200 as the lower end. The upper
    // end is the same 266 at which ComputeOutputLayout holds the second area.
    EXPECT_EQ(range.lowest, 200);
    EXPECT_EQ(range.highest, 266);
    const SecondWidthRange cramped =
        SplitSecondAreaWidth(Total(330, 400), MakeTemplate(true, true), 2.0, 1.0, &settings);
    EXPECT_GE(cramped.highest, cramped.lowest);
}

TEST(OutputSizeLayoutTest, DescriptionsNameTheProjectAndCustomSizes)
{
    OutputSizeLayout layout;
    layout.totalWidth = 640;
    layout.totalHeight = 480;
    EXPECT_EQ(layout.FormatDescription(), "640 x 480");
    layout.isCustomSize = 1;
    EXPECT_EQ(layout.FormatDescription(), "640 x 480 (Custom size)");
    layout.isProjectSize = 1;
    EXPECT_EQ(layout.FormatDescription(), "640 x 480 (Project size)") << "the project's label wins";
    OutputSizeLayout labelOnly(true);
    labelOnly.isProjectSize = 1;
    EXPECT_EQ(labelOnly.FormatDescription(), "(Project size)");
}

TEST(OutputSizeLayoutTest, SortingPutsLargerPreviewsFirstAndCustomSizesLast)
{
    OutputSizeLayoutList list;
    // The sort goes by preview size, so that is what is set here, not the total.
    const auto add = [&](int width, int height, bool custom) {
        auto layout = std::make_unique<OutputSizeLayout>();
        layout->SetPreviewSize({width, height});
        layout->isCustomSize = custom ? 1 : 0;
        list.push_back(std::move(layout));
    };
    add(800, 600, true);
    add(320, 240, false);
    add(640, 480, false);
    add(640, 520, false);
    add(100, 100, true);
    SortPairsByFirst(list);
    std::vector<FrameSize> order;
    for (const auto& layout : list)
        order.push_back(layout->PreviewSize());
    const std::vector<FrameSize> expected = {{640, 520}, {640, 480}, {320, 240}, {800, 600}, {100, 100}};
    EXPECT_EQ(order, expected) << "customs last, in their own order";
    // Neither custom size sorts before the other, so keeping 800 x 600 ahead of 100 x 100, as they
    // were added, takes a stable sort.
    EXPECT_FALSE(LayoutSortsBefore(*list[3], *list[4]));
    EXPECT_FALSE(LayoutSortsBefore(*list[4], *list[3])) << "two custom sizes are equal";
}

TEST(OutputSizeLayoutTest, CopiesCarryEveryValue)
{
    OutputSizeLayout layout(true);
    layout.SetPreviewSize({330, 290});
    layout.SetExtraHeight(40);
    layout.totalWidth = 800;
    layout.secondHeight = 120;
    layout.isProjectSize = 1;
    // Built without the constructor flag that the source has, so the assignment has to carry that
    // over too.
    OutputSizeLayout copy;
    copy = layout;
    EXPECT_EQ(copy, layout);
    EXPECT_EQ(copy.ExtraHeight(), 40);
}

} // namespace
