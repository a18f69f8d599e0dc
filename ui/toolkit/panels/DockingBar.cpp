/*
 * Carries sizes between a bar's DockBarSizes and its wxAUI pane, in both directions. Both ways
 * sort the sides with IsHorizontalSide, so a size captured at the top serves as the best size of a
 * pane later made for the top or the bottom.
 */
#include "ui/toolkit/panels/DockingBar.h"

#include <wx/frame.h>

namespace {

wxSize ToWx(const BarSize& size)
{
    return {size.x, size.y};
}

bool IsHorizontalSide(int side)
{
    return side == wxAUI_DOCK_TOP || side == wxAUI_DOCK_BOTTOM;
}

} // namespace

wxAuiPaneInfo MakeDockingBarInfo(const wxString& name, const wxString& title, int side, const DockBarSizes& sizes)
{
    const bool horizontal = IsHorizontalSide(side);
    wxAuiPaneInfo info;
    info.Name(name)
        .Caption(title)
        .Direction(side)
        .BestSize(ToWx(horizontal ? sizes.horizontal : sizes.vertical))
        .MinSize(ToWx(horizontal ? sizes.minHorizontal : sizes.minVertical))
        .TopDockable(sizes.allowedSides & DockBarSizes::kTopSide)
        .BottomDockable(sizes.allowedSides & DockBarSizes::kBottomSide)
        .LeftDockable(sizes.allowedSides & DockBarSizes::kLeftSide)
        .RightDockable(sizes.allowedSides & DockBarSizes::kRightSide)
        .Resizable(sizes.allowedSides != 0);
    // A bar that never floated floats at the size it has docked.
    if (sizes.floating != DockBarSizes{}.floating)
        info.FloatingSize(ToWx(sizes.floating));
    return info;
}

// Only the slot of the pane's present state is written; the other two keep what they had.
void CaptureDockingBarSize(const wxAuiPaneInfo& pane, DockBarSizes& sizes)
{
    if (!pane.IsOk() || !pane.window)
        return;
    // A floating bar is measured by its frame's client area, which leaves out the frame's own
    // decorations.
    const wxSize size = pane.IsFloating() && pane.frame ? pane.frame->GetClientSize() : pane.window->GetSize();
    BarSize& slot = pane.IsFloating()                       ? sizes.floating
                    : IsHorizontalSide(pane.dock_direction) ? sizes.horizontal
                                                            : sizes.vertical;
    slot = {size.x, size.y};
}
