/*
 * Offers a copy unless the drag was already refused, and passes dropped names to the handler.
 */
#include "ui/wizards/filelist/FileDropTarget.h"

wxDragResult FileDropTarget::OnDragOver(wxCoord, wxCoord, wxDragResult suggested)
{
    return suggested == wxDragNone ? wxDragNone : wxDragCopy;
}

bool FileDropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& names)
{
    return m_drop && !names.empty() && m_drop(names);
}
