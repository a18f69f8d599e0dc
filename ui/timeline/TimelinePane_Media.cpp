// Media on the timeline: the drag over the pane, the drop of files and transitions,
// and the insertion of one file by its media kind.
#include "ui/timeline/TimelinePane.h"

#include <algorithm>

#include <wx/filename.h>
#include <wx/filefn.h>
#include <wx/utils.h>

#include "model/media/CheckedMedia.h"
#include "model/media/MediaFileInfo.h"
#include "model/items/StreamType.h"
#include "model/TimeSelectionModel.h"
#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"
#include "model/items/TransitionTypeTable.h"
#include "playback/thumbnails/MediaFileKind.h"
#include "resources/AskUser.h"
#include "ui/hosts/TimelinePaneListener.h"
#include "ui/panes/core/ConvertibleFile.h"
#include "ui/panes/core/MediaImportBatch.h"
#include "ui/timeline/TimeRulerWnd.h"
#include "ui/timeline/TimelineControl.h"
#include "ui/timeline/core/TimelineStringIds.h"
#include "ui/timeline/core/editing/TransitionDragData.h"

namespace {

// Turns files and transitions dropped at a point into clips, and inserts a single file by its
// kind. While a drag moves, the contents and the track under the pointer give a target, which is
// highlighted and given a snapped time. A drop repeats that check with the real files, sets the
// selection, and hands each path to the insertion, which picks the control call for the kind and
// the track. The sound of a video goes in afterwards, linked to the clip just made. The time
// selection carries the insertion point from one file to the next, so its updates must keep their
// order.
constexpr int kStrInsertUndo = 1275;
constexpr int kStrUnusableMedia = 1480;

// The tracks media may be dropped on, in the order they are hit-tested.
constexpr int kDropTracks[] = {MediaDrop::kMainVideo, MediaDrop::kMainAudio, MediaDrop::kSecondVideo,
                               MediaDrop::kSecondAudio, MediaDrop::kAudio,     MediaDrop::kExtraAudio};

// The stream a track id shows.
int StreamOfTrack(int track)
{
    // Ids without a case of their own fall to the main video stream.
    switch (track) {
    case MediaDrop::kMainAudio: return StreamMainAudio;
    case MediaDrop::kAudio: return StreamAudio;
    case MediaDrop::kSecondVideo: return StreamSecondVideo;
    case MediaDrop::kSecondAudio: return StreamSecondAudio;
    case MediaDrop::kExtraAudio: return StreamExtraAudio;
    default: return StreamMainVideo;
    }
}

// A failed probe counts as no sound, so InsertPairedAudio and the sound-only branch of
// InsertMediaFile then leave the file's sound out.
bool HasSound(const wxString& path)
{
    MediaFileFacts facts;
    return GetMediaFileInfo(path, &facts) >= 0 && facts.hasAudio;
}

// Gives 0 when the probe fails. InsertPairedAudio asks for the length only after HasSound has
// succeeded on the same file.
int64_t MediaDuration(const wxString& path)
{
    MediaFileFacts facts;
    return GetMediaFileInfo(path, &facts) >= 0 ? facts.duration : 0;
}

// A file of the checked kind that cannot be played is placed only when the user says so.
bool MayPlace(const wxString& path)
{
    return !IsUnusableCheckedMedia(path) ||
           GetUserPrompt().Ask(LoadResourceString(kStrUnusableMedia) + path, PromptYesNo | PromptIconWarning) ==
               AnswerYes;
}

} // namespace

// ----- Hit tests and conditions -----

void TimelinePane::TellDropRefused(const std::vector<wxString>& paths, int reasonId)
{
    // Lists bare file names without folders, joined as in "a.mp4, b.wav". A reasonId of 0 leaves
    // out the second paragraph.
    wxString names;
    for (const wxString& path : paths)
        names += (names.empty() ? wxString() : wxString(wxT(", "))) + wxFileName(path).GetFullName();
    wxString text = FormatResourceString(kStringDropRefused, names);
    if (reasonId != 0)
        text += wxT("\n\n") + LoadResourceString(reasonId);
    GetUserPrompt().Ask(text, PromptOk | PromptIconWarning);
}

// A false result means the user has been told and the caller should pass over this file; the
// callers then go on with the rest of their list.
bool TimelinePane::TellWhenNotMedia(const wxString& path, MediaKind kind)
{
    if (kind != MediaKind::Unsupported && kind != MediaKind::NeverAccepted)
        return true;
    AskUser(PromptOk | PromptIconWarning, kStringNotMedia, wxFileName(path).GetFullName());
    return false;
}

// Compares in screen coordinates because lanes and tracks are windows of their own. Lanes are
// tested first, so a lane wins wherever it and a track both contain the point.
int TimelinePane::HitTest(wxPoint point) const
{
    const wxPoint screen = ClientToScreen(point);
    const auto contains = [&](const TrackWnd* track) {
        if (!track || !track->IsShown())
            return false;
        wxRect rect = track->GetScreenRect();
        // The header column left of the track counts too.
        rect.width += rect.x - ClientToScreen(wxPoint(0, 0)).x;
        // The width must grow before x moves, since the sum needs the old x. With the pane's left
        // edge at 100 and a track at x 180 and width 500, the rectangle becomes x 100 and width
        // 580, so the right edge stays at 680.
        rect.x = ClientToScreen(wxPoint(0, 0)).x;
        return rect.Contains(screen);
    };
    for (const TrackWnd* lane : m_control->GetObjectLanes())
        if (contains(lane))
            return MediaDrop::kOverLane;
    for (int id : kDropTracks)
        if (contains(m_control->FindTrack(id)))
            return id;
    return MediaDrop::kOverNothing;
}

// The drag and drop methods refuse everything unless all six tracks exist, so the control has to
// be filled before a drop can work.
bool TimelinePane::HasDropTracks() const
{
    return std::all_of(std::begin(kDropTracks), std::end(kDropTracks),
                       [this](int id) { return m_control->FindTrack(id) != nullptr; });
}

MediaDrop::Conditions TimelinePane::DropConditions() const
{
    MediaDrop::Conditions conditions;
    for (int group = 0; group < static_cast<int>(conditions.groupOpen.size()); ++group)
        conditions.groupOpen[group] = IsGroupOpen(group);
    conditions.mainPairLinked = IsMainPairLinked();
    conditions.secondPairLinked = IsSecondPairLinked();
    const TimelineModel* model = m_model.GetModel();
    // Having no model counts as an empty main video, like a stream of length 0.
    conditions.mainVideoEmpty = !model || model->GetStreamLength(StreamMainVideo) <= 0;
    return conditions;
}

// The point comes in pane coordinates and is carried over the screen into the ruler's, because the
// time scale counts x from the ruler. Positions left of time 0 give 0. With kNoTrack the time
// comes back unsnapped.
int64_t TimelinePane::DropTime(wxPoint point, int snapTrack) const
{
    const wxPoint onRuler = m_ruler->ScreenToClient(ClientToScreen(point));
    int64_t time = std::max<int64_t>(0, m_control->GetTimeScale().XToTime(onRuler.x));
    const TimelineModel* model = m_model.GetModel();
    if (!model || snapTrack == kNoTrack)
        return time;
    // Snaps to the nearest item edge of the track's stream within a few pixels.
    const int stream = StreamOfTrack(snapTrack);
    // Six pixels expressed in time units, so the reach on screen stays the same at every zoom.
    // Starting bestDistance one higher lets an edge exactly at the limit win the strict
    // comparison: at 100 units per pixel an edge 600 units away snaps and one 601 away does not.
    // Between two equally near edges the one met first stays.
    const int64_t tolerance = 6 * m_control->GetTimeScale().GetUnitsPerPixel();
    int64_t best = time, bestDistance = tolerance + 1;
    for (int index = 0; index < model->GetItemCount(stream); ++index) {
        int64_t start = 0, end = 0;
        model->GetNthItemTimes(stream, index, &start, &end);
        for (int64_t edge : {start, end})
            if (std::llabs(edge - time) < bestDistance) {
                best = edge;
                bestDistance = std::llabs(edge - time);
            }
    }
    return best;
}

// Takes up to two track ids, with kNoTrack for an unused place. The first id is remembered, so the
// repeated calls of a drag resting on one target return at once.
void TimelinePane::SetHighlight(const std::array<int, 2>& tracks)
{
    if (m_highlightedTrack == tracks[0])
        return;
    // All tracks are switched off before the new ones go on, otherwise the previous target would
    // stay lit when the pointer moves to another.
    for (int id = 0; id < kTimelineTrackCount; ++id)
        m_control->SetTrackHighlight(id, false);
    for (int id : tracks)
        if (id != kNoTrack)
            m_control->SetTrackHighlight(id, true);
    m_highlightedTrack = tracks[0];
}

// ----- Drag and drop -----

DragContents TimelinePane::ClassifyFiles(const std::vector<wxString>& paths)
{
    // All files are gathered into one DragContents, so the target is judged for the whole drag and
    // not file by file.
    DragContents contents;
    for (const wxString& path : paths)
        contents.Add(GetMediaFileKind(path), IsConvertibleFile(path), false);
    return contents;
}

bool TimelinePane::DragOverFiles(const std::vector<wxString>& paths, wxPoint point)
{
    return DragOver(ClassifyFiles(paths), point);
}

// The track check comes first and stops the expression, so without the tracks nothing is revealed
// or highlighted and the selection stays put.
bool TimelinePane::DragOver(const DragContents& contents, wxPoint point)
{
    return HasDropTracks() &&
           ShowDragTarget(MediaDrop::FindDropTarget(contents, HitTest(point), DropConditions()), point);
}

// Serves a drag whose file names cannot be read yet. The answer is provisional: DropFiles
// classifies the real paths and may still refuse them.
bool TimelinePane::DragOverUnknownFiles(wxPoint point)
{
    return HasDropTracks() &&
           ShowDragTarget(MediaDrop::FindDropTargetForAnyFile(HitTest(point), DropConditions()), point);
}

// Shared end of both drag paths. The audio track is revealed before the target's permission is
// looked at, so it can appear even while the present spot refuses the drop. A permitted target
// moves the time selection to the snapped drop time; a refused one just clears the highlight.
bool TimelinePane::ShowDragTarget(const MediaDrop::Target& target, wxPoint point)
{
    if (target.revealAudioTrack && !IsTrackVisible(MediaDrop::kAudio))
        ShowTrack(MediaDrop::kAudio, true);
    if (!target.allowed) {
        SetHighlight({kNoTrack, kNoTrack});
        return false;
    }
    SetHighlight(target.highlight);
    const int64_t time = DropTime(point, target.snapTrack);
    g_timeSelection.SetSelection(time, time, 0);
    return true;
}

void TimelinePane::DragLeave()
{
    SetHighlight({kNoTrack, kNoTrack});
    m_ruler->HidePointerAndReadout();
}

// Runs in a fixed order: clear the highlight, let the import batch rework the paths, check the
// target, set the selection, place the files, then tell the listener. The result says whether at
// least one file went in.
bool TimelinePane::DropFiles(const std::vector<wxString>& dropped, wxPoint point)
{
    TimelineModel* model = m_model.GetModel();
    SetHighlight({kNoTrack, kNoTrack});
    if (!model || !HasDropTracks())
        return false;
    wxBusyCursor busy;
    std::vector<wxString> paths = dropped;
    // Works on a copy, because the batch changes the list in place. Everything after this uses the
    // changed list, and an empty one ends the drop.
    MediaImportBatch().RunInPlace(paths);
    if (paths.empty())
        return false;
    // Must be read before anything is placed, since the listener is told below whether this drop
    // gave an empty main video its first clip.
    const bool wasEmpty = model->GetStreamLength(StreamMainVideo) <= 0;
    const int over = HitTest(point);
    // The file manager's files are known only now: they must suit the place as a
    // library drag's must while it moves (files of no usable kind are named below).
    const DragContents contents = ClassifyFiles(paths);
    if (const MediaDrop::Target target = MediaDrop::FindDropTarget(contents, over, DropConditions());
        contents.IsUsable() && !target.allowed) {
        TellDropRefused(paths, target.hintString);
        m_ruler->HidePointerAndReadout();
        return false;
    }
    if (over != MediaDrop::kOverNothing) {
        // Objects go in at the pointer; clips snap on their track (the main pair on its video).
        const int snap = over == MediaDrop::kOverLane ? kNoTrack
                         : over == MediaDrop::kMainAudio || over == MediaDrop::kMainVideo ? MediaDrop::kMainVideo
                                                                                          : over;
        // With the pointer over no track or lane this is skipped, and the selection stays where it
        // was.
        const int64_t time = DropTime(point, snap);
        g_timeSelection.SetSelection(time, time, 0);
    }
    const bool placed = PlaceDroppedPaths(paths, over);
    // The listener is called even when no file was placed; the argument is true only if the main
    // video went from empty to filled.
    if (m_listener)
        m_listener->OnMediaDropped(wasEmpty && model->GetStreamLength(StreamMainVideo) > 0);
    m_ruler->HidePointerAndReadout();
    Redraw();
    return placed;
}

// One missing file refuses the whole library drop before any change is made. PlaceDroppedPaths, by
// contrast, passes over a missing file and places the others.
bool TimelinePane::DropLibraryItems(const std::vector<wxString>& paths, wxPoint point)
{
    for (const wxString& path : paths)
        if (!wxFileExists(path)) {
            SetHighlight({kNoTrack, kNoTrack});
            AskUser(PromptOk, kStringMissingFile);
            return false;
        }
    return DropFiles(paths, point);
}

// Places the files one by one. A file that is missing, of no media kind, or given no action for
// this spot is skipped without stopping the loop.
bool TimelinePane::PlaceDroppedPaths(const std::vector<wxString>& paths, int over)
{
    TimelineModel* model = m_model.GetModel();
    int64_t time = CurrentPoint();
    bool placed = false;
    for (const wxString& path : paths) {
        if (!wxFileExists(path)) {
            AskUser(PromptOk, kStringMissingFile);
            continue;
        }
        const MediaKind kind = GetMediaFileKind(path);
        if (!TellWhenNotMedia(path, kind))
            continue;
        const MediaDrop::FilePlacement placement = MediaDrop::PlaceDroppedFile(kind, over);
        if (placement.action == MediaDrop::FileAction::AddPictureObject) {
            // The call stands left of the || so that it runs even when an earlier file was already
            // placed. The time is not moved on, so several pictures dropped on a lane share one
            // start time.
            placed = AddPictureObject(path, time) || placed;
            continue;
        }
        if (placement.action != MediaDrop::FileAction::Insert)
            continue;
        int64_t at = time;
        // A main video clip may not start beyond the existing clips: with 500 units of video, a
        // drop at 800 goes in at 500.
        if (kind == MediaKind::Video && placement.trackId == MediaDrop::kMainVideo)
            at = std::min(at, model->GetStreamLength(StreamMainVideo));
        int newItem = -1;
        if (!InsertMediaFile(path, &at, placement.trackId, &newItem, true))
            continue;
        placed = true;
        // The sound goes in where its video went: a second video lands after the clip under the drop.
        if (int64_t end = 0; newItem >= 0)
            model->GetItemTimes(newItem, &at, &end);
        // Only plain videos on the two video tracks get their sound here. A recording has already
        // placed its own in InsertRecording.
        if (kind == MediaKind::Video && placement.trackId == MediaDrop::kMainVideo)
            InsertPairedAudio(path, at, newItem, MediaDrop::kMainAudio, kStringMainAudioOccupied);
        else if (kind == MediaKind::Video && placement.trackId == MediaDrop::kSecondVideo)
            InsertPairedAudio(path, at, newItem, MediaDrop::kSecondAudio, kStringSecondAudioOccupied);
        OnEditFinished();
        // InsertMediaFile has moved the selection to the end of the new item, so the point is read
        // again for the next file.
        time = CurrentPoint();
    }
    g_timeSelection.SetSelection(time, time, 0);
    ReSyncAndReflow();
    return placed;
}

// The listener does the actual placing. The undo snapshot is taken first because it has to hold
// the state before the change.
bool TimelinePane::AddPictureObject(const wxString& path, int64_t time)
{
    if (!m_listener)
        return false;
    TakeUndoSnapshot(LoadResourceString(kStrInsertUndo));
    if (!m_listener->AddPictureObject(path, time))
        return false;
    OnEditFinished();
    return true;
}

// A junction is the start of any main video clip but the first, hence the loop from 1. With clips
// starting at 0, 400 and 900, a drop at 700 picks 900, which is 200 away against 300. Fewer than
// two clips leave best at -1 and refuse the drop.
bool TimelinePane::DropTransition(std::span<const uint8_t> bytes, wxPoint point)
{
    wxString name;
    TimelineModel* model = m_model.GetModel();
    if (!model || TransitionDragData::Decode(bytes, &name) < 0)
        return false;
    // The junction between two clips nearest the drop point.
    const int64_t time = DropTime(point, kNoTrack);
    int64_t best = -1;
    for (int index = 1; index < model->GetItemCount(StreamMainVideo); ++index) {
        int64_t start = 0, end = 0;
        model->GetNthItemTimes(StreamMainVideo, index, &start, &end);
        if (best < 0 || std::llabs(start - time) < std::llabs(best - time))
            best = start;
    }
    if (best < 0)
        return false;
    // InsertTransition is given just the name, so the junction is handed over through the
    // selection and has to be set first.
    g_timeSelection.SetSelection(best, best, 0);
    return InsertTransition(name);
}

// ----- Inserting one file -----

int TimelinePane::DefaultAudioTrack() const
{
    if (IsGroupOpen(4))
        return MediaDrop::kAudio;
    return IsGroupOpen(5) ? MediaDrop::kExtraAudio : kNoTrack;
}

// A linkedItemId of -1 means the sound belongs to no clip. The track is shown only once the item
// is in, so a failed insertion leaves the view alone.
bool TimelinePane::InsertAudioItem(const wxString& path, int64_t* time, int trackId, int linkedItemId)
{
    if (trackId == kNoTrack || !m_control->InsertItem(path, time, 0, nullptr, trackId, linkedItemId))
        return false;
    ShowTrack(trackId, true);
    return true;
}

// Adds the sound that belongs with a video already placed, or with no clip when videoItemId is -1.
// It returns without a word when the group is closed or the file has no sound; the video stays in
// either way.
void TimelinePane::InsertPairedAudio(const wxString& path, int64_t time, int videoItemId, int audioTrack,
                                     int questionId)
{
    TimelineModel* model = m_model.GetModel();
    const bool mainPair = audioTrack == MediaDrop::kMainAudio;
    const bool linked = mainPair ? IsMainPairLinked() : IsSecondPairLinked();
    // The group depends on the pair and on whether it is linked: 0 and 1 for the main pair linked
    // and unlinked, 2 and 3 for the second pair.
    const int group = mainPair ? (linked ? 0 : 1) : (linked ? 2 : 3);
    if (!IsGroupOpen(group) || !HasSound(path))
        return;
    const int stream = StreamOfTrack(audioTrack);
    const int64_t length = MediaDuration(path);
    if (model->IsRangeOccupied(time, time + length, stream, false)) {
        if (AskUser(PromptYesNo, questionId) != AnswerYes)
            return; // the video goes in without its sound
        // A sound of no clip (a recording's own) goes in after the sound a clip carries
        // there, which stays with its clip.
        if (videoItemId < 0)
            time = model->EndOfLinkedSoundAt(stream, time);
        // Runs only after the user has agreed, because it splits and shifts sounds that are
        // already there.
        model->MakeRoomForSound(stream, time, length);
        // The sound track shows the split and the shift before the sound goes into the
        // room made for it; its stale clips would push the sound past them.
        m_control->ReloadProject(model);
    }
    // The time is this method's own copy, so a change made through the pointer does not reach the
    // caller.
    InsertAudioItem(path, &time, audioTrack, videoItemId);
}

// The single entry for one file of any kind. Audio and object files leave newItemId untouched, so
// callers start it at -1 and test for 0 or more. InsertRecording calls back into this method for
// its parts with withUndo false, which keeps the whole recording under the one snapshot taken
// here.
bool TimelinePane::InsertMediaFile(const wxString& path, int64_t* time, int trackId, int* newItemId, bool withUndo)
{
    if (!m_model.GetModel() || !MayPlace(path))
        return false;
    if (withUndo)
        TakeUndoSnapshot(LoadResourceString(kStrInsertUndo));
    const MediaKind kind = GetMediaFileKind(path);
    const bool onSecond = trackId == MediaDrop::kSecondVideo;
    // Without a named track, videos and pictures go to the main video; audio chooses its own track
    // below.
    const bool onMain = trackId == MediaDrop::kMainVideo || trackId == kNoTrack;
    bool inserted = false;
    switch (kind) {
    case MediaKind::Audio:
        inserted = InsertAudioItem(path, time, trackId == kNoTrack ? DefaultAudioTrack() : trackId, -1);
        break;
    case MediaKind::Video:
    case MediaKind::StillPicture:
    case MediaKind::RegisteredPicture:
        // Later clips make room for the new one; a picture lasts as long as the settings say.
        if (onMain && kind != MediaKind::Video) {
            inserted = m_control->InsertMainVideoMedia(path, *time, nullptr, 0, newItemId, false);
        } else if (onMain) {
            inserted = m_control->InsertStream0Video(path, *time, nullptr, 0, newItemId, {}, false);
        } else if (onSecond) {
            inserted = m_control->InsertSecondVideoMedia(path, *time, nullptr, 0, newItemId, false);
            if (inserted)
                ShowTrack(MediaDrop::kSecondVideo, true);
        } else if (kind == MediaKind::Video && HasSound(path)) {
            // A video on an audio track gives only its sound, linked to no clip, and
            // ShowMediaNotice may report that. A picture or a silent video there inserts nothing.
            inserted = InsertAudioItem(path, time, trackId, -1);
        }
        break;
    case MediaKind::Recording: inserted = InsertRecording(path, time, newItemId); break;
    case MediaKind::Other: inserted = InsertObjectFile(path, *time); break;
    default: break;
    }
    if (inserted && onSecond && kind != MediaKind::Recording) // a recording's second part asks itself
        ChooseSecondVideoLayout();
    if (inserted) {
        m_model.GetModel()->ReflowTimeline({.queueUpdate = false});
        // One unit past the insertion time lies inside the new item and not on the edge it shares
        // with the one before.
        MoveSelectionToItemEnd(*time + 1, StreamOfTrack(onMain ? MediaDrop::kMainVideo : trackId));
        ShowMediaNotice(path, kind, trackId);
    }
    return inserted;
}
