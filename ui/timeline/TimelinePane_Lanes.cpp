// The timeline pane's object lanes and the Tab moves between elements.
#include "ui/timeline/TimelinePane.h"

#include "model/timeline/TimelineModel.h"
#include "ui/hosts/TimelinePaneListener.h"
#include "ui/timeline/ObjectLaneTrackWnd.h"
#include "ui/timeline/TimelineControl.h"
#include "ui/timeline/TimelineStripWnd.h"
#include "ui/timeline/core/elements/ElementFocusCycle.h"

// ----- Object lanes -----

void TimelinePane::ActivateObjectLanes()
{
    m_control->ActivateObjectLanes();
}

int TimelinePane::CountObjectsInLaneOf(int objectRef) const
{
    return m_control->CountObjectsInLaneOf(objectRef);
}

bool TimelinePane::PlaceObjectInLane(int objectRef, int laneIndex)
{
    return m_control->PlaceObjectInLane(objectRef, laneIndex);
}

void TimelinePane::RebuildObjectLanes()
{
    m_control->RebuildObjectLanes();
}

bool TimelinePane::RemoveObjectFromLanes(int objectRef)
{
    // The false keeps this a change of the lanes alone, whereas an edit that takes an object off
    // its lane arrives at OnObjectRemoved, which deletes it from the model too.
    return m_control->RemoveObject(objectRef, false);
}

void TimelinePane::OnLaneObjectGrabbed(int objectId)
{
    if (m_listener)
        m_listener->OnObjectGrabbed(objectId);
}

// The lanes are rebuilt only when the listener reports that it moved the object; with no listener,
// or a false answer, they stay as they are. The drag mode is ignored.
void TimelinePane::OnLanePointer(int reference, int64_t time, int64_t pointerTime, int)
{
    // The dragged element takes the clip that now carries its object.
    if (m_listener && m_listener->MoveObjectToClipAt(reference, time, pointerTime))
        RebuildObjectLanes();
}

int TimelinePane::HitTestObjectLane(wxPoint point) const
{
    const std::vector<ObjectLaneTrackWnd*>& lanes = m_control->GetObjectLanes();
    // The point and the lanes' rectangles are compared in screen coordinates, so it does not
    // matter how deeply the lanes are nested in the control.
    const wxPoint screen = ClientToScreen(point);
    const int left = ClientToScreen(wxPoint(0, 0)).x;
    for (size_t index = 0; index < lanes.size(); ++index) {
        // Hidden lanes are skipped but still counted: with lane 0 hidden, a hit on the next lane
        // returns 1, an index into the control's full list.
        if (!lanes[index]->IsShown())
            continue;
        wxRect rect = lanes[index]->GetScreenRect();
        // The header column left of the lane counts too.
        rect.SetLeft(left);
        if (rect.Contains(screen))
            return static_cast<int>(index);
    }
    return -1;
}

// The listener hears of the change only after the model has really dropped the object; without a
// model, or when the removal fails, nothing is reported.
void TimelinePane::OnObjectRemoved(int objectId)
{
    TimelineModel* model = m_model.GetModel();
    if (model != nullptr && Succeeded(model->RemoveOverlayObject(objectId)) && m_listener)
        m_listener->OnModelChanged();
}

// ----- Tab between elements -----

std::vector<TrackPaneBase*> TimelinePane::FocusOrder() const
{
    std::vector<TrackWnd*> tracks;
    m_control->CollectChildren(&tracks);
    std::vector<TrackPaneBase*> order{m_strip};
    order.insert(order.end(), tracks.begin(), tracks.end());
    return order;
}

bool TimelinePane::FocusNextElement()
{
    // The leading :: picks the free function, which the member of the same name would otherwise
    // hide.
    const bool moved = ::FocusNextElement(FocusOrder());
    // The selection can pass between the strip and a track, so both sides are repainted, even when
    // nothing moved.
    m_control->InvalidateAllTracks();
    m_strip->Refresh(false);
    return moved;
}

bool TimelinePane::FocusPreviousElement()
{
    const bool moved = ::FocusPreviousElement(FocusOrder());
    m_control->InvalidateAllTracks();
    m_strip->Refresh(false);
    return moved;
}

void TimelinePane::MoveFocus(bool backward)
{
    backward ? FocusPreviousElement() : FocusNextElement();
}
