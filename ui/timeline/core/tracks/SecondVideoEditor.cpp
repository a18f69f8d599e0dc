/*
 * Adds, cuts and finishes drags of named clips on the second video track, with the row behind
 * GetRow() supplying the time scale and the listener that hears of finished edits.
 */
#include "ui/timeline/core/tracks/SecondVideoEditor.h"

#include "ui/timeline/core/elements/ClipElements.h"

TrackElement* SecondVideoEditor::AddElementForItem(const ItemHandle& item)
{
    int mediaKind = 0;
    TrackElement* added =
        AddVideoClip(std::make_unique<NamedClipElement>(&GetRow(), GetRow().GetTimeScale(), item), item, &mediaKind);
    if (added == nullptr)
        return nullptr;
    SeparateOverlappingClips();
    ApplyTrimEdgeRule(*added, item, mediaKind);
    return added;
}

void SecondVideoEditor::CutClip(TrackElement& clip, int64_t from, int64_t to, int, int editFlag)
{
    static_cast<NamedClipElement&>(clip).CutRange(from, to, editFlag);
}

void SecondVideoEditor::AfterDrag(const DragOutcome& outcome)
{
    // A drag that neither moved nor resized anything ends no edit and causes no reflow.
    if (!outcome.moved && !outcome.resized)
        return;
    if (TrackListener* listener = GetRow().GetListener()) {
        listener->EndEdit();
        listener->OnEditCommitted();
    }
    Reflow(false);
}
