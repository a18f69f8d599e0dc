/*
 * Fetches toolbar art, substituting a bitmap of the requested size when none is found.
 */
#include "ui/toolkit/ToolbarIcon.h"

#include <wx/artprov.h>

wxBitmap ToolbarIcon(const wxString& art, wxSize size)
{
    const wxBitmap icon = wxArtProvider::GetBitmap(art, wxART_TOOLBAR, size);
    return icon.IsOk() ? icon : wxBitmap(size);
}
