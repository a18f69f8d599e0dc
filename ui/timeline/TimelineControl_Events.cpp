// The timeline control's answers to its tracks' notifications: the time selection
// follows a selected or dropped element, the content end keeps the selection inside
// the timeline, main-video clips are mirrored on the stream-3 and strip tracks,
// linked audio follows its video, a clip dragged out of its track moves to another
// track when the rules allow it, and a removed element takes its item out of the model.
#include "ui/timeline/TimelineControl.h"

#include "model/TimeSelectionModel.h"
#include "model/items/TimelineItem.h"
#include "model/markers/TimelineMarker.h"
#include "model/overlays/AnnotationElement.h"
#include "model/timeline/TimelineModel.h"
#include "ui/timeline/AudioTrackWnd.h"
#include "ui/timeline/MainAudioTrackWnd.h"
#include "ui/timeline/MainVideoTrackWnd.h"
#include "ui/timeline/SecondAudioTrackWnd.h"
#include "ui/timeline/SecondVideoTrackWnd.h"
#include "ui/timeline/Stream0StripTrackWnd.h"
#include "ui/timeline/Stream11TrackWnd.h"
#include "ui/timeline/Stream3TrackWnd.h"
#include "ui/timeline/core/tracks/AudioClipEditor.h"
#include "ui/timeline/core/elements/ItemElement.h"
#include "ui/timeline/core/layout/TimeScale.h"
#include "ui/timeline/core/headers/TrackHeaderPanel.h"
#include "ui/timeline/core/editing/TrackMoveRules.h"

#include <wx/utils.h>

namespace {

bool IsMainVideoClip(const TrackElement& element)
{
    return element.ElementIsKindOf(TypeIdItemClip);
}

bool IsSecondVideoClip(const TrackElement& element)
{
    return element.ElementIsKindOf(TypeIdNamedClip);
}

bool IsAudioClip(const TrackElement& element)
{
    return element.ElementIsKindOf(TypeIdCategoryClip);
}

bool IsObject(const TrackElement& element)
{
    return element.ElementIsKindOf(TypeIdObject);
}

// An element that carries no item yields a default handle instead of null, so callers can ask for
// the item before they have checked the element's kind.
ItemHandle ItemOf(const TrackElement& element)
{
    const auto* item = dynamic_cast<const ItemElement*>(&element);
    return item == nullptr ? ItemHandle() : item->GetItemHandle();
}

// Whether marks, overlay objects or annotations are anchored to the item.
bool IsItemAnchored(const ModelHandle& model, int itemId)
{
    // Marks and annotations are scanned one by one, skipping null entries, and the first owner
    // match settles the answer. The objects are counted last, with the item's id serving as their
    // group.
    for (int i = 0; i < model.GetMarkCount(); ++i) {
        if (const TimelineMarker* mark = model.GetMarkAt(i); mark != nullptr && mark->ownerItemId == itemId)
            return true;
    }
    for (int i = 0; i < model.GetAnnotationElementCount(); ++i) {
        if (const AnnotationElement* annotation = model.GetAnnotationElementAt(i);
            annotation != nullptr && annotation->ownerItemId == itemId)
            return true;
    }
    return model.CountObjectsOfGroup(itemId) > 0;
}

} // namespace

// ----- Selection -----

void TimelineControl::SelectFromElement(const TrackElement& element, int source)
{
    if (element.ElementIsKindOf(TypeIdPlayPosition))
        return;
    // Only a highlighted right edge selects the element's end; any other state, no edge included,
    // selects its start.
    const bool atEnd = element.GetHighlightEdge() == DragEdge::Right;
    int64_t time = atEnd ? element.GetEnd() : element.GetStart();
    if (IsObject(element)) {
        // An object's time is where it is fully shown: after its fade-in, before its fade-out.
        int64_t fadeIn = 0;
        int64_t fadeOut = 0;
        static_cast<const ObjectElement&>(element).GetFades(&fadeIn, &fadeOut);
        // An object from 1000 to 5000 with fades of 200 and 300 gives 1200 at its start and 4700
        // at its end.
        time = atEnd ? time - fadeOut : time + fadeIn;
    }
    // Elements of the stream-11 track can be selected without moving the time selection.
    if (element.GetOwner() == m_stream11Track)
        return;
    // Bit 4 is added to the source while a selection exists, so source 1 becomes 5 and source 3
    // becomes 7. Both bounds get the same time, which makes the new selection a single point.
    const int flags = source | (HasSelection() ? 4 : 0);
    g_timeSelection.SetSelection(time, time, flags);
}

// The base class handles the change first. A null element leaves the time selection where it was.
void TimelineControl::OnSelectionChanged(TrackPaneBase* track, TrackElement* element)
{
    TrackContainerWnd::OnSelectionChanged(track, element);
    if (element != nullptr)
        SelectFromElement(*element, 1);
}

// ----- Content end -----

void TimelineControl::OnContentEndChanged(TrackPaneBase* track, int64_t end)
{
    // A host that keeps the content end suppresses the whole reaction: the base class, the
    // clamping, the layout and the listener are all passed over.
    if (GetHost() != nullptr && GetHost()->KeepsContentEnd())
        return;
    // The limit is read from the time scale only after the base class has dealt with the new end;
    // the end parameter itself is not used for clamping.
    TrackContainerWnd::OnContentEndChanged(track, end);
    const int64_t endTime = GetTimeScale().GetEndTime();
    int64_t first = 0;
    int64_t second = 0;
    g_timeSelection.GetOrderedSelection(&first, &second);
    // The bounds are ordered, so testing the second one is enough. With an end time of 8000, a
    // selection of 5000 to 9000 shrinks to 5000 to 8000, and one of 8500 to 9000 collapses to a
    // point at 8000.
    if (second > endTime) {
        second = endTime;
        if (first >= endTime)
            first = endTime;
        g_timeSelection.SetSelection(first, second, 0);
    }
    RecalcLayout();
    if (m_editListener != nullptr)
        m_editListener->OnEndTimeChanged();
}

// ----- Elements made, moved and dropped -----

void TimelineControl::OnElementCreated(TrackElement* element, int streamType)
{
    const ItemHandle item = ItemOf(*element);
    // A sound's owner comes from streamType only while the sound sits on the plain audio track. A
    // stream type other than 1, 2 or 7 leaves the owner null there, and nothing is recorded in the
    // model.
    if (IsAudioClip(*element)) {
        TrackWnd* owner = nullptr;
        if (element->GetOwner() == m_audioTrack) {
            // A plain audio clip belongs to the track of the stream it was made for.
            if (streamType == 2)
                owner = m_audioTrack;
            else if (streamType == 1)
                owner = m_mainAudioTrack;
            else if (streamType == 7)
                owner = m_secondAudioTrack;
        } else {
            // On another track the window that holds the element is the owner; the result is null
            // if that pane is not a child of this control.
            owner = FindTrackOf(element->GetOwner());
        }
        if (owner != nullptr && AudioClipEditor::HasLevelSegmentOrSound(item) && m_model.GetModel() != nullptr)
            m_model.GetModel()->SetItemMediaOwner(item.GetId(), owner);
    } else if (IsMainVideoClip(*element)) {
        // The mirrored elements are made before the listener hears of the item, so it finds them
        // in place.
        AddMirroredElements(item);
        if (m_editListener != nullptr)
            m_editListener->OnItemAdded(item);
    }
}

// Reports the position during a move. For an object the fade-in is added, so the listener gets the
// time from which it is fully shown; for other kinds the fade stays 0 and the plain start is
// passed.
void TimelineControl::OnElementMoving(TrackPaneBase*, TrackElement* element)
{
    RecalcLayout();
    if (m_editListener != nullptr) {
        int64_t fadeIn = 0;
        int64_t fadeOut = 0;
        if (IsObject(*element))
            static_cast<const ObjectElement*>(element)->GetFades(&fadeIn, &fadeOut);
        m_editListener->OnElementMoving(element->GetStart() + fadeIn);
    }
    // Moving a video clip pulls its mirrored elements and linked sounds along. SyncLinkedSound
    // holds back the model's own sound times while the clip is still being dragged.
    if (IsMainVideoClip(*element) || IsSecondVideoClip(*element))
        ReSync(1);
}

// Completes a move in three steps: the time selection follows the element, the panes that depend
// on it are told to update, and the listener hears of a moved main-video clip last.
void TimelineControl::OnElementDropped(TrackPaneBase* track, TrackElement* element)
{
    if (track->GetSelectedElement() == element) {
        // A main-video clip dropped with no edge highlighted counts as moved whole and passes
        // source 3; a clip dropped by an edge, or an element of another kind, passes 1.
        const bool wholeClip = IsMainVideoClip(*element) && element->GetHighlightEdge() == DragEdge::None;
        SelectFromElement(*element, wholeClip ? 3 : 1);
    }
    std::vector<TrackPaneBase*> moved;
    if (IsMainVideoClip(*element)) {
        // A main-video clip has dependants on several panes: its sound, its mirrored elements on
        // the stream-3 and strip tracks, and the objects it carries on the lanes.
        moved = {m_mainVideoTrack, m_mainAudioTrack, m_stream3Track, m_stripTrack};
        moved.insert(moved.end(), GetObjectLanes().begin(), GetObjectLanes().end());
    } else if (IsSecondVideoClip(*element)) {
        // The element's current owner is used here rather than a fixed track.
        moved = {m_secondAudioTrack, element->GetOwner()};
    } else if (IsAudioClip(*element)) {
        moved = {element->GetOwner()};
    } else if (element->GetOwner() == m_stream11Track && wxGetKeyState(WXK_CONTROL)) {
        m_stream11Track->Refresh(true);
    }
    for (TrackPaneBase* pane : moved)
        pane->InvalidateMovedElements();
    if (IsMainVideoClip(*element) && m_editListener != nullptr)
        m_editListener->OnClipMoved(ItemOf(*element));
}

// ----- Dragging between tracks -----

int TimelineControl::TrackIdOf(const TrackPaneBase* track) const
{
    // This is a reverse lookup that scans the id map. A pane that is not registered gives -1,
    // which FindDropTarget passes on to IsMediaTrackId.
    for (const auto& [id, window] : m_tracksById) {
        if (static_cast<const TrackPaneBase*>(window) == track)
            return id;
    }
    return -1;
}

// Turns the pane pointer an element reports as its owner back into a track window, or null when no
// child of this control matches.
TrackWnd* TimelineControl::FindTrackOf(const TrackPaneBase* pane) const
{
    for (TrackWnd* track : Children()) {
        if (static_cast<const TrackPaneBase*>(track) == pane)
            return track;
    }
    return nullptr;
}

// Returns true when the element stays where it is, and false when it goes to the track left in
// *target. This is more than a query: for media tracks the model has already been changed when
// false comes back.
bool TimelineControl::FindDropTarget(TrackPaneBase* source, TrackPaneBase** target, TrackElement* element,
                                     int screenX, int screenY)
{
    *target = nullptr;
    const int sourceId = TrackIdOf(source);
    if (!IsMediaTrackId(sourceId))
        return FindLaneDropTarget(source, target, element, screenX, screenY);

    // The candidates are filled in the order of the tracks, so an index into one list is valid for
    // the other. Skipping a track here, even a hidden one, would break that; its state is passed
    // as flags instead.
    std::vector<TrackWnd*> tracks = Children();
    std::vector<DropCandidate> candidates;
    int sourceIndex = -1;
    for (TrackWnd* track : tracks) {
        const wxRect rect = track->GetScreenRect();
        if (static_cast<TrackPaneBase*>(track) == source)
            sourceIndex = static_cast<int>(candidates.size());
        // GetBottom is the last row inside the rectangle, so 1 is added to get an exclusive bound:
        // a track at 100 with a height of 40 is stored as 100 to 140.
        candidates.push_back({rect.GetTop(), rect.GetBottom() + 1, track->IsShown(),
                              IsMediaTrackId(TrackIdOf(track)), track->IsPaneEnabled() && track->IsActive()});
    }
    const int index = FindMediaDropTrack(candidates, sourceIndex, screenY);
    if (index < 0)
        return true;
    TrackWnd* destination = tracks[static_cast<size_t>(index)];
    const int targetId = TrackIdOf(destination);
    const ItemHandle item = ItemOf(*element);
    TrackMoveState state;
    state.mainPairLinked = GetHeaderPanel().IsMainPairLinked();
    state.secondPairLinked = GetHeaderPanel().IsSecondPairLinked();
    // Anchors matter only for a clip that leaves the main video track; the test on the source
    // comes first and spares other drags the scan.
    state.itemAnchored = sourceId == TrackIdMainVideo && IsItemAnchored(m_model, item.GetId());
    const bool movable = IsMainVideoClip(*element) || IsSecondVideoClip(*element) || IsAudioClip(*element);
    // MoveItemToTrack must stay last in this condition because it changes the model. The kind of
    // element and the move rules have to allow the move before it runs.
    if (!movable || !MayMoveBetweenTracks(sourceId, targetId, state) || !MoveItemToTrack(item, targetId))
        return true;
    *target = destination;
    if (m_editListener != nullptr)
        m_editListener->OnTrackChanged();
    return false;
}

// Gives the item the stream of its new track and updates what depends on it. Without a model, or
// when the item is not found, it returns false and nothing has changed.
bool TimelineControl::MoveItemToTrack(const ItemHandle& item, int targetId)
{
    TimelineModel* model = m_model.GetModel();
    TimelineItem* record = nullptr;
    if (model == nullptr || !model->FindItem(item.GetId(), &record))
        return false;
    // The stream is written first, so the steps below find the record already on its new track.
    record->stream = StreamOfMediaTrack(targetId);
    if (targetId == TrackIdMainVideo) {
        AddMirroredElements(item);
        if (m_editListener != nullptr)
            m_editListener->OnItemAdded(item);
    } else if (targetId == TrackIdSecondVideo) {
        // Only main-video clips are mirrored, so the copies go when the clip leaves for the second
        // video track.
        RemoveMirroredElements(item.GetId());
        if (m_editListener != nullptr)
            m_editListener->OnItemMovedToSecondVideo(item);
    } else {
        // The remaining targets need only the item's media owner set to their window.
        model->SetItemMediaOwner(item.GetId(), FindTrack(targetId));
    }
    return true;
}

// This control does no snapping of its own: the time comes back unchanged and the value is always
// -1.
int64_t TimelineControl::SnapTime(int64_t time, int* value)
{
    *value = -1;
    return time;
}

// ----- Removal -----

std::vector<int> TimelineControl::EditStreams() const
{
    // Without a listener the list stays empty; the removals then receive an empty list, not a null
    // pointer.
    std::vector<int> streams;
    if (m_editListener != nullptr)
        m_editListener->FillEditStreams(&streams);
    return streams;
}

// Carries the removal of an element over into the model by its kind, then reports the edit and
// re-synchronises the tracks. The element is still read after the model has changed, so it must
// stay alive until this returns.
void TimelineControl::OnElementRemoved(TrackPaneBase* track, TrackElement* element)
{
    const ItemHandle item = ItemOf(*element);
    if (IsMainVideoClip(*element)) {
        RemoveMainVideoClipItem(*element, item);
    } else if (IsAudioClip(*element)) {
        const std::vector<int> streams = EditStreams();
        TrackHandle(m_model.GetModel(), 2).RemoveItem(item.GetId(), &streams);
    } else if (IsSecondVideoClip(*element)) {
        // A linked sound loses its element before the clip's item leaves the model.
        if (GetHeaderPanel().IsSecondPairLinked())
            m_secondAudioTrack->DeleteElementsOfItemIndex(item.GetId());
        const std::vector<int> streams = EditStreams();
        TrackHandle(m_model.GetModel(), 6).RemoveItem(item.GetId(), &streams);
        if (m_editListener != nullptr)
            m_editListener->OnSecondVideoChanged();
    } else if (element->ElementIsKindOf(TypeIdTransition)) {
        // The flag is read before DeleteItem takes away the item it belongs to.
        const bool recording = item.IsFlag4();
        const std::vector<int> streams = EditStreams();
        m_model.DeleteItem(item.GetId(), &streams);
        if (recording)
            RereadDependentTracks();
    }
    const bool clip = IsMainVideoClip(*element) || IsSecondVideoClip(*element) || IsAudioClip(*element);
    // Removing an object from a lane does not count as an edit here. Only clips have dependants to
    // bring back in line, so ReSync is kept for them.
    const bool edited = clip || element->ElementIsKindOf(TypeIdTransition) || track == m_stripTrack ||
                        track == m_stream11Track || track == m_stream3Track;
    if (edited && GetHost() != nullptr)
        GetHost()->OnTimelineEdited();
    if (clip)
        ReSync(1);
}

// Clears a clip's dependants by item id first, while the item is still in the model: objects,
// linked sound, mirrored elements. Then the item goes, and after it the transition elements beside
// the clip, which are found by the clip's times.
void TimelineControl::RemoveMainVideoClipItem(const TrackElement& clip, const ItemHandle& item)
{
    const int itemId = item.GetId();
    // Read now because the item is gone by the time the answer is needed.
    const bool recording = item.IsFlag4();
    RemoveClipObjectsFromLanes(itemId);
    if (GetHeaderPanel().IsMainPairLinked())
        m_mainAudioTrack->DeleteElementsOfItemIndex(itemId);
    RemoveMirroredElements(itemId);
    const std::vector<int> streams = EditStreams();
    m_model.RemoveItemWithTransitions(itemId, 1, &streams, 0);
    if (recording)
        RereadDependentTracks();
    // The model took the transitions at the clip's ends with it; so do the elements.
    for (int i = m_mainVideoTrack->GetElementCount() - 1; i >= 0; --i) {
        // Counting down keeps the indices still to be visited valid after a detach. For a clip
        // from 2000 to 5000, a transition starting at 5000 or ending at 2000 is detached.
        TrackElement* element = m_mainVideoTrack->GetElementAt(i);
        if (element->ElementIsKindOf(TypeIdTransition) &&
            (element->GetStart() == clip.GetEnd() || element->GetEnd() == clip.GetStart()))
            m_mainVideoTrack->DetachElement(element);
    }
    if (m_editListener != nullptr)
        m_editListener->OnItemRemoved(item);
}

// Rereads only tracks whose header group is open. A linked sound track goes by its video's group,
// so the group to ask depends on the link: 2 when linked and 3 alone for the second audio, 0 and 1
// for the main audio.
void TimelineControl::RereadDependentTracks()
{
    const TrackHeaderPanel& panel = GetHeaderPanel();
    const bool mainLinked = panel.IsMainPairLinked();
    const bool secondLinked = panel.IsSecondPairLinked();
    if (panel.IsGroupOpen(2))
        m_secondVideoTrack->RefreshTimes();
    if ((panel.IsGroupOpen(3) && !secondLinked) || (panel.IsGroupOpen(2) && secondLinked))
        m_secondAudioTrack->RefreshTimes();
    if ((panel.IsGroupOpen(1) && !mainLinked) || (panel.IsGroupOpen(0) && mainLinked))
        m_mainAudioTrack->RefreshTimes();
    if (panel.IsGroupOpen(4))
        m_audioTrack->RefreshTimes();
    if (panel.IsGroupOpen(5))
        m_extraAudioTrack->RefreshTimes();
}

// ----- Queries and re-synchronisation -----

int TimelineControl::GetItemReference(int itemId)
{
    return m_model.GetItemReference(itemId);
}

// While a pair is linked its sounds follow their clips; a sound of no clip is edited on
// its own all the same.
bool TimelineControl::IsFirstClipCategoryLocked(const TrackElement& element)
{
    const TimelineModel* model = m_model.GetModel();
    // Without a model nothing is locked. A negative result from LinkedClipOf marks a sound that
    // belongs to no clip.
    return GetHeaderPanel().IsMainPairLinked() && model && model->LinkedClipOf(element.GetItemId()) >= 0;
}

bool TimelineControl::IsSecondClipCategoryLocked(const TrackElement& element)
{
    const TimelineModel* model = m_model.GetModel();
    return GetHeaderPanel().IsSecondPairLinked() && model && model->LinkedClipOf(element.GetItemId()) >= 0;
}

// Width and height come from the same track. Widths of 80 and 60 choose the main video, 60 and 60
// the second; if one track is missing the other is used, and with neither both sizes are 0.
void TimelineControl::GetThumbnailSize(int* width, int* height)
{
    // The video track with the wider pictures; the second video's on a tie.
    const TrackWnd* main = FindTrack(TrackIdMainVideo);
    const TrackWnd* second = FindTrack(TrackIdSecondVideo);
    const TrackWnd* wider = main != nullptr && (second == nullptr || main->GetThumbnailWidth() > second->GetThumbnailWidth())
                                ? main
                                : second;
    *width = wider != nullptr ? wider->GetThumbnailWidth() : 0;
    *height = wider != nullptr ? wider->GetThumbnailHeight() : 0;
}

// Brings everything that follows the clips back in line: mirrored elements are retimed first, then
// the tracks update, then linked sounds follow, and the listener is told last. A linkAudio of 0
// leaves the sounds alone.
void TimelineControl::ReSync(int linkAudio)
{
    RetimeMirroredElements();
    for (TrackWnd* track : Children())
        track->InvalidateMovedElements();
    if (linkAudio != 0 && GetHeaderPanel().IsMainPairLinked())
        SyncLinkedSound(*m_mainVideoTrack, *m_mainAudioTrack, StreamMainAudio);
    if (linkAudio != 0 && GetHeaderPanel().IsSecondPairLinked())
        SyncLinkedSound(*m_secondVideoTrack, *m_secondAudioTrack, StreamSecondAudio);
    if (m_editListener != nullptr)
        m_editListener->OnTimelineChanged();
}

void TimelineControl::SyncLinkedSound(ClipTrackWnd& video, ClipTrackWnd& sound, int soundStream)
{
    sound.SyncElementsFrom(video);
    // A hidden row copies nothing, and the elements' copy moves a sound without giving it
    // its clip's length: the model's sounds take their clips' times themselves, once a
    // drag of the clips has written them.
    TimelineModel* model = m_model.GetModel();
    // The drag test stands before the model call, so nothing is written to the model's sounds
    // during a drag. The sound track rereads its times only when the model call returns true.
    if (model != nullptr && video.GetDraggedElement() == nullptr && model->SyncLinkedSound(soundStream))
        sound.RefreshTimes();
}

// Only the plain audio track supplies times here; CollectSecondSnapTimes asks the extra audio
// track instead.
void TimelineControl::CollectSnapTimes(std::vector<int64_t>* times)
{
    m_audioTrack->CollectElementTimes(times);
}

void TimelineControl::CollectSecondSnapTimes(std::vector<int64_t>* times)
{
    m_extraAudioTrack->CollectElementTimes(times);
}

// ----- Passed on to the editing listener -----

void TimelineControl::OnLanePointer(int reference, int64_t time, int64_t pointerTime, int mode)
{
    // The listener is optional; without one, this and the calls passed on below do nothing.
    if (m_editListener != nullptr)
        m_editListener->OnLanePointer(reference, time, pointerTime, mode);
}

void TimelineControl::OnElementAction(int action, TrackElement* element, int value)
{
    if (m_editListener != nullptr)
        m_editListener->OnElementAction(action, element, value);
}

void TimelineControl::OnTrackEdited()
{
    if (m_editListener != nullptr)
        m_editListener->OnTrackEdited();
}

void TimelineControl::OnEditCommitted()
{
    if (m_editListener != nullptr)
        m_editListener->OnTimelineEditCommitted();
}

void TimelineControl::OnObjectRemoved(int objectId)
{
    if (m_editListener != nullptr)
        m_editListener->OnObjectRemoved(objectId);
}

void TimelineControl::OnLaneObjectGrabbed(int objectId)
{
    if (m_editListener != nullptr)
        m_editListener->OnLaneObjectGrabbed(objectId);
}
