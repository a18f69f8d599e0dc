// The object lanes of a generated project in a real window: objects are spread over
// lanes without overlaps, come back in the lanes they were stored with, and an object
// that fits nowhere gets a new lane on top.
#include "model/overlays/OverlayObjectA.h"
#include "model/items/StreamType.h"
#include "tests/model/ModelFixtures.h"
#include "tests/model/RendererFixture.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/timeline/ObjectLaneSet.h"
#include "ui/timeline/TrackContainerWnd.h"
#include "ui/timeline/core/tracks/ObjectLanePlacement.h"
#include "ui/timeline/core/headers/TrackHeaderPanel.h"

#include <optional>

#include <wx/frame.h>
#include <wx/uiaction.h>

namespace {

// The container as the control is for its lanes: it answers which lane value a lane
// stores.
class LaneContainer : public TrackContainerWnd {
public:
    using TrackContainerWnd::TrackContainerWnd;
    int GetObjectLaneValue(const TrackPaneBase* pane) override { return lanes->LaneValueOf(pane); }

    ObjectLaneSet* lanes = nullptr;
};

class ObjectLaneSetTest : public WxServicesTest {
protected:
    ObjectLaneSetTest()
    {
        m_first = AddItem(m_model, StreamMainVideo, 0, 4 * Sec);
        m_second = AddItem(m_model, StreamMainVideo, 4 * Sec, 8 * Sec);
        m_frame->SetSize(60, 60, 900, 300);
        m_container->SetSize(m_frame->GetClientSize());
        m_strip = new TrackWnd(m_container->GetTrackParent(), m_container, &m_container->GetTimeScale(), 15);
        m_audio = new TrackWnd(m_container->GetTrackParent(), m_container, &m_container->GetTimeScale(), 20);
        m_container->AppendChild(m_strip, 2);
        m_container->AppendChild(m_audio, 2);
        m_lanes.emplace(ObjectLaneSet::Surroundings{m_container, &m_header, m_strip, m_container, nullptr, "Objects"});
        m_lanes->SetModel(&m_model);
        m_container->lanes = &*m_lanes;
        m_frame->Show();
        RunLoopUntil([&] { return m_strip->IsShownOnScreen(); });
    }
    ~ObjectLaneSetTest() override
    {
        // Gone before the model it shows.
        m_frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    // An object of clip over [start, end) on the timeline; its reference.
    int AddObject(int clip, int64_t start, int64_t end, int storedLane = -1)
    {
        auto object = std::make_unique<OverlayObjectA>(&m_model, clip);
        object->SetStart(start - ItemOf(m_model, clip).start);
        object->SetEnd(end - ItemOf(m_model, clip).start);
        object->lane = storedLane;
        return m_model.AddOverlayObjectWithItem(std::move(object))->id;
    }

    // The lane index of each object's element, by reference; -1 when not shown.
    int LaneOf(int reference) const
    {
        const ObjectLaneTrackWnd* lane = m_lanes->FindLaneOf(reference);
        const auto& lanes = m_lanes->GetLanes();
        return lane != nullptr ? static_cast<int>(std::find(lanes.begin(), lanes.end(), lane) - lanes.begin()) : -1;
    }

    void ExpectNoOverlaps() const
    {
        for (const ObjectLaneTrackWnd* lane : m_lanes->GetLanes()) {
            const std::vector<ObjectElement*> objects = lane->GetLane().GetObjectElements();
            for (size_t a = 0; a < objects.size(); ++a) {
                for (size_t b = a + 1; b < objects.size(); ++b) {
                    EXPECT_FALSE(SpansOverlap({objects[a]->GetStart(), objects[a]->GetEnd()},
                                              {objects[b]->GetStart(), objects[b]->GetEnd()}));
                }
            }
        }
    }

    // The lanes stand between the strip and the audio row, top lane first.
    void ExpectLanesBetweenStripAndAudio() const
    {
        int y = m_strip->GetRect().GetBottom();
        for (const ObjectLaneTrackWnd* lane : m_lanes->GetLanes()) {
            EXPECT_GT(lane->GetRect().GetTop(), y);
            EXPECT_TRUE(lane->IsShown());
            y = lane->GetRect().GetBottom();
        }
        EXPECT_GT(m_audio->GetRect().GetTop(), y);
    }

    ModelWithRenderer m_world;
    TimelineModel& m_model = *m_world.model;
    int m_first = -1;
    int m_second = -1;
    wxFrame* m_frame = new wxFrame(nullptr, wxID_ANY, "lanes");
    LaneContainer* m_container = new LaneContainer(m_frame);
    TrackWnd* m_strip = nullptr;
    TrackWnd* m_audio = nullptr;
    TrackHeaderPanel m_header;
    std::optional<ObjectLaneSet> m_lanes;
};

TEST_F(ObjectLaneSetTest, AProjectsObjectsAreSpreadOverLanesAndANewLaneOpensForAnOverlap)
{
    const int a = AddObject(m_first, 0, 2 * Sec);
    const int b = AddObject(m_first, 1 * Sec, 3 * Sec);     // overlaps a
    const int c = AddObject(m_first, 2 * Sec, 4 * Sec);     // touches a
    const int d = AddObject(m_second, 5 * Sec, 6 * Sec);
    const int e = AddObject(m_second, 5 * Sec + Sec / 2, 7 * Sec); // overlaps d
    m_lanes->CreateLanes(true);
    PumpFor(std::chrono::milliseconds(200));

    ASSERT_EQ(m_lanes->GetLanes().size(), 2u);
    EXPECT_EQ(LaneOf(a), 1); // an overlap opens a lane on top
    EXPECT_EQ(LaneOf(b), 0);
    EXPECT_EQ(LaneOf(c), 1);
    EXPECT_EQ(LaneOf(d), 0); // the first free lane from the top
    EXPECT_EQ(LaneOf(e), 1);
    ExpectNoOverlaps();
    ExpectLanesBetweenStripAndAudio();
    EXPECT_EQ(m_header.GetGroupRows(0).size(), 2u);
    // Each object stores its lane, counted from the bottom.
    EXPECT_EQ(m_model.GetObjectLane(b), 1);
    EXPECT_EQ(m_model.GetObjectLane(a), 0);

    // An object overlapping objects of both lanes opens a third lane on top.
    const int f = AddObject(m_first, 1 * Sec + Sec / 2, 2 * Sec + Sec / 2);
    ASSERT_TRUE(m_lanes->PlaceObjectInLane(f, -1));
    PumpFor(std::chrono::milliseconds(200));
    ASSERT_EQ(m_lanes->GetLanes().size(), 3u);
    EXPECT_EQ(LaneOf(f), 0);
    EXPECT_EQ(LaneOf(b), 1);
    EXPECT_EQ(m_model.GetObjectLane(f), 2);
    EXPECT_EQ(m_model.GetObjectLane(b), 1); // the others keep their values
    ExpectNoOverlaps();
    ExpectLanesBetweenStripAndAudio();
    EXPECT_THROW(m_lanes->PlaceObjectInLane(f, 3), std::out_of_range);

    // Opened again, the project shows the same lanes.
    m_lanes->RemoveAllLanes();
    m_lanes->CreateLanes(true);
    PumpFor(std::chrono::milliseconds(100));
    ASSERT_EQ(m_lanes->GetLanes().size(), 3u);
    EXPECT_EQ(LaneOf(f), 0);
    EXPECT_EQ(LaneOf(b), 1);
    EXPECT_EQ(LaneOf(a), 2);
    EXPECT_EQ(LaneOf(d), 1);
    EXPECT_EQ(LaneOf(e), 2);
}

TEST_F(ObjectLaneSetTest, RemovingObjectsRemovesEmptiedLanesButNeverTheLast)
{
    const int a = AddObject(m_first, 0, 2 * Sec);
    const int b = AddObject(m_first, 1 * Sec, 3 * Sec);
    m_lanes->CreateLanes(true);
    ASSERT_EQ(m_lanes->GetLanes().size(), 2u);
    EXPECT_EQ(m_lanes->CountObjectsInLaneOf(b), 1);

    EXPECT_TRUE(m_lanes->RemoveObject(b));
    EXPECT_EQ(m_lanes->GetLanes().size(), 1u);
    EXPECT_EQ(m_model.GetObjectLane(a), 0);
    EXPECT_FALSE(m_lanes->RemoveObject(b));
    EXPECT_TRUE(m_lanes->RemoveObject(a)); // the only lane stays, empty
    EXPECT_EQ(m_lanes->GetLanes().size(), 1u);
    EXPECT_EQ(m_lanes->CountObjectsInLaneOf(a), 0);

    m_lanes->AddObjectLane();
    m_lanes->AddObjectLane();
    ASSERT_EQ(m_lanes->GetLanes().size(), 3u);
    EXPECT_TRUE(m_lanes->RemoveEmptyLanes(false));
    EXPECT_EQ(m_lanes->GetLanes().size(), 3u);
    EXPECT_TRUE(m_lanes->RemoveEmptyLanes(true));
    EXPECT_EQ(m_lanes->GetLanes().size(), 1u);
    EXPECT_FALSE(m_lanes->RemoveEmptyLanes(true));
    PumpFor(std::chrono::milliseconds(100));
    ExpectLanesBetweenStripAndAudio();
}

TEST_F(ObjectLaneSetTest, ADeletedObjectsElementIsPurged)
{
    const int a = AddObject(m_first, 0, 2 * Sec);
    m_lanes->CreateLanes(true);
    ASSERT_EQ(m_lanes->CountObjectsInLaneOf(a), 1);
    m_model.RemoveOverlayObject(a, {true});
    m_lanes->PurgeStaleObjectElements();
    EXPECT_EQ(m_lanes->FindLaneOf(a), nullptr);
    EXPECT_EQ(m_lanes->GetLanes().size(), 1u);
}

} // namespace
