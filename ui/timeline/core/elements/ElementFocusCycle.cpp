#include "ui/timeline/core/elements/ElementFocusCycle.h"

#include "ui/timeline/core/tracks/TrackPaneBase.h"

namespace {

int StartingTrack(const std::vector<TrackPaneBase*>& tracks)
{
    for (size_t index = 0; index < tracks.size(); ++index)
        if (tracks[index]->GetSelectedElement() != nullptr)
            return static_cast<int>(index);
    return 0;
}

bool TakesFocus(const TrackPaneBase& track)
{
    return track.IsActive() && track.GetElementCount() > 0;
}

// One selection in the list: the track that had it drops it when another takes it.
bool Took(const std::vector<TrackPaneBase*>& tracks, int start, int index)
{
    if (index != start)
        tracks[start]->DeselectAll();
    return true;
}

} // namespace

bool FocusNextElement(const std::vector<TrackPaneBase*>& tracks)
{
    if (tracks.empty())
        return false;
    const int count = static_cast<int>(tracks.size());
    const int start = StartingTrack(tracks);
    for (int step = 0; step < count; ++step) {
        const int index = (start + step) % count;
        if (TakesFocus(*tracks[index]) && tracks[index]->SelectNextElement() != nullptr)
            return Took(tracks, start, index);
    }
    // Round the whole list: the starting track begins again at its first element.
    return TakesFocus(*tracks[start]) && tracks[start]->SelectFirstElement() != nullptr;
}

bool FocusPreviousElement(const std::vector<TrackPaneBase*>& tracks)
{
    if (tracks.empty())
        return false;
    const int count = static_cast<int>(tracks.size());
    const int start = StartingTrack(tracks);
    for (int step = 0; step < count; ++step) {
        const int index = (start - step + count) % count;
        if (TakesFocus(*tracks[index]) && tracks[index]->SelectPreviousElement() != nullptr)
            return Took(tracks, start, index);
    }
    // Round the whole list: the starting track begins again from its last element.
    TrackPaneBase& first = *tracks[start];
    if (!TakesFocus(first))
        return false;
    first.DeselectAll();
    return first.SelectPreviousElement() != nullptr;
}
