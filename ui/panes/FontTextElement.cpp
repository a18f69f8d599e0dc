/*
 * Gives a coloured link its own stored font.
 */
#include "ui/panes/FontTextElement.h"

#include "ui/toolkit/drawing/UiFont.h"

FontTextElement::FontTextElement(PanelContainer& container, wxWindow* owner, int x, int y, int stringId,
                                 int commandId, const wxFont* font)
    : ColouredTextElement(container, owner, x, y, stringId, commandId)
{
    if (font) {
        m_font = *font;
    } else {
        m_font = GetUiFont();
        m_font.SetPointSize(10);
        m_font.SetWeight(wxFONTWEIGHT_BOLD);
    }
    // The base constructor ran before m_font existed and could not reach this class's GetTextFont,
    // so both steps are repeated with the font set.
    UpdateAppearance();
    Measure();
}

wxFont FontTextElement::GetTextFont() const
{
    wxFont font = m_font;
    font.SetUnderlined(IsUnderlined());
    return font;
}
