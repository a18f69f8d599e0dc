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
    // Showing the frame at the play position again draws the objects as they are now.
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
