#pragma once
// Draws formatted text into an area of a frame with pango: each paragraph laid out
// to the area's width with its alignment, each run with its face, size, weight,
// slant, underline and colour. The text block stands at the top, middle or bottom of
// the area and may shrink to fit it; nothing is drawn outside the area.
#include <cairo.h>
#include <cstdint>

#include <wx/string.h>

#include "document/richtext/RichText.h"
#include "model/overlays/RectF.h"

struct RichTextStyle {
    wxString face = wxT("Sans");    // for runs without a face of their own
    int sizeTwips = 360;             // for runs without a size of their own
    uint32_t colour = 0xFF000000;    // ARGB, for runs in the automatic colour
    double pixelsPerPoint = 1.0;     // output pixels of one point
    int placement = 1;               // 0 top, 1 middle, 2 bottom
    bool shrinkToFit = false;
};

class RichTextPainter {
public:
    // The height the text takes at the style's sizes when laid out at width pixels.
    static int Measure(cairo_t* cairo, const RichText& text, double width, const RichTextStyle& style);
    static void Paint(cairo_t* cairo, const RichText& text, const RectF& area, const RichTextStyle& style);
};
