#pragma once
// A window as it stands on the screen, saved as a PNG in folder and read back, so a
// test checks the pixels the window system really shows.
#include "tests/support/TempDir.h"

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/window.h>

inline wxImage RowScreenshot(const wxWindow* window, const TempDir& folder)
{
    const wxSize size = window->GetClientSize();
    wxBitmap bitmap(size);
    {
        wxMemoryDC memory(bitmap);
        wxScreenDC screen;
        const wxPoint origin = window->ClientToScreen(wxPoint(0, 0));
        memory.Blit(0, 0, size.x, size.y, &screen, origin.x, origin.y);
    }
    const wxString path = (folder / "row.png").string();
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    bitmap.ConvertToImage().SaveFile(path, wxBITMAP_TYPE_PNG);
    return wxImage(path, wxBITMAP_TYPE_PNG);
}
