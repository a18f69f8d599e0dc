/*
 * Carries out clip edits on two sides that must agree: the elements in the row and the items in
 * the model. Splits and stream shifts change the model first and then read times back into the
 * elements; range cuts, removals and drags change the elements first and reflow the track
 * afterwards. Reflow reports whether times have to be read again, and the listener hears of moved
 * elements and of a new content end. Subclasses decide what counts as a clip, how one is made and
 * how one is cut.
 */
#include "ui/timeline/core/tracks/ClipTrackEditor.h"

#include "model/timeline/TimelineModel.h"
#include "resources/AskUser.h"
#include "ui/timeline/core/TimelineStringIds.h"

#include <algorithm>
#include <vector>

ClipTrackEditor::ClipTrackEditor(TrackRow& row, ClipTrackServices& services) : m_row(row), m_services(services) {}

TrackElement* ClipTrackEditor::FindClipElement(int itemId) const
{
    for (int i = 0; i < m_row.GetElementCount(); ++i) {
        TrackElement* element = m_row.GetElementAt(i);
        if (IsClip(*element) && element->GetItemId() == itemId)
            return element;
    }
    return nullptr;
}

int64_t ClipTrackEditor::RefreshTimes()
{
    // The old end is kept so that the listener hears of the content end only when it really
    // changed, while every element read again is reported as moving.
    const int64_t savedEnd = m_row.GetContentEnd();
    for (int i = 0; i < m_row.GetElementCount(); ++i) {
        TrackElement* element = m_row.GetElementAt(i);
        if (!FollowsModelTimes(*element))
            continue;
        const ItemHandle& item = static_cast<ItemElement*>(element)->GetItemHandle();
        int64_t start = 0;
        int64_t end = 0;
        item.GetTimes(&start, &end);
        element->SetStart(start);
        if (!KeepsDurationOnRefresh())
            element->SetEnd(end);
        if (m_row.GetListener() != nullptr)
            m_row.GetListener()->OnElementMoving(&m_row, element);
    }
    const int64_t end = m_row.GetContentEnd();
    if (end != savedEnd && m_row.GetListener() != nullptr)
        m_row.GetListener()->OnContentEndChanged(&m_row, end);
    return end;
}

HResult ClipTrackEditor::SplitAt(int64_t t, int flags, int* newItemId, int createdValue,
                                 std::optional<int> newPartLink)
{
    // Both ends are exclusive. With clips at 0 to 100 and 150 to 300, a time of 200 splits the
    // second, 100 is refused as a clip's end, and 150 lies inside no clip and gives kNoClipAtTime.
    for (int i = 0; i < m_row.GetElementCount(); ++i) {
        TrackElement* clip = m_row.GetElementAt(i);
        if (!IsClip(*clip))
            continue;
        // A test stops here, before the model is touched, and leaves newItemId unset.
        if (clip->GetStart() < t && t < clip->GetEnd())
            return (flags & SplitTestOnly) != 0 ? S_OK : SplitClip(*clip, t, flags, newItemId, createdValue, newPartLink);
        if (t == clip->GetEnd()) {
            Tell(kStringSplitAtClipEnd, flags);
            return E_FAIL;
        }
        // Reached only while looking at a clip, so a row without clips answers kNoClipAtTime for
        // time 0 as well.
        if (t == 0) {
            Tell(kStringSplitAtStart, flags);
            return E_FAIL;
        }
    }
    return kNoClipAtTime;
}

HResult ClipTrackEditor::SplitClip(TrackElement& clip, int64_t t, int flags, int* newItemId, int createdValue,
                                   std::optional<int> newPartLink)
{
    const ItemHandle item = static_cast<ItemElement&>(clip).GetItemHandle();
    int newId = -1;
    // Zero means that the model refused the split; nothing has changed by then, neither the
    // element nor newItemId.
    if (m_row.GetTrack().SplitItem(&newId, item.GetId(), t) == 0)
        return E_FAIL;
    if (newItemId != nullptr)
        *newItemId = newId;
    TimelineItem* newPart = nullptr;
    // The link is set before the new part's element is made and before the reflow, so both work
    // with an item that is already linked.
    if (newPartLink.has_value() && item.GetModel()->FindItem(newId, &newPart))
        newPart->lane = *newPartLink;
    // The clip now shows the first part only.
    int64_t start = 0;
    int64_t end = 0;
    item.GetTimes(&start, &end);
    clip.SetStart(start);
    clip.SetEnd(end);
    int64_t sourceStart = 0;
    int64_t sourceEnd = 0;
    // If the item has no source times to give, the clip keeps the ones it had.
    if (item.GetSourceTimes(&sourceStart, &sourceEnd)) {
        clip.SetSourceStart(sourceStart);
        clip.SetSourceEnd(sourceEnd);
    }
    clip.Invalidate();
    // The item may get no element; the split still stands and succeeds, only without pictures or a
    // call to the listener.
    if (TrackElement* part = AddElementForItem(item.FromItemId(newId))) {
        if (RequestsThumbnails())
            m_services.RequestClipThumbnails(*part);
        if (m_row.GetListener() != nullptr)
            m_row.GetListener()->OnElementCreated(part, createdValue);
    }
    // Stale elements are purged before the times are read, so that no time is asked for an item
    // the reflow has dropped.
    if ((flags & SplitNoReflow) == 0 && Reflow(false)) {
        // The reflow drops a part shorter than a frame from the model; its element goes too.
        m_row.PurgeStaleElements();
        RefreshTimes();
    }
    return S_OK;
}

bool ClipTrackEditor::InsertTimeSpan(int64_t time, int64_t length, bool keepWithVideo)
{
    const TrackHandle& track = m_row.GetTrack();
    TimelineModel* model = track.GetModel();
    // The model shifts first; if it refuses, the elements are left as they were.
    if (model == nullptr || !model->ShiftStream(track.GetStream(), time, length, keepWithVideo ? 0 : 1))
        return false;
    RefreshTimes();
    return true;
}

bool ClipTrackEditor::RemoveTimeRange(int64_t start, int64_t end, bool reflow, bool shift, int editType,
                                      int editFlag)
{
    if (end <= start)
        return false;
    m_row.SortElementsByStart();
    const int64_t length = end - start;
    // The clips are gathered first because removing one changes the row's indexes during the walk.
    // A removed clip is not used again, as its turn ends there.
    std::vector<TrackElement*> clips;
    for (int i = 0; i < m_row.GetElementCount(); ++i) {
        if (IsClip(*m_row.GetElementAt(i)))
            clips.push_back(m_row.GetElementAt(i));
    }
    TrackListener* listener = m_row.GetListener();
    for (TrackElement* clip : clips) {
        const int64_t clipStart = clip->GetStart();
        const int64_t clipEnd = clip->GetEnd();
        // Clips that start at the range's end or later lose nothing and only move, by the full
        // length of the range.
        if (clipStart >= end) {
            if (shift) {
                clip->SetStart(clipStart - length);
                if (listener != nullptr)
                    listener->OnElementMoving(&m_row, clip);
            }
            continue;
        }
        if (clipEnd <= start)
            continue;
        // A clip that lies wholly inside the range, its ends included, goes entirely, so CutClip
        // is called only where something remains.
        if (clipStart >= start && clipEnd <= end) {
            m_row.TrackPaneBase::RemoveElement(clip);
            continue;
        }
        // The range is clipped to the clip and made relative to its start: cutting 100 to 200 from
        // a clip at 50 to 150 passes 50 and 100.
        const int64_t from = std::max(start, clipStart);
        const int64_t to = std::min(end, clipEnd);
        CutClip(*clip, from - clipStart, to - clipStart, editType, editFlag);
        if (shift) {
            // Read after the cut, so CutClip must already have shortened the clip. For a range of
            // 100 to 200, a clip at 150 to 300 has 100 left and lands at 100 to 200, while one at
            // 50 to 150 keeps its start and ends at 100.
            const int64_t remaining = clip->GetDuration();
            clip->SetStart(std::min(clipStart, start));
            clip->SetEnd(clip->GetStart() + remaining);
        }
        if (listener != nullptr)
            listener->OnElementMoving(&m_row, clip);
    }
    // Runs before the content end is reported, so the listener gets the end as the reflow left it.
    AfterRangeRemoved(reflow);
    if (listener != nullptr)
        listener->OnContentEndChanged(&m_row, m_row.GetContentEnd());
    return true;
}

void ClipTrackEditor::AfterRangeRemoved(bool reflow)
{
    if (reflow && Reflow(true))
        RefreshTimes();
}

bool ClipTrackEditor::RemoveElement(TrackElement* element, bool)
{
    if (!m_row.TrackPaneBase::RemoveElement(element))
        return false;
    // Times are read again only if the reflow asks for it, but the content end is reported either
    // way, since the removal alone can change it.
    if (Reflow(true))
        RefreshTimes();
    if (m_row.GetListener() != nullptr)
        m_row.GetListener()->OnContentEndChanged(&m_row, m_row.GetContentEnd());
    return true;
}

void ClipTrackEditor::EndDrag()
{
    TrackElement* element = m_row.GetDraggedElement();
    if (element == nullptr) {
        m_row.TrackPaneBase::EndDrag();
        return;
    }
    // The outcome is collected before the row ends the drag, because the dragged element, its
    // saved times and the drag kind belong to the drag in progress.
    DragOutcome outcome;
    outcome.element = element;
    outcome.moved = element->GetStart() != element->GetSavedStart();
    // Lengths are compared, not ends: a clip dragged whole counts as moved only, one trimmed at
    // its end as resized only, and one trimmed from 100 to 300 down to 150 to 300 as both.
    outcome.resized = element->GetDuration() != element->GetSavedEnd() - element->GetSavedStart();
    outcome.edge = element->GetDragEdge();
    outcome.kind = m_row.GetDragKind();
    m_row.TrackPaneBase::EndDrag();
    AfterDrag(outcome);
}

void ClipTrackEditor::AfterDrag(const DragOutcome& outcome)
{
    // A press without a change leaves the model alone and does not close an edit with the
    // listener.
    if (!outcome.moved && !outcome.resized)
        return;
    if (m_row.GetListener() != nullptr)
        m_row.GetListener()->EndEdit();
    Reflow(false);
}

TrackElement* ClipTrackEditor::AddVideoClip(std::unique_ptr<ItemElement> clip, const ItemHandle& item, int* mediaKind)
{
    wxString path;
    item.GetTitle(&path);
    *mediaKind = m_services.GetMediaKind(path);
    // The kind is set while the clip is still held here, since adding it hands ownership to the
    // row.
    clip->SetMediaKind(static_cast<MediaKind>(*mediaKind));
    if (IsPictureKind(*mediaKind))
        clip->SetUnlimited(true);
    return m_row.AddElementAtItemTimes(std::move(clip), item);
}

// Works in the row's element order and on the elements alone. A push carries on down the row:
// clips at 0 to 100, 80 to 120 and 110 to 200 end up at 0 to 100, 100 to 140 and 140 to 230.
void ClipTrackEditor::SeparateOverlappingClips()
{
    bool any = false;
    int64_t previousEnd = 0;
    for (int i = 0; i < m_row.GetElementCount(); ++i) {
        TrackElement* element = m_row.GetElementAt(i);
        if (!element->IsOnTimeline())
            continue;
        if (any && element->GetStart() < previousEnd) {
            // The length is read before the start changes, so that the clip is moved and not
            // trimmed.
            const int64_t duration = element->GetDuration();
            element->SetStart(previousEnd);
            element->SetEnd(previousEnd + duration);
        }
        previousEnd = element->GetEnd();
        any = true;
    }
}

void ClipTrackEditor::Tell(int stringId, int flags, bool evenWhenSilent)
{
    // A test only asks whether the split could be made: nothing is shown for it.
    if ((flags & SplitTestOnly) != 0 || ((flags & SplitSilent) != 0 && !evenWhenSilent))
        return;
    AskUser(PromptOk | PromptIconWarning, stringId);
}

bool ClipTrackEditor::Reflow(bool refreshFormat) const
{
    ReflowOptions options;
    options.refreshFormat = refreshFormat;
    return m_row.GetTrack().Reflow(options);
}

// This can only clear the flag, never set it; either condition on its own is enough to leave the
// flag as it was.
void ClipTrackEditor::ApplyTrimEdgeRule(TrackElement& element, const ItemHandle& item, int mediaKind) const
{
    if (!item.IsFlag2OrNotFlag1() && !IsPictureKind(mediaKind))
        element.ClearFlags(ElementTrimEdges);
}

bool ClipTrackEditor::IsPictureKind(int mediaKind)
{
    return mediaKind == static_cast<int>(MediaKind::RegisteredPicture) ||
           mediaKind == static_cast<int>(MediaKind::StillPicture);
}
