/*
 * Paints one window's slice of a header surface laid out in the parent's coordinates, by shifting
 * both gradients up by the window's own position.
 */
#include "ui/timeline/HeaderColumn.h"

#include "ui/toolkit/drawing/UiColour.h"

#include <wx/settings.h>

namespace {

// The parent's y ranges of the two gradients: the ruler's height, then the strip's.
constexpr int kRulerBottom = 25;
constexpr int kStripBottom = 40;

} // namespace

void HeaderColumn::Paint(const wxWindow& window, wxDC& dc)
{
    const wxWindow* parent = window.GetParent();
    if (parent == nullptr)
        return;
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    const wxColour top = DeriveUiColour(highlight, UiColourMode::Lighter, 0.85);
    const wxColour middle = DeriveUiColour(highlight, UiColourMode::Lighter, 0.6);
    const wxColour bottom = DeriveUiColour(highlight, UiColourMode::Lighter, 0.8);
    const int offset = window.GetPosition().y;
    const int width = window.GetClientSize().x;
    dc.SetPen(*wxTRANSPARENT_PEN);
    // Fills everything first, because the gradients end at the parent's y 40 and the rows below
    // keep this colour.
    dc.SetBrush(wxBrush(bottom));
    dc.DrawRectangle(0, 0, width, window.GetClientSize().y);
    // For a window at y 25 this band lies at -25 to 0, out of sight, and the next one at 0 to 15.
    // Both use the middle colour where they meet, so no seam shows.
    dc.GradientFillLinear(wxRect(0, -offset, width, kRulerBottom), top, middle, wxSOUTH);
    dc.GradientFillLinear(wxRect(0, kRulerBottom - offset, width, kStripBottom - kRulerBottom), middle, bottom,
                          wxSOUTH);
}
