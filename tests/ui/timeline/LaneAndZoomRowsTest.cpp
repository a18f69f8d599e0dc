// The object lane and zoom rows in a real window: what a click reports to the owner,
// and an object dragged with the pointer onto another one.
#include "model/overlays/OverlayObjectA.h"
#include "model/items/StreamType.h"
#include "model/overlays/ZoomKeyframe.h"
#include "tests/model/ModelFixtures.h"
#include "tests/model/RendererFixture.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/timeline/ObjectLaneTrackWnd.h"
#include "ui/timeline/Stream3TrackWnd.h"
#include "ui/timeline/TrackContainerWnd.h"

#include <wx/frame.h>
#include <wx/uiaction.h>

namespace {

// Clicks and drags on an object lane and a zoom row in one real window, then checks both the
// reports and the model. Both rows send their button events to one LaneClickSink, so a report's
// kind tells which row it came from. Objects and the zoom region belong to a single 20 s clip that
// the fixture adds before the rows are built. Tests turn a time into a screen point, act there
// with the simulated pointer and read the sink or the item times afterwards.
struct Click {
    int kind;
    int itemId;
    bool isDown;
};

class LaneClickSink : public TrackEventSink {
public:
    bool OnTrackMouseButton(int kind, int itemId, int, bool, bool, bool isDown) override
    {
        clicks.push_back({kind, itemId, isDown});
        return true;
    }
    void OnTrackContextMenu(int, int, int, int, int) override {}

    std::vector<Click> clicks;
};

class LaneAndZoomRowsTest : public WxServicesTest {
protected:
    LaneAndZoomRowsTest()
    {
        // Starts at 0, so times relative to the clip equal timeline times, and AddObject can pass
        // its arguments on unchanged.
        m_clip = AddItem(m_model, StreamMainVideo, 0, 20 * Sec);
        m_frame->SetSize(60, 60, 800, 200);
        m_container->SetSize(m_frame->GetClientSize());
        wxWindow* parent = m_container->GetTrackParent();
        TimeScale* scale = &m_container->GetTimeScale();
        m_lane = new ObjectLaneTrackWnd(parent, m_container, scale, "Objects");
        m_zoom = new Stream3TrackWnd(parent, m_container, scale, "Zoom");
        m_zoom->SetTrack(TrackHandle(&m_model, StreamMainVideo));
        // The casts give the braced list a single element type; with two different pointer types
        // it would not compile.
        for (TrackWnd* row : {static_cast<TrackWnd*>(m_lane), static_cast<TrackWnd*>(m_zoom)}) {
            row->SetEventSink(&m_sink);
            m_container->AppendChild(row, 2);
        }
        m_frame->Show();
        RunLoopUntil([&] { return m_lane->IsShownOnScreen(); });
        PumpFor(std::chrono::milliseconds(200));
    }
    ~LaneAndZoomRowsTest() override
    {
        // Gone before the model it shows.
        m_frame->Destroy();
        // Destroy only queues a frame for deletion. Idle processing carries it out here, while
        // m_world and its model, being members, are still alive.
        wxTheApp->ProcessIdle();
    }

    ObjectElement* AddObject(int64_t start, int64_t end)
    {
        auto object = std::make_unique<OverlayObjectA>(&m_model, m_clip);
        object->SetStart(start);
        object->SetEnd(end);
        // The model takes ownership, so the id is read from the pointer it returns; that id then
        // finds the timeline item the lane's element is made for.
        const OverlayObject* placed = m_model.AddOverlayObjectWithItem(std::move(object));
        return m_lane->AddElementForObject(ItemHandle(&m_model, m_model.FindObjectItem(placed->id), -1),
                                           ItemHandle(&m_model, m_clip, -1));
    }

    wxPoint ScreenAt(const TrackWnd* row, int64_t time) const
    {
        return row->ClientToScreen(wxPoint(m_container->GetTimeScale().TimeToX(time), row->GetClientSize().y / 2));
    }

    // The pauses let the queued pointer events reach the row before the next step and before the
    // caller reads m_sink.
    void ClickAt(wxPoint screen)
    {
        m_frame->Raise();
        m_simulator.MouseMove(screen);
        PumpFor(std::chrono::milliseconds(100));
        m_simulator.MouseClick();
        PumpFor(std::chrono::milliseconds(200));
    }

    ModelWithRenderer m_world;
    TimelineModel& m_model = *m_world.model;
    int m_clip = -1;
    // The rows keep a pointer to this sink; as a member it outlives them, since they go in the
    // destructor's body.
    LaneClickSink m_sink;
    wxFrame* m_frame = new wxFrame(nullptr, wxID_ANY, "lanes");
    TrackContainerWnd* m_container = new TrackContainerWnd(m_frame);
    ObjectLaneTrackWnd* m_lane = nullptr;
    Stream3TrackWnd* m_zoom = nullptr;
    wxUIActionSimulator m_simulator;
};

TEST_F(LaneAndZoomRowsTest, ALaneReportsEveryReleaseBeforeTheObjectUnderThePointer)
{
    const ObjectElement* object = AddObject(2 * Sec, 4 * Sec);
    ClickAt(ScreenAt(m_lane, 3 * Sec));
    // The press names the object; the object is then being dragged, so the release
    // only reports that it happened.
    ASSERT_EQ(m_sink.clicks.size(), 2u);
    EXPECT_EQ(m_sink.clicks[0].itemId, object->GetReference());
    EXPECT_TRUE(m_sink.clicks[0].isDown);
    EXPECT_EQ(m_sink.clicks[1].itemId, -1);
    EXPECT_FALSE(m_sink.clicks[1].isDown);
    for (const Click& click : m_sink.clicks)
        EXPECT_EQ(click.kind, 4);

    m_sink.clicks.clear();
    PumpFor(std::chrono::milliseconds(600));
    ClickAt(ScreenAt(m_lane, 6 * Sec)); // an empty place: the release only
    ASSERT_EQ(m_sink.clicks.size(), 1u);
    EXPECT_EQ(m_sink.clicks[0].itemId, -1);
}

TEST_F(LaneAndZoomRowsTest, AnObjectDraggedOntoTheSecondHalfOfAnotherLandsAfterIt)
{
    const ObjectElement* first = AddObject(1 * Sec, 3 * Sec);
    ObjectElement* moved = AddObject(5 * Sec, 6 * Sec);
    // The object is grabbed at 5.5 s, half a second after its start. Dropped at 2.7 s, its start
    // would be at 2.2 s, past the middle (2 s) of the first object's 1 to 3 s, so it goes behind
    // that object.
    const wxPoint from = ScreenAt(m_lane, 5 * Sec + Sec / 2);
    const wxPoint to = ScreenAt(m_lane, 2 * Sec + 7 * Sec / 10); // the object's start just past 2 s
    m_frame->Raise();
    DragPointer(m_simulator, from, to);
    EXPECT_EQ(moved->GetStart(), first->GetEnd());
    int64_t start = 0;
    int64_t end = 0;
    // The model's item must have moved as well as the element: it starts where the first object
    // ends, at 3 s, and keeps its length of 1 s.
    moved->GetItemHandle().GetTimes(&start, &end);
    EXPECT_EQ(start, 3 * Sec);
    EXPECT_EQ(end, 4 * Sec);
}

TEST_F(LaneAndZoomRowsTest, TheZoomRowShowsEachRegionOnceAndReportsItsId)
{
    ZoomKeyframe keyframe;
    keyframe.id = 5;
    keyframe.ownerItemId = m_clip;
    keyframe.relativeTime = 1;
    keyframe.start = 6 * Sec;
    // The row finds regions by id in the renderer's list, so the keyframe has to be there before
    // an element is asked for.
    m_world.renderer->zoomKeyframes.push_back(keyframe);
    ASSERT_NE(m_zoom->AddElementForAnnotation(5), nullptr);
    // Null here means that nothing was added, because the region already has its element.
    EXPECT_EQ(m_zoom->AddElementForAnnotation(5), nullptr);
    EXPECT_EQ(m_zoom->AddElementForAnnotation(6), nullptr); // no such region

    ClickAt(ScreenAt(m_zoom, 6 * Sec));
    ASSERT_FALSE(m_sink.clicks.empty());
    EXPECT_EQ(m_sink.clicks[0].kind, 3);
    EXPECT_EQ(m_sink.clicks[0].itemId, 5);
}

} // namespace
