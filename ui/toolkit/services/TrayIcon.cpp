/*
 * Stores the tip and icon and passes them to a wxTaskBarIcon, which is created when Show first
 * needs it. Changes reach a shown icon only through Refresh.
 */
#include "ui/toolkit/services/TrayIcon.h"

#include <wx/bmpbndl.h>
#include <wx/taskbar.h>

TrayIcon::~TrayIcon()
{
    Hide();
    // Destroy lets wx delete the object when its pending events are done.
    if (m_taskBarIcon)
        m_taskBarIcon->Destroy();
}

void TrayIcon::SetTip(const wxString& tip, bool refresh)
{
    m_tip = tip.Left(MaxTipLength);
    if (refresh)
        Refresh();
}

void TrayIcon::SetIcon(const wxIcon& icon, bool refresh)
{
    m_icon = icon;
    if (refresh)
        Refresh();
}

bool TrayIcon::Show()
{
    if (m_shown)
        return true;
    if (!m_icon.IsOk() || !wxTaskBarIcon::IsAvailable())
        return false;
    // The object outlives Hide, so a later Show reuses it and the double click is bound once.
    if (!m_taskBarIcon) {
        m_taskBarIcon = new wxTaskBarIcon();
        m_taskBarIcon->Bind(wxEVT_TASKBAR_LEFT_DCLICK, [this](wxTaskBarIconEvent&) { OnDoubleClick(); });
    }
    m_shown = m_taskBarIcon->SetIcon(wxBitmapBundle(m_icon), m_tip);
    return m_shown;
}

void TrayIcon::Hide()
{
    // The icon still counts as shown if its removal fails.
    if (m_shown && m_taskBarIcon && m_taskBarIcon->RemoveIcon())
        m_shown = false;
}

void TrayIcon::Refresh()
{
    if (m_shown && m_taskBarIcon)
        m_taskBarIcon->SetIcon(wxBitmapBundle(m_icon), m_tip);
}

void TrayIcon::OnDoubleClick()
{
    if (m_onDoubleClick)
        m_onDoubleClick();
}
