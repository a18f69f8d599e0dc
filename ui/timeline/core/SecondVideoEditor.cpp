/*
 * Adds, cuts and finishes drags of the clips in the second video row. A new clip goes into the row
 * with its model times, and only then are overlaps separated and the trim edge rule applied.
 */
#include "ui/timeline/core/SecondVideoEditor.h"

#include "ui/timeline/core/ClipElements.h"

TrackElement* SecondVideoEditor::AddElementForItem(const ItemHandle& item)
{
    TrackRow& row = GetRow();
    auto clip = std::make_unique<NamedClipElement>(&row, row.GetTimeScale(), item);
    wxString path;
    item.GetTitle(&path);
    const int mediaKind = Services().GetMediaKind(path);
    if (IsPictureKind(mediaKind))
        clip->SetUnlimited(true);
    int64_t start = 0;
    int64_t end = 0;
    item.GetTimes(&start, &end);
    // Taken before the move: the row owns the clip afterwards and the unique_ptr is null.
    TrackElement* added = clip.get();
    row.AddElement(std::move(clip), start, end);
    SeparateOverlappingClips();
    row.InvalidateAll();
    ApplyTrimEdgeRule(*added, item, mediaKind);
    return added;
}

void SecondVideoEditor::CutClip(TrackElement& clip, int64_t from, int64_t to, int editFlag)
{
    // Only valid for clips of the kind AddElementForItem makes.
    static_cast<NamedClipElement&>(clip).CutRange(from, to, editFlag);
}

void SecondVideoEditor::AfterDrag(const DragOutcome& outcome)
{
    // A drag that changed nothing commits no edit and causes no reflow.
    if (!outcome.moved && !outcome.resized)
        return;
    if (TrackListener* listener = GetRow().GetListener()) {
        listener->EndEdit();
        listener->OnEditCommitted();
    }
    Reflow(false);
}
