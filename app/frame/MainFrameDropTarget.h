#pragma once
// The main window's drop target for files dragged from the desktop. The files are
// only known once they are dropped, so the drag is offered a copy while no modal
// dialog is open, and the drop hands the file list to the media library's host (the
// main window), which decides what each file is for. Drags of the editor's own
// windows carry no file list and are never taken here.
#include <wx/dnd.h>

class ClipBinHost;

class MainFrameDropTarget : public wxFileDropTarget {
public:
    explicit MainFrameDropTarget(ClipBinHost& handler) : m_handler(handler) {}

    wxDragResult OnEnter(wxCoord x, wxCoord y, wxDragResult suggested) override;
    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult suggested) override;
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& files) override;

private:
    ClipBinHost& m_handler;
};
