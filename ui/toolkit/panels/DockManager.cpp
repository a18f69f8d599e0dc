#include "ui/toolkit/panels/DockManager.h"

#include <wx/dcclient.h>
#include <wx/region.h>

bool DockManager::ProcessEvent(wxEvent& event)
{
    if (event.GetEventType() == wxEVT_PAINT && !ShowsBarParts()) {
        const wxPaintDC dc(GetManagedWindow());
        return true;
    }
    if (event.GetEventType() != wxEVT_SIZE)
        return DockingBarManager::ProcessEvent(event);
    // The size goes on to the window's own handlers from here: they are inside too.
    const PaintDeferral deferral(*this);
    return DockingBarManager::ProcessEvent(event);
}

bool DockManager::ShowsBarParts() const
{
    wxWindow* window = GetManagedWindow();
    if (!window)
        return true;
    // The windows docked in the bars cover all but the captions, sashes and borders.
    wxRegion shown = window->GetUpdateRegion();
    for (size_t index = 0; index < m_panes.GetCount() && !shown.IsEmpty(); ++index) {
        const wxAuiPaneInfo& bar = m_panes[index];
        if (bar.window && bar.IsShown() && bar.IsDocked() && bar.window->IsShown() && bar.window->GetParent() == window)
            shown.Subtract(bar.window->GetRect());
    }
    return !shown.IsEmpty();
}
