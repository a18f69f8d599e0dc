#pragma once
// Reading and applying the stored layout of a preview window's bar (the canvas, the
// preview pane) in the main window's docking manager.
#include <wx/aui/framemanager.h>

#include "playback/preview/PreviewLayout.h"

// Stores where the bar floats (or would float), whether it is docked and, docked at a
// side, its width.
void CaptureBarLayout(const wxAuiPaneInfo& bar, PreviewBarLayout& layout);
// Puts the bar's floating place back when it still lies on a monitor (its size too);
// false when the stored place is unusable and the caller picks one.
bool RestoreFloatingPlace(wxAuiPaneInfo& bar, const PreviewBarLayout& layout);
