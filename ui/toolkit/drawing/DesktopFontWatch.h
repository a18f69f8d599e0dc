#pragma once
// Tells whether the desktop's font changed since it was last asked. The desktop's font
// changes without a change of theme (and with it how text measures); the toolkit keeps
// the font it has until then, so the same font object means no change.
#include <wx/font.h>
#include <wx/settings.h>

class DesktopFontWatch {
public:
    // True on the first call and whenever the desktop's font changed since the last.
    bool Changed()
    {
        const wxFont desktopFont = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
        if (m_asked && desktopFont.GetRefData() == m_font.GetRefData())
            return false;
        m_font = desktopFont;
        m_asked = true;
        return true;
    }

private:
    wxFont m_font;
    bool m_asked = false;
};
