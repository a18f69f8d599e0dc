/*
 * Keeps one shared font, which CreateUiFont builds from the string table and GetUiFont fills in
 * with the system's font while it is still invalid.
 */
#include "ui/toolkit/drawing/UiFont.h"

#include <wx/settings.h>

#include "resources/StringTable.h"

namespace {

constexpr int kStrUiFontFace = 26039;
const wxString kSystemFaceMarker = wxT("system");
const wxString kPlainFace = wxT("Sans");
constexpr double kPointSize = 8.5;

// A static inside the function is constructed on first use, whatever the order of start-up.
wxFont& UiFontSlot()
{
    static wxFont font;
    return font;
}

} // namespace

wxString UiFontFace(const wxString& choice)
{
    if (choice.CmpNoCase(kSystemFaceMarker) == 0)
        return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetFaceName();
    return kPlainFace;
}

void CreateUiFont()
{
    wxFont font(wxFontInfo(kPointSize).FaceName(UiFontFace(LoadResourceString(kStrUiFontFace))));
    UiFontSlot() = font.IsOk() ? font : wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
}

const wxFont& GetUiFont()
{
    if (!UiFontSlot().IsOk())
        UiFontSlot() = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    return UiFontSlot();
}
