#pragma once
// Colours derived from a system colour, so custom-drawn controls follow the theme.
#include <wx/colour.h>

enum class UiColourMode {
    Lighter = 1, // towards white by the factor
    Darker = 2,  // towards black by the factor
};

// factor 0.0 keeps base, 1.0 gives white (Lighter) or black (Darker).
wxColour DeriveUiColour(const wxColour& base, UiColourMode mode, double factor);
