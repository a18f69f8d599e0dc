/*
 * Draws a text that gains a native button frame while it is hot or pressed. The constructor
 * measures the text and adds the padding to get the best size; Draw later centres the text in
 * whatever rectangle the element has.
 */
#include "ui/panes/FlatButtonElement.h"

#include <wx/dc.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include "ui/toolkit/panels/PanelContainer.h"

FlatButtonElement::FlatButtonElement(PanelContainer& container, wxWindow* owner, int stringId, int commandId,
                                     std::optional<wxFont> font, bool handCursor)
    : TextElement(container, owner, 0, 0, stringId, commandId), m_font(std::move(font)), m_handCursor(handCursor)
{
    UpdateAppearance();
    Measure();
    // GetRect holds the measured text only after Measure, so the padding is added last. A text of
    // 80 by 15 gives 80 by 22.
    m_bestSize = GetRect().GetSize() + wxSize(kExtraWidth, kExtraHeight);
    SetSize(m_bestSize.x, m_bestSize.y, false);
}

wxFont FlatButtonElement::GetTextFont() const
{
    return m_font ? *m_font : GetContainer().GetFont();
}

void FlatButtonElement::UpdateAppearance()
{
    SetTextColour(wxSystemSettings::GetColour(IsEnabled() ? wxSYS_COLOUR_BTNTEXT : wxSYS_COLOUR_GRAYTEXT));
}

void FlatButtonElement::SetHot(bool hot)
{
    TextElement::SetHot(hot);
    Invalidate();
}

wxCursor FlatButtonElement::GetCursor() const
{
    return m_handCursor ? wxCursor(wxCURSOR_HAND) : *wxSTANDARD_CURSOR;
}

bool FlatButtonElement::GetToolTip(wxString* text) const
{
    *text = GetToolTipText().empty() ? GetText() : GetToolTipText();
    return true;
}

void FlatButtonElement::Draw(wxDC& dc)
{
    const wxRect rect = GetRect();
    wxWindow* window = &GetContainer();
    // A disabled element gets no frame, and pressed wins over hot. The frame is drawn before the
    // text, which would otherwise be covered.
    if (IsEnabled() && (IsHot() || IsPressed()))
        wxRendererNative::Get().DrawPushButton(window, dc, rect,
                                               IsPressed() ? wxCONTROL_PRESSED | wxCONTROL_CURRENT : wxCONTROL_CURRENT);
    if (IsFocused())
        wxRendererNative::Get().DrawFocusRect(window, dc, wxRect(rect).Deflate(2));
    // The text at the left, centred in the height.
    dc.SetFont(GetTextFont());
    dc.SetTextForeground(GetTextColour());
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const wxSize text = dc.GetTextExtent(GetText());
    // The halves are whole numbers: a text 15 high in a height of 22 starts 3 below the top.
    dc.DrawText(GetText(), rect.x + kExtraWidth / 2, rect.y + (rect.height - text.y) / 2);
}
