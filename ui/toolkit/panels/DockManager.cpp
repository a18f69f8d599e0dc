#include "ui/toolkit/panels/DockManager.h"

bool DockManager::ProcessEvent(wxEvent& event)
{
    if (event.GetEventType() != wxEVT_SIZE)
        return DockingBarManager::ProcessEvent(event);
    // The size goes on to the window's own handlers from here: they are inside too.
    const PaintDeferral deferral(*this);
    return DockingBarManager::ProcessEvent(event);
}
