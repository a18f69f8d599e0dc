#include "ui/timeline/HeaderColumn.h"

#include <wx/settings.h>

namespace {

// The parent's y ranges of the two gradients: the ruler's height, then the strip's.
constexpr int kRulerBottom = 25;
constexpr int kStripBottom = 40;

wxColour Shade(const wxColour& colour, double towardsWhite)
{
    auto mix = [towardsWhite](unsigned char value) {
        return static_cast<unsigned char>(value + (255 - value) * towardsWhite);
    };
    return {mix(colour.Red()), mix(colour.Green()), mix(colour.Blue())};
}

} // namespace

void HeaderColumn::Paint(const wxWindow& window, wxDC& dc)
{
    const wxWindow* parent = window.GetParent();
    if (parent == nullptr)
        return;
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    const wxColour top = Shade(highlight, 0.85);
    const wxColour middle = Shade(highlight, 0.6);
    const wxColour bottom = Shade(highlight, 0.8);
    const int offset = window.GetPosition().y;
    const int width = window.GetClientSize().x;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(bottom));
    dc.DrawRectangle(0, 0, width, window.GetClientSize().y);
    dc.GradientFillLinear(wxRect(0, -offset, width, kRulerBottom), top, middle, wxSOUTH);
    dc.GradientFillLinear(wxRect(0, kRulerBottom - offset, width, kStripBottom - kRulerBottom), middle, bottom,
                          wxSOUTH);
}
