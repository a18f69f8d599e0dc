#include "ui/toolkit/panels/DockManager.h"

bool DockManager::ProcessEvent(wxEvent& event)
{
    if (event.GetEventType() != wxEVT_SIZE || m_resizing)
        return wxAuiManager::ProcessEvent(event);
    // The size goes on to the window's own handlers from here: they are inside too.
    m_resizing = true;
    const bool handled = wxAuiManager::ProcessEvent(event);
    m_resizing = false;
    return handled;
}
