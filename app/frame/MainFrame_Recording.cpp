// The main window's side of the two recording panes: the preview that plays while
// they record, the recorded files put into the media library and onto the timeline as
// one undo step (opened when the recording ended), and the recordings a killed run
// left, offered at the next start.
#include <cstdio>
#include <utility>

#include "app/frame/MainFrame.h"
#include "app/commands/EditDialogs.h"
#include "app/commands/StripEdits.h"
#include "app/frame/PreviewCanvasBinding.h"
#include "model/media/RecordingRules.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "model/TimeValues.h"
#include "platform/capture/RecordingFolder.h"
#include "platform/capture/RecordingTake.h"
#include "platform/media/probe/MediaProbe.h"
#include "playback/preview/PreviewCanvasTransport.h"
#include "playback/view/PreviewCanvas.h"
#include "playback/view/PreviewPane.h"
#include "resources/AskUser.h"
#include "ui/panes/ClipBinPane.h"
#include "ui/timeline/TimelinePane.h"

namespace {

constexpr uint32_t kOptionConfirmRecordSplit = 0x200;
constexpr int kStrRecordSplitCaption = 1036;
constexpr int kStrRecordSplit = 1037;
constexpr int kStrCutOffRecording = 27431; // %s: its length

// The timeline track that shows each stream a recording goes to; -1 for none.
int RecordingTrack(int stream)
{
    switch (stream) {
    case StreamMainAudio: return 1;
    case StreamAudio: return 2;
    case StreamSecondVideo: return 5;
    case StreamSecondAudio: return 6;
    case StreamExtraAudio: return 9;
    default: return -1;
    }
}

} // namespace

void MainFrame::PlayPreviewFrom(int64_t time)
{
    GetPreviewCanvas().SeekTo(time);
    GetPreviewCanvas().Play();
}

void MainFrame::TogglePreviewPlayback()
{
    // The preview's own commands stay locked while a recording runs; the pane's pause
    // button is the one that moves it.
    PreviewCanvasBinding& canvas = GetPreviewCanvas();
    canvas.LockCommands(false);
    if (canvas.Canvas().Transport().IsPlaying())
        canvas.Pause();
    else
        canvas.Play();
    canvas.LockCommands(m_recording);
}

int64_t MainFrame::GetMinimumSelection()
{
    // One frame of the project.
    const TimelineModel* model = GetDocument().GetModel();
    return model ? static_cast<int64_t>(UnitsPerSecond / model->GetFrameRateOrDefault()) : 0;
}

void MainFrame::ApplyPauseEdit(int64_t start, int64_t length, int, bool refresh)
{
    TimelineModel* model = GetDocument().GetModel();
    if (!model || length <= 0)
        return;
    // The main video holds its frame over the opened time; the other tracks open it as
    // inserting time does.
    if (model->GetItemCount(StreamMainVideo) > 0)
        GetTimelineDock().InsertFreezeFrame(start, length, false);
    m_stripEdits->OpenTimeInStep(start, length, GetHeaderState());
    if (refresh)
        model->ReflowTimeline({.queueUpdate = false});
}

bool MainFrame::InsertRecordedFile(const wxString& path, int stream, int64_t start, int64_t)
{
    return PlaceRecordedClip(path, stream, start, true);
}

bool MainFrame::InsertRecordedMedia(const wxString& path, int64_t start)
{
    return PlaceRecordedClip(path, StreamSecondVideo, start, true);
}

bool MainFrame::ConfirmRecordRange(int64_t start, int64_t end, int stream)
{
    const TimelineModel* model = GetDocument().GetModel();
    ProductionSettings& settings = GetSettings();
    if (!model || !(settings.general.optionWord & kOptionConfirmRecordSplit) ||
        !RecordingSplitsClip(*model, stream, start, end))
        return false;
    const EditDialogs::OptionalAnswer answer =
        m_editDialogs->AskOptionalQuestion(kStrRecordSplitCaption, kStrRecordSplit);
    if (answer.turnOff)
        settings.SetOptionFlag(kOptionConfirmRecordSplit, false);
    return !answer.yes;
}

void MainFrame::SetStream1Coupled(bool coupled)
{
    GetTimelineDock().SetPairLinked(0, coupled);
}

bool MainFrame::PlaceRecordedClip(const wxString& path, int stream, int64_t start, bool endStep)
{
    const int track = RecordingTrack(stream);
    if (!GetDocument().GetModel() || track < 0)
        return false;
    // The step opened when the recording ended also holds the time its pauses opened:
    // the placement goes into it, and one undo takes the whole recording back.
    const bool wasHolding = std::exchange(m_holdingUndoStep, endStep || m_holdingUndoStep);
    GetLibrary().AddFile(path);
    const bool placed = GetTimelineDock().PlaceFile(path, start, track);
    m_holdingUndoStep = wasHolding;
    if (endStep)
        EndUndoStep();
    GetTimelineDock().SetTrackVisible(track, true);
    // A new video recording is seen at once in the second video's surface.
    if (placed && stream == StreamSecondVideo && !m_closing)
        SetSecondVideoShown(true, false);
    return placed;
}

void MainFrame::OfferCutOffRecordings()
{
    for (const RecordingTake& take : FindCutOffTakes(GetRecordingFolder())) {
        std::string error;
        const wxString repaired = RepairCutOffTake(take, &error);
        if (repaired.empty()) {
            // A take that holds nothing goes; one that could not be repaired now (a full
            // disk, say) is kept for a later start.
            if (IsCutOffTakeEmpty(take))
                RemoveCutOffTake(take);
            else
                std::fprintf(stderr, "framewright: a cut-off recording could not be repaired: %s\n", error.c_str());
            continue;
        }
        MediaProbe probe;
        const double seconds =
            Succeeded(probe.Open(repaired)) ? static_cast<double>(probe.Facts().duration) / UnitsPerSecond : 0.0;
        const PromptAnswer answer = AskUser(PromptYesNoCancel | PromptIconQuestion, kStrCutOffRecording,
                                            wxString::Format("%.1f s", seconds));
        if (answer == AnswerYes) {
            // A note that names no track still leaves the recording in the library.
            if (RecordingTrack(take.stream) < 0 || !GetDocument().GetModel()) {
                GetLibrary().AddFile(repaired);
            } else {
                BeginRecordingUndoStep();
                PlaceRecordedClip(repaired, take.stream, take.start, true);
            }
            RemoveCutOffTake(take);
            continue;
        }
        wxRemoveFile(repaired);
        if (answer == AnswerNo)
            RemoveCutOffTake(take);
    }
}

bool MainFrame::SetSecondVideoShown(bool on, bool reflowObjects)
{
    TimelineModel* model = GetDocument().GetModel();
    if (!model)
        return false;
    // Showing the surface lays the floating bars out and runs events; nothing may start
    // a preview meanwhile. The window may really be closing (a recording placed on its
    // way out), so the guard goes back to what it was, never simply off.
    const bool wasClosing = std::exchange(m_closing, true);
    if (reflowObjects)
        model->ReflowTimeline();
    const bool shown = SecondVideoSurface().Show(on, true);
    m_closing = wasClosing;
    return shown == on;
}
