// The annotation pane, the editor of the zoom regions: opening it, its host's side
// (a region added at the play position, a region chosen for editing, closing), and
// the zoom region a position shows.
#include "app/commands/RecordEdits.h"
#include "app/frame/MainFrame.h"
#include "app/frame/PreviewCanvasBinding.h"
#include "model/TimeSelectionModel.h"
#include "model/overlays/ZoomKeyframe.h"
#include "model/timeline/TimelineModel.h"
#include "playback/view/PreviewCanvas.h"
#include "ui/panes/items/AnnotationPane.h"
#include "ui/timeline/TimelinePane.h"

namespace {

// Keeps the preview, the timeline and the annotation pane on the same zoom region. AddAtPosition
// goes to SelectItem when a region already stands at the play position, and otherwise has the edit
// create one and hands its id to the pane. Opening the pane holds the timeline and overrides
// navigation; OnAnnotationPaneClosed takes both back, so the two must stay paired.
constexpr int kZoomRegionTrack = 3;

} // namespace

void MainFrame::OnAnnotationPane()
{
    HoldTimeline();
    GetPreviewCanvas().SetNavigationOverride(true);
    GetTimelineDock().SetTrackVisible(kZoomRegionTrack, true);
    GetAnnotationPane().PrepareToShow();
    ActivatePane(SwitchablePane::Annotation, false);
}

// The match is exact, so a time one unit away from a region gives -1, as do a missing model and a
// failed count. Of several regions at one time, the first by index is returned.
int MainFrame::ZoomRegionAt(int64_t time) const
{
    const TimelineModel* model = GetDocument().GetModel();
    int count = 0;
    if (!model || Failed(model->GetZoomKeyframeCount(&count)))
        return -1;
    for (int index = 0; index < count; ++index) {
        ZoomKeyframe* keyframe = nullptr;
        if (Succeeded(model->GetZoomKeyframeAt(index, &keyframe)) && keyframe &&
            model->GetZoomKeyframeTime(*keyframe) == time)
            return keyframe->id;
    }
    return -1;
}

void MainFrame::AddAtPosition()
{
    if (!GetDocument().GetModel())
        return;
    int64_t time = GetPreviewPosition();
    // Clamped before the lookup, so that the search, the new region and the selection all use one
    // and the same time.
    GetPreviewCanvasWindow().Transport().ClampToLastFrame(&time);
    GetPreviewCanvas().ShowProjectPreview(false);
    if (const int standing = ZoomRegionAt(time); standing >= 0) {
        SelectItem(standing);
        return;
    }
    // The edit tells the user itself why a region cannot go there. The preview's
    // commands wait meanwhile.
    PreviewCanvasBinding& canvas = GetPreviewCanvas();
    canvas.LockCommands(true);
    const bool added = m_recordEdits->AddAnnotationAt(time);
    canvas.LockCommands(false);
    if (!added)
        return;
    // The edit only reports success, so the new region's id is found again through its time.
    if (!GetAnnotationPane().AcceptNewItem(ZoomRegionAt(time)))
        return;
    GetTimelineDock().Redraw();
    g_timeSelection.SetSelection(time, time, 0);
    if (GetShownPane() != SwitchablePane::Annotation)
        OnAnnotationPane();
}

int MainFrame::SelectItem(int id)
{
    const TimelineModel* model = GetDocument().GetModel();
    ZoomKeyframe* keyframe = nullptr;
    if (!model)
        return E_FAIL;
    if (const HResult found = model->GetZoomKeyframeById(id, &keyframe); Failed(found) || !keyframe)
        return Failed(found) ? found : E_FAIL;
    const int64_t time = model->GetZoomKeyframeTime(*keyframe);
    PreviewCanvasBinding& canvas = GetPreviewCanvas();
    // The early returns stand above this line, so a failed lookup never leaves the commands
    // locked.
    canvas.LockCommands(true);
    canvas.SetNavigationOverride(true);
    canvas.SeekTo(time);
    if (GetShownPane() != SwitchablePane::Annotation)
        OnAnnotationPane();
    GetTimelineDock().Redraw();
    int64_t start = 0, end = 0;
    g_timeSelection.GetSelection(&start, &end);
    // Set only when it differs, so that choosing the region already selected does not set the
    // selection a second time.
    if (start != time || end != time)
        g_timeSelection.SetSelection(time, time, 0);
    GetAnnotationPane().ShowItem(id);
    canvas.LockCommands(false);
    return S_OK;
}

void MainFrame::OnAnnotationPaneClosed()
{
    GetPreviewCanvas().LockCommands(false);
    GetPreviewCanvas().SetNavigationOverride(false);
    ReleaseTimeline();
    GetTimelineDock().Redraw();
    ReturnToLibrary();
}
