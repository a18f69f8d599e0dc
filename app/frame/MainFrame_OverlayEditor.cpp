// What the overlay object editor asks of the main window: the play position, and the
// preview and timeline shown again after the editor changed an object. Also an object
// dragged on its lane onto another clip, which moves there when it fits.
#include "app/frame/MainFrame.h"
#include "app/frame/PreviewCanvasBinding.h"
#include "playback/view/PreviewCanvas.h"
#include "ui/editors/OverlayEditorDialog.h"
#include "ui/editors/core/OverlayPlacementHelper.h"
#include "ui/panes/TimelineDockPane.h"
#include "ui/timeline/TimelinePane.h"

void MainFrame::Seek(int64_t time)
{
    GetPreviewCanvas().SeekTo(time);
}

void MainFrame::RefreshPreview()
{
    // The preview composes from its own copy of the objects: it takes them again, and
    // showing the frame at the play position again draws them as they are now.
    ShowEditedOverlays();
    GetPreviewCanvas().SeekTo(GetPreviewPosition());
    GetTimelineDock().Redraw();
}

void MainFrame::EndObjectEditing()
{
    GetTimelineDock().Redraw();
}

void MainFrame::OnObjectAdded(int /*id*/)
{
    ArmAutoSaveIfNeeded();
    GetTimelineDockPane().Reload();
    RefreshPreview();
}

void MainFrame::OnObjectGrabbed(int objectId)
{
    m_objectPlacement->CloneObject(objectId);
}

bool MainFrame::MoveObjectToClipAt(int objectId, int64_t time, int64_t pointerTime)
{
    GetPreviewCanvasWindow().Transport().ClampToLastFrame(&time);
    return m_objectPlacement->MoveObject(objectId, time, pointerTime);
}

void MainFrame::OnObjectPlaced(OverlayObject&, bool)
{
    // A move that would overlap another object of the lane is refused, so the object
    // keeps its lane; the timeline pane rebinds its element to the new clip.
    ShowEditedOverlays();
    if (FindPaneWindow(SwitchablePane::OverlayEditor))
        GetOverlayEditor().RefreshList();
}
