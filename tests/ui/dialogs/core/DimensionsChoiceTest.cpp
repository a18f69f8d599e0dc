/*
 * Tests the rules of choosing a project's dimensions without opening a window. Start derives the
 * kind, the list entry and the size from a record, typing and leaving a side change them, and
 * Confirm returns what is to be stored. Entries count the presets first, then the custom size,
 * then the clips' size, so with the four presets here those two are 4 and 5. The Type calls return
 * the new value for the other side, if there is one, and the Leave calls return the id of a
 * message, or 0 when the side is accepted.
 */
#include "ui/dialogs/core/DimensionsChoice.h"

#include <gtest/gtest.h>

#include "document/DocumentIds.h"
#include "document/settings/ProjectDimensions.h"
#include "resources/StringTable.h"
#include "ui/dialogs/core/DialogIds.h"

namespace {

// The expected entry numbers in the tests are positions in this list, so its order has to stay.
std::vector<DimensionsPreset> BuiltInPresets()
{
    return {{LoadResourceString(kStrBuiltInPreset1), {640, 480}},
            {LoadResourceString(kStrBuiltInPreset2), {1280, 720}},
            {LoadResourceString(kStrBuiltInPreset3), {400, 300}},
            {LoadResourceString(kStrBuiltInPreset4), {1920, 1080}}};
}

ProjectDimensions Record(const wxString& name, uint32_t width, uint32_t height, bool confirmed)
{
    ProjectDimensions dimensions;
    dimensions.name = name;
    dimensions.width = width;
    dimensions.height = height;
    dimensions.confirmed = confirmed ? 1 : 0;
    return dimensions;
}

TEST(DimensionsChoice, TheRecordGivesTheStartingChoice)
{
    const wxString custom = LoadResourceString(kStrCustomSize);
    const wxString source = LoadResourceString(IDS_DIMENSIONS_SOURCE_SIZE);
    const wxString mobile = LoadResourceString(kStrBuiltInPreset3);
    struct Case {
        const char* what;
        ProjectDimensions record;
        // Left empty, it means that there are no clips to take a size from.
        FrameSize sourceSize;
        DimensionsKind kind;
        int entry;
        FrameSize size;
    };
    // A confirmed record is matched by name in any case, and an unknown name becomes a custom size
    // that keeps its numbers. An unconfirmed record goes by its size instead: 1024 x 768 starts at
    // the 640 x 480 preset, 400 x 300 finds entry 2, and 320 x 240 stays custom. A size of 0 x 0
    // is replaced by that of the clips, or by 800 x 600 without any.
    const Case cases[] = {
        {"a confirmed custom size", Record(custom, 720, 400, true), {1920, 1080}, DimensionsKind::Custom, 4, {720, 400}},
        {"a confirmed source size", Record(source, 1920, 1080, true), {1920, 1080}, DimensionsKind::SourceSize, 5,
         {1920, 1080}},
        {"a confirmed preset, by name in any case", Record(mobile.Upper(), 400, 300, true), {}, DimensionsKind::Preset, 2,
         {400, 300}},
        {"a preset that is gone", Record("Old preset", 500, 500, true), {}, DimensionsKind::Custom, 4, {500, 500}},
        {"a new project of 1024 x 768", Record(custom, 1024, 768, false), {}, DimensionsKind::Preset, 0, {640, 480}},
        {"a new project of 400 x 300", Record(custom, 400, 300, false), {}, DimensionsKind::Preset, 2, {400, 300}},
        {"a new small project", Record(custom, 320, 240, false), {}, DimensionsKind::Custom, 4, {320, 240}},
        {"an unset size takes the clips' size", Record(custom, 0, 0, true), {352, 288}, DimensionsKind::Custom, 4,
         {352, 288}},
        {"without clips the default size", Record(custom, 0, 0, true), {}, DimensionsKind::Custom, 4, {800, 600}},
    };
    for (const Case& c : cases) {
        DimensionsChoice choice(BuiltInPresets(), c.sourceSize, false);
        choice.Start(c.record);
        EXPECT_EQ(choice.Kind(), c.kind) << c.what;
        EXPECT_EQ(choice.SelectedEntry(), c.entry) << c.what;
        EXPECT_EQ(choice.Size(), c.size) << c.what;
        EXPECT_TRUE(choice.Aspect().has_value()) << c.what << ": never a 0/0 aspect";
    }
}

TEST(DimensionsChoice, TypingKeepsTheAspectAndLeavesThePreset)
{
    DimensionsChoice choice(BuiltInPresets(), {1280, 720}, false);
    choice.Start(Record(LoadResourceString(kStrBuiltInPreset2), 1280, 720, true));
    ASSERT_EQ(choice.Kind(), DimensionsKind::Preset);

    // The empty result concerns the height alone; the width of 960 is taken, as the size below
    // shows.
    EXPECT_EQ(choice.TypeWidth(960), std::nullopt) << "without keep-aspect the height stays";
    // The aspect kept is still the preset's 16:9 and not that of the present 960 x 720, which
    // would turn a width of 1000 into a height of 750.
    choice.SetKeepAspect(true);
    EXPECT_EQ(choice.TypeWidth(15), std::nullopt) << "15 or less is ignored while typing";
    EXPECT_EQ(choice.Size(), (FrameSize{960, 720}));
    EXPECT_EQ(choice.TypeWidth(1000), 563) << "1000 / (16/9) = 562.5 rounds up";
    // The two directions round differently: a height worked out from a width goes to the nearest
    // number, while a width worked out from a height is cut off.
    EXPECT_EQ(choice.TypeHeight(100), 177) << "100 x 16/9 = 177.7 is truncated";
    // The preset is given up on leaving a side whose value differs from its own, here 177 against
    // 1280. The custom entry then carries the typed size.
    EXPECT_EQ(choice.LeaveWidth(177), 0);
    EXPECT_EQ(choice.Kind(), DimensionsKind::Custom) << "another width than the preset's";
    EXPECT_EQ(choice.SelectedEntry(), choice.CustomEntry());
    EXPECT_EQ(choice.EntrySize(choice.CustomEntry()), (FrameSize{177, 100}));

    choice.SelectEntry(3);
    EXPECT_FALSE(choice.KeepsAspect()) << "choosing an entry clears keep-aspect";
    EXPECT_EQ(choice.Size(), (FrameSize{1920, 1080}));
    // 1080 is the height of the chosen preset, so leaving the edit changes nothing.
    EXPECT_EQ(choice.LeaveHeight(1080), 0);
    EXPECT_EQ(choice.Kind(), DimensionsKind::Preset) << "the preset's own size keeps it";
}

TEST(DimensionsChoice, RefusalsAndWhatOkStores)
{
    DimensionsChoice choice(BuiltInPresets(), {1920, 1080}, false);
    choice.Start(Record(LoadResourceString(kStrCustomSize), 800, 600, true));
    // Refused values are not taken over: after the 0 the height is still 600, and with the
    // accepted width of 16 the result further down is 16 x 600.
    EXPECT_EQ(choice.LeaveWidth(15), IDS_DIMENSIONS_WIDTH_TOO_SMALL);
    EXPECT_EQ(choice.LeaveHeight(0), IDS_DIMENSIONS_HEIGHT_TOO_SMALL);
    EXPECT_EQ(choice.LeaveWidth(16), 0);
    // Starts at a value that is no message, so the 0 checked below must have been written by
    // Confirm.
    int refusal = -1;
    std::optional<DimensionsChoice::Result> result = choice.Confirm(false, &refusal);
    ASSERT_TRUE(result);
    EXPECT_EQ(refusal, 0);
    EXPECT_EQ(result->name, LoadResourceString(kStrCustomSize));
    EXPECT_TRUE(result->isCustom);
    EXPECT_EQ(result->size, (FrameSize{16, 600}));
    EXPECT_EQ(result->resizeChoice, 0) << "no follow radio without special recordings";

    choice.SelectEntry(choice.SourceEntry());
    // The refusal is optional; null is passed where the test has no use for it.
    result = choice.Confirm(false, nullptr);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->name, LoadResourceString(IDS_DIMENSIONS_SOURCE_SIZE));
    // The clips' size counts as custom too, although it is stored under its own name; the preset
    // chosen next does not.
    EXPECT_TRUE(result->isCustom);
    EXPECT_EQ(result->size, (FrameSize{1920, 1080}));

    choice.SelectEntry(0);
    result = choice.Confirm(false, nullptr);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->name, LoadResourceString(kStrBuiltInPreset1));
    EXPECT_FALSE(result->isCustom);
}

TEST(DimensionsChoice, ResizeControlsOnlyForAFrameSmallerThanTheClips)
{
    struct Case {
        FrameSize size;
        bool special;
        bool smaller;
        bool follow;
        // The id of the radio button to check, or 0 for none.
        int checked;
        // The resize choice stored when Confirm is told to follow, and below it the one when it is
        // not.
        int resizeFollowing;
        int resizeScaling;
    };
    // One shorter side is enough to count as smaller, as 1280 x 1080 against clips of 1920 x 1080
    // shows. Following is offered when the frame is smaller and special is set as well; that row
    // stores 1 for following and 2 for scaling, while the others store 0 either way.
    const Case cases[] = {
        {{1920, 1080}, false, false, false, 0, 0, 0},
        {{2560, 1440}, true, false, false, 0, 0, 0},
        {{1280, 1080}, false, true, false, IDC_DIMENSIONS_SCALE, 0, 0},
        {{1920, 720}, true, true, true, IDC_DIMENSIONS_FOLLOW, 1, 2},
    };
    for (const Case& c : cases) {
        // With no presets and the custom name, Start keeps the size of each case as it is.
        DimensionsChoice choice({}, {1920, 1080}, c.special);
        choice.Start(Record(LoadResourceString(kStrCustomSize), static_cast<uint32_t>(c.size.width),
                            static_cast<uint32_t>(c.size.height), true));
        const DimensionsChoice::Enabling enabling = choice.GetEnabling();
        EXPECT_EQ(enabling.smaller, c.smaller) << c.size.width;
        EXPECT_EQ(enabling.followActivity, c.follow) << c.size.width;
        EXPECT_EQ(enabling.checkedRadio, c.checked) << c.size.width;
        // The result is used without a check, which holds because the sizes in the table are far
        // above the smallest side of 16.
        EXPECT_EQ(choice.Confirm(true, nullptr)->resizeChoice, c.resizeFollowing) << c.size.width;
        EXPECT_EQ(choice.Confirm(false, nullptr)->resizeChoice, c.resizeScaling) << c.size.width;
    }
}

} // namespace
