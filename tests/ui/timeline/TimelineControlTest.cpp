// The timeline control in a window, bound to a generated project: its tracks stand
// in their fixed order beside the header strip, a stored layout shows and hides them,
// and clicks and keys on a clip reach the time selection and the model.
#include "document/MarkupDocument.h"
#include "model/StreamType.h"
#include "model/TimeSelectionModel.h"
#include "tests/model/ModelFixtures.h"
#include "tests/model/RendererFixture.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/timeline/MainVideoTrackWnd.h"
#include "ui/timeline/Stream0StripTrackWnd.h"
#include "ui/timeline/TimelineControl.h"
#include "ui/timeline/core/TrackHeaderPanel.h"

#include <wx/frame.h>
#include <wx/uiaction.h>

namespace {

// Records what the control tells its owner.
class RecordingEditListener : public TimelineEditListener {
public:
    bool OnTrackMouseButton(int trackKind, int itemId, int, bool isLeft, bool, bool isDown) override
    {
        if (isLeft && isDown)
            presses.push_back({trackKind, itemId});
        return true;
    }
    void OnItemRemoved(const ItemHandle& item) override { removed.push_back(item.GetId()); }

    std::vector<std::pair<int, int>> presses; // track kind, item id
    std::vector<int> removed;
};

// Records every change of the global time selection.
class SelectionRecorder : public TimeSelectionListener {
public:
    struct Change {
        int64_t start;
        int64_t end;
        int source;
        bool operator==(const Change&) const = default;
    };
    SelectionRecorder() { g_timeSelection.AddListener(this); }
    ~SelectionRecorder() override { g_timeSelection.RemoveListener(this); }
    void OnSelectionChanged(int64_t start, int64_t end, int source) override { changes.push_back({start, end, source}); }
    void OnPositionChanged(int64_t) override {}
    bool QueryTime(int64_t*) override { return false; }
    void OnModeChanged(int) override {}

    std::vector<Change> changes;
};

class TimelineControlTest : public WxServicesTest {
protected:
    TimelineControlTest()
    {
        m_clipIds = {AddItem(m_model, StreamMainVideo, 0, 3 * Sec), AddItem(m_model, StreamMainVideo, 3 * Sec, 6 * Sec),
                     AddItem(m_model, StreamMainVideo, 6 * Sec, 10 * Sec)};
        m_frame->SetSize(40, 40, 900, 420);
        m_control->SetSize(m_frame->GetClientSize());
        m_control->SetEditListener(&m_listener);
        m_control->ReloadProject(&m_model);
        m_frame->Show();
        RunLoopUntil([&] { return m_control->FindTrack(TrackIdMainVideo)->IsShownOnScreen(); });
        PumpFor(std::chrono::milliseconds(200));
        g_timeSelection.SetSelection(0, 0, 0);
    }
    ~TimelineControlTest() override { m_frame->Destroy(); }

    TrackWnd& Track(int id) const { return *m_control->FindTrack(id); }

    void ClickAt(const TrackWnd& track, wxPoint point)
    {
        m_frame->Raise();
        m_simulator.MouseMove(track.ClientToScreen(point));
        PumpFor(std::chrono::milliseconds(100));
        m_simulator.MouseClick();
        PumpFor(std::chrono::milliseconds(200));
    }

    ModelWithRenderer m_world;
    TimelineModel& m_model = *m_world.model;
    std::vector<int> m_clipIds;
    RecordingEditListener m_listener;
    wxFrame* m_frame = new wxFrame(nullptr, wxID_ANY, "timeline");
    TimelineControl* m_control = new TimelineControl(m_frame);
    wxUIActionSimulator m_simulator;
};

TEST_F(TimelineControlTest, TracksStandInTheirOrderRightOfTheHeadersAndAnEmptyLayoutShowsTheMainPair)
{
    const int order[] = {TrackIdStream11, TrackIdMainVideo, TrackIdStream3,     TrackIdStrip,      TrackIdMainAudio,
                         TrackIdAudio,    TrackIdExtraAudio, TrackIdSecondVideo, TrackIdSecondAudio};
    int previousTop = -1;
    for (const int id : order) {
        ASSERT_TRUE(m_control->IsTrackVisible(id)) << id;
        const wxRect rect = m_control->GetTrackRect(id);
        EXPECT_GT(rect.GetTop(), previousTop) << id;
        EXPECT_EQ(rect.GetLeft(), m_control->GetScreenPosition().x + TimelineControl::kHeaderWidth) << id;
        previousTop = rect.GetTop();
    }
    EXPECT_EQ(m_control->FindTrack(TrackIdNone), nullptr);
    EXPECT_FALSE(m_control->IsTrackVisible(TrackIdNone));
    EXPECT_TRUE(m_control->GetTrackRect(TrackIdNone).IsEmpty());

    m_control->GetHeaderPanel().SetGroupOpen(4, false);
    m_control->LoadLayout(MarkupDocument());
    PumpFor(std::chrono::milliseconds(100));
    for (int id = 0; id < kTimelineTrackCount; ++id)
        EXPECT_EQ(m_control->IsTrackVisible(id), id == TrackIdMainVideo || id == TrackIdMainAudio) << id;
    EXPECT_LT(m_control->GetTrackRect(TrackIdMainVideo).GetBottom(), m_control->GetTrackRect(TrackIdMainAudio).GetTop());
    EXPECT_TRUE(m_control->GetHeaderPanel().IsGroupOpen(4));
    EXPECT_TRUE(m_control->GetHeaderPanel().IsMainPairLinked());
    EXPECT_TRUE(m_control->GetHeaderPanel().IsSecondPairLinked());

    // What is saved comes back.
    m_control->ShowTrack(TrackIdSecondVideo, true);
    const MarkupDocument saved = m_control->SaveLayout();
    m_control->ShowTrack(TrackIdSecondVideo, false);
    m_control->LoadLayout(saved);
    EXPECT_TRUE(m_control->IsTrackVisible(TrackIdSecondVideo));
    EXPECT_FALSE(m_control->IsTrackVisible(TrackIdAudio));
}

TEST_F(TimelineControlTest, ClickingAClipMovesTheTimeSelectionToItsStart)
{
    m_control->LoadLayout(MarkupDocument());
    PumpFor(std::chrono::milliseconds(100));
    const TrackWnd& video = Track(TrackIdMainVideo);
    ASSERT_EQ(video.GetElementCount(), 3);
    const wxRect second = video.GetElementRect(*video.GetElementAt(1));
    SelectionRecorder recorder;
    ClickAt(video, wxPoint(second.x + second.width / 2, second.y + second.height / 2));

    EXPECT_EQ(video.GetSelectedElement(), video.GetElementAt(1));
    // The press selects (source 1), the release drops the whole clip (source 3); both
    // carry 4 because a track now has a selection, so the view does not scroll.
    const std::vector<SelectionRecorder::Change> expected = {{3 * Sec, 3 * Sec, 1 | 4}, {3 * Sec, 3 * Sec, 3 | 4}};
    EXPECT_EQ(recorder.changes, expected);
    ASSERT_FALSE(m_listener.presses.empty());
    EXPECT_EQ(m_listener.presses.front(), std::make_pair(0, m_clipIds[1]));
    EXPECT_EQ(m_control->GetSelectedItemId(), m_clipIds[1]);
}

TEST_F(TimelineControlTest, MainVideoClipsAreMirroredAndTheirRemovalTakesTheItemAndTheMirrorsAway)
{
    m_control->LoadLayout(MarkupDocument());
    for (const int id : {TrackIdStream3, TrackIdStrip})
        EXPECT_EQ(Track(id).GetElementCount(), 3) << id;

    TrackWnd& video = Track(TrackIdMainVideo);
    video.RemoveElement(video.GetElementAt(1));

    TimelineItem* item = nullptr;
    EXPECT_FALSE(m_model.FindItem(m_clipIds[1], &item));
    EXPECT_EQ(m_model.GetItemCount(StreamMainVideo), 2);
    for (const int id : {TrackIdStream3, TrackIdStrip}) {
        ASSERT_EQ(Track(id).GetElementCount(), 2) << id;
        EXPECT_NE(Track(id).GetElementAt(0)->GetItemId(), m_clipIds[1]);
        EXPECT_NE(Track(id).GetElementAt(1)->GetItemId(), m_clipIds[1]);
    }
    EXPECT_EQ(m_listener.removed, std::vector<int>{m_clipIds[1]});
}

} // namespace
