#pragma once
// What the track header panel asks and tells the timeline control: whether a group
// may be toggled, tracks enabled and disabled as their groups open and close, the
// two video/audio pairs linked and unlinked, and the edits that wrap these changes.
// Called on the user-interface thread.
#include "ui/timeline/core/tracks/TrackGeometry.h"

#include <wx/string.h>

class TrackPaneBase;

class TrackHeaderListener {
public:
    virtual ~TrackHeaderListener() = default;
    virtual bool CanToggleGroup(int group, int value, const TrackRect& rowRect) = 0;
    virtual void OnTrackEnabled(TrackPaneBase* track) = 0;
    virtual void OnTrackDisabled(TrackPaneBase* track) = 0;
    virtual void LinkMainPair(bool notify) = 0;
    virtual void UnlinkMainPair(bool notify, bool mainAudioGroupOpen) = 0;
    virtual void LinkSecondPair(bool notify) = 0;
    virtual void UnlinkSecondPair(bool notify, bool secondAudioGroupOpen) = 0;
    virtual void BeginEdit(const wxString& description) = 0;
    virtual void EndEdit() = 0;
};
