#pragma once
// A window (Base: a window class of the toolkit) whose default colours and font come
// from the theme once and are kept until the theme or the desktop's font changes.
// Every GetFont(), GetForegroundColour() and GetBackgroundColour() of a window without
// its own, and so every device context made on it and every paint of it, asks for
// them; for controls and top-level windows the toolkit asks the theme's style machinery
// anew each time, which costs more than drawing many of these windows does.
#include <utility>

#include <wx/event.h>
#include <wx/font.h>
#include <wx/settings.h>
#include <wx/window.h>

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
        // The desktop's font changes without a change of theme; the toolkit keeps the
        // font it has until then, so the same one means no change.
        const wxFont desktopFont = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
        if (!m_kept || desktopFont.GetRefData() != m_desktopFont.GetRefData()) {
            m_attributes = Base::GetDefaultAttributes();
            m_desktopFont = desktopFont;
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
    mutable wxFont m_desktopFont;
    mutable bool m_kept = false;
};
