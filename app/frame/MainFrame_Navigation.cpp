// The main window's commands that move through the whole project or change all of
// it: stepping from junction to junction of the clip strip, switching between the
// timeline and the clip strip, deleting every marker, unlinking the second video,
// saving a package, and the clip the user means.
#include "app/AppStringIds.h"
#include "app/media/DroppedFiles.h"
#include "app/commands/JunctionStep.h"
#include "app/frame/MainFrame.h"
#include "app/frame/PreviewCanvasBinding.h"
#include "ui/panes/TimelineDockPane.h"
#include "ui/timeline/TimelinePane.h"
#include "document/package/ProjectPackages.h"
#include "model/items/StreamType.h"
#include "model/TimeSelectionModel.h"
#include "model/timeline/TimelineModel.h"
#include "platform/files/PathHelpers.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/AskUser.h"
#include "resources/StringTable.h"
#include "ui/dialogs/FilePathDialog.h"

namespace {

constexpr int kStrDeleteAllMarkers = 1272;
constexpr int kStrDeleteAllMarkersStep = 1308;
constexpr int kStrUnlinkSecondPairStep = 1493;
constexpr int kStrUnlinkSecondPair = 1497;
constexpr int kStrPackageNotWritten = 33053;
constexpr int kSecondPair = 1;

} // namespace

int MainFrame::GetClipAtPosition() const
{
    if (GetTimelineDockPane().IsTimelineViewShown())
        return GetTimelineDock().GetSelectedItemId();
    const TimelineModel* model = GetDocument().GetModel();
    return model ? model->FindItemAtTime(StreamMainVideo, GetPreviewCanvas().GetPosition()) : -1;
}

void MainFrame::StepToJunction(bool forward, bool extend)
{
    const TimelineModel* model = GetDocument().GetModel();
    if (!model)
        return;
    TimeRange stored;
    g_timeSelection.GetSelection(&stored.start, &stored.end);
    const std::vector<int64_t> junctions = StripJunctionTimes(*model);
    if (const std::optional<TimeRange> stepped = StepSelectionToJunction(stored, junctions, forward, extend))
        g_timeSelection.SetSelection(stepped->start, stepped->end, 0);
}

void MainFrame::ToggleTimelineView()
{
    const bool playing = g_timeSelection.GetMode() == TimeSelectionModel::ModePlaying;
    const int64_t position = g_timeSelection.GetPosition();
    TimelineDockPane& dock = GetTimelineDockPane();
    const bool showTimeline = !dock.IsTimelineViewShown();
    dock.SwitchView(showTimeline);
    if (!showTimeline)
        return;
    GetTimelineDock().MarkTracksChanged();
    // The clip strip plays on its own clock; back on the timeline, playback goes on
    // from where it was.
    if (playing) {
        GetPreviewCanvas().SeekTo(position);
        GetPreviewCanvas().Play();
    }
}

void MainFrame::DeleteAllMarkers()
{
    if (AskUser(PromptYesNo | PromptIconQuestion, kStrDeleteAllMarkers) != AnswerYes)
        return;
    TimelineModel* model = GetDocument().GetModel();
    if (!model || model->GetMarkerCount() == 0)
        return;
    RecordUndoPoint(LoadResourceString(kStrDeleteAllMarkersStep));
    model->ClearMarkers();
    GetTimelineDock().Redraw();
}

void MainFrame::ApplySecondBulkEdit()
{
    if (!GetDocument().GetModel())
        return;
    if (AskUser(PromptYesNo | PromptIconQuestion, kStrUnlinkSecondPair) != AnswerYes)
        return;
    RecordUndoPoint(LoadResourceString(kStrUnlinkSecondPairStep));
    GetTimelineDock().ApplyBulkEdit(kSecondPair, 0);
    OnTimelineChanged();
}

void MainFrame::SaveProjectPackage()
{
    FilePathDialog dialog(this, GetSettings(), GetProjectPath(), PackageExtension,
                          LoadResourceString(kStringPackageFilter));
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxString path = dialog.GetPath();
    if (ProjectPackages::SaveAsPackage(GetDocument(), path, &GetSettings(), dialog.IsOptionChecked()) == E_FAIL)
        AskUser(PromptOk | PromptIconError, kStrPackageNotWritten, path);
}
