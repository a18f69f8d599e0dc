// The docked timeline pane as the storyboard's owner: a selected clip or transition
// moves the time selection to its start; clip and transition lengths, the streams an
// edit moves and the undo steps come from the timeline pane and the main window.
#include "model/items/StreamType.h"
#include "model/TimeSelectionModel.h"
#include "model/timeline/TimelineModel.h"
#include "ui/hosts/TimelineDockPaneListener.h"
#include "ui/panes/ClipStripView.h"
#include "ui/panes/TimelineDockPane.h"
#include "ui/timeline/TimelinePane.h"

namespace {

constexpr int kSourceUser = 0;

} // namespace

int64_t TimelineDockPane::GetPictureClipLength()
{
    return m_timeline->GetPictureDuration();
}

int64_t TimelineDockPane::GetCataloguedClipLength()
{
    return m_timeline->GetRegisteredPictureDuration();
}

int64_t TimelineDockPane::GetTransitionLength()
{
    // Without a listener the strip still gets a usable length: one second in the model's time
    // units.
    return m_listener ? m_listener->GetDefaultTransitionLength() : UnitsPerSecond;
}

void TimelineDockPane::ChooseTimeOfItem(int itemId)
{
    TimelineModel* model = m_strip->GetModel();
    // A negative id leaves the time selection as it is. OnGapSelected passes the result of its
    // transition lookup straight in and relies on this check.
    if (!model || itemId < 0)
        return;
    int64_t start = 0, end = 0;
    model->GetItemTimes(itemId, &start, &end);
    // Both ends get the item's start, so the selection becomes a point. The zoom code treats start
    // == end as nothing to zoom to.
    g_timeSelection.SetSelection(start, start, kSourceUser);
}

void TimelineDockPane::OnItemSelected(int index, const wxString&)
{
    const TimelineModel* model = m_strip->GetModel();
    if (model && index >= 0 && index < model->GetItemCount(StreamMainVideo))
        ChooseTimeOfItem(model->GetNthItemIdOfStream(StreamMainVideo, index));
}

void TimelineDockPane::OnGapSelected(int gapIndex)
{
    const TimelineModel* model = m_strip->GetModel();
    // Gap g lies between clips g and g + 1, and its transition is looked up from the later clip.
    // With four clips the valid gaps are 0 to 2, and gap 2 asks for the transition before clip 3.
    if (model && gapIndex >= 0 && gapIndex + 1 < model->GetItemCount(StreamMainVideo))
        ChooseTimeOfItem(model->FindTransitionBefore(model->GetNthItemIdOfStream(StreamMainVideo, gapIndex + 1)));
}

void TimelineDockPane::OnStripChanged()
{
    if (m_listener)
        m_listener->OnModelChanged();
}

void TimelineDockPane::OnClipMoved(int, int)
{
    OnStripChanged();
}

void TimelineDockPane::OnClipDeleted(int)
{
    OnStripChanged();
}

void TimelineDockPane::OnStripFocused()
{
    if (m_listener)
        m_listener->OnTimelineFocused();
}

void TimelineDockPane::OnStripFocusLost()
{
    if (m_listener)
        m_listener->OnTimelineFocusLost();
}

void TimelineDockPane::BeginUndoStep(const wxString& label)
{
    if (m_listener)
        m_listener->TakeDescribedUndoSnapshot(label);
}

void TimelineDockPane::EndUndoStep(bool keep)
{
    if (!m_listener)
        return;
    // The flag decides the fate of the step that BeginUndoStep took a snapshot for, so the two
    // calls belong together around one edit.
    if (keep)
        m_listener->OnEditFinished();
    else
        m_listener->DiscardUndoStep();
}

void TimelineDockPane::OnAudioAdded(int64_t timeMs)
{
    g_timeSelection.SetSelection(timeMs * UnitsPerMillisecond, timeMs * UnitsPerMillisecond, kSourceUser);
}

void TimelineDockPane::OnStripMainVideoFilled()
{
    // True reports a fill of the storyboard; OnForeignDrop passes false after putting recordings
    // on the timeline.
    if (m_listener)
        m_listener->OnMediaDropped(true);
}

void TimelineDockPane::OnTransitionApplied(const wxString& typeName)
{
    if (m_listener)
        m_listener->OnTransitionApplied(typeName);
}

bool TimelineDockPane::OnForeignDrop(const std::vector<wxString>& paths, bool timeline)
{
    if (!timeline)
        return m_listener && m_listener->OnFilesDropped(paths);
    // Recordings go onto the tracks of the timeline, at the selection.
    SwitchView(true);
    // SwitchView returns no result and does nothing while switching is off or a reload runs, so
    // the view is checked before anything is inserted. False here means that no file was added.
    if (!IsTimelineViewShown())
        return false;
    m_timeline->InsertMediaFiles(paths, TimelinePane::kNoTrack, true);
    if (m_listener)
        m_listener->OnMediaDropped(false);
    return true;
}

std::optional<double> TimelineDockPane::AskTransitionSeconds(double seconds)
{
    return m_listener ? m_listener->AskTransitionSeconds(seconds) : std::nullopt;
}

void TimelineDockPane::OnClipContextMenu(int index, const wxPoint& screenPoint)
{
    const TimelineModel* model = m_strip->GetModel();
    // The strip counts clips by position, while the listener gets the item's id. An index outside
    // the main video opens no menu.
    if (m_listener && model && index >= 0 && index < model->GetItemCount(StreamMainVideo))
        m_listener->OnClipContextMenu(model->GetNthItemIdOfStream(StreamMainVideo, index), screenPoint);
}

std::vector<int> TimelineDockPane::CollectEnabledStreams()
{
    std::vector<int> streams;
    // The timeline pane is asked even while the storyboard shows, so a storyboard edit moves the
    // same streams as a timeline edit.
    m_timeline->FillEditStreams(&streams);
    return streams;
}
