// What the overlay object editor asks of the main window: the play position, and the
// preview and timeline shown again after the editor changed an object.
#include "app/frame/MainFrame.h"
#include "app/frame/PreviewCanvasBinding.h"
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
