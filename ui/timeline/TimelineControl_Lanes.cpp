// The object lanes of the timeline control: the first lane made with the fixed tracks,
// all lanes made again with every reload, the lane operations the pane reaches through
// the control, where a dragged object may go, and the Delete key on a lane's object.
#include "ui/timeline/TimelineControl.h"

#include "platform/prompt/UserPrompt.h"
#include "resources/AskUser.h"
#include "resources/StringTable.h"
#include "ui/timeline/MainVideoTrackWnd.h"
#include "ui/timeline/Stream0StripTrackWnd.h"
#include "ui/timeline/core/tracks/ObjectLanePlacement.h"
#include "ui/timeline/core/layout/TimeScale.h"
#include "ui/timeline/core/TimelineStringIds.h"

#include <algorithm>

#include <wx/utils.h>

namespace {

constexpr int kStringLaneCaption = 164;

// Returns the lane that is this very pane, or null; FindLaneDropTarget uses it to check that a
// drag began on a lane.
ObjectLaneTrackWnd* LaneOfPane(const std::vector<ObjectLaneTrackWnd*>& lanes, const TrackPaneBase* pane)
{
    const auto found = std::find_if(lanes.begin(), lanes.end(),
                                    [pane](const ObjectLaneTrackWnd* lane) { return lane == pane; });
    return found != lanes.end() ? *found : nullptr;
}

} // namespace

void TimelineControl::CreateObjectLanes()
{
    // The strip track and the main video track are handed to the lane set, so they must be made
    // before this runs. The lane operations below use m_lanes without a null check and therefore
    // need this call first.
    m_lanes = std::make_unique<ObjectLaneSet>(ObjectLaneSet::Surroundings{
        this, nullptr, m_stripTrack, this, this, LoadResourceString(kStringLaneCaption)});
    m_lanes->SetMainVideoTrack(m_mainVideoTrack);
    m_lanes->AddObjectLane();
    // The Delete key reaches the control before the lane that has the focus.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        // Skip passes the key on to the focused window. Only a Delete that
        // DeleteSelectedLaneObject has handled is swallowed, so the key keeps working elsewhere
        // when no lane has a selected object.
        if (event.GetKeyCode() != WXK_DELETE || !DeleteSelectedLaneObject())
            event.Skip();
    });
}

// ----- Lane operations -----

void TimelineControl::AddObjectLane()
{
    m_lanes->AddObjectLane();
}

void TimelineControl::CreateLanes(bool visible)
{
    m_lanes->CreateLanes(visible);
}

void TimelineControl::RemoveAllLanes()
{
    m_lanes->RemoveAllLanes();
}

bool TimelineControl::RemoveEmptyLanes(bool apply)
{
    return m_lanes->RemoveEmptyLanes(apply);
}

void TimelineControl::RecreateObjectLanes()
{
    // The visibility is read before the lanes go, because the new ones have to take it over.
    const bool visible = m_lanes->AreLanesShown();
    m_lanes->RemoveAllLanes();
    m_lanes->CreateLanes(visible);
}

bool TimelineControl::PlaceObjectInLane(int objectRef, int laneIndex)
{
    return m_lanes->PlaceObjectInLane(objectRef, laneIndex);
}

// The listener is told only after the lane set has removed the object; a failed removal returns
// false without a notice.
bool TimelineControl::RemoveObject(int objectRef, bool notify)
{
    if (!m_lanes->RemoveObject(objectRef))
        return false;
    if (notify && m_editListener != nullptr)
        m_editListener->OnObjectRemoved(objectRef);
    return true;
}

void TimelineControl::RebuildObjectLanes()
{
    m_lanes->RebuildObjectLanes();
    Refresh(false);
}

void TimelineControl::RefreshLaneElements()
{
    m_lanes->RefreshLaneElements();
}

void TimelineControl::ActivateObjectLanes()
{
    m_lanes->ActivateObjectLanes();
}

int TimelineControl::CountObjectsInLaneOf(int objectRef) const
{
    return m_lanes->CountObjectsInLaneOf(objectRef);
}

void TimelineControl::PurgeStaleObjectElements()
{
    m_lanes->PurgeStaleObjectElements();
}

wxRect TimelineControl::GetLaneRect(int index) const
{
    return m_lanes->GetLaneRect(index);
}

int TimelineControl::LaneIndexOf(const TrackPaneBase* lane) const
{
    return m_lanes->LaneIndexOf(lane);
}

int TimelineControl::GetObjectLaneValue(const TrackPaneBase* pane)
{
    return m_lanes->LaneValueOf(pane);
}

// ----- Objects of removed clips and dragged objects -----

void TimelineControl::RemoveClipObjectsFromLanes(int clipItemId)
{
    // The references are gathered first and removed afterwards, because removing an object would
    // alter the lists being walked.
    std::vector<int> carried;
    for (const ObjectLaneTrackWnd* lane : GetObjectLanes()) {
        for (const ObjectElement* object : lane->GetLane().GetObjectElements()) {
            if (object->GetCarrier().GetId() == clipItemId)
                carried.push_back(object->GetReference());
        }
    }
    for (const int reference : carried)
        RemoveObject(reference, true);
}

// Follows the convention of FindDropTarget: true keeps the object in its lane, false sends it to
// *target. On true *target is left untouched, so the caller must have cleared it.
bool TimelineControl::FindLaneDropTarget(TrackPaneBase* source, TrackPaneBase** target, TrackElement* element,
                                         int screenX, int screenY)
{
    const std::vector<ObjectLaneTrackWnd*>& lanes = GetObjectLanes();
    if (!element->ElementIsKindOf(TypeIdObject) || LaneOfPane(lanes, source) == nullptr)
        return true;
    // The object goes to the lane under the pointer when it fits there at the
    // pointer's time, kept on its clip; anywhere else it stays in its lane.
    const wxPoint screen(screenX, screenY);
    const auto under = std::find_if(lanes.begin(), lanes.end(), [&](const ObjectLaneTrackWnd* lane) {
        // Only the pointer's height counts. The lane's own left edge is used for x, so a drag past
        // the sides still finds its lane.
        return lane->IsShown() && lane->GetScreenRect().Contains(lane->GetScreenRect().GetLeft(), screenY);
    });
    if (under == lanes.end() || *under == source)
        return true;
    const auto& object = static_cast<const ObjectElement&>(*element);
    int64_t clipStart = 0;
    int64_t clipEnd = 0;
    object.GetCarrier().GetTimes(&clipStart, &clipEnd);
    const int64_t duration = element->GetDuration();
    int64_t start = GetTimeScale().XToTime((*under)->ScreenToClient(screen).x);
    // With a clip from 1000 to 9000 and an object lasting 2000, a pointer at 8500 gives 7000 and
    // one at 400 gives 1000. The clip's start is applied last, so an object longer than its clip
    // begins with the clip.
    start = std::max(std::min(start, clipEnd - duration), clipStart);
    for (const ObjectElement* other : (*under)->GetLane().GetObjectElements()) {
        // The dragged object is left out of the comparison so that it cannot block itself.
        if (other != element && SpansOverlap({other->GetStart(), other->GetEnd()}, {start, start + duration}))
            return true;
    }
    *target = *under;
    return false;
}

// ----- The Delete key -----

int TimelineControl::GetSelectedLaneObject() const
{
    // The first lane with a selected object decides; -1 means that no lane has one.
    for (ObjectLaneTrackWnd* lane : GetObjectLanes()) {
        const TrackElement* selected = lane->GetSelectedElement();
        if (selected != nullptr && selected->ElementIsKindOf(TypeIdObject))
            return static_cast<const ObjectElement*>(selected)->GetReference();
    }
    return -1;
}

// The result tells whether the key was dealt with, not whether an object went: a refused deletion,
// a declined question and a failed removal all return true.
bool TimelineControl::DeleteSelectedLaneObject()
{
    for (ObjectLaneTrackWnd* lane : GetObjectLanes()) {
        const TrackElement* selected = lane->GetSelectedElement();
        if (selected == nullptr || !selected->ElementIsKindOf(TypeIdObject))
            continue;
        if (!m_deleteEnabled || !lane->IsActive()) {
            wxBell();
            return true;
        }
        // The reference is copied now because the element goes away with its object.
        const int reference = static_cast<const ObjectElement*>(selected)->GetReference();
        if (AskUser(PromptYesNo | PromptIconQuestion | PromptDefaultSecondButton, kStringDeleteObject) != AnswerYes)
            return true;
        // The undo snapshot is taken after the user has agreed and before the object goes. EndEdit
        // follows only a removal that succeeded.
        BeginEdit(LoadResourceString(kStringDeleteObjectEdit));
        if (RemoveObject(reference, true))
            EndEdit();
        return true;
    }
    return false;
}
