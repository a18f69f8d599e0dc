#include "ui/toolkit/drawing/ToolbarIcon.h"

#include <algorithm>

#include <wx/artprov.h>
#include <wx/image.h>

wxBitmap ToolbarIcon(const wxString& art, wxSize size)
{
    // Themes that draw only outlines name their icons with a suffix.
    for (const wxString& name : {art, art + "-symbolic"}) {
        const wxBitmap icon = wxArtProvider::GetBitmap(name, wxART_TOOLBAR, size);
        if (icon.IsOk())
            return icon;
    }
    return ClearToolbarIcon(size);
}

wxBitmap ClearToolbarIcon(wxSize size)
{
    wxImage clear(size);
    clear.InitAlpha();
    std::fill_n(clear.GetAlpha(), static_cast<size_t>(size.x) * static_cast<size_t>(size.y), 0);
    return wxBitmap(clear);
}
