// The object lanes of the timeline control, in a window on a generated project with
// overlay objects: the objects are spread over lanes without overlaps below the strip,
// an object that fits nowhere opens a lane on top, a dragged object changes lanes
// where it fits, and the Delete key and the removal of a clip take objects away.
#include "model/overlays/OverlayObjectA.h"
#include "model/items/StreamType.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "tests/model/ModelFixtures.h"
#include "tests/model/RendererFixture.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/timeline/TimelineControl.h"
#include "ui/timeline/core/tracks/ObjectLanePlacement.h"
#include "ui/timeline/core/TimelineStringIds.h"

#include <wx/frame.h>
#include <wx/uiaction.h>

namespace {

// Keeps the references the control reports as removed, in the order they arrive, so a test can
// tell which objects went and that a refused deletion reported none.
class ObjectEditListener : public TimelineEditListener {
public:
    void OnObjectRemoved(int reference) override { removed.push_back(reference); }
    std::vector<int> removed;
};

// Records both ends of an edit, the descriptions of the snapshots and the number of finishes, so a
// test can check that one action makes exactly one undo step.
class UndoHost : public TimelineHostListener {
public:
    void TakeUndoSnapshot(const wxString& description) override { snapshots.push_back(description); }
    void OnEditFinished() override { ++finished; }
    std::vector<wxString> snapshots;
    int finished = 0;
};

class TimelineLanesTest : public WxServicesTest {
protected:
    TimelineLanesTest()
    {
        m_clips = {AddItem(m_model, StreamMainVideo, 0, 4 * Sec), AddItem(m_model, StreamMainVideo, 4 * Sec, 8 * Sec)};
        // Seconds 0-2, 1-3 and 2-4 on the first clip and 4-6 on the second. The second object
        // overlaps both the first and the third, so one lane cannot hold them all. The tests rely
        // on the resulting layout: objects 0 and 2 in the bottom lane, 1 and 3 in the top one.
        m_objects = {AddObject(m_clips[0], 0, 2 * Sec), AddObject(m_clips[0], 1 * Sec, 3 * Sec),
                     AddObject(m_clips[0], 2 * Sec, 4 * Sec), AddObject(m_clips[1], 4 * Sec, 6 * Sec)};
        m_frame->SetSize(40, 40, 1000, 500);
        m_control->SetSize(m_frame->GetClientSize());
        m_control->SetEditListener(&m_listener);
        m_control->SetHost(&m_host);
        m_control->ReloadProject(&m_model);
        m_frame->Show();
        // The tests compare screen rectangles and aim a real pointer, so the tracks must be on
        // screen before a test body starts.
        RunLoopUntil([&] { return m_control->FindTrack(TrackIdMainVideo)->IsShownOnScreen(); });
        PumpFor(std::chrono::milliseconds(200));
    }
    ~TimelineLanesTest() override
    {
        // Gone before the model it shows.
        m_frame->Destroy();
        // Destroy only schedules a top-level window for deletion; the idle pass carries it out.
        // Without it the control could outlive the listener, the host and the model it points to,
        // which go when this body ends.
        wxTheApp->ProcessIdle();
    }

    // An overlay object of clip over [start, end) on the timeline; its reference.
    int AddObject(int clip, int64_t start, int64_t end)
    {
        auto object = std::make_unique<OverlayObjectA>(&m_model, clip);
        // An object's times are set relative to its clip: 4-6 s on the clip that starts at 4 s is
        // stored as 0-2 s.
        object->SetStart(start - ItemOf(m_model, clip).start);
        object->SetEnd(end - ItemOf(m_model, clip).start);
        return m_model.AddOverlayObjectWithItem(std::move(object))->id;
    }

    int LaneOf(int reference) const
    {
        // The index counts from the top lane, which is 0, so it shifts when a lane opens above. An
        // object that no lane shows gives -1.
        const auto& lanes = m_control->GetObjectLanes();
        const ObjectLaneTrackWnd* lane = m_control->GetObjectLaneSet().FindLaneOf(reference);
        return lane != nullptr ? static_cast<int>(std::find(lanes.begin(), lanes.end(), lane) - lanes.begin()) : -1;
    }

    // Every lane shows its objects without overlaps and stands between the strip and
    // the main audio track; every object is shown once.
    void ExpectLanesInOrder()
    {
        int shown = 0;
        // Holds the bottom edge of whatever stands above, first the strip and then each lane in
        // turn, so a single comparison per lane checks the whole stack.
        int top = m_control->GetTrackRect(TrackIdStrip).GetBottom();
        for (const ObjectLaneTrackWnd* lane : m_control->GetObjectLanes()) {
            const std::vector<ObjectElement*> objects = lane->GetLane().GetObjectElements();
            shown += static_cast<int>(objects.size());
            for (size_t a = 0; a < objects.size(); ++a) {
                for (size_t b = a + 1; b < objects.size(); ++b) {
                    // Spans that only touch must not count as overlapping: objects 0 and 2 meet at
                    // 2 s and share a lane.
                    EXPECT_FALSE(SpansOverlap({objects[a]->GetStart(), objects[a]->GetEnd()},
                                              {objects[b]->GetStart(), objects[b]->GetEnd()}));
                }
            }
            EXPECT_GT(lane->GetScreenRect().GetTop(), top);
            top = lane->GetScreenRect().GetBottom();
        }
        EXPECT_GT(m_control->GetTrackRect(TrackIdMainAudio).GetTop(), top);
        int objects = 0;
        m_model.CountOverlayObjects(&objects, OverlayObject::KindOwned);
        EXPECT_EQ(shown, objects);
        // The track id of the object lanes stands for the top lane. At least one lane must exist
        // here, as front() needs a non-empty list.
        EXPECT_EQ(m_control->FindTrack(TrackIdObjectLanes), m_control->GetObjectLanes().front());
    }

    wxPoint ScreenAt(const ObjectLaneTrackWnd* lane, int64_t time) const
    {
        // The simulator takes screen coordinates, while the time scale gives an x inside the lane.
        // Half the lane's height keeps the pointer clear of its edges.
        return lane->ClientToScreen(
            wxPoint(m_control->GetTimeScale().TimeToX(time), lane->GetClientSize().y / 2));
    }

    // The order of these members matters: the model reference binds to the world above it, and the
    // control needs the frame as its parent. The frame owns the control, so only the frame is
    // destroyed explicitly.
    ModelWithRenderer m_world;
    TimelineModel& m_model = *m_world.model;
    std::vector<int> m_clips;
    std::vector<int> m_objects;
    ObjectEditListener m_listener;
    UndoHost m_host;
    wxFrame* m_frame = new wxFrame(nullptr, wxID_ANY, "lanes");
    TimelineControl* m_control = new TimelineControl(m_frame);
    wxUIActionSimulator m_simulator;
};

TEST_F(TimelineLanesTest, AProjectsObjectsShowInLanesAndAnOverlappingObjectOpensALaneOnTop)
{
    ASSERT_EQ(m_control->GetObjectLanes().size(), 2u);
    EXPECT_EQ(LaneOf(m_objects[0]), 1);
    EXPECT_EQ(LaneOf(m_objects[1]), 0);
    EXPECT_EQ(LaneOf(m_objects[2]), 1);
    ExpectLanesInOrder();

    // 1.5-2.5 s overlaps objects 0 and 2 in the bottom lane and object 1 in the top one, so
    // neither lane has room.
    const int overlapping = AddObject(m_clips[0], 1 * Sec + Sec / 2, 2 * Sec + Sec / 2);
    ASSERT_TRUE(m_control->PlaceObjectInLane(overlapping, -1));
    PumpFor(std::chrono::milliseconds(200));
    ASSERT_EQ(m_control->GetObjectLanes().size(), 3u);
    EXPECT_EQ(LaneOf(overlapping), 0);
    EXPECT_TRUE(m_control->GetObjectLanes().front()->IsShownOnScreen());
    ExpectLanesInOrder();

    // A reload brings the same lanes back from what the objects stored.
    m_control->ReloadProject(&m_model);
    PumpFor(std::chrono::milliseconds(200));
    ASSERT_EQ(m_control->GetObjectLanes().size(), 3u);
    EXPECT_EQ(LaneOf(overlapping), 0);
    // The new lane on top pushes the older ones down by one index: object 1 goes from 0 to 1 and
    // object 0 from 1 to 2.
    EXPECT_EQ(LaneOf(m_objects[1]), 1);
    EXPECT_EQ(LaneOf(m_objects[0]), 2);
    ExpectLanesInOrder();
}

TEST_F(TimelineLanesTest, AnObjectDraggedIntoAnotherLaneMovesThereWhereItFits)
{
    // The object of the second clip sits in the top lane; dragged down onto the bottom
    // lane, where nothing lies at that time, it moves there and stores that lane.
    const int moved = m_objects[3];
    ASSERT_EQ(LaneOf(moved), 0);
    const ObjectLaneTrackWnd* bottom = m_control->GetObjectLanes()[1];
    const wxPoint from = ScreenAt(m_control->GetObjectLanes()[0], 5 * Sec);
    // Keeping the x of the start makes the drag purely vertical, so the object changes lanes
    // without being moved in time.
    const wxPoint to(from.x, ScreenAt(bottom, 5 * Sec).y);
    m_frame->Raise();
    DragPointer(m_simulator, from, to);
    EXPECT_EQ(LaneOf(moved), 1);
    // The model numbers lanes from the bottom, the control's list from the top; with two lanes,
    // index 1 in the list is lane 0 in the model.
    EXPECT_EQ(m_model.GetObjectLane(moved), 0);
    ExpectLanesInOrder();
}

TEST_F(TimelineLanesTest, DeleteAsksAndRemovesTheSelectedObjectAsOneEdit)
{
    const ObjectLaneTrackWnd* top = m_control->GetObjectLanes()[0];
    m_frame->Raise();
    // Two seconds is the middle of object 1, which spans 1-3 s in the top lane.
    m_simulator.MouseMove(ScreenAt(top, 2 * Sec));
    PumpFor(std::chrono::milliseconds(100));
    m_simulator.MouseClick();
    PumpFor(std::chrono::milliseconds(200));
    ASSERT_NE(top->GetSelectedElement(), nullptr);
    // Drops whatever the click itself recorded, so that only the Delete presses count below. The
    // finish count is not reset, so the click must not finish an edit either.
    m_host.snapshots.clear();

    m_prompt.QueueAnswer(AnswerNo);
    m_simulator.Char(WXK_DELETE);
    PumpFor(std::chrono::milliseconds(200));
    EXPECT_TRUE(m_listener.removed.empty());
    ASSERT_EQ(m_prompt.Questions().size(), 1u);
    EXPECT_EQ(m_prompt.Questions().back().text, LoadResourceString(kStringDeleteObject));

    // The object is not clicked again: the selection has to survive the No for this second press
    // to reach it.
    m_prompt.QueueAnswer(AnswerYes);
    m_simulator.Char(WXK_DELETE);
    PumpFor(std::chrono::milliseconds(200));
    EXPECT_EQ(m_listener.removed, std::vector<int>{m_objects[1]});
    EXPECT_EQ(LaneOf(m_objects[1]), -1);
    // Covers both presses, so the refused one must not have left a snapshot behind.
    ASSERT_EQ(m_host.snapshots.size(), 1u);
    EXPECT_EQ(m_host.snapshots[0], LoadResourceString(kStringDeleteObjectEdit));
    EXPECT_EQ(m_host.finished, 1);
}

TEST_F(TimelineLanesTest, RemovingAClipTakesItsObjectsOffTheLanes)
{
    TrackWnd& video = *m_control->FindTrack(TrackIdMainVideo);
    video.RemoveElement(video.GetElementAt(0));
    std::vector<int> expected = {m_objects[0], m_objects[1], m_objects[2]};
    // The order of the reports does not matter here. The expected list is left unsorted, which
    // relies on references growing in the order the objects were added.
    std::sort(m_listener.removed.begin(), m_listener.removed.end());
    EXPECT_EQ(m_listener.removed, expected);
    EXPECT_EQ(LaneOf(m_objects[3]), 0);
    // The bottom lane held only objects of the removed clip, so it disappears once empty; the top
    // lane stays for object 3.
    EXPECT_EQ(m_control->GetObjectLanes().size(), 1u);
}

} // namespace
