/*
 * Makes, removes and cuts the clip elements of an audio row on top of the shared clip editing.
 * Unlike the base class it does not read times back from the model after a reflow, so clips keep
 * the places their elements have.
 */
#include "ui/timeline/core/tracks/AudioClipEditor.h"

#include "model/timeline/ItemHandle.h"
#include "model/timeline/TimelineModel.h"
#include "ui/timeline/core/elements/ClipElements.h"

AudioClipEditor::AudioClipEditor(TrackRow& row, ClipTrackServices& services, int category)
    : ClipTrackEditor(row, services), m_category(category)
{
}

bool AudioClipEditor::HasLevelSegmentOrSound(const ItemHandle& item)
{
    return item.HasMediaSegmentOrAudio();
}

TrackElement* AudioClipEditor::AddElementForItem(const ItemHandle& item)
{
    if (IsCategoryTrack() && !HasLevelSegmentOrSound(item))
        return nullptr;
    const HResult media = item.EnsureMedia(0);
    // Only the category tracks turn the item away here; the plain audio track still shows a clip
    // whose media failed to open.
    if (media == E_FAIL && IsCategoryTrack())
        return nullptr;
    if (media == S_OK)
        item.RefreshMedia(); // the media object was just made
    TrackRow& row = GetRow();
    TrackElement* added = row.AddElementAtItemTimes(
        std::make_unique<CategoryClipElement>(&row, row.GetTimeScale(), item, m_category), item);
    SeparateOverlappingClips();
    return added;
}

bool AudioClipEditor::RemoveElement(TrackElement* element, bool)
{
    TrackRow& row = GetRow();
    const TrackRect rect = element->GetRect();
    // Rectangle and kind are read first, so that nothing touches the element once the row has
    // given it up.
    const bool clip = IsClip(*element);
    if (!row.TrackPaneBase::RemoveElement(element))
        return false;
    if (clip)
        Reflow(true);
    row.InvalidateRect(rect, true);
    return true;
}

void AudioClipEditor::CutClip(TrackElement& clip, int64_t from, int64_t to, int editType, int editFlag)
{
    static_cast<CategoryClipElement&>(clip).ApplyEdit(from, to, editType, editFlag);
}

void AudioClipEditor::AfterRangeRemoved(bool reflow)
{
    if (reflow)
        Reflow(false);
}
