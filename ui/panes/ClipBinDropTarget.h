#pragma once
// The media library's drop target: files dragged from the desktop. The library takes
// them itself when every file is media it reads or a capture bundle; any other set
// (with a project, a package or a file the editor cannot use) goes to the main window
// whole. Drags of the library's own entries are refused, so they are not added again.
#include <vector>

#include <wx/dnd.h>

class ClipBinPane;

class ClipBinDropTarget : public wxDropTarget {
public:
    explicit ClipBinDropTarget(ClipBinPane& pane);

    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult def) override;
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult def) override;
    // What OnData does with the dropped file names; true when they were taken.
    bool DropFiles(const std::vector<wxString>& paths);

    // Whether the library takes this set of files itself.
    static bool TakesFiles(const std::vector<wxString>& paths);

private:
    ClipBinPane& m_pane;
    wxDataObjectComposite* m_data; // owned by the target
    wxFileDataObject* m_files;     // part of m_data
};
