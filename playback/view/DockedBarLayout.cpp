/*
 * Copies a docking pane's place into the stored layout and back. Only the floating rectangle is
 * restored here, and only after UsableFloatingRect has accepted it for the current screens.
 */
#include "playback/view/DockedBarLayout.h"

#include "playback/view/VirtualScreen.h"

void CaptureBarLayout(const wxAuiPaneInfo& bar, PreviewBarLayout& layout)
{
    if (!bar.IsOk())
        return;
    const wxPoint position = bar.floating_pos;
    const wxSize size = bar.floating_size;
    // Kept as edges, not as a size: position (100, 50) with size 300 × 200 becomes 100, 50, 400,
    // 250.
    layout.floating = {position.x, position.y, position.x + size.x, position.y + size.y};
    layout.docked = !bar.IsFloating();
    const bool atSide = bar.dock_direction == wxAUI_DOCK_LEFT || bar.dock_direction == wxAUI_DOCK_RIGHT;
    // In other cases the width stored earlier stays.
    if (!bar.IsFloating() && atSide && bar.window)
        layout.dockedWidth = bar.window->GetSize().x;
}

bool RestoreFloatingPlace(wxAuiPaneInfo& bar, const PreviewBarLayout& layout)
{
    const std::optional<PixelRect> stored = UsableFloatingRect(layout.floating, VirtualScreenRect());
    if (!stored)
        return false;
    bar.FloatingPosition(stored->x, stored->y).FloatingSize(stored->width, stored->height);
    return true;
}
