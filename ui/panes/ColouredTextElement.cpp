/*
 * Derives a link's colour, cursor and font from its enabled and hot states.
 */
#include "ui/panes/ColouredTextElement.h"

#include <wx/settings.h>

#include "ui/toolkit/drawing/UiFont.h"

namespace {

const wxColour kLinkColour(0, 0, 255);

} // namespace

ColouredTextElement::ColouredTextElement(PanelContainer& container, wxWindow* owner, int x, int y, int stringId,
                                         int commandId)
    : TextElement(container, owner, x, y, stringId, commandId)
{
    // A constructor runs this class's own overrides even while a derived object is being made, so
    // a derived class with another font has to call both again.
    UpdateAppearance();
    Measure();
}

void ColouredTextElement::UpdateAppearance()
{
    SetTextColour(IsEnabled() ? kLinkColour : wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
}

void ColouredTextElement::SetHot(bool hot)
{
    TextElement::SetHot(hot);
    UpdateAppearance();
    Invalidate();
}

wxCursor ColouredTextElement::GetCursor() const
{
    return IsEnabled() ? wxCursor(wxCURSOR_HAND) : *wxSTANDARD_CURSOR;
}

wxFont ColouredTextElement::GetTextFont() const
{
    // Built anew on each call, so the underline follows the current state.
    wxFont font = GetUiFont();
    font.SetFractionalPointSize(8.5);
    font.SetUnderlined(IsUnderlined());
    return font;
}
