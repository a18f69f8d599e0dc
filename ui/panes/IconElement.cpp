/*
 * Draws a bitmap at its element's position, or nothing when the bitmap is not valid.
 */
#include "ui/panes/IconElement.h"

#include <wx/dc.h>

IconElement::IconElement(PanelContainer& container, wxWindow* owner, int x, int y, int commandId,
                         const wxBitmap& icon)
    : PanelElement(container, owner, commandId), m_icon(icon)
{
    SetPosition(x, y, true);
    if (m_icon.IsOk())
        SetSize(m_icon.GetWidth(), m_icon.GetHeight(), true);
}

void IconElement::SetIcon(const wxBitmap& icon)
{
    // Only the picture changes: the element keeps the size it took in the constructor.
    m_icon = icon;
    Invalidate();
}

void IconElement::Draw(wxDC& dc)
{
    if (m_icon.IsOk())
        dc.DrawBitmap(m_icon, GetRect().GetPosition(), true);
}
