/*
 * Types sizes into a player layout and checks what the edit rules make of them. Each test starts
 * from a fixture with an 800 x 400 layout, picks a template with UseTemplate, then calls Type or
 * Move functions on the fixture's OutputSizeState and reads the new layout from it. A refused
 * value comes back as a message id, the limit and the dimension at fault, while an accepted one
 * updates the areas and the total together.
 */
#include <gtest/gtest.h>

#include <functional>

#include "document/settings/ProductionSettings.h"
#include "ui/dialogs/core/OutputSizeEditRules.h"
#include "ui/dialogs/core/OutputSizeIds.h"

using namespace OutputSizeEditRules;

namespace {

class OutputSizeEditRulesTest : public ::testing::Test {
protected:
    OutputSizeEditRulesTest()
    {
        m_settings.playerPage.option2388 = 1; // a 40-pixel player bar
        m_settings.output.placementMode = 2;
        // The state keeps a pointer, so m_settings has to live as long as m_state; as members of
        // one fixture they do.
        m_state.settings = &m_settings;
        m_state.videoAspect = 16.0 / 9.0;
        m_state.secondAspect = 4.0 / 3.0;
        // The starting sizes agree with each other for a second area beside the video: 640 + 160 =
        // 800 wide, and 360 + 40 for the bar = 400 tall.
        OutputSizeLayout& layout = m_state.layout;
        layout.totalWidth = 800;
        layout.totalHeight = 400;
        layout.videoWidth = 640;
        layout.videoHeight = 360;
        layout.secondWidth = 160;
        layout.secondHeight = 120;
    }
    void UseTemplate(bool beside, bool second)
    {
        m_state.layoutTemplate.besideVideo = beside;
        m_state.layoutTemplate.secondArea = second;
    }

    ProductionSettings m_settings;
    OutputSizeState m_state;
};

TEST_F(OutputSizeEditRulesTest, RefusedValuesNameTheirLimitAndLeaveTheLayout)
{
    struct Case {
        const char* name;
        bool beside, second;
        std::function<SizeEditResult(OutputSizeState&)> type;
        int id, limit;
        bool height;
    };
    // Some limits follow from the 16:9 aspect: a video 160 wide is 90 tall, and the 40-pixel bar
    // makes that 130; one 3200 wide is 1800 tall.
    const Case cases[] = {
        {"total too wide, beside", true, false, [](auto& s) { return TypeTotal(s, 3300, 600); }, IDS_WIDTH_TOO_LARGE,
         3200, false},
        {"total too wide, plain", false, false, [](auto& s) { return TypeTotal(s, 4900, 600); }, IDS_WIDTH_TOO_LARGE,
         4800, false},
        {"total too low", false, false, [](auto& s) { return TypeTotal(s, 640, 100); }, IDS_HEIGHT_TOO_SMALL, 130,
         true},
        {"video too narrow", false, false, [](auto& s) { return TypeVideoWidth(s, 100); }, IDS_WIDTH_TOO_SMALL, 160,
         false},
        // Kept to 16:9, 1900 high would be 3378 wide: the height that fits is named.
        {"video height past the widest", false, false, [](auto& s) { return TypeVideoHeight(s, 1900); },
         IDS_HEIGHT_TOO_LARGE, 1800, true},
        {"second area too wide", false, true, [](auto& s) {
             s.keepSecondAspect = false;
             return TypeSecondWidth(s, 1700);
         }, IDS_WIDTH_TOO_LARGE,
         1600, false},
        // Beside the video with a second area, the second area stays 100 shorter.
        {"second area too tall", true, true, [](auto& s) { return TypeSecondHeight(s, 300); }, IDS_HEIGHT_TOO_LARGE,
         260, true},
    };
    for (const Case& c : cases) {
        UseTemplate(c.beside, c.second);
        // One case switches the aspect check off, so it is switched on again before each. The
        // layout is not rebuilt: every case relies on the one before having left it as it was.
        m_state.keepSecondAspect = true;
        const OutputSizeLayout before = m_state.layout;
        const SizeEditResult result = c.type(m_state);
        EXPECT_EQ(result.refusalId, c.id) << c.name;
        EXPECT_EQ(result.refusalLimit, c.limit) << c.name;
        EXPECT_EQ(result.heightRefused, c.height) << c.name;
        EXPECT_EQ(m_state.layout, before) << c.name << ": a refused value changes nothing";
    }
}

TEST_F(OutputSizeEditRulesTest, ATypedTotalSplitsIntoAreasThatFitIt)
{
    UseTemplate(true, false);
    const SizeEditResult result = TypeTotal(m_state, 1200, 500);
    ASSERT_TRUE(result.Accepted());
    EXPECT_TRUE(result.changed);
    const OutputSizeLayout& layout = m_state.layout;
    EXPECT_EQ(layout.Total(), (FrameSize{1200, 500}));
    EXPECT_LE(layout.videoWidth + layout.secondWidth, 1200);
    EXPECT_LE(layout.videoHeight, 500 - 40) << "the bar is under the video";
    EXPECT_GE(layout.secondWidth, 160);
}

TEST_F(OutputSizeEditRulesTest, TypedAreasMakeTheTotalAndKeepTheirAspects)
{
    UseTemplate(true, false);
    // At 16:9, 960 wide gives 540 tall. The second area keeps its 160 and the bar adds 40, so the
    // total grows to 1120 x 580.
    ASSERT_TRUE(TypeVideoWidth(m_state, 960).Accepted());
    EXPECT_EQ(m_state.layout.Video(), (FrameSize{960, 540}));
    EXPECT_EQ(m_state.layout.Total(), (FrameSize{960 + 160, 540 + 40}));
    EXPECT_EQ(m_state.layout.Total(), m_state.layout.PreviewSize());

    // At 4:3, 320 wide gives 240 tall, and the total width follows to 1280.
    ASSERT_TRUE(TypeSecondWidth(m_state, 320).Accepted());
    EXPECT_EQ(m_state.layout.Second(), (FrameSize{320, 240}));
    EXPECT_EQ(m_state.layout.totalWidth, 960 + 320);

    m_state.keepVideoAspect = false;
    ASSERT_TRUE(TypeVideoHeight(m_state, 600).Accepted());
    EXPECT_EQ(m_state.layout.Video(), (FrameSize{960, 600})) << "the width stays without the aspect check";
}

TEST_F(OutputSizeEditRulesTest, TheSliderKeepsTheSecondWidthInItsRange)
{
    UseTemplate(true, true);
    ASSERT_TRUE(TypeTotal(m_state, 1280, 600).Accepted());
    // The range depends on the total, so the total is typed first. MoveSecondWidth pulls a value
    // past either end back to that end.
    const SecondWidthRange range = SliderRange(m_state);
    MoveSecondWidth(m_state, range.highest + 500, false);
    EXPECT_EQ(m_state.layout.secondWidth, range.highest);
    EXPECT_LE(m_state.layout.videoWidth + m_state.layout.secondWidth, 1280);
    MoveSecondWidth(m_state, 0, false);
    EXPECT_EQ(m_state.layout.secondWidth, range.lowest);

    UseTemplate(false, true);
    // The height follows at three quarters of the width: 300 x 3 / 4 = 225.
    MoveSecondWidth(m_state, 300, true);
    EXPECT_EQ(m_state.layout.secondHeight, 225) << "a second area below the video keeps a fixed proportion";
}

} // namespace
