#pragma once
// Docking bars on wxAUI: a bar is an AUI pane whose docked and floating sizes, their
// minimums and the sides it may dock to come from its DockBarSizes (a bar that never
// floated floats at its docked size); when the frame closes, the size of the bar's
// current state goes back into them.
#include <wx/aui/framemanager.h>

#include "ui/toolkit/core/DockBarSizes.h"

// The pane of a bar docked at side (wxAUI_DOCK_LEFT, _RIGHT, _TOP or _BOTTOM).
wxAuiPaneInfo MakeDockingBarInfo(const wxString& name, const wxString& title, int side, const DockBarSizes& sizes);
// Stores the pane's current size in the size of its state (floating, docked at the
// top or bottom, docked at a side).
void CaptureDockingBarSize(const wxAuiPaneInfo& pane, DockBarSizes& sizes);
