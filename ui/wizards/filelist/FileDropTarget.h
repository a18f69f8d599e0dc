#pragma once
// Takes files and folders dragged onto a page from the desktop's file manager and
// hands them to the page, which decides what a drop adds. The names are only known
// once they are dropped, so a drag is offered a copy; drags of the editor's own
// windows carry no file list and are never taken.
#include <functional>

#include <wx/dnd.h>

class FileDropTarget : public wxFileDropTarget {
public:
    // Adds the dropped names in their order; false when none could be taken.
    using DropHandler = std::function<bool(const wxArrayString& names)>;

    explicit FileDropTarget(DropHandler drop) : m_drop(std::move(drop)) {}

    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult suggested) override;
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& names) override;

private:
    DropHandler m_drop;
};
