// The timeline control's services on the elements of its video tracks, used by the
// pane and the main window after the model changed under them: pictures and
// captions of the clips and transitions, and a transition following its item.
#include "ui/timeline/TimelineControl.h"

#include "ui/timeline/AudioTrackWnd.h"
#include "ui/timeline/MainAudioTrackWnd.h"
#include "ui/timeline/MainVideoTrackWnd.h"
#include "ui/timeline/SecondAudioTrackWnd.h"
#include "ui/timeline/SecondVideoTrackWnd.h"
#include "ui/timeline/core/elements/ItemElement.h"

namespace {

// Calls visit on every element of track whose kind is kind, with its item.
template <typename Visit>
void ForEachElementOfKind(const TrackWnd& track, ElementTypeId kind, Visit visit)
{
    for (int i = 0; i < track.GetElementCount(); ++i) {
        TrackElement* element = track.GetElementAt(i);
        if (!element->ElementIsKindOf(kind))
            continue;
        if (auto* itemElement = dynamic_cast<ItemElement*>(element))
            visit(*itemElement, itemElement->GetItemHandle());
    }
}

} // namespace

void TimelineControl::RefreshVideoClips()
{
    ForEachElementOfKind(*m_mainVideoTrack, TypeIdItemClip,
                         [&](ItemElement& clip, const ItemHandle&) { m_mainVideoTrack->RequestClipThumbnails(clip); });
    ForEachElementOfKind(*m_secondVideoTrack, TypeIdNamedClip, [&](ItemElement& clip, const ItemHandle& item) {
        if (!item.IsFlag4())
            m_secondVideoTrack->RequestClipThumbnails(clip);
    });
}

void TimelineControl::RefreshTransitionCaptions()
{
    ForEachElementOfKind(*m_mainVideoTrack, TypeIdTransition, [](ItemElement& transition, const ItemHandle& item) {
        wxString name;
        item.GetTransitionName(&name);
        transition.SetText(name);
        transition.Invalidate();
    });
}

void TimelineControl::RefreshFlaggedClipCaptions()
{
    ForEachElementOfKind(*m_mainVideoTrack, TypeIdItemClip, [&](ItemElement& clip, const ItemHandle& item) {
        if (!item.IsFlag4())
            return;
        m_mainVideoTrack->RequestClipThumbnails(clip);
        wxString name;
        item.GetName(&name);
        clip.SetText(name);
        clip.Invalidate();
    });
}

void TimelineControl::UpdateTransitionsOfItem(const ItemHandle& item)
{
    int64_t start = 0;
    int64_t end = 0;
    item.GetTimes(&start, &end);
    ForEachElementOfKind(*m_mainVideoTrack, TypeIdTransition, [&](ItemElement& transition, const ItemHandle&) {
        if (transition.GetStart() == start)
            transition.SetEnd(end);
    });
    m_mainVideoTrack->GetSequence().Repack();
    if (m_model.Reflow(ReflowOptions{}))
        m_mainVideoTrack->RefreshTimes();
    RecalcLayout();
    for (ClipTrackWnd* track : OtherClipTracks())
        track->RefreshTimes();
}
