// Files placed on the timeline by the main window: one file at a time on a named
// track, a list of files at the selection, and the notice when only a video's sound
// was taken.
#include "ui/timeline/TimelinePane.h"

#include <algorithm>
#include <limits>

#include <wx/filefn.h>
#include <wx/filename.h>

#include "model/media/MediaFileInfo.h"
#include "model/items/StreamType.h"
#include "model/TimeSelectionModel.h"
#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"
#include "playback/thumbnails/MediaFileKind.h"
#include "resources/AskUser.h"
#include "resources/StringTable.h"
#include "ui/hosts/TimelinePaneListener.h"
#include "ui/timeline/MediaNoticeDialog.h"
#include "ui/timeline/TimelineControl.h"
#include "ui/timeline/core/editing/FilePlacementPoint.h"
#include "ui/timeline/core/editing/TimedEditRules.h"
#include "ui/timeline/core/TimelineStringIds.h"
#include "ui/timeline/core/editing/TrackMoveRules.h"

namespace {

// Places files on behalf of the main window, either one file on a named track or a list at the
// time selection, and tells the user when only the sound of a video was taken. Both ways work out
// a point from the clip under the wanted time, insert through InsertMediaFile, and then add the
// paired sound. The selection is shared state: each insertion moves it and the next file starts
// from it. At the end the views are synchronised again while the selection's start is kept.
constexpr int kStrSoundOnlyNotice = 1986;

// The item of stream under time, if any.
std::optional<FilePlacement::Span> ItemSpanAt(TimelineModel& model, int stream, int64_t time)
{
    // A negative id means no item lies under the time, and the span is then left out rather than
    // returned as zeros.
    const int id = model.FindItemAtTime(stream, time);
    FilePlacement::Span span;
    if (id < 0)
        return std::nullopt;
    model.GetItemTimes(id, &span.start, &span.end);
    return span;
}

} // namespace

// The mode doubles as the track id for InsertMediaFile. Modes other than the two video tracks use
// the given time unchanged.
bool TimelinePane::PlaceFile(const wxString& path, int64_t time, int mode)
{
    TimelineModel* model = m_model.GetModel();
    if (!model || !HasDropTracks() || !FilePlacement::IsPlacementMode(mode))
        return false;
    int64_t point = time;
    int newItemId = -1;
    if (mode == MediaDrop::kMainVideo) {
        point = FilePlacement::MainVideoPoint(time, ItemSpanAt(*model, StreamMainVideo, time),
                                              model->GetStreamLength(StreamMainVideo), ModelFrameLength(*model));
        g_timeSelection.SetSelection(point, point, 0);
    } else if (mode == MediaDrop::kSecondVideo) {
        point = FilePlacement::SecondVideoPoint(time, ItemSpanAt(*model, StreamSecondVideo, time));
    }
    // InsertMediaFile may write to the time it is given, so it gets a copy; point has to stay as
    // it is for the paired sound below.
    int64_t at = point;
    const bool placed = InsertMediaFile(path, &at, mode, &newItemId, true);
    // For an audio file the id is still -1 here, so no second sound is added.
    if (placed && newItemId >= 0) {
        if (mode == MediaDrop::kMainVideo)
            InsertPairedAudio(path, point, newItemId, MediaDrop::kMainAudio, kStringMainAudioOccupied);
        else if (mode == MediaDrop::kSecondVideo)
            InsertPairedAudio(path, point, newItemId, MediaDrop::kSecondAudio, kStringSecondAudioOccupied);
    }
    if (placed)
        OnEditFinished();
    // Runs after a failed insertion too, because the selection may already have been moved above.
    ReSyncKeepingPoint();
    return placed;
}

// The start is read before synchronising and set again afterwards, so the point survives whatever
// that does to the selection. A selected range shrinks to its start.
void TimelinePane::ReSyncKeepingPoint()
{
    int64_t start = 0, end = 0;
    g_timeSelection.GetSelection(&start, &end);
    ReSyncAndReflow();
    g_timeSelection.SetSelection(start, start, 0);
}

// Follows the same group order as DefaultAudioTrack but gives the stream. With -1 the caller
// leaves the selection where it is, since there is no stream to look for a clip on.
int TimelinePane::ItemStreamForInsert(MediaKind kind) const
{
    if (kind != MediaKind::Audio)
        return StreamMainVideo;
    if (IsGroupOpen(4))
        return StreamAudio;
    return IsGroupOpen(5) ? StreamExtraAudio : -1;
}

// Inserts the files one after another and returns the earliest time touched. Missing or
// unsupported files are reported and skipped, and each inserted file gets its own undo snapshot.
int64_t TimelinePane::InsertMediaFiles(const std::vector<wxString>& files, int trackId, bool withAudio)
{
    TimelineModel* model = m_model.GetModel();
    // The largest value stands for "nothing inserted yet"; it is replaced before the return.
    int64_t earliest = std::numeric_limits<int64_t>::max();
    const bool wasEmpty = model && model->IsEmpty();
    for (const wxString& path : files) {
        if (!model)
            break;
        if (!wxFileExists(path)) {
            AskUser(PromptOk, kStringMissingFile);
            continue;
        }
        const MediaKind kind = GetMediaFileKind(path);
        if (!TellWhenNotMedia(path, kind))
            continue;
        int64_t start = 0, end = 0;
        // A start less than one frame into a clip is left alone. With a frame of 40 units and a
        // clip from 1000 to 5000, a selection at 1030 stays, while one at 1500 moves on to 5000.
        g_timeSelection.GetSelection(&start, &end);
        // A file never goes in inside a clip: the selection moves on to the clip's end.
        if (const int stream = ItemStreamForInsert(kind); stream >= 0)
            if (const auto item = ItemSpanAt(*model, stream, start);
                item && start - item->start >= std::max<int64_t>(ModelFrameLength(*model), 1))
                MoveSelectionToItemEnd(start + 1, stream);
        // Read again because the step above may have moved the selection.
        g_timeSelection.GetSelection(&start, &end);
        int64_t at = start;
        int newItemId = -1;
        // Without withAudio no id is asked for, so newItemId stays -1 and the pairing below is
        // skipped.
        if (!InsertMediaFile(path, &at, trackId, withAudio ? &newItemId : nullptr, true))
            continue;
        const bool onMainVideo = trackId == MediaDrop::kMainVideo || trackId == kNoTrack;
        if (withAudio && onMainVideo && kind == MediaKind::Video && newItemId >= 0)
            InsertPairedAudio(path, start, newItemId, MediaDrop::kMainAudio, kStringMainAudioOccupied);
        OnEditFinished();
        earliest = std::min(earliest, start);
    }
    // Never past the time the views report (0: none answers); with nothing inserted
    // and no view answering, the selection start rather than a time beyond any project.
    if (const int64_t reported = g_timeSelection.QueryListeners(); reported > 0)
        earliest = std::min(earliest, reported);
    if (earliest == std::numeric_limits<int64_t>::max())
        earliest = GetReferenceTime();
    ReSyncKeepingPoint();
    // The extra refresh is needed only when this call gave an empty project its first content.
    if (wasEmpty && model && !model->IsEmpty())
        RefreshControl();
    return earliest;
}

// Shown only while the listener has the notice switched on, and only for a video placed on an
// audio track. InsertMediaFile calls it after a successful insertion, and the dialog holds up the
// caller until it is closed.
void TimelinePane::ShowMediaNotice(const wxString& path, MediaKind kind, int trackId)
{
    if (!m_listener || !m_listener->IsMediaNoticeOn() || kind != MediaKind::Video || !IsAudioTrackId(trackId))
        return;
    // Only a file the probe shows with pictures had something left out.
    MediaFileFacts facts;
    if (GetMediaFileInfo(path, &facts) < 0 || !facts.videoPresent)
        return;
    // Dividing as double keeps the fraction, so two and a half seconds appear as 2.5 and not 2.0.
    const double seconds = static_cast<double>(facts.duration) / UnitsPerSecond;
    MediaNoticeDialog dialog(wxGetTopLevelParent(this),
                             FormatResourceString(kStrSoundOnlyNotice, wxFileName(path).GetFullName(),
                                                  wxString::Format("%.1f", seconds)));
    dialog.ShowModal();
    if (dialog.GetDoNotShowAgain())
        m_listener->SetMediaNoticeOn(false);
}
