#pragma once
// The 95-pixel column at the left of the ruler and the strip, painted with two
// vertical gradients fixed in the coordinates of the windows' common parent, so the
// columns of the ruler and of the strip below it look like one surface.
#include <wx/dc.h>
#include <wx/window.h>

namespace HeaderColumn {

inline constexpr int kWidth = 95;

// Paints window's client area as its part of the column; nothing without a parent.
void Paint(const wxWindow& window, wxDC& dc);

} // namespace HeaderColumn
