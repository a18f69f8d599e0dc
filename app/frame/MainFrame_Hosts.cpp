// The main window's side of the host interfaces: undo steps, edit permission, the
// shared settings and position queries, the preview following the time selection,
// and the closing operations through which each pane gives the window back to the
// media library.
#include <algorithm>

#include "app/commands/EditPermission.h"
#include "app/frame/MainFrame.h"
#include "ui/editors/OverlayEditorDialog.h"
#include "app/media/PictureObjectFile.h"
#include "model/overlays/OverlayObject.h"
#include "ui/panes/TimelineDockPane.h"
#include "ui/panes/items/ItemListPane.h"
#include "ui/timeline/TimelinePane.h"
#include "app/frame/PreviewCanvasBinding.h"
#include "playback/view/PreviewCanvas.h"
#include "document/project/UndoSnapshot.h"
#include "model/timeline/RendererSurface.h"
#include "model/TimeSelectionModel.h"
#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"
#include "resources/StringTable.h"
#include "ui/toolkit/controls/HintWindow.h"

namespace {

constexpr int kEditHintMs = 3000;
constexpr int kStrRecordingUndo = 1334;
// The selection source bit of changes that playback makes.
constexpr int kSourcePlayback = 0x2;

// A length the preferences keep in milliseconds; 0 (never set) stands for fallback.
int64_t PreferredLength(uint32_t milliseconds, int64_t fallback)
{
    return milliseconds > 0 ? int64_t{milliseconds} * (UnitsPerSecond / 1000) : fallback;
}

} // namespace

ProductionSettings* MainFrame::GetSettings(ProductionSettings** out)
{
    if (out)
        *out = &GetSettings();
    return &GetSettings();
}

ProjectDocument* MainFrame::TouchDocument()
{
    GetDocument().SetModified(true);
    return &GetDocument();
}

int64_t MainFrame::GetPreviewPosition()
{
    return GetPreviewCanvas().GetPosition();
}

void MainFrame::SetTrackToolMode(bool on)
{
    GetTimelineDock().SetToolMode(on);
}

// ----- Undo steps -----

void MainFrame::RecordUndoPoint(const wxString& name)
{
    PushUndoPoint(name, false);
}

void MainFrame::BeginUndoStep(const wxString& name)
{
    if (!GetDocument().GetModel())
        return;
    UndoSnapshot record;
    FillViewState(&record);
    GetDocument().SetViewState(record, name, false);
}

void MainFrame::EndUndoStep()
{
    if (!GetDocument().GetModel())
        return;
    ArmAutoSaveIfNeeded();
    GetDocument().CommitPendingSnapshot();
}

void MainFrame::DiscardUndoStep()
{
    GetDocument().DiscardPendingSnapshot();
}

// ----- Timeline -----

bool MainFrame::CanStartEdit(int kind, int flag, const wxRect& rect)
{
    OpenEditingPanes open;
    open.annotation = IsPaneVisible(SwitchablePane::Annotation);
    open.overlayEditor = IsPaneVisible(SwitchablePane::OverlayEditor);
    open.taskPanelShown = IsTaskPanel(GetShownPane());
    open.itemParams = IsPaneVisible(SwitchablePane::ItemParams);
    open.objectProperties = IsPaneVisible(SwitchablePane::ObjectProperties);
    open.itemList = IsPaneVisible(SwitchablePane::ItemList);
    open.audioRecord = IsPaneVisible(SwitchablePane::AudioRecord);
    open.caption = IsPaneVisible(SwitchablePane::Caption);
    const int hint = EditRefusalHint(kind, flag, open);
    if (hint == 0)
        return true;
    HintWindow& hintWindow = GetHintWindow();
    if (!hintWindow.IsShown()) {
        hintWindow.SetOffset(0, 0);
        const wxPoint centre = rect.GetPosition() + rect.GetSize() / 2;
        hintWindow.SetPosition(centre.x, centre.y);
        hintWindow.Show(this, hint, kEditHintMs);
    }
    return false;
}

void MainFrame::OnTimelineChanged()
{
    UpdateWindowUI(wxUPDATE_UI_RECURSE);
    if (!m_hadVideo && HasVideo())
        OnFirstVideo();
    if (GetShownPane() == SwitchablePane::ClipBin)
        GetPreviewCanvas().ShowProjectIfIdle();
    else if (GetShownPane() == SwitchablePane::ItemList)
        GetItemList().Rebuild();
}

void MainFrame::SetMainPairLinked(bool linked)
{
    if (TimelineModel* model = GetDocument().GetModel())
        model->SetStream1AsVideo(linked);
}

void MainFrame::SetSecondPairLinked(bool linked)
{
    if (TimelineModel* model = GetDocument().GetModel())
        model->SetStream7Linked(linked);
}

void MainFrame::OnLinksClosed()
{
    m_linksHidden = true;
}

// ----- Recording and the time selection -----

void MainFrame::OnRecordingStarted()
{
    m_recording = true;
    GetPreviewCanvas().LockCommands(true);
}

void MainFrame::OnRecordingEnded()
{
    m_recording = false;
    GetPreviewCanvas().Stop();
    BeginRecordingUndoStep();
    GetPreviewCanvas().LockCommands(false);
}

void MainFrame::BeginRecordingUndoStep()
{
    BeginUndoStep(LoadResourceString(kStrRecordingUndo));
}

void MainFrame::OnSelectionChanged(int64_t, int64_t end, int source)
{
    const TimelineModel* model = GetDocument().GetModel();
    if (m_recording || !model)
        return;
    const int64_t shown = std::clamp<int64_t>(end, 0, model->GetDuration());
    if (source & kSourcePlayback)
        GetPreviewCanvas().ShowClipAt(shown);
    else
        GetPreviewCanvas().SeekTo(shown);
    // A play position outside the object being edited ends its editing.
    if (IsPaneVisible(SwitchablePane::OverlayEditor))
        GetOverlayEditor().OnTimeChanged(shown);
}

// ----- Closing operations: each pane goes back to the library -----

void MainFrame::OnTransitionSelected(const wxString& name)
{
    if (!name.empty())
        OnTransitionTypeChosen(name);
}

void MainFrame::OnTransitionActivated(const wxString& name)
{
    if (!name.empty())
        GetTimelineDockPane().ApplyTransition(name);
}

int64_t MainFrame::GetDefaultTransitionLength()
{
    // The preferences' length; 0 stands for the built-in second.
    const int length = GetSettings().general.duration2272;
    return length > 0 ? length : UnitsPerSecond;
}

int64_t MainFrame::GetPictureLength(bool registered)
{
    const GeneralSettings& general = GetSettings().general;
    return PreferredLength(registered ? general.duration1242 : general.duration1240, 5 * UnitsPerSecond);
}

int64_t MainFrame::GetDefaultObjectLength()
{
    return PreferredLength(GetSettings().general.duration1246, 5 * UnitsPerSecond);
}

void MainFrame::SetSecondVideoFlag(bool inside)
{
    // The renderer keeps the choice with the project.
    TimelineModel* model = GetDocument().GetModel();
    if (RendererSurface* renderer = model ? model->GetRenderer() : nullptr)
        renderer->secondVideoMark = inside ? 1 : 0;
}

void MainFrame::SetSecondVideoChoice(int choice)
{
    // The answer is the project's: a new one is a change to save.
    if (GetDocument().GetSecondVideoChoice() == choice)
        return;
    GetDocument().SetSecondVideoChoice(choice);
    GetDocument().SetModified(true);
}

bool MainFrame::AddPictureObject(const wxString& path, int64_t time)
{
    const std::unique_ptr<OverlayObject> picture = MakePictureObject(path);
    return picture && GetTimelineDock().PlaceOverlayObjectAt(*picture, time) >= 0;
}

void MainFrame::OnTransitionContextMenu(int, int, const wxString& name)
{
    ShowJunctionMenu(name);
}

void MainFrame::OnGalleryClosed()
{
    PreviewCanvasBinding& canvas = GetPreviewCanvas();
    canvas.ShowProjectPreview(false);
    canvas.Pause();
    canvas.SetNavigationBlocked(false);
    ReleaseTimeline();
    GetTimelineDockPane().SwitchView(m_timelineWasVisible);
    ReturnToLibrary();
    GetTimelineDock().MarkTracksChanged();
}

void MainFrame::OnOverlayEditorClosed(bool commit)
{
    GetTimelineDock().Redraw();
    SetTrackToolMode(true);
    GetPreviewCanvas().LockCommands(false);
    ReleaseTimeline();
    GetPreviewCanvas().SetNavigationOverride(false);
    ReturnToLibrary();
    if (commit)
        EndUndoStep();
}

void MainFrame::OnRecordPaneClosed()
{
    SetTrackToolMode(true);
    ReleaseTimeline();
    GetPreviewCanvas().ShowProjectPreview(false);
    ReturnToLibrary();
}

void MainFrame::PlayPreviewSelection()
{
    PreviewCanvasBinding& canvas = GetPreviewCanvas();
    canvas.ShowProjectPreview(false);
    // From the selection's start to its end.
    GetPreviewCanvasWindow().Transport().Play(false, false);
}

void MainFrame::StopPreview()
{
    GetPreviewCanvasWindow().Transport().Stop();
}

void MainFrame::OnItemParamsClosed(bool keep)
{
    SetTrackToolMode(true);
    ReleaseTimeline();
    GetPreviewCanvas().ShowProjectPreview(false);
    ReturnToLibrary();
    if (keep)
        return;
    // Back to the step recorded when the pane opened.
    ProjectDocument& document = GetDocument();
    UndoSnapshot current;
    FillViewState(&current);
    MarkupDocument layout;
    int64_t start = 0, end = 0, span = 0, scroll = 0;
    // Restoring replaces the model: the preview lets go of its renderer meanwhile.
    const PreviewUpdateHold hold(GetPreviewCanvas());
    if (document.RestoreSnapshot(document.GetHistoryPosition() - 1, &GetSettings(), &layout, &current, &start, &end,
                                 &span, &scroll) != 0)
        BindPanesToDocument();
}

void MainFrame::OnAudioRecordClosed()
{
    GetPreviewCanvas().ShowProjectPreview(false);
    SetTrackToolMode(true);
    ReturnToLibrary();
}

void MainFrame::OnRegionItemClosed()
{
    // A cancelled item was taken away or put back as it was.
    ShowEditedOverlays();
    ReleaseTimeline();
    GetPreviewCanvas().ShowProjectPreview(false);
    ReturnToLibrary();
}

void MainFrame::OnTaskPanelClosed()
{
    BackToLibrary();
}

void MainFrame::OnEditorClosed(int)
{
    GetPreviewCanvas().LockCommands(false);
    GetTimelineDock().Redraw();
    ActivatePane(SwitchablePane::TaskPanelA, false);
}

void MainFrame::OnItemListClosed()
{
    ReleaseTimeline();
    GetPreviewCanvas().ShowProjectPreview(false);
    ReturnToLibrary();
}

void MainFrame::OnObjectPropertiesClosed(bool commit)
{
    GetPreviewCanvas().SetNavigationOverride(false);
    GetPreviewCanvas().LockCommands(false);
    GetPreviewCanvas().ShowProjectPreview(false);
    ActivatePane(SwitchablePane::ItemList, false);
    if (commit)
        EndUndoStep();
}

void MainFrame::StopPlayback()
{
    // Held where it plays: a caption inserted now starts at that time.
    if (g_timeSelection.GetMode() == TimeSelectionModel::ModePlaying)
        GetPreviewCanvas().Pause();
}

void MainFrame::PausePlayback()
{
    GetPreviewCanvas().Pause();
}

void MainFrame::PlayFrom(int64_t time)
{
    GetPreviewCanvas().SeekTo(time);
    GetPreviewCanvas().Play();
}

void MainFrame::OnCaptionsChanged()
{
    // The preview draws from its own copy of the captions: it takes them again where it
    // stands (seeking it would stop a paused preview and lose the play position new
    // captions start at).
    ShowEditedOverlays();
    GetDocument().SetModified(true);
    GetTimelineDock().RebuildStream11Elements();
    GetTimelineDock().Redraw();
}

void MainFrame::SetCaptionPreviewOn(bool on)
{
    GetWindowSettings().captionPreview = on;
    ApplyCaptionPreview();
    ShowEditedOverlays();
}

void MainFrame::OnCaptionPaneClosed()
{
    GetPreviewCanvas().LockCommands(false);
    SetTrackToolMode(true);
    ReleaseTimeline();
    ReturnToLibrary();
}
