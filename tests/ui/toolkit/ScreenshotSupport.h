#pragma once
// Pictures of windows for a person to look at: where FW_SCREENSHOT_DIR names a folder,
// the client area of a window is taken from the screen with ImageMagick's import, as
// a person would see it, and saved under a name there. Without the variable nothing
// is taken.
#include <cstdlib>
#include <filesystem>

#include <wx/utils.h>
#include <wx/window.h>

#include "tests/ui/toolkit/WxTestSupport.h"

inline void SaveScreenshot(wxWindow& window, const char* name)
{
    const char* folder = std::getenv("FW_SCREENSHOT_DIR");
    if (!folder)
        return;
    window.Refresh();
    window.Update();
    PumpFor(std::chrono::milliseconds(600));
    const wxRect area(window.ClientToScreen(wxPoint(0, 0)), window.GetClientSize());
    const wxString crop = wxString::Format("%dx%d+%d+%d", area.width, area.height, area.x, area.y);
    const wxString path = wxString::FromUTF8((std::filesystem::path(folder) / name).string());
    const char* argv[] = {"import", "-window", "root", "-crop", crop.c_str(), path.c_str(), nullptr};
    wxExecute(const_cast<char**>(argv), wxEXEC_SYNC);
}
