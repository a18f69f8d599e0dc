#pragma once
// The pictures of the preview's position slider, drawn in the canvas colours: a track
// with a groove across the strip, and a thumb whose corners are the key colour (left
// out when it is drawn), in a normal, a hovered and a disabled look.
#include <wx/bitmap.h>
#include <wx/colour.h>

struct PositionSliderBitmaps {
    wxBitmap track, trackDisabled;
    wxBitmap thumb, thumbHover, thumbDisabled;
};

inline const wxColour kPositionSliderKey(255, 0, 255);

// For a canvas of colour canvas.
PositionSliderBitmaps DrawPositionSliderBitmaps(const wxColour& canvas);
