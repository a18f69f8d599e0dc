// Media that are more than one clip: the program's recording files (a screen video
// with its sound, a separate sound, a second video, markers and captions), overlay
// object files, and the question how a second video is combined with the main one.
#include "ui/timeline/TimelinePane.h"

#include <algorithm>

#include "document/preferences/MainWindowSettings.h"
#include "document/media/ObjectFileLoader.h"
#include "document/media/RecordingFileReader.h"
#include "model/overlays/CaptionRecord.h"
#include "model/overlays/OverlayObject.h"
#include "model/timeline/RendererSurface.h"
#include "model/items/StreamType.h"
#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"
#include "playback/thumbnails/MediaFileKind.h"
#include "resources/AskUser.h"
#include "resources/StringTable.h"
#include "ui/hosts/TimelinePaneListener.h"
#include "ui/timeline/SecondVideoLayoutDialog.h"
#include "ui/timeline/TimelineControl.h"
#include "ui/timeline/core/tracks/ClipTrackEditor.h"
#include "ui/timeline/core/TimelineStringIds.h"
#include "ui/toolkit/dialogs/QuestionDialog.h"

namespace {

// Breaks a recording file into its clips, markers and captions, turns an object file into an
// overlay on the clip beneath it, and settles how a second video is combined with the main one. A
// recording puts its parts through the ordinary file insertion at one common time, then adds
// markers and captions once the clips have settled. Overlay objects are stored relative to their
// clip, so they need a main video clip to sit on. The questions about captions and layout read and
// update the main window settings obtained from the listener.
constexpr int kStrSecondVideoOccupied = 3167;
constexpr int kStrCaptionsTitle = 1263;
constexpr int kStrAddCaptions = 1264;
constexpr int kCaptionTrack = 8;
constexpr int64_t kUnitsPerMs = UnitsPerSecond / 1000;
// How long an object from a file lasts when the file gives it no length.
constexpr int64_t kDefaultObjectLength = 3 * UnitsPerSecond;

// The part's file when it is one the timeline takes, else empty.
wxString AcceptedPart(const RecordingContent& recording, int part)
{
    const wxString& path = recording.parts[part];
    return !path.empty() && MediaDrop::IsRecordingPartKind(part, GetMediaFileKind(path)) ? path : wxString();
}

// Entry times count milliseconds from the start of the recording, so 1500 lies a second and a half
// after at. The value is widened first so that the product is formed in 64 bits.
int64_t EntryTime(int64_t at, const RecordingEntry& entry)
{
    return at + static_cast<int64_t>(entry.timeMs) * kUnitsPerMs;
}

} // namespace

// The order matters: the screen video first, its sound next, then the separate sound, the second
// video, markers and captions. A part that is missing or refused does not stop the others.
bool TimelinePane::InsertRecording(const wxString& path, int64_t* time, int* newItemId)
{
    TimelineModel* model = m_model.GetModel();
    RecordingFileReader reader;
    if (!model || Failed(reader.Open(path)))
        return false;
    const RecordingContent& recording = reader.Content();
    const wxString screen = AcceptedPart(recording, 0);
    const wxString second = AcceptedPart(recording, 1);
    const wxString sound = AcceptedPart(recording, 2);
    // Keeps the start within the main video, so the screen clip leaves no gap. The result is
    // written back because InsertMediaFile uses it afterwards to move the selection.
    const int64_t at = std::clamp<int64_t>(*time, 0, model->GetStreamLength(StreamMainVideo));
    *time = at;
    // Counted before anything goes in, so the return value can tell whether a sound was added even
    // without a clip.
    const int soundsBefore = model->GetItemCount(StreamMainAudio);

    int mainId = -1;
    if (!screen.empty()) {
        int64_t clipTime = at;
        if (InsertMediaFile(screen, &clipTime, MediaDrop::kMainVideo, &mainId, false)) {
            ShowTrack(MediaDrop::kMainVideo, true);
            InsertPairedAudio(screen, at, mainId, MediaDrop::kMainAudio, kStringMainAudioOccupied);
        }
    }
    // The -1 marks a sound of no clip, so if the screen video's sound already occupies the spot,
    // it goes in after that one when the user agrees.
    if (!sound.empty())
        InsertPairedAudio(sound, at, -1, MediaDrop::kMainAudio, kStringMainAudioOccupied);
    // The main audio track is hidden only if it holds nothing and the recording brought no
    // separate sound.
    if (model->GetItemCount(StreamMainAudio) == 0 && sound.empty())
        ShowTrack(MediaDrop::kMainAudio, false);

    bool secondPlaced = false;
    if (!second.empty() && IsGroupOpen(2)) {
        bool place = true;
        if (model->FindItemAtTime(StreamSecondVideo, at) >= 0) {
            place = AskUser(PromptYesNo, kStrSecondVideoOccupied) == AnswerYes;
            if (place) {
                // The clip lying across the insertion point is cut there so that the new one can
                // go in between. A linked sound is cut at the same time to stay in step with its
                // picture.
                std::vector<int> streams = {StreamSecondVideo};
                if (IsSecondPairLinked())
                    streams.push_back(StreamSecondAudio);
                m_control->SplitAt(at, streams, ClipTrackEditor::SplitSilent, false);
            }
        }
        int64_t clipTime = at;
        int secondId = -1;
        // The second video makes room for itself on its track.
        secondPlaced = place && InsertMediaFile(second, &clipTime, MediaDrop::kSecondVideo, &secondId, false);
        if (secondPlaced)
            InsertPairedAudio(second, at, secondId, MediaDrop::kSecondAudio, kStringSecondAudioOccupied);
    }

    // Markers take their time on the clip under them: the clips settle first.
    model->ReflowTimeline({.queueUpdate = false});
    for (const RecordingEntry& marker : recording.markers)
        if (marker.timeMs >= 0)
            AddMarker(EntryTime(at, marker), marker.text, false, false);

    if (!recording.captions.empty() && ShouldAddCaptions()) {
        // Captions after the insertion point move on by the recording's length.
        int64_t start = 0, end = 0;
        // If the screen video did not go in, start and end both stay 0 and the captions are
        // shifted by nothing. A clip from 2000 to 5000 shifts them by 3000.
        if (mainId >= 0)
            model->GetItemTimes(mainId, &start, &end);
        // Must come before the new captions are added, or they would be shifted as well.
        model->ShiftCaptions(at, end - start);
        for (const RecordingEntry& entry : recording.captions) {
            if (entry.timeMs < 0)
                continue;
            CaptionRecord caption;
            caption.time = EntryTime(at, entry);
            caption.text = entry.text;
            model->AddCaption(caption);
        }
        ShowTrack(kCaptionTrack, true);
    }

    // The caller may pass null when it does not need the id.
    if (newItemId)
        *newItemId = mainId;
    m_control->OnEditCommitted();
    // One placed part is enough for success. Markers and captions alone do not count.
    return mainId >= 0 || secondPlaced || model->GetItemCount(StreamMainAudio) > soundsBefore;
}

// The loaded object serves only as a source: PlaceOverlayObjectAt puts a clone into the model, and
// the loaded one is freed on return.
bool TimelinePane::InsertObjectFile(const wxString& path, int64_t time)
{
    const std::unique_ptr<OverlayObject> loaded = m_model.GetModel() ? LoadObjectFromFile(path, nullptr) : nullptr;
    return loaded && PlaceOverlayObjectAt(*loaded, time) >= 0;
}

// Gives the id of the new object, or -1 when there is no model, no clip under the time, or the
// model does not take the object.
int TimelinePane::PlaceOverlayObjectAt(const OverlayObject& source, int64_t time)
{
    TimelineModel* model = m_model.GetModel();
    if (!model)
        return -1;
    // The last permitted time is one unit before the end, so it still falls inside the last clip:
    // with 5000 units of video, 8000 becomes 4999. The inner max keeps the clamp's upper bound
    // from dropping below 0 when the track is empty.
    time = std::clamp<int64_t>(time, 0, std::max<int64_t>(0, model->GetStreamLength(StreamMainVideo) - 1));
    // Tells the user when no clip lies at time.
    std::unique_ptr<OverlayObject> object = model->CloneOverlayObjectAt(time, source);
    TimelineItem* clip = nullptr;
    if (!object || !model->FindItem(object->ownerItemId, &clip))
        return -1;
    const int64_t length = source.GetEnd() - source.GetStart();
    const int64_t clipStart = clip->start, clipEnd = clip->end;
    object->host = model;
    object->SetStart(time - clipStart);
    // Start and end count from the clip's start, and the end is cut at the clip's end. For a clip
    // from 1000 to 6000, an object of length 3000 placed at 4000 runs from 3000 to 5000 within the
    // clip.
    object->SetEnd(std::min(time + (length > 0 ? length : kDefaultObjectLength), clipEnd) - clipStart);
    // The model takes over ownership here, so only the returned pointer may be used from now on.
    const OverlayObject* added = model->AddOverlayObjectWithItem(std::move(object));
    if (!added)
        return -1;
    ShowTrack(MediaDrop::kLanes, true);
    m_control->PlaceObjectInLane(added->id, -1);
    return added->id;
}

// Without settings the captions are left out and no question is put. Otherwise the dialog appears
// only while asking is switched on.
bool TimelinePane::ShouldAddCaptions()
{
    MainWindowSettings* settings = m_listener ? m_listener->GetMainWindowSettings() : nullptr;
    if (!settings)
        return false;
    CaptionQuestion& question = settings->captions;
    if (question.ask) {
        QuestionDialog dialog(this, LoadResourceString(kStrCaptionsTitle), LoadResourceString(kStrAddCaptions));
        const bool add = dialog.ShowModal() == wxID_YES;
        question.ask = !dialog.GetDoNotAskAgain();
        // The answer is stored every time, but it decides a later call only when the user has also
        // turned the question off. A refusal is remembered in the same way as a consent.
        question.rememberedAnswer = add ? CaptionQuestion::kAdd : CaptionQuestion::kLeaveOut;
    }
    return question.rememberedAnswer == CaptionQuestion::kAdd;
}

// Looks for an answer in order: the project's own, then the remembered setting, then the dialog.
void TimelinePane::ChooseSecondVideoLayout()
{
    TimelineModel* model = m_model.GetModel();
    MainWindowSettings* settings = m_listener ? m_listener->GetMainWindowSettings() : nullptr;
    // Settings that are not null imply a listener, so the listener may be called in this test
    // after that check.
    if (!model || !settings || m_listener->IsSpecialMode() || model->GetItemCount(StreamSecondVideo) == 0)
        return;
    SecondVideoLayout& layout = settings->secondVideo;
    // A project asks once: its answer comes back with it.
    if (const std::optional<int> answered = m_listener->GetSecondVideoChoice()) {
        // Choice 0 switches the flag on; every other choice switches it off.
        m_listener->SetSecondVideoFlag(*answered == 0);
        return;
    }
    if (!layout.remembered) {
        SecondVideoLayoutDialog dialog(this, layout.choice, layout.remembered);
        if (dialog.ShowModal() != wxID_OK) {
            // Cancelling stores choice 1 for the project. The settings are left unchanged, so
            // their remembered layout is not affected.
            m_listener->SetSecondVideoChoice(1);
            if (RendererSurface* renderer = model->GetRenderer())
                renderer->secondVideoMark = 0;
            return;
        }
        layout.choice = dialog.GetChoice();
        layout.remembered = dialog.GetRemember();
    }
    m_listener->SetSecondVideoFlag(layout.choice == 0);
    m_listener->SetSecondVideoChoice(layout.choice);
}
