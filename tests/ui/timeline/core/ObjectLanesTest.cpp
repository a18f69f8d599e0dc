// Overlay objects in object lanes: where the placement puts them, how an object moves
// and trims inside the clip that carries it, and the lane's move rule, on a model
// without a window.
#include "PaneFixture.h"

#include "model/overlays/OverlayObjectA.h"
#include "tests/model/RendererFixture.h"
#include "ui/timeline/core/tracks/ObjectLane.h"
#include "ui/timeline/core/tracks/ObjectLanePlacement.h"

#include <string>

namespace {

// ----- Placement -----

struct PlacementCase {
    std::string name;
    std::vector<LaneObject> objects;
    int laneCount;
    std::vector<int> laneOfObject;
};

TEST(ObjectLanePlacementTest, ObjectsGoWhereTheirLaneIsFreeAndNewLanesComeOnTop)
{
    const std::vector<PlacementCase> cases = {
        {"no objects still has one lane", {}, 1, {}},
        {"touching spans share a lane", {{{0, 20}}, {{20, 40}}}, 1, {0, 0}},
        {"one unit of overlap opens a lane on top", {{{0, 20}}, {{19, 40}}}, 2, {1, 0}},
        {"the first free lane from the top is taken", {{{0, 50}, 2}, {{0, 50}, 1}, {{60, 70}}}, 3, {0, 1, 0}},
        {"stored values come back as lanes counted from the bottom", {{{0, 20}, 1}, {{50, 60}, 0}}, 2, {0, 1}},
        {"a stored lane that is taken at that time is not forced", {{{0, 40}, 0}, {{10, 30}, 0}}, 2, {1, 0}},
        {"an object without a value does not take a stored place", {{{0, 20}}, {{0, 20}, 0}}, 2, {0, 1}},
        {"an empty stored lane stays", {{{0, 20}, 2}}, 3, {0}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        const LanePlan plan = PlanObjectLanes(c.objects);
        EXPECT_EQ(plan.laneCount, c.laneCount);
        EXPECT_EQ(plan.laneOfObject, c.laneOfObject);
        // Whatever the input, no two objects of a lane overlap.
        for (size_t a = 0; a < c.objects.size(); ++a) {
            for (size_t b = a + 1; b < c.objects.size(); ++b) {
                if (plan.laneOfObject[a] == plan.laneOfObject[b]) {
                    EXPECT_FALSE(SpansOverlap(c.objects[a].span, c.objects[b].span)) << a << " and " << b;
                }
            }
        }
    }
}

TEST(ObjectLanePlacementTest, LaneValuesAndIndexesConvertBothWays)
{
    for (int count = 1; count <= 4; ++count)
        for (int index = 0; index < count; ++index)
            EXPECT_EQ(LaneIndexOfValue(LaneValueOfIndex(index, count), count), index);
    EXPECT_EQ(LaneValueOfIndex(0, 3), 2); // the top lane
    EXPECT_EQ(LaneIndexOfValue(-1, 3), -1);
    EXPECT_EQ(LaneIndexOfValue(3, 3), -1);
}

// ----- Objects on a lane -----

class LaneListener : public RecordingListener {
public:
    int GetObjectLaneValue(const TrackPaneBase*) override { return laneValue; }
    void OnLaneObjectGrabbed(int reference) override { grabbed.push_back(reference); }
    void OnLanePointer(int reference, int64_t time, int64_t, int mode) override
    {
        pointers.push_back(time);
        EXPECT_EQ(mode, 1);
        lastReference = reference;
    }

    int laneValue = 3;
    std::vector<int> grabbed;
    std::vector<int64_t> pointers;
    int lastReference = -1;
};

// A lane row as the lane window is: the lane places the moved objects.
class LaneRow : public TrackRow, public ObjectLaneOwner {
public:
    using TrackRow::TrackRow;
    void SlideElement(TrackElement* element, int64_t time, int64_t) override { lane.SlideObject(element, time, true); }
    void ReportLanePointer(int reference, int64_t time) override { lane.ReportLanePointer(reference, time); }
    void ReportObjectGrabbed(int reference) override { lane.ReportObjectGrabbed(reference); }

    ObjectLane lane{*this};
};

class ObjectLaneTest : public ::testing::Test, protected ModelWithRenderer {
protected:
    ObjectLaneTest()
    {
        g_currentFrameRate = 30.0;
        m_scale.SetWidth(1000);
        m_scale.SetEndTime(60 * Sec);
        m_row.SetPaneSize(1000, 20);
        m_clip = AddItem(*model, StreamMainVideo, 0, 20 * Sec);
    }

    // An object of the clip over [start, end] (seconds) with its fades, shown in the row.
    ObjectElement* AddObject(double start, double end, int64_t fadeIn = 0, int64_t fadeOut = 0)
    {
        auto object = std::make_unique<OverlayObjectA>(model.get(), m_clip);
        object->leadIn = fadeIn;
        object->tailLength = fadeOut;
        object->SetStart(Seconds(start) + fadeIn);
        object->SetEnd(Seconds(end) - fadeOut);
        OverlayObject* placed = model->AddOverlayObjectWithItem(std::move(object));
        const ItemHandle item(model.get(), model->FindObjectItem(placed->id), -1);
        return m_row.lane.AddElementForObject(item, ItemHandle(model.get(), m_clip, -1));
    }

    std::pair<int64_t, int64_t> ModelSpan(const ObjectElement* element) const
    {
        int64_t start = 0;
        int64_t end = 0;
        element->GetItemHandle().GetTimes(&start, &end);
        return {start, end};
    }

    static int64_t Seconds(double seconds) { return static_cast<int64_t>(seconds * Sec); }

    LaneListener m_listener;
    TimeScale m_scale;
    LaneRow m_row{&m_listener, &m_scale};
    int m_clip = -1;
};

TEST_F(ObjectLaneTest, AnObjectStaysInsideItsClipAndKeepsRoomForItsFades)
{
    ObjectElement* object = AddObject(2, 4, Sec / 2, Sec / 4);
    EXPECT_EQ(ModelSpan(object), std::make_pair(2 * Sec, 4 * Sec));

    // Dragged past the clip's end it ends there, and keeps its length when it comes back.
    object->SetStart(30 * Sec);
    EXPECT_EQ(ModelSpan(object), std::make_pair(18 * Sec, 20 * Sec));
    object->SetStart(5 * Sec);
    EXPECT_EQ(ModelSpan(object), std::make_pair(5 * Sec, 7 * Sec));
    object->SetStart(-Sec); // nor before the clip
    EXPECT_EQ(object->GetStart(), 0);

    object->SetEnd(Sec / 10); // nor shorter than its two fades
    EXPECT_EQ(object->GetEnd(), 3 * Sec / 4);
    EXPECT_EQ(ModelSpan(object), std::make_pair(int64_t{0}, 3 * Sec / 4));
    object->SetEnd(25 * Sec); // nor past the clip's end
    EXPECT_EQ(object->GetEnd(), 20 * Sec);

    // A short object starts no later than 100 ms before the clip ends.
    ObjectElement* brief = AddObject(10, 10.05);
    brief->SetStart(30 * Sec);
    EXPECT_EQ(brief->GetStart(), 20 * Sec - ObjectElement::kEndMargin);
}

TEST_F(ObjectLaneTest, ShowingAnObjectStoresItsLaneAndADragReportsOneGrab)
{
    ObjectElement* object = AddObject(2, 4);
    EXPECT_EQ(object->GetItemHandle().GetObjectLane(), m_listener.laneValue);

    const TrackPoint body{m_scale.TimeToX(3 * Sec), 10};
    m_row.OnLButtonDown(body, false);
    ASSERT_EQ(m_listener.grabbed, std::vector<int>{object->GetReference()});
    m_row.DragStep({body.x + m_scale.TimeToX(Sec) - m_scale.TimeToX(0), 10}, HitKind::Body, m_row.GetGrabOffset(),
                   false);
    ASSERT_FALSE(m_listener.pointers.empty());
    EXPECT_EQ(m_listener.lastReference, object->GetReference());
    m_row.OnLButtonUp(body);
    EXPECT_EQ(m_listener.grabbed.size(), 1u);
    // The drop is in the model.
    EXPECT_EQ(ModelSpan(object).first, object->GetStart());
    EXPECT_NE(object->GetStart(), 2 * Sec);
}

struct SlideCase {
    std::string name;
    double length;   // of the moved object, seconds
    double target;   // where it is moved to
    double expected; // where it starts afterwards
};

TEST_F(ObjectLaneTest, AMovedObjectGoesBeforeOrAfterTheObjectItLandsOn)
{
    // Objects at [2, 4] and [7, 9]; the moved one starts at 14.
    const std::vector<SlideCase> cases = {
        {"onto the first half goes before", 1, 2.5, 1},
        {"onto the second half goes after", 1, 3.5, 4},
        {"a free place is taken as it is", 1, 11, 11},
        {"after, where it would meet the next object, stays", 4, 3.5, 14},
        {"before, where it would start before 0, stays", 3, 2.2, 14},
        {"touching the next object is allowed", 3, 3.5, 4},
    };
    AddObject(2, 4);
    AddObject(7, 9);
    for (const SlideCase& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectElement* moved = AddObject(14, 14 + c.length);
        m_row.lane.SlideObject(moved, Seconds(c.target), false);
        EXPECT_EQ(moved->GetStart(), Seconds(c.expected));
        EXPECT_EQ(ModelSpan(moved).first, Seconds(c.expected));
        for (ObjectElement* other : m_row.lane.GetObjectElements()) {
            if (other != moved) {
                EXPECT_FALSE(SpansOverlap({other->GetStart(), other->GetEnd()}, {moved->GetStart(), moved->GetEnd()}));
            }
        }
        m_row.RemoveElement(moved);
    }
    EXPECT_EQ(m_row.lane.CountObjectElements(), 2);
}

TEST_F(ObjectLaneTest, AnObjectAddedOntoAnotherIsMovedOffIt)
{
    AddObject(2, 4);
    ObjectElement* second = AddObject(3.5, 4.5);
    EXPECT_EQ(second->GetStart(), 4 * Sec);
    EXPECT_EQ(ModelSpan(second), std::make_pair(4 * Sec, 5 * Sec));
    EXPECT_EQ(m_row.lane.FindElementForObject(second->GetReference()), second);
    EXPECT_EQ(m_row.lane.FindElementForObject(-5), nullptr);
}

TEST_F(ObjectLaneTest, ObjectsFollowTheClipTheyStartIn)
{
    const int next = AddItem(*model, StreamMainVideo, 20 * Sec, 30 * Sec);
    ObjectElement* inside = AddObject(2, 4, Sec / 2);
    ObjectElement* atStart = AddObject(0, 1);
    m_row.lane.RebindObjectElements(ItemHandle(model.get(), next, -1));
    EXPECT_EQ(inside->GetCarrier().GetId(), m_clip);

    // The start with its fade-in decides: 0.5 s into a clip that starts there.
    const int early = AddItem(*model, StreamMainVideo, 40 * Sec, 41 * Sec);
    ItemOf(*model, early).start = 2 * Sec + Sec / 2;
    ItemOf(*model, early).end = 3 * Sec;
    m_row.lane.RebindObjectElements(ItemHandle(model.get(), early, -1));
    EXPECT_EQ(inside->GetCarrier().GetId(), early);
    EXPECT_EQ(atStart->GetCarrier().GetId(), m_clip);
}

struct RebuildCase {
    std::string name;
    std::pair<double, double> objectInModel; // the object after the model changed it
    double clipEnd;                          // of the clip that carries it then
    std::pair<double, double> expected;      // the object once the lane was rebuilt
};

TEST_F(ObjectLaneTest, ARebuiltObjectKeepsTheTimesTheModelGaveIt)
{
    // The element last read the object at [2.5, 3.5]; then the model moved or cut it.
    const std::vector<RebuildCase> cases = {
        {"cut short where its clip was split", {2.5, 3}, 3, {2.5, 3}},
        {"moved later", {6, 7}, 20, {6, 7}},
    };
    for (const RebuildCase& c : cases) {
        SCOPED_TRACE(c.name);
        ItemOf(*model, m_clip).end = 20 * Sec;
        ObjectElement* object = AddObject(2.5, 3.5);
        const ItemHandle& item = object->GetItemHandle();
        item.MoveTo(Seconds(c.objectInModel.first));
        item.Resize(Seconds(c.objectInModel.second), 1);
        ASSERT_EQ(ModelSpan(object), std::make_pair(Seconds(c.objectInModel.first), Seconds(c.objectInModel.second)));
        ItemOf(*model, m_clip).end = Seconds(c.clipEnd);

        m_row.lane.RebindObjectElements(ItemHandle(model.get(), m_clip, -1));
        const std::pair<int64_t, int64_t> expected{Seconds(c.expected.first), Seconds(c.expected.second)};
        EXPECT_EQ(ModelSpan(object), expected);
        EXPECT_EQ(std::make_pair(object->GetStart(), object->GetEnd()), expected);
        const int reference = object->GetReference();
        m_row.RemoveElement(object);
        model->RemoveOverlayObject(reference);
    }
}

} // namespace
