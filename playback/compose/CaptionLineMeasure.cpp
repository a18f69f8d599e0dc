/*
 * Lays a text out with pango and reads back its size in pixels, without drawing it. Both public
 * measurements share one helper and differ in what they pass: the height uses a fixed sample and
 * the frame's width, the width uses the caller's text and no wrapping. Nothing is kept between
 * calls.
 */
#include "playback/compose/CaptionLineMeasure.h"

#include <memory>
#include <utility>

#include <cairo.h>
#include <pango/pangocairo.h>

namespace {

struct CairoFree {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};
struct GObjectFree {
    void operator()(void* object) const { g_object_unref(object); }
};
struct FontFree {
    void operator()(PangoFontDescription* font) const { pango_font_description_free(font); }
};

// The pixel width and height of text laid out in the caption font; 0, 0 when the size
// is not positive.
std::pair<int, int> MeasureCaptionText(const wxString& fontName, int pointSize, int frameWidth, const char* text)
{
    if (pointSize <= 0)
        return {0, 0};
    // A context needs some surface, and one pixel is enough because nothing is painted. The
    // handles are freed in reverse order: font, layout, context, then surface.
    std::unique_ptr<cairo_surface_t, CairoFree> surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
    std::unique_ptr<cairo_t, CairoFree> context(cairo_create(surface.get()));
    std::unique_ptr<PangoLayout, GObjectFree> layout(pango_cairo_create_layout(context.get()));
    std::unique_ptr<PangoFontDescription, FontFree> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), fontName.empty() ? "Sans" : fontName.utf8_str().data());
    // Pango counts in 1/1024 units, so size 12 is passed as 12288; it is a size in points, not
    // pixels.
    pango_font_description_set_size(font.get(), pointSize * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font.get());
    // Without a width pango breaks lines only where the text itself does, which TextWidth relies
    // on.
    if (frameWidth > 0)
        pango_layout_set_width(layout.get(), frameWidth * PANGO_SCALE);
    pango_layout_set_text(layout.get(), text, -1);
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout.get(), &width, &height);
    return {width, height};
}

} // namespace

int CaptionLineMeasure::LineHeight(const wxString& fontName, int pointSize, int frameWidth)
{
    // Letters that reach above and below the line give its full height.
    return MeasureCaptionText(fontName, pointSize, frameWidth, "Ag").second;
}

int CaptionLineMeasure::TextWidth(const wxString& fontName, int pointSize, const wxString& text)
{
    return MeasureCaptionText(fontName, pointSize, 0, text.utf8_str().data()).first;
}
