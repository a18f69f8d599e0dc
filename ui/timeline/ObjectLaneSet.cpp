/*
 * Keeps a stack of lane windows in step with the overlay objects in the model. CreateLanes
 * collects the objects, lets PlanObjectLanes assign them to lanes, builds the windows and then
 * fills them; later calls place or remove single objects and lanes. m_lanes runs from the top down
 * and changes together with the container's children and, where there is a header, its rows.
 * AddObjectLane, PlaceObjectInLane and RemoveEmptyLanes end their changes with
 * RefreshLaneElements, because the lane value an object stores depends on the lanes below it.
 */
#include "ui/timeline/ObjectLaneSet.h"

#include "model/items/StreamType.h"
#include "model/TimeSelectionModel.h"
#include "model/timeline/TimelineModel.h"
#include "ui/timeline/TrackContainerWnd.h"
#include "ui/timeline/core/tracks/ObjectLanePlacement.h"
#include "ui/timeline/core/headers/TrackHeaderPanel.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The gap above each lane: the theme's edge thickness.
constexpr int kLaneGap = 2;

LaneSpan SpanOf(const ItemHandle& object)
{
    LaneSpan span;
    object.GetTimes(&span.start, &span.end);
    return span;
}

} // namespace

bool ObjectLaneSet::AreLanesShown() const
{
    return m_shown;
}

// Pairs each object with the clip it was listed under, since a lane needs both to make an element.
// Without a model the list is empty, and an index the model has no object for is skipped.
std::vector<ObjectLaneSet::PlacedObject> ObjectLaneSet::CollectObjects() const
{
    std::vector<PlacedObject> objects;
    if (m_model == nullptr)
        return objects;
    std::vector<int> clips;
    m_model->ListItemIdsOfStream(StreamMainVideo, &clips);
    for (const int clip : clips) {
        const int count = m_model->CountObjectsOfGroup(clip);
        for (int n = 0; n < count; ++n) {
            int objectItem = -1;
            if (m_model->NthObjectItem(clip, n, &objectItem))
                objects.push_back({ItemHandle(m_model, objectItem, -1), ItemHandle(m_model, clip, -1)});
        }
    }
    return objects;
}

// ----- Lanes -----

ObjectLaneTrackWnd* ObjectLaneSet::MakeLane(bool visible)
{
    auto* lane = new ObjectLaneTrackWnd(m_with.container->GetTrackParent(), m_with.listener,
                                        &m_with.container->GetTimeScale(), m_with.caption);
    lane->Show(visible);
    lane->SetEventSink(m_with.sink);
    lane->SetTrack(TrackHandle(m_model, StreamMainVideo));
    // Without a main video track to ask, the lane starts enabled.
    const bool enabled = m_mainVideo == nullptr || m_mainVideo->IsPaneEnabled();
    lane->SetPaneEnabled(enabled);
    lane->SetTrackEnabled(enabled);
    int64_t start = 0;
    int64_t end = 0;
    g_timeSelection.GetSelection(&start, &end);
    // The selection's ends can come in either order, so a selection from 500 to 200 is passed as
    // 200 to 500.
    lane->SetSelectionRange(std::min(start, end), std::max(start, end), false);
    return lane;
}

// The new lane takes index 0 and the others move up by one, so an index read before this call is
// out of date. Without an anchor the lane becomes the container's first child. Layout is left to
// the caller.
void ObjectLaneSet::InsertLaneOnTop(ObjectLaneTrackWnd* lane)
{
    m_lanes.insert(m_lanes.begin(), lane);
    if (m_with.anchor != nullptr)
        m_with.container->InsertChildAfter(m_with.anchor, lane, kLaneGap);
    else
        m_with.container->InsertChildAt(0, lane, kLaneGap);
    if (m_with.header != nullptr)
        m_with.header->AddLaneRow(lane);
}

ObjectLaneTrackWnd* ObjectLaneSet::AddObjectLane()
{
    ObjectLaneTrackWnd* lane = MakeLane(m_shown);
    InsertLaneOnTop(lane);
    RefreshLaneElements();
    m_with.container->RecalcLayout();
    return lane;
}

// Meant for an empty set: the first lane is inserted without a look at m_lanes, so lanes from
// before would stay and get one more on top.
void ObjectLaneSet::CreateLanes(bool visible)
{
    m_shown = visible;
    const std::vector<PlacedObject> objects = CollectObjects();
    std::vector<LaneObject> spans;
    for (const PlacedObject& placed : objects)
        spans.push_back({SpanOf(placed.object), placed.object.GetObjectLane()});
    const LanePlan plan = PlanObjectLanes(spans);

    // Made whatever the plan says, so a timeline without objects still has a lane. With a
    // laneCount of 3, the loop then appends two more, each below the last one, which keeps m_lanes
    // and the container in the same order.
    InsertLaneOnTop(MakeLane(visible));
    while (static_cast<int>(m_lanes.size()) < plan.laneCount) {
        ObjectLaneTrackWnd* lane = MakeLane(visible);
        m_with.container->InsertChildAfter(m_lanes.back(), lane, kLaneGap);
        m_lanes.push_back(lane);
        if (m_with.header != nullptr)
            m_with.header->AppendLaneRow(lane);
    }
    // Every lane stands before the first object goes in, so each stores its final lane.
    for (size_t i = 0; i < objects.size(); ++i)
        LaneAt(plan.laneOfObject[i])->AddElementForObject(objects[i].object, objects[i].carrier);
    m_with.container->RecalcLayout();
}

// The lane must be in m_lanes, as erasing the end iterator is undefined. The list and the header
// drop the pointer first; the container, which owns the window, comes last.
void ObjectLaneSet::RemoveLane(ObjectLaneTrackWnd* lane)
{
    m_lanes.erase(std::find(m_lanes.begin(), m_lanes.end(), lane));
    if (m_with.header != nullptr)
        m_with.header->RemoveRow(0, lane);
    m_with.container->RemoveChild(lane);
}

void ObjectLaneSet::RemoveAllLanes()
{
    while (!m_lanes.empty())
        RemoveLane(m_lanes.back());
}

bool ObjectLaneSet::RemoveEmptyLanes(bool apply)
{
    bool found = false;
    // Counts down so that erasing lane i leaves the indexes still to visit unchanged. Of three
    // empty lanes with apply set, 2 and 1 go and 0 stays, because by then it is the only one.
    for (size_t i = m_lanes.size(); i-- > 0;) {
        if (m_lanes[i]->CountObjectElements() > 0 || m_lanes.size() == 1)
            continue;
        found = true;
        if (apply)
            RemoveLane(m_lanes[i]);
    }
    // Lanes above a removed one now count differently from the bottom, so their objects must store
    // their lane again.
    if (found && apply)
        RefreshLaneElements();
    return found;
}

void ObjectLaneSet::ShowLanes(bool show)
{
    // Kept for later too: AddObjectLane and PlaceObjectInLane make new lanes with this visibility.
    m_shown = show;
    for (ObjectLaneTrackWnd* lane : m_lanes)
        lane->Show(show);
    m_with.container->RecalcLayout();
}

ObjectLaneTrackWnd* ObjectLaneSet::LaneAt(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_lanes.size()))
        throw std::out_of_range("object lane index");
    return m_lanes[static_cast<size_t>(index)];
}

// ----- Objects -----

bool ObjectLaneSet::PlaceObjectInLane(int objectRef, int laneIndex)
{
    const std::vector<PlacedObject> objects = CollectObjects();
    const auto found = std::find_if(objects.begin(), objects.end(),
                                    [&](const PlacedObject& placed) { return placed.object.GetReference() == objectRef; });
    if (found == objects.end())
        return false;
    ObjectLaneTrackWnd* lane = laneIndex >= 0 ? LaneAt(laneIndex) : nullptr;
    if (lane == nullptr) {
        // Holds one entry for each lane, empty lanes included, so the index FindFreeLane returns
        // is valid in m_lanes as well.
        LaneContents contents;
        for (const ObjectLaneTrackWnd* each : m_lanes) {
            contents.emplace_back();
            for (const ObjectElement* element : each->GetLane().GetObjectElements())
                contents.back().push_back({element->GetStart(), element->GetEnd()});
        }
        const int free = FindFreeLane(contents, SpanOf(found->object));
        if (free >= 0) {
            lane = m_lanes[static_cast<size_t>(free)];
        } else {
            lane = MakeLane(m_shown);
            InsertLaneOnTop(lane);
        }
    }
    lane->AddElementForObject(found->object, found->carrier);
    RefreshLaneElements();
    m_with.container->RecalcLayout();
    return true;
}

ObjectLaneTrackWnd* ObjectLaneSet::FindLaneOf(int objectRef) const
{
    for (ObjectLaneTrackWnd* lane : m_lanes) {
        if (lane->GetLane().FindElementForObject(objectRef) != nullptr)
            return lane;
    }
    return nullptr;
}

bool ObjectLaneSet::RemoveObject(int objectRef)
{
    ObjectLaneTrackWnd* lane = FindLaneOf(objectRef);
    if (lane == nullptr)
        return false;
    lane->RemoveElement(lane->GetLane().FindElementForObject(objectRef));
    // Only a lane that stays is repainted; after RemoveLane the pointer is not used again.
    if (lane->CountObjectElements() == 0 && m_lanes.size() > 1)
        RemoveLane(lane);
    else
        lane->InvalidateAll();
    m_with.container->RecalcLayout();
    return true;
}

// The object itself is counted, so 1 means it is alone in its lane and 0 that no lane shows it.
int ObjectLaneSet::CountObjectsInLaneOf(int objectRef) const
{
    const ObjectLaneTrackWnd* lane = FindLaneOf(objectRef);
    return lane != nullptr ? lane->CountObjectElements() : 0;
}

void ObjectLaneSet::RebuildObjectLanes()
{
    if (m_model == nullptr)
        return;
    std::vector<int> clips;
    m_model->ListItemIdsOfStream(StreamMainVideo, &clips);
    for (const int clip : clips) {
        // Objects of one clip may be spread over several lanes, so every lane is offered every
        // clip as a carrier.
        for (ObjectLaneTrackWnd* lane : m_lanes)
            lane->GetLane().RebindObjectElements(ItemHandle(m_model, clip, -1));
    }
    for (ObjectLaneTrackWnd* lane : m_lanes)
        lane->Refresh();
}

// Needed even for lanes that did not move: when the bottom one of three lanes goes, the top lane's
// window is the same, but it is now second from the bottom instead of third.
void ObjectLaneSet::RefreshLaneElements()
{
    for (ObjectLaneTrackWnd* lane : m_lanes) {
        for (ObjectElement* element : lane->GetLane().GetObjectElements()) {
            element->ReadTimes();
            element->SetOwner(lane); // stores the lane as it is numbered now
        }
        lane->InvalidateAll();
    }
}

// Takes no lane away itself; lanes it empties are left for RemoveEmptyLanes.
void ObjectLaneSet::PurgeStaleObjectElements()
{
    for (size_t i = m_lanes.size(); i-- > 0;)
        m_lanes[i]->PurgeStaleElements();
}

// ----- Lookups -----

void ObjectLaneSet::ActivateObjectLanes()
{
    // Scrolls from the top lane to the bottom one, so the bottom lane has the last say when they
    // do not all fit.
    for (ObjectLaneTrackWnd* lane : m_lanes)
        m_with.container->ScrollChildIntoView(lane, false);
    for (ObjectLaneTrackWnd* lane : m_lanes)
        lane->SetActive(true);
}

wxRect ObjectLaneSet::GetLaneRect(int index) const
{
    return LaneAt(index)->GetScreenRect();
}

// The 0 for a pane that is no lane is also the top lane's index; LaneValueOf tells the two apart
// with -1.
int ObjectLaneSet::LaneIndexOf(const TrackPaneBase* pane) const
{
    const auto found = std::find(m_lanes.begin(), m_lanes.end(), pane);
    return found != m_lanes.end() ? static_cast<int>(found - m_lanes.begin()) : 0;
}

int ObjectLaneSet::LaneValueOf(const TrackPaneBase* pane) const
{
    const auto found = std::find(m_lanes.begin(), m_lanes.end(), pane);
    if (found == m_lanes.end())
        return -1;
    // Turns the index from the top into the stored value, which counts from the bottom. A lane
    // added on top therefore leaves the values of the lanes below it unchanged.
    return LaneValueOfIndex(static_cast<int>(found - m_lanes.begin()), static_cast<int>(m_lanes.size()));
}
