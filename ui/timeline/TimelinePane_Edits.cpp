// The timeline pane's edits that touch several streams: transitions, gaps, still
// frames and markers.
#include "ui/timeline/TimelinePane.h"

#include <memory>

#include "model/items/ItemSegment.h"
#include "model/overlays/OverlayObject.h"
#include "model/items/StreamType.h"
#include "model/TimeSelectionModel.h"
#include "model/TimeValues.h"
#include "model/markers/TimelineMarker.h"
#include "model/timeline/TimelineModel.h"
#include "model/items/TransitionTypeTable.h"
#include "resources/StringTable.h"
#include "ui/hosts/TimelinePaneListener.h"
#include "ui/timeline/TimelineControl.h"
#include "ui/timeline/TimelineStripWnd.h"
#include "ui/timeline/core/tracks/ClipTrackEditor.h"
#include "ui/timeline/core/editing/GapPlacement.h"
#include "ui/timeline/core/editing/TimedEditRules.h"

namespace {

constexpr int kStrTransitionUndo = 27603;
constexpr int kStrMarkerUndo = 1340;

// Where in its file the clip shows the picture at time: from its media-in point on at
// its speed, past the stretches cut out of it, and never beyond the file's last frame.
int64_t MediaTimeOfFrame(const TimelineItem& clip, int64_t time, int64_t frame)
{
    if (clip.HasFlag(ItemFlagAsIsUnbound))
        return clip.mediaIn;
    int64_t position = std::max<int64_t>(0, clip.mediaIn + MediaLengthAtSpeed(time - clip.start, clip.speed));
    position = std::min(position, std::max<int64_t>(0, clip.mediaDuration - frame));
    for (auto segment = clip.segments.rbegin(); segment != clip.segments.rend(); ++segment)
        if ((*segment)->type == SegmentCut && (*segment)->start <= position)
            position += (*segment)->Length();
    return position;
}

} // namespace

int64_t TimelinePane::CurrentPoint() const
{
    int64_t start = 0, end = 0;
    g_timeSelection.GetSelection(&start, &end);
    // Listeners report the latest time the point may take; 0 when none answers.
    const int64_t reported = g_timeSelection.QueryListeners();
    return reported > 0 ? std::min(start, reported) : start;
}

bool TimelinePane::InsertTransition(const wxString& name)
{
    TimelineModel* model = m_model.GetModel();
    const int type = FindTransitionType(name);
    if (!model || type < 0)
        return false;
    const int64_t point = CurrentPoint();
    std::vector<int> transitions;
    model->ListItemIdsOfStream(StreamTransition, &transitions);
    for (int id : transitions) {
        int64_t start = 0, end = 0;
        model->GetItemTimes(id, &start, &end);
        if (start <= point && point <= end) {
            ApplyTransitionType(id, name);
            return true;
        }
    }
    // The clip that starts at the point takes the transition at its start; inside a
    // clip, the streams that move with the main video are split there first.
    int clip = model->FindItemAtTime(StreamMainVideo, point);
    if (clip < 0)
        return false;
    int64_t clipStart = 0, clipEnd = 0;
    model->GetItemTimes(clip, &clipStart, &clipEnd);
    if (clipStart == 0 && point == 0)
        return false; // nothing before the first clip to pass from
    TakeUndoSnapshot(LoadResourceString(kStrTransitionUndo));
    std::vector<int> streams = OpenLinkedStreams();
    if (clipStart < point) {
        int split = -1;
        if (model->SplitItem(&split, clip, point) == 0 || split < 0) {
            OnEditFinished();
            return false;
        }
        for (int stream : streams)
            if (const int id = model->FindItemAtTime(stream, point); id >= 0)
                model->SplitItem(nullptr, id, point);
        clip = split;
    }
    const int64_t length = m_listener ? m_listener->GetDefaultTransitionLength() : UnitsPerSecond;
    const bool laid = Succeeded(model->InsertTransitionAt(nullptr, clip, type, length, &streams, 0));
    ReSyncAndReflow();
    OnEditFinished();
    return laid;
}

void TimelinePane::ApplyTransitionType(int transitionId, const wxString& name)
{
    TimelineModel* model = m_model.GetModel();
    if (!model)
        return;
    TakeUndoSnapshot(LoadResourceString(kStrTransitionUndo));
    model->SetTransitionType(transitionId, name);
    if (m_listener) {
        const std::vector<int> streams = OpenLinkedStreams();
        model->SetItemLength(transitionId, m_listener->GetDefaultTransitionLength(), &streams);
    }
    ReSyncAndReflow();
    OnEditFinished();
}

bool TimelinePane::AddMarker(int64_t time, const wxString& name, bool undoA, bool undoB)
{
    TimelineModel* model = m_model.GetModel();
    if (!model)
        return false;
    SetStripVisible(true);
    if (undoA || undoB)
        TakeUndoSnapshot(LoadResourceString(kStrMarkerUndo));
    auto marker = std::make_unique<TimelineMarker>();
    marker->id = model->NextFreeRecordId();
    marker->host = model;
    marker->ownerItemId = model->FindItemAtOrEndingAt(time, StreamMainVideo);
    marker->SetTime(time);
    if (!name.empty())
        marker->SetName(name);
    const int id = marker->id;
    if (!Succeeded(model->AddMarker(std::move(marker)))) {
        if (undoA && undoB)
            OnEditFinished();
        return false;
    }
    m_strip->AddElementForMark(id);
    if (undoA && undoB)
        OnEditFinished();
    m_control->OnEditCommitted();
    m_control->OnViewChanged();
    m_strip->Refresh(false);
    return true;
}

bool TimelinePane::InsertGap(int64_t time, int64_t length, int stream, bool reflow)
{
    TimelineModel* model = m_model.GetModel();
    time = std::max<int64_t>(0, time);
    const int id = model ? model->FindItemAtTime(stream, time) : -1;
    if (id < 0)
        return false;
    const int64_t frame = FrameLengthUnits(model->GetFrameRateOrDefault());
    int64_t start = 0, end = 0;
    model->GetItemTimes(id, &start, &end);
    const GapPlacement placement = PlaceGap(time, start, end, frame);
    if (placement == GapPlacement::Split) {
        model->SplitItem(nullptr, id, time);
    } else {
        // The point becomes this item's end or, two frames back from its start, the
        // end of the one before.
        MoveSelectionToItemEnd(placement == GapPlacement::AtItemEnd ? start : start - 2 * frame, stream);
        int64_t unused = 0;
        g_timeSelection.GetSelection(&time, &unused);
    }
    const bool shifted = model->ShiftStream(stream, time, length, 1);
    if (shifted && reflow)
        ReSyncAndReflow();
    return shifted;
}

bool TimelinePane::InsertFreezeFrame(int64_t time, int64_t length, bool reflow)
{
    TimelineModel* model = m_model.GetModel();
    if (!model || length <= 0)
        return false;
    const int64_t frame = ModelFrameLength(*model);
    time = std::max<int64_t>(0, time);
    const int64_t mainLength = model->GetStreamLength(StreamMainVideo);
    if (time >= mainLength)
        time = std::max<int64_t>(0, mainLength - frame);
    const int clip = model->FindItemAtTime(StreamMainVideo, time);
    TimelineItem* held = nullptr;
    if (clip < 0 || !model->FindItem(clip, &held))
        return false;
    const int64_t mediaTime = MediaTimeOfFrame(*held, time, frame);
    const wxString path = held->path;
    // Well inside the clip it is split there; near an edge the still goes in at the edge.
    switch (PlaceGap(time, held->start, held->end, frame)) {
    case GapPlacement::Split: {
        std::vector<int> streams{StreamMainVideo};
        if (IsMainPairLinked() && IsGroupOpen(0))
            streams.push_back(StreamMainAudio);
        if (!m_control->SplitAt(time, streams, ClipTrackEditor::SplitSilent | ClipTrackEditor::SplitNoReflow,
                                true))
            return false;
        break;
    }
    case GapPlacement::AtItemEnd: time = held->end; break;
    case GapPlacement::AtPreviousItemEnd: time = held->start; break;
    }
    // The clips on either side of the still, before later clips move.
    const int before = model->FindItemAtTime(StreamMainVideo, time - frame);
    const int after = model->FindItemAtTime(StreamMainVideo, time + frame);
    TrackHandle::VideoClipRange still;
    still.end = time + length;
    still.mediaIn = mediaTime;
    still.mediaOut = mediaTime + frame;
    still.asIs = 1; // one frame of the file shown over the whole length
    int stillId = -1;
    if (!m_control->InsertStream0Video(path, time, nullptr, 0, &stillId, still, false))
        return false;
    // Objects the split cut in two run on over the still.
    model->AdjustAroundInsertedStretch(before, after, stillId, time, length);
    OverlayObject* object = nullptr;
    for (int index = 0; Succeeded(model->GetOverlayObjectAt(index, &object)); ++index)
        if (object->ownerItemId == stillId)
            m_control->PlaceObjectInLane(object->id, -1);
    if (reflow)
        ReSyncAndReflow();
    else
        m_control->ReSync(1);
    MoveSelectionToItemEnd(time + 1, StreamMainVideo);
    return true;
}
