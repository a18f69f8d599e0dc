/*
 * Keeps one element's rectangle and flags. Moving, resizing, showing and enabling ask the
 * container to repaint the area, while SetHot only changes flags. Focus is read from the
 * container, and a click goes to the owner window as a menu command.
 */
#include "ui/toolkit/panels/PanelElement.h"

#include <wx/event.h>
#include <wx/window.h>

#include "ui/toolkit/panels/PanelContainer.h"

PanelElement::PanelElement(PanelContainer& container, wxWindow* owner, int commandId)
    : m_container(container), m_owner(owner), m_commandId(commandId)
{
}

void PanelElement::SetPosition(int x, int y, bool redraw)
{
    // Repaints the old rectangle as well as the new one, so nothing stays drawn at the old place.
    if (redraw)
        Invalidate();
    m_rect.SetPosition({x, y});
    if (redraw)
        Invalidate();
}

void PanelElement::SetSize(int width, int height, bool redraw)
{
    if (redraw)
        Invalidate();
    m_rect.SetSize({width, height});
    if (redraw)
        Invalidate();
}

wxRect PanelElement::GetScreenRect() const
{
    return wxRect(m_container.ClientToScreen(m_rect.GetPosition()), m_rect.GetSize());
}

void PanelElement::Show(bool show)
{
    if (m_shown == show)
        return;
    m_shown = show;
    if (!show)
        m_container.ForgetElement(this);
    Invalidate();
}

bool PanelElement::IsFocused() const
{
    // Being the container's focused element is not enough: the container window must hold the
    // keyboard focus too.
    return m_container.GetFocusedElement() == this && m_container.HasFocus();
}

void PanelElement::Enable(bool enable)
{
    // Owners bring their elements up to date on timers: only a change repaints.
    if (enable == m_enabled)
        return;
    m_enabled = enable;
    UpdateAppearance();
    Invalidate();
}

void PanelElement::Invalidate()
{
    // A little margin for the focus frame drawn round the element.
    m_container.RefreshRect(wxRect(m_rect).Inflate(2));
}

void PanelElement::SetHot(bool hot)
{
    m_hot = hot;
    // Losing the pointer also ends a press.
    if (!hot)
        m_pressed = false;
}

void PanelElement::Click()
{
    if (!m_owner || !IsUsable())
        return;
    wxCommandEvent command(wxEVT_MENU, m_commandId);
    command.SetEventObject(m_owner);
    // The owner's handlers run before Click returns.
    m_owner->GetEventHandler()->ProcessEvent(command);
}
