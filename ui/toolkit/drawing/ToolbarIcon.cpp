/*
 * Looks an icon up under two names in turn, plain and with the outline suffix, and falls back on a
 * transparent picture when neither is found.
 */
#include "ui/toolkit/drawing/ToolbarIcon.h"

#include <algorithm>
#include <initializer_list>

#include <wx/artprov.h>
#include <wx/image.h>

namespace {

// Themes name the outline form of an icon with a suffix.
const wxString kOutline = "-symbolic";

wxBitmap FirstIcon(std::initializer_list<wxString> names, wxSize size)
{
    for (const wxString& name : names) {
        const wxBitmap icon = wxArtProvider::GetBitmap(name, wxART_TOOLBAR, size);
        if (icon.IsOk())
            return icon;
    }
    return ClearToolbarIcon(size);
}

} // namespace

wxBitmap ToolbarIcon(const wxString& art, wxSize size)
{
    return FirstIcon({art, art + kOutline}, size);
}

wxBitmap OutlineToolbarIcon(const wxString& art, wxSize size)
{
    return FirstIcon({art + kOutline, art}, size);
}

wxBitmap ClearToolbarIcon(wxSize size)
{
    wxImage clear(size);
    // The alpha channel must exist before it is filled; InitAlpha makes it opaque, and zeros then
    // make every pixel transparent.
    clear.InitAlpha();
    std::fill_n(clear.GetAlpha(), static_cast<size_t>(size.x) * static_cast<size_t>(size.y), 0);
    return wxBitmap(clear);
}
