// Linking and unlinking a video track with the audio that follows it moves the audio
// row between the groups of the header panel, takes the link icon along and keeps each
// group's open state, so that the tracks are enabled as their new group is.
#include "tests/ui/timeline/core/PaneFixture.h"
#include "ui/timeline/core/headers/HeaderPairRows.h"
#include "ui/timeline/core/TimelineStringIds.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Keeps the last enabled state reported for each track, so a test can compare it with the open
// state of the track's group. The link and edit callbacks do nothing, because the tests call Link
// and Unlink on HeaderPairRows themselves.
class EnableListener : public TrackHeaderListener {
public:
    bool CanToggleGroup(int, int, const TrackRect&) override { return true; }
    void OnTrackEnabled(TrackPaneBase* track) override { enabled[track] = true; }
    void OnTrackDisabled(TrackPaneBase* track) override { enabled[track] = false; }
    void LinkMainPair(bool) override {}
    void UnlinkMainPair(bool, bool) override {}
    void LinkSecondPair(bool) override {}
    void UnlinkSecondPair(bool, bool) override {}
    void BeginEdit(const wxString&) override {}
    void EndEdit() override {}

    // A track that was never reported has no entry. The tests read with at(), which then throws
    // and fails the test instead of passing the track off as disabled.
    std::map<TrackPaneBase*, bool> enabled;
};

struct PairCase {
    HeaderPairRows::Pair pair;
    int videoGroup;
    int audioGroup;
    int videoCaption;
    int audioCaption;
};

// Each test runs once per PairCase, so both pairs must follow the same rules with their own groups
// and captions.
class HeaderPairRowsTest : public ::testing::TestWithParam<PairCase> {
protected:
    HeaderPairRowsTest()
    {
        const PairCase& c = GetParam();
        m_panel.SetListener(&m_listener);
        // Unlinked: the video row and one more row in the video's group, audio alone.
        m_panel.AddRow(c.videoGroup, Video(), true, c.videoCaption, true, false, false);
        m_panel.AddRow(c.videoGroup, Other(), false, kStringStream3Row, true, false, false);
        m_panel.AddRow(c.audioGroup, Audio(), true, c.audioCaption, true, false, false);
    }

    TrackPaneBase* Video() { return &m_tracks[0]; }
    TrackPaneBase* Other() { return &m_tracks[1]; }
    TrackPaneBase* Audio() { return &m_tracks[2]; }
    std::vector<TrackPaneBase*> TracksOf(int group) const
    {
        std::vector<TrackPaneBase*> tracks;
        for (const TrackHeaderRow* row : m_panel.GetGroupRows(group))
            tracks.push_back(row->GetTrack());
        return tracks;
    }
    // Relies on the video row being added first to its group, and on that group never being empty.
    // The row is looked up on each call, so no reference is kept across a link or unlink.
    const TrackHeaderRow& VideoRow() const { return *m_panel.GetGroupRows(GetParam().videoGroup).front(); }

    // Members are built in this order: the tracks take the addresses of the pane listener and the
    // scale, and m_rows takes the panel and two tracks, so it must stay last. It is built before
    // the constructor body adds the rows.
    RecordingListener m_paneListener;
    TimeScale m_scale;
    std::array<TrackPaneBase, 3> m_tracks{TrackPaneBase{&m_paneListener, &m_scale, 0},
                                          TrackPaneBase{&m_paneListener, &m_scale, 0},
                                          TrackPaneBase{&m_paneListener, &m_scale, 0}};
    EnableListener m_listener;
    TrackHeaderPanel m_panel;
    HeaderPairRows m_rows{m_panel, GetParam().pair, Video(), Audio()};
};

TEST_P(HeaderPairRowsTest, LinkingPutsTheAudioRowInTheClosedVideoGroupAndDisablesIt)
{
    const PairCase& c = GetParam();
    // The group is closed before linking, so the audio track can only end up disabled by taking on
    // the state of the group it joins.
    m_panel.SetGroupOpen(c.videoGroup, false);
    ASSERT_TRUE(m_rows.Link());

    EXPECT_EQ(TracksOf(c.videoGroup), (std::vector<TrackPaneBase*>{Video(), Other(), Audio()}));
    EXPECT_TRUE(m_panel.GetGroupRows(c.audioGroup).empty());
    EXPECT_TRUE(VideoRow().IsLinkShown());
    EXPECT_TRUE(VideoRow().IsBold());
    EXPECT_FALSE(m_panel.IsGroupOpen(c.videoGroup));
    EXPECT_FALSE(m_listener.enabled.at(Audio()));
    // The linked row is the last one in the video group, hence back(). It keeps its own caption,
    // and the link icon shows on the video row only.
    const TrackHeaderRow& audioRow = *m_panel.GetGroupRows(c.videoGroup).back();
    EXPECT_EQ(audioRow.GetCaptionId(), c.audioCaption);
    EXPECT_FALSE(audioRow.IsLinkShown());
    EXPECT_FALSE(m_rows.Link()) << "a linked pair links once";
}

TEST_P(HeaderPairRowsTest, UnlinkingGivesTheAudioRowItsGroupBackWithoutTheLinkIcon)
{
    const PairCase& c = GetParam();
    ASSERT_TRUE(m_rows.Link());
    ASSERT_TRUE(m_rows.Unlink(false));

    EXPECT_EQ(TracksOf(c.videoGroup), (std::vector<TrackPaneBase*>{Video(), Other()}));
    EXPECT_EQ(TracksOf(c.audioGroup), (std::vector<TrackPaneBase*>{Audio()}));
    EXPECT_FALSE(VideoRow().IsLinkShown());
    EXPECT_TRUE(m_panel.IsGroupOpen(c.videoGroup));
    // The argument of Unlink decides whether the audio group comes back open. With false it is
    // closed and its track disabled, while the video group stays open.
    EXPECT_FALSE(m_panel.IsGroupOpen(c.audioGroup));
    EXPECT_TRUE(m_listener.enabled.at(Video()));
    EXPECT_FALSE(m_listener.enabled.at(Audio()));
    EXPECT_FALSE(m_rows.Unlink(true)) << "an unlinked pair unlinks once";

    // The second round starts from an audio group left closed by Unlink(false). It comes back
    // open, so the argument decides and not the earlier state.
    ASSERT_TRUE(m_rows.Link());
    ASSERT_TRUE(m_rows.Unlink(true));
    EXPECT_TRUE(m_panel.IsGroupOpen(c.audioGroup));
    EXPECT_TRUE(m_listener.enabled.at(Audio()));
}

TEST_P(HeaderPairRowsTest, LinkedAudioRowMovesBehindRowsAddedLater)
{
    const PairCase& c = GetParam();
    ASSERT_TRUE(m_rows.Link());
    // The new row reuses the track of Other(), which is why that pointer appears twice in the
    // expected list. The audio row has to be moved behind it by the explicit call below.
    m_panel.AddRow(c.videoGroup, &m_tracks[1], false, kStringLaneRow, true, false, false);
    m_rows.MoveAudioRowLast();
    EXPECT_EQ(TracksOf(c.videoGroup), (std::vector<TrackPaneBase*>{Video(), Other(), Other(), Audio()}));

    ASSERT_TRUE(m_rows.Unlink(true));
    m_rows.MoveAudioRowLast();
    EXPECT_EQ(TracksOf(c.audioGroup), (std::vector<TrackPaneBase*>{Audio()})) << "only a linked row moves";
}

INSTANTIATE_TEST_SUITE_P(Pairs, HeaderPairRowsTest,
                         ::testing::Values(PairCase{HeaderPairRows::Pair::Main, 0, 1, kStringMainVideoRow,
                                                    kStringMainAudioRow},
                                           PairCase{HeaderPairRows::Pair::Second, 2, 3, kStringSecondVideoRow,
                                                    kStringSecondAudioRow}));

} // namespace
