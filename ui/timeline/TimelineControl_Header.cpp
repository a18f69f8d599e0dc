// The timeline control's answers to its track header panel and the track clicks it
// passes on to its editing listener.
#include "ui/timeline/TimelineControl.h"

#include "ui/timeline/TrackHeaderWnd.h"
#include "ui/timeline/TrackWnd.h"

// ----- TrackEventSink -----

bool TimelineControl::OnTrackMouseButton(int trackKind, int itemId, int extra, bool isLeft, bool isDoubleClick,
                                         bool isDown)
{
    // Without a listener the click is answered with true; otherwise the listener's own answer is
    // handed back.
    if (m_editListener == nullptr)
        return true;
    return m_editListener->OnTrackMouseButton(trackKind, itemId, extra, isLeft, isDoubleClick, isDown);
}

void TimelineControl::OnTrackContextMenu(int trackKind, int itemId, int extra, int screenX, int screenY)
{
    if (m_editListener != nullptr)
        m_editListener->OnTrackContextMenu(trackKind, itemId, extra, screenX, screenY);
}

// ----- TrackHeaderListener -----

bool TimelineControl::CanToggleGroup(int group, int value, const TrackRect& rowRect)
{
    if (m_editListener == nullptr)
        return true;
    // The row rectangle is relative to the header window, while the listener gets screen
    // coordinates. With the header's origin at (300, 200), a row from top 40 to bottom 70 becomes
    // 240 to 270.
    const wxPoint origin = m_headerWnd->ClientToScreen(wxPoint(0, 0));
    const TrackRect onScreen{rowRect.left + origin.x, rowRect.top + origin.y, rowRect.right + origin.x,
                             rowRect.bottom + origin.y};
    return m_editListener->CanToggleGroup(group, value, onScreen);
}

void TimelineControl::OnTrackEnabled(TrackPaneBase* track)
{
    // A pane that is not a track window is passed over here, yet the listener is still told about
    // it.
    if (auto* window = dynamic_cast<TrackWnd*>(track)) {
        window->SetTrackEnabled(true);
        window->SetFocus();
    }
    if (m_editListener != nullptr)
        m_editListener->OnTrackEnabled(track);
}

void TimelineControl::OnTrackDisabled(TrackPaneBase* track)
{
    if (auto* window = dynamic_cast<TrackWnd*>(track))
        window->SetTrackEnabled(false);
    if (m_editListener != nullptr)
        m_editListener->OnTrackDisabled(track);
}

// Linking has no open state to hand over, so a fixed true fills the argument that UnlinkMainPair
// takes from its caller.
void TimelineControl::LinkMainPair(bool notify)
{
    SetPairRowsLinked(HeaderPairRows::Pair::Main, true, notify, true);
}

void TimelineControl::UnlinkMainPair(bool notify, bool mainAudioGroupOpen)
{
    SetPairRowsLinked(HeaderPairRows::Pair::Main, false, notify, mainAudioGroupOpen);
}

void TimelineControl::LinkSecondPair(bool notify)
{
    SetPairRowsLinked(HeaderPairRows::Pair::Second, true, notify, true);
}

void TimelineControl::UnlinkSecondPair(bool notify, bool secondAudioGroupOpen)
{
    SetPairRowsLinked(HeaderPairRows::Pair::Second, false, notify, secondAudioGroupOpen);
}

// The undo snapshot has to be taken before the model changes, so call this ahead of the edit and
// EndEdit once it has succeeded. Without a host both do nothing.
void TimelineControl::BeginEdit(const wxString& description)
{
    if (GetHost() != nullptr)
        GetHost()->TakeUndoSnapshot(description);
}

void TimelineControl::EndEdit()
{
    if (GetHost() != nullptr)
        GetHost()->OnEditFinished();
}
