#include "PaneFixture.h"

#include "model/TimeSelectionModel.h"
#include "ui/timeline/core/ClipElements.h"
#include "ui/timeline/core/TrackRow.h"

namespace {

class TrackRowTest : public ::testing::Test {
protected:
    TrackRowTest()
    {
        m_scale.SetWidth(1000);
        m_scale.SetEndTime(60 * Sec);
        m_row.SetPaneSize(1000, 40);
        g_timeSelection.SetSelection(0, 0, 0);
    }

    RecordingListener m_listener;
    TimeScale m_scale;
    TrackRow m_row{&m_listener, &m_scale};
};

TEST_F(TrackRowTest, TheGlobalSelectionIsShownOrderedAndNotEchoed)
{
    g_timeSelection.SetSelection(9 * Sec, 2 * Sec, 0);
    int64_t start = 0;
    int64_t end = 0;
    m_row.GetSelectionRange(&start, &end);
    EXPECT_EQ(start, 2 * Sec);
    EXPECT_EQ(end, 9 * Sec);
    g_timeSelection.GetSelection(&start, &end);
    EXPECT_EQ(start, 9 * Sec); // stored as the model got it, never rewritten by a row
    EXPECT_EQ(end, 2 * Sec);

    // Past the timeline's end the band stops at the end.
    m_row.SetSelectionRange(50 * Sec, 90 * Sec, true);
    m_row.GetSelectionRange(&start, &end);
    EXPECT_EQ(end, 60 * Sec);
    g_timeSelection.GetSelection(&start, &end);
    EXPECT_EQ(start, 50 * Sec);
    EXPECT_EQ(end, 60 * Sec);
}

TEST_F(TrackRowTest, PlayPositionHidesInStopModeAndReturnsWithTheNextPosition)
{
    g_timeSelection.SetPosition(5 * Sec);
    int64_t position = 0;
    EXPECT_TRUE(m_row.GetPlayPosition(&position));
    EXPECT_EQ(position, 5 * Sec);
    g_timeSelection.SetMode(TimeSelectionModel::ModeStopped);
    EXPECT_FALSE(m_row.GetPlayPosition(&position));
    g_timeSelection.SetPosition(7 * Sec);
    EXPECT_TRUE(m_row.GetPlayPosition(&position));
    m_row.GetCurrentTime(&position);
    EXPECT_EQ(position, 7 * Sec);
}

TEST_F(TrackRowTest, DeletingTheElementsOfAnItemSkipsNone)
{
    TimelineModel model(false);
    const int kept = AddItem(model, StreamMainVideo, 0, Sec);
    const int removed = AddItem(model, StreamMainVideo, Sec, 2 * Sec);
    const int ids[] = {kept, removed, removed, removed, kept};
    int64_t start = 0;
    for (const int id : ids) {
        m_row.AddElement(std::make_unique<ItemClipElement>(&m_row, &m_scale, ItemHandle(&model, id, -1)), start,
                         start + Sec);
        start += Sec;
    }
    m_row.DeleteElementsOfItem(removed);
    ASSERT_EQ(m_row.GetElementCount(), 2);
    EXPECT_EQ(m_row.GetElementAt(0)->GetItemId(), kept);
    EXPECT_EQ(m_row.GetElementAt(1)->GetItemId(), kept);

    std::vector<int64_t> times;
    m_row.CollectElementTimes(&times);
    EXPECT_EQ(times, (std::vector<int64_t>{0, Sec, 4 * Sec, 5 * Sec}));
}

TEST_F(TrackRowTest, ARepeatedCaptionStaysAtTheSamePlacesOfTheTimelineWhenScrolled)
{
    m_row.SetCaption("Audio"); // 40 pixels, repeated every 120
    auto timelinePlaces = [&] {
        RecordingPainter painter;
        m_row.DrawRow(painter, m_row.GetPaneRect());
        std::vector<int64_t> places;
        for (const int x : painter.textXs)
            places.push_back(m_scale.XToTime(x));
        return places;
    };
    const std::vector<int64_t> unscrolled = timelinePlaces();
    ASSERT_EQ(unscrolled.size(), 9U);
    EXPECT_EQ(unscrolled[1] - unscrolled[0], 120 * m_scale.GetUnitsPerPixel());
    m_scale.SetScroll(250);
    const std::vector<int64_t> scrolled = timelinePlaces();
    ASSERT_FALSE(scrolled.empty());
    // Every caption now shown stands where one stood, or would stand, unscrolled.
    for (const int64_t place : scrolled)
        EXPECT_EQ((place - unscrolled[0]) % (120 * m_scale.GetUnitsPerPixel()), 0) << place;
    EXPECT_GE(m_scale.TimeToX(scrolled.front()), 0);
}

} // namespace
