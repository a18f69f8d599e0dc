#pragma once
// A window (Base: a window class of the toolkit) whose default colours and font come
// from the theme once and are kept until the theme or the desktop's font changes.
// Every GetFont(), GetForegroundColour() and GetBackgroundColour() of a window without
// its own, and so every device context made on it and every paint of it, asks for
// them; for controls and top-level windows the toolkit asks the theme's style machinery
// anew each time, which costs more than drawing many of these windows does.
#include <utility>

#include <wx/event.h>
#include <wx/window.h>

#include "ui/toolkit/drawing/DesktopFontWatch.h"

template <typename Base>
class ThemeAttributes : public Base {
public:
    template <typename... Args>
    explicit ThemeAttributes(Args&&... args) : Base(std::forward<Args>(args)...)
    {
        this->Bind(wxEVT_SYS_COLOUR_CHANGED, &ThemeAttributes::OnThemeChanged, this);
    }

    wxVisualAttributes GetDefaultAttributes() const override
    {
        if (m_desktopFont.Changed() || !m_kept) {
            m_attributes = Base::GetDefaultAttributes();
            m_kept = true;
        }
        return m_attributes;
    }

private:
    void OnThemeChanged(wxSysColourChangedEvent& event)
    {
        m_kept = false;
        // The toolkit passes it on to the children and repaints.
        event.Skip();
    }

    mutable wxVisualAttributes m_attributes;
    mutable DesktopFontWatch m_desktopFont;
    mutable bool m_kept = false;
};
