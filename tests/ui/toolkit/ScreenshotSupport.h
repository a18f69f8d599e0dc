#pragma once
// Pictures of the screen as a person sees it: the server's own pixels, taken with
// ImageMagick's import. Tests read them back to check what is drawn; where
// FW_SCREENSHOT_DIR names a folder, SaveScreenshot also keeps them for a person to look at.
#include <cstdlib>
#include <filesystem>

#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "tests/ui/toolkit/WxTestSupport.h"

// Takes area of the screen (the whole screen when area is empty) into file; true when
// import ran through.
inline bool TakeScreenArea(const wxRect& area, const std::filesystem::path& file)
{
    const wxString crop = wxString::Format("%dx%d+%d+%d", area.width, area.height, area.x, area.y);
    const wxString path = wxString::FromUTF8(file.string());
    const char* withCrop[] = {"import", "-window", "root", "-crop", crop.c_str(), path.c_str(), nullptr};
    const char* whole[] = {"import", "-window", "root", path.c_str(), nullptr};
    const char** argv = area.IsEmpty() ? whole : withCrop;
    return wxExecute(const_cast<char**>(argv), wxEXEC_SYNC | wxEXEC_NODISABLE) == 0;
}

// What the screen shows of area, as a picture (not ok when it could not be taken).
inline wxImage ScreenPixelsOf(const wxRect& area, const std::filesystem::path& file)
{
    if (!TakeScreenArea(area, file))
        return wxImage();
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxLogNull quiet;
    return wxImage(wxString::FromUTF8(file.string()), wxBITMAP_TYPE_PNG);
}

// The client area of window in screen coordinates.
inline wxRect ClientAreaOnScreen(const wxWindow& window)
{
    return wxRect(window.ClientToScreen(wxPoint(0, 0)), window.GetClientSize());
}

inline void SaveScreenshot(wxWindow& window, const char* name)
{
    const char* folder = std::getenv("FW_SCREENSHOT_DIR");
    if (!folder)
        return;
    window.Refresh();
    window.Update();
    PumpFor(std::chrono::milliseconds(600));
    TakeScreenArea(ClientAreaOnScreen(window), std::filesystem::path(folder) / name);
}
