/*
 * Answers drags over the main window and hands on dropped files; the modal dialog test is repeated
 * at the drop, so a dialog opened in mid-drag still turns the files away.
 */
#include "app/frame/MainFrameDropTarget.h"

#include <vector>

#include "app/startup/ModalDialogs.h"
#include "ui/hosts/ClipBinHost.h"

wxDragResult MainFrameDropTarget::OnEnter(wxCoord x, wxCoord y, wxDragResult suggested)
{
    return OnDragOver(x, y, suggested);
}

wxDragResult MainFrameDropTarget::OnDragOver(wxCoord, wxCoord, wxDragResult)
{
    return IsModalDialogOpen() ? wxDragNone : wxDragCopy;
}

bool MainFrameDropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& files)
{
    if (IsModalDialogOpen())
        return false;
    return m_handler.OnFilesDropped(std::vector<wxString>(files.begin(), files.end()));
}
