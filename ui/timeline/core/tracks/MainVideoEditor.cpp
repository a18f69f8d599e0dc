/*
 * Keeps the row's clips and transitions free of gaps by rewriting their starts and ends from a
 * running position. A removal or a finished drag first changes the elements, then drops the
 * transitions that lost their place, then has Repack close the holes and report a changed content
 * end. The order matters, because a stray transition is recognised by the old times, which Repack
 * overwrites. Transitions being added and elements being dragged go through SlideElement instead,
 * which finds their place by start time. Removals and drags finish with Reflow, and with
 * RefreshTimes where Reflow returns true.
 */
#include "ui/timeline/core/tracks/MainVideoEditor.h"

#include "model/TimeSelectionModel.h"
#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"
#include "ui/timeline/core/elements/ClipElements.h"
#include "ui/timeline/core/layout/TimeScale.h"
#include "ui/timeline/core/TimelineStringIds.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

TrackElement* MainVideoEditor::AddElementForItem(const ItemHandle& item)
{
    int mediaKind = 0;
    TrackElement* added =
        AddVideoClip(std::make_unique<ItemClipElement>(&GetRow(), GetRow().GetTimeScale(), item), item, &mediaKind);
    if (added == nullptr)
        return nullptr;
    // A clip played faster or slower than its media carries the title strip.
    double speed = 1.0;
    // The strip stays off when the item has no model or its speed cannot be read, since speed then
    // fails the test or is never looked at.
    if (item.GetModel() != nullptr && Succeeded(item.GetModel()->GetItemSpeed(item.GetId(), &speed)) && speed != 1.0)
        added->SetTitleStrip(true);
    Repack();
    ApplyTrimEdgeRule(*added, item, mediaKind);
    return added;
}

// The element enters the row with its item's own times, and SlideElement then pushes the later
// clips along to make room for it. The raw pointer is taken before the move, as the row owns the
// element afterwards.
TrackElement* MainVideoEditor::AddTransitionElement(const ItemHandle& item)
{
    TrackRow& row = GetRow();
    auto transition = std::make_unique<TransitionElement>(&row, row.GetTimeScale(), item);
    int64_t start = 0;
    int64_t end = 0;
    item.GetTimes(&start, &end);
    TrackElement* added = transition.get();
    row.AddElement(std::move(transition), start, end);
    SlideElement(added, added->GetStart(), false, 0);
    row.InvalidateRect(row.GetPaneRect(), true);
    Services().RequestElementThumbnail(*added);
    return added;
}

TrackElement* MainVideoEditor::FindTransitionElement(int itemId) const
{
    for (int i = 0; i < GetRow().GetElementCount(); ++i) {
        TrackElement* element = GetRow().GetElementAt(i);
        if (IsTransition(*element) && element->GetItemId() == itemId)
            return element;
    }
    return nullptr;
}

// The caller reads savedEnd before it changes anything; read later, it would equal the new end and
// the listener would hear nothing.
void MainVideoEditor::ReportContentEnd(int64_t savedEnd)
{
    const int64_t end = GetRow().GetContentEnd();
    if (end != savedEnd && GetRow().GetListener() != nullptr)
        GetRow().GetListener()->OnContentEndChanged(&GetRow(), end);
}

// Works in list order and does not sort, so the list must already be in the wanted sequence.
// Elements that are not on the timeline keep their times and take up no room.
void MainVideoEditor::Repack()
{
    TrackRow& row = GetRow();
    const TimeScale& scale = *row.GetTimeScale();
    const int64_t savedEnd = row.GetContentEnd();
    TrackElement* dragged = row.GetDraggedElement();
    const int draggedX = dragged != nullptr ? scale.TimeToX(dragged->GetStart()) : 0;
    bool gapLeft = false;
    int64_t u = 0;
    for (int i = 0; i < row.GetElementCount(); ++i) {
        TrackElement* element = row.GetElementAt(i);
        if (!element->IsOnTimeline())
            continue;
        // The gap opens where the running position falls on the same pixel as the dragged start,
        // so the two times need not be equal. With clips of 100 and 150 and a dragged one of 50
        // starting at 100, the first clip stays at 0 to 100 and the second moves to 150 to 300.
        if (dragged != nullptr && !gapLeft && scale.TimeToX(u) == draggedX) {
            u += dragged->GetDuration();
            gapLeft = true;
        }
        // The length is read before SetStart changes the element, so the new end rests on the old
        // length.
        const int64_t duration = element->GetDuration();
        element->SetStart(u);
        element->SetEnd(u + duration);
        u += duration;
    }
    // A clip dragged past the end of the sequence is pulled back to that end, so that dropping it
    // leaves no hole.
    if (dragged != nullptr && dragged->GetStart() > u)
        dragged->SetStart(u);
    ReportContentEnd(savedEnd);
}

// With clips at 0 to 100 and 100 to 200 and moved starting at 100 with length 20, moved takes 100
// to 120 and the second clip 120 to 220. Since moved is reached through its pointer and skipped in
// the loop, it gets its times whether or not the list holds it.
void MainVideoEditor::RepackWithInsert(TrackElement* moved)
{
    TrackRow& row = GetRow();
    const int64_t savedEnd = row.GetContentEnd();
    const int64_t movedStart = moved->GetStart();
    const int64_t movedDuration = moved->GetDuration();
    bool placed = false;
    int64_t u = 0;
    for (int i = 0; i < row.GetElementCount(); ++i) {
        TrackElement* element = row.GetElementAt(i);
        if (element == moved || !element->IsOnTimeline())
            continue;
        // Compares with the start moved had on entry, while each element's own start is still the
        // old one, because it is rewritten only further down in its turn. On equal starts moved
        // goes first.
        if (!placed && element->GetStart() >= movedStart) {
            moved->SetStart(u);
            moved->SetEnd(u + movedDuration);
            u += movedDuration;
            placed = true;
        }
        const int64_t duration = element->GetDuration();
        element->SetStart(u);
        element->SetEnd(u + duration);
        u += duration;
    }
    // Everything else starts earlier, or there is nothing else, so moved goes last.
    if (!placed) {
        moved->SetStart(u);
        moved->SetEnd(u + movedDuration);
    }
    // The times now give the new order but the list still has the old one, and Repack goes by the
    // list.
    row.SortElementsByStart();
    ReportContentEnd(savedEnd);
}

void MainVideoEditor::CleanUpTransitions(bool viaRemove, bool removeStrays)
{
    TrackRow& row = GetRow();
    // The elements are gathered first because removing one shifts the row's indexes, and a walk
    // over the row itself would skip the next element.
    std::vector<TrackElement*> sequence;
    for (int i = 0; i < row.GetElementCount(); ++i) {
        TrackElement* element = row.GetElementAt(i);
        if (IsClip(*element) || IsTransition(*element))
            sequence.push_back(element);
    }
    auto remove = [&](TrackElement* transition) {
        // Passing false keeps RemoveElement from laying the sequence out in the middle of the
        // walk, which would change the times the stray test compares.
        if (viaRemove)
            RemoveElement(transition, false);
        else
            row.DetachElement(transition);
    };
    // A transition at the very start counts as following a transition.
    bool afterTransition = true;
    const TrackElement* previousClip = nullptr;
    TrackElement* last = nullptr;
    for (TrackElement* element : sequence) {
        if (!IsTransition(*element)) {
            afterTransition = false;
            previousClip = last = element;
            continue;
        }
        // Take clips at 0 to 100 and 100 to 200 with a transition at 200. Once the second clip is
        // gone, the transition follows the first, whose end is 100, so it is a stray. After a
        // Repack it would start at 100 and pass the test.
        const bool stray = removeStrays && previousClip != nullptr && element->GetStart() != previousClip->GetEnd();
        if (afterTransition || stray) {
            // The flag stays as it was: after a stray is removed, a further transition is still
            // judged as the first one behind that clip.
            remove(element);
            continue;
        }
        afterTransition = true;
        last = element;
    }
    // One removal is enough, since no two transitions in a row survive the walk and a clip stands
    // before this one. It passes true, so the sequence is laid out again even when the caller
    // asked for no more than tidying.
    if (last != nullptr && IsTransition(*last))
        RemoveElement(last, true);
}

void MainVideoEditor::SlideElement(TrackElement* element, int64_t time, bool keep, int64_t pointerTime)
{
    // The drop comes first, because RepackWithInsert picks the place by the start the element then
    // has.
    GetRow().DropElementAt(element, time, keep, pointerTime);
    RepackWithInsert(element);
    GetRow().InvalidateMovedElements();
}

bool MainVideoEditor::RemoveElement(TrackElement* element, bool updateModel)
{
    // The kind is read before the removal, as the element may not exist afterwards. The qualified
    // call below skips any override in the row's own class.
    const bool sequencePart = IsClip(*element) || IsTransition(*element);
    const bool clip = IsClip(*element);
    if (!GetRow().TrackPaneBase::RemoveElement(element))
        return false;
    if (sequencePart && updateModel) {
        // Has to come before Repack, while the old times still show which transitions lost their
        // clip.
        if (clip)
            CleanUpTransitions(false, true);
        Repack();
        GetRow().RequestReSync(1);
        if (Reflow(true))
            RefreshTimes();
    }
    return true;
}

void MainVideoEditor::AfterDrag(const DragOutcome& outcome)
{
    // A right-edge grab that kept the length still lays the sequence out again.
    if (!outcome.moved && !outcome.resized && outcome.edge != DragEdge::Right)
        return;
    TrackRow& row = GetRow();
    TrackListener* listener = row.GetListener();
    if ((outcome.moved || outcome.resized) && listener != nullptr)
        listener->EndEdit();
    CleanUpTransitions(true, false);
    Repack();
    row.RequestReSync(1);
    // Read after Repack, so the selection falls where the element finally lies and not where the
    // pointer let go.
    if (outcome.kind == HitKind::Body) {
        const int64_t start = outcome.element->GetStart();
        g_timeSelection.SetSelection(start, start, 2);
    }
    row.InvalidateMovedElements();
    if (listener != nullptr) {
        listener->OnEditSelectionMoved();
        listener->RequestSync();
    }
    if (Reflow(false))
        RefreshTimes();
    if (outcome.moved && listener != nullptr)
        listener->OnTrackEdited();
}

bool MainVideoEditor::FollowsModelTimes(const TrackElement& element) const
{
    return IsClip(element) || IsTransition(element);
}

// Goes through the elements in list order, and the first clip that refuses or contains t decides.
// A transition over t only brings up a message, and the search goes on. When no clip decides, the
// result is kNoClipAtTime.
HResult MainVideoEditor::SplitAt(int64_t t, int flags, int* newItemId, int createdValue,
                                 std::optional<int> newPartLink)
{
    TrackRow& row = GetRow();
    const int64_t streamLength = row.GetTrack().GetLength();
    for (int i = 0; i < row.GetElementCount(); ++i) {
        TrackElement* element = row.GetElementAt(i);
        if (IsTransition(*element)) {
            if (element->GetStart() <= t && t < element->GetEnd())
                Tell(kStringSplitInTransition, flags, true);
            continue;
        }
        if (!IsClip(*element))
            continue;
        // A refused split is refused in test mode too, so the question a test answers
        // is the one the split would.
        if (t >= streamLength - UnitsPerMillisecond || std::llabs(element->GetEnd() - t) <= UnitsPerMillisecond) {
            // Both sides of a boundary are refused: with a clip ending at 5000 ms, 4999.5 and
            // 5000.5 ms fail while 4998 ms splits. The last millisecond of the stream and anything
            // beyond it fail as well.
            Tell(kStringSplitAtClipEnd, flags);
            return E_FAIL;
        }
        // Test mode answers S_OK here without touching newItemId.
        if (element->GetStart() < t && t < element->GetEnd())
            return (flags & SplitTestOnly) != 0 ? S_OK : SplitClip(*element, t, flags, newItemId, createdValue, newPartLink);
        if (t == 0) {
            Tell(kStringSplitAtStart, flags);
            return E_FAIL;
        }
    }
    return kNoClipAtTime;
}

void MainVideoEditor::CutClip(TrackElement& clip, int64_t from, int64_t to, int, int editFlag)
{
    // The offsets count from the clip's start, not from time 0. The cast is unchecked, so only a
    // clip of this track may be passed.
    static_cast<ThumbnailClipElement&>(clip).CutRange(from, to, editFlag);
}

void MainVideoEditor::RemoveClipInRange(TrackElement* clip)
{
    // In a sequence A, T1, B, T2, C, removing B also takes T1 and leaves A, T2, C. The neighbours
    // are looked up now because the indexes shift once the clip is gone.
    TrackRow& row = GetRow();
    const int index = row.IndexOf(clip);
    TrackElement* before = index > 0 ? row.GetElementAt(index - 1) : nullptr;
    TrackElement* after = index + 1 < row.GetElementCount() ? row.GetElementAt(index + 1) : nullptr;
    const bool betweenTransitions = before != nullptr && after != nullptr && IsTransition(*before) &&
                                    IsTransition(*after);
    if (!betweenTransitions) {
        RemoveElement(clip, true);
        return;
    }
    // The transition before the clip goes with it, and the one after it then stands
    // between the clips on either side. Both leave before the sequence is laid out
    // again: tidying up in between would take the second of two transitions in a row.
    row.TrackPaneBase::RemoveElement(clip);
    // This call also does the layout and Reflow that the bare removal above left out.
    if (row.IndexOf(before) >= 0)
        RemoveElement(before, true);
}

bool MainVideoEditor::RemoveTimeRange(int64_t start, int64_t end, bool reflow, bool, int editType, int editFlag)
{
    // An empty or reversed range changes nothing and gives false; any other gives true, even if it
    // meets no element.
    if (end <= start)
        return false;
    TrackRow& row = GetRow();
    // RemoveClipInRange takes list neighbours for neighbours in time, which holds only in a sorted
    // list.
    row.SortElementsByStart();
    const int64_t frame = FrameLengthUnits(g_currentFrameRate);
    // Every part is worked out before anything changes: removing a clip lays the
    // sequence out again, and the parts are relative to their elements.
    struct Overlap {
        TrackElement* element;
        int64_t from; // relative to the element's start
        int64_t to;
        bool wholly;
    };
    std::vector<Overlap> overlaps;
    for (int i = 0; i < row.GetElementCount(); ++i) {
        TrackElement* element = row.GetElementAt(i);
        if (!(IsClip(*element) || IsTransition(*element)) || element->GetStart() >= end || element->GetEnd() <= start)
            continue;
        const int64_t elementStart = element->GetStart();
        // For the range 150 to 400, a clip at 100 to 300 gives 50 to 200 and is not wholly
        // covered, while one at 300 to 400 gives 0 to 100 and is.
        overlaps.push_back({element, std::max(start, elementStart) - elementStart,
                            std::min(end, element->GetEnd()) - elementStart,
                            elementStart >= start && element->GetEnd() <= end});
    }
    TrackListener* listener = row.GetListener();
    for (const Overlap& overlap : overlaps) {
        TrackElement* element = overlap.element;
        // Looks for the pointer before anything reads through it, since the element may already be
        // destroyed.
        if (row.IndexOf(element) < 0)
            continue; // went with a clip removed before it
        if (IsTransition(*element)) {
            if (overlap.wholly)
                RemoveElement(element, true);
            else
                static_cast<ThumbnailClipElement*>(element)->RemoveRange(overlap.from, overlap.to);
        } else if (!overlap.wholly && element->GetDuration() - (overlap.to - overlap.from) >= frame) {
            // At least one frame remains here. With frames of 40 ms, cutting 70 ms out of a 100 ms
            // clip would leave 30 ms, so that clip takes the branch below.
            CutClip(*element, overlap.from, overlap.to, editType, editFlag);
            if (listener != nullptr)
                listener->OnElementMoving(&row, element);
        } else {
            RemoveClipInRange(element);
        }
    }
    Repack();
    if (reflow && Reflow(true))
        RefreshTimes();
    // Sent even when the end is unchanged, unlike the report Repack makes.
    if (listener != nullptr)
        listener->OnContentEndChanged(&row, row.GetContentEnd());
    return true;
}
