/*
 * Splits a string-table text into a shown line and a tool tip, sizes the element to the line and
 * draws it. Measure and Draw both take their font from GetTextFont, so the size matches the
 * drawing.
 */
#include "ui/toolkit/panels/TextElement.h"

#include <wx/dc.h>
#include <wx/settings.h>

#include "resources/StringTable.h"
#include "ui/toolkit/panels/PanelContainer.h"
#include "ui/toolkit/drawing/UiFont.h"

TextElement::TextElement(PanelContainer& container, wxWindow* owner, int x, int y, int stringId, int commandId)
    : PanelElement(container, owner, commandId), m_text(LoadResourceString(stringId)),
      m_textColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT))
{
    // A line feed as the last character is part of the text.
    const int lineFeed = m_text.Find('\n');
    // "Open\nOpens a file" shows "Open" with the tip "Opens a file"; "Open\n" stays whole, since 4
    // + 1 is not below its length 5.
    if (lineFeed != wxNOT_FOUND && static_cast<size_t>(lineFeed) + 1 < m_text.length()) {
        m_toolTipText = m_text.Mid(static_cast<size_t>(lineFeed) + 1);
        m_text = m_text.Left(static_cast<size_t>(lineFeed));
    }
    SetPosition(x, y, true);
    // During construction this reaches TextElement's own GetTextFont, so a derived class with
    // another font must measure again.
    Measure();
}

wxFont TextElement::GetTextFont() const
{
    return GetUiFont();
}

void TextElement::Measure()
{
    // The container measures without a device context of its own, which costs more.
    const wxFont font = GetTextFont();
    int width = 0, height = 0;
    GetContainer().GetTextExtent(m_text, &width, &height, nullptr, nullptr, &font);
    SetSize(width, height, true);
}

bool TextElement::GetToolTip(wxString* text) const
{
    *text = m_toolTipText;
    return true;
}

void TextElement::Draw(wxDC& dc)
{
    if (IsFocused()) {
        dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT), 1, wxPENSTYLE_DOT));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        // One pixel outside the text, within the two-pixel margin that Invalidate repaints.
        dc.DrawRectangle(wxRect(GetRect()).Inflate(1));
    }
    dc.SetFont(GetTextFont());
    dc.SetTextForeground(m_textColour);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.DrawText(m_text, GetRect().GetPosition());
}
