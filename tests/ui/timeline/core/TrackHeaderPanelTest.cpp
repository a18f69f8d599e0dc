// The track header panel without a window: groups that lock and unlock their tracks
// on a click, the link icons of the video rows, and the lane rows' captions.
#include "platform/prompt/ScriptedPrompt.h"
#include "resources/StringTable.h"
#include "tests/ui/timeline/core/PaneFixture.h"
#include "ui/timeline/core/TimelineStringIds.h"
#include "ui/timeline/core/headers/TrackHeaderPanel.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace {

class RecordingHeaderListener : public TrackHeaderListener {
public:
    bool CanToggleGroup(int group, int value, const TrackRect&) override
    {
        toggleQueries.push_back({group, value});
        return allowToggle;
    }
    void OnTrackEnabled(TrackPaneBase* track) override { enabled[track] += 1; }
    void OnTrackDisabled(TrackPaneBase* track) override { disabled[track] += 1; }
    void LinkMainPair(bool) override { calls.push_back(wxT("link main")); }
    void UnlinkMainPair(bool, bool audioOpen) override
    {
        calls.push_back(audioOpen ? wxT("unlink main, audio open") : wxT("unlink main"));
    }
    void LinkSecondPair(bool) override { calls.push_back(wxT("link second")); }
    void UnlinkSecondPair(bool, bool) override { calls.push_back(wxT("unlink second")); }
    void BeginEdit(const wxString& description) override { calls.push_back(wxT("begin ") + description); }
    void EndEdit() override { calls.push_back(wxT("end")); }

    bool allowToggle = true;
    std::vector<std::pair<int, int>> toggleQueries;
    std::map<TrackPaneBase*, int> enabled;
    std::map<TrackPaneBase*, int> disabled;
    std::vector<wxString> calls;
};

// Four tracks stacked 30 pixels apart: the main video and stream 3 in group 0, the
// main audio in group 1 (unlinked pair) and the music in group 4.
class TrackHeaderPanelTest : public ::testing::Test {
protected:
    TrackHeaderPanelTest()
    {
        SetUserPrompt(&m_prompt);
        m_panel.SetListener(&m_listener);
        m_panel.SetTrackLocator([this](const TrackPaneBase* track, TrackRect* rect) {
            for (size_t i = 0; i < m_tracks.size(); ++i) {
                if (&m_tracks[i] == track && !m_hidden[i]) {
                    *rect = {0, 30 * static_cast<int>(i), 95, 30 * static_cast<int>(i) + 30};
                    return true;
                }
            }
            return false;
        });
        m_video = m_panel.AddRow(0, Track(0), true, kStringMainVideoRow, true, true, false);
        m_panel.AddRow(0, Track(1), false, kStringStream3Row, true, false, false);
        m_panel.AddRow(1, Track(2), true, kStringMainAudioRow, true, false, false);
        m_panel.AddRow(4, Track(3), true, kStringAudioRow, true, false, false);
    }
    ~TrackHeaderPanelTest() override { SetUserPrompt(nullptr); }

    TrackPaneBase* Track(int index) { return &m_tracks[static_cast<size_t>(index)]; }
    void Click(TrackPoint down, TrackPoint up)
    {
        m_panel.OnPointerMove(down);
        m_panel.OnPointerDown(down);
        m_panel.OnPointerUp(up);
    }
    // The middle of the button box of track index's row.
    static TrackPoint Button(int index) { return {6, 30 * index + 15}; }
    static TrackPoint LinkIcon() { return {20, 15}; }

    ScriptedPrompt m_prompt;
    RecordingListener m_paneListener;
    TimeScale m_scale;
    std::array<TrackPaneBase, 6> m_tracks{
        TrackPaneBase{&m_paneListener, &m_scale, 0}, TrackPaneBase{&m_paneListener, &m_scale, 0},
        TrackPaneBase{&m_paneListener, &m_scale, 0}, TrackPaneBase{&m_paneListener, &m_scale, 0},
        TrackPaneBase{&m_paneListener, &m_scale, 0}, TrackPaneBase{&m_paneListener, &m_scale, 0}};
    std::array<bool, 6> m_hidden{};
    RecordingHeaderListener m_listener;
    TrackHeaderPanel m_panel;
    TrackHeaderRow* m_video = nullptr;
};

TEST_F(TrackHeaderPanelTest, ClickingARowLocksItsGroupAndASecondClickUnlocksIt)
{
    Click(Button(1), Button(1));
    EXPECT_FALSE(m_panel.IsGroupOpen(0));
    EXPECT_TRUE(m_panel.IsGroupOpen(1));
    EXPECT_EQ(m_listener.disabled[Track(0)], 1);
    EXPECT_EQ(m_listener.disabled[Track(1)], 1);
    EXPECT_EQ(m_listener.disabled[Track(2)], 0);
    ASSERT_EQ(m_listener.calls.size(), 2u);
    EXPECT_EQ(m_listener.calls[0], wxT("begin ") + LoadResourceString(kStringLockGroupEdit) +
                                       LoadResourceString(kStringStream3Row));
    EXPECT_EQ(m_panel.GetHotTooltip(), LoadResourceString(kStringClosedGroupTip));

    Click(Button(0), Button(0));
    EXPECT_TRUE(m_panel.IsGroupOpen(0));
    EXPECT_EQ(m_listener.enabled[Track(0)], 1);
    EXPECT_EQ(m_listener.enabled[Track(1)], 1);
}

TEST_F(TrackHeaderPanelTest, RefusedOrAbandonedClicksLeaveTheGroupOpen)
{
    m_listener.allowToggle = false;
    Click(Button(3), Button(3));
    EXPECT_TRUE(m_panel.IsGroupOpen(4));
    ASSERT_EQ(m_listener.toggleQueries.size(), 1u);
    EXPECT_EQ(m_listener.toggleQueries[0], std::make_pair(4, 0));

    m_listener.allowToggle = true;
    Click(Button(3), {60, 200}); // released away from the row
    EXPECT_TRUE(m_panel.IsGroupOpen(4));
    EXPECT_FALSE(m_panel.GetGroupRows(4)[0]->IsLatchedOrPressed());
    EXPECT_TRUE(m_listener.disabled.empty());
    EXPECT_TRUE(m_listener.enabled.empty());
}

TEST_F(TrackHeaderPanelTest, LinkIconAsksBeforeUnlinkingAndIsGoneAfterwards)
{
    // Linked, the audio row stands in the video's group and its own group is empty:
    // the audio still comes out of the unlinking open.
    m_panel.RemoveRow(1, Track(2));
    m_panel.AddRow(0, Track(2), true, kStringMainAudioRow, true, false, false);
    m_prompt.QueueAnswer(AnswerNo);
    Click(LinkIcon(), LinkIcon());
    EXPECT_TRUE(m_panel.IsMainPairLinked());
    EXPECT_TRUE(m_listener.calls.empty());
    EXPECT_TRUE(m_panel.IsGroupOpen(0)); // the icon is not the group's button

    m_prompt.QueueAnswer(AnswerYes);
    Click(LinkIcon(), LinkIcon());
    EXPECT_FALSE(m_panel.IsMainPairLinked());
    EXPECT_FALSE(m_video->IsLinkShown());
    const std::vector<wxString> expected = {wxT("begin ") + LoadResourceString(kStringLinkMainPairEdit),
                                            wxT("unlink main, audio open"), wxT("end")};
    EXPECT_EQ(m_listener.calls, expected);
    ASSERT_EQ(m_prompt.Questions().size(), 2u);
    EXPECT_EQ(m_prompt.Questions()[1].text, LoadResourceString(kStringUnlinkMainPair));

    // Where the icon stood, a click now does nothing at all.
    Click(LinkIcon(), LinkIcon());
    EXPECT_EQ(m_prompt.Questions().size(), 2u);
    EXPECT_EQ(m_listener.calls.size(), 3u);
    EXPECT_TRUE(m_panel.IsGroupOpen(0));
}

TEST_F(TrackHeaderPanelTest, LinkIconOfALockedGroupOnlyTellsTheUser)
{
    // A locked row first in the group closes it; the video row itself is not down, so
    // its icon can be hit.
    m_panel.InsertRowAt(0, 0, Track(4), false, kStringStripRow, true, false, true);
    m_hidden[4] = true;
    Click(LinkIcon(), LinkIcon());
    ASSERT_EQ(m_prompt.Questions().size(), 1u);
    EXPECT_EQ(m_prompt.Questions()[0].text, LoadResourceString(kStringMainGroupClosed));
    EXPECT_TRUE(m_panel.IsMainPairLinked());
}

TEST_F(TrackHeaderPanelTest, LaneRowsKeepOneCaptionOnTheTopmost)
{
    m_panel.RemoveRow(1, Track(2));
    m_panel.AddRow(0, Track(2), true, kStringMainAudioRow, true, false, false); // a linked pair
    TrackHeaderRow* first = m_panel.AddLaneRow(Track(4));
    TrackHeaderRow* second = m_panel.AddLaneRow(Track(5));
    const std::vector<TrackHeaderRow*>& rows = m_panel.GetGroupRows(0);
    ASSERT_EQ(rows.size(), 5u);
    // Lanes stand before the main audio row, the newest on top with the caption.
    EXPECT_EQ(rows[2], second);
    EXPECT_EQ(rows[3], first);
    EXPECT_EQ(rows[4]->GetCaptionId(), kStringMainAudioRow);
    EXPECT_EQ(second->GetCaptionId(), kStringLaneRow);
    EXPECT_EQ(first->GetCaptionId(), 0);

    EXPECT_TRUE(m_panel.RemoveRow(0, Track(5)));
    EXPECT_EQ(first->GetCaptionId(), kStringLaneRow);
    EXPECT_FALSE(m_panel.RemoveRow(0, Track(5)));
    EXPECT_THROW(m_panel.InsertRowAt(9, 0, Track(5), false, 0, true, false, false), std::out_of_range);
}

TEST_F(TrackHeaderPanelTest, HiddenRowsAreNeitherDrawnNorHit)
{
    m_hidden[1] = true;
    RecordingPainter painter;
    m_panel.Paint(painter, {0, 0, 95, 200});
    // The video row no longer has a row below it in its group: no connector down.
    for (const auto& [from, to] : painter.lines)
        EXPECT_FALSE(from.x == TrackHeaderRow::kConnectorX && from.y == 30 && to.y == 15);
    EXPECT_EQ(painter.textXs.size(), 3u); // captions of the video, main audio and music rows
    EXPECT_FALSE(m_panel.HitTestButton(Button(1)));
    EXPECT_TRUE(m_panel.HitTestButton(Button(0)));
}

} // namespace
