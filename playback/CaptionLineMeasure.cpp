/*
 * Measures the pixel height of one caption line by laying out sample text with Pango on a 1 by 1
 * Cairo surface that is thrown away afterwards. Each object sits in a unique_ptr whose deleter
 * calls its library's own release function, so they are freed in reverse order of creation.
 */
#include "playback/CaptionLineMeasure.h"

#include <memory>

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

} // namespace

int CaptionLineMeasure::LineHeight(const wxString& fontName, int pointSize, int frameWidth)
{
    if (pointSize <= 0)
        return 0;
    std::unique_ptr<cairo_surface_t, CairoFree> surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
    std::unique_ptr<cairo_t, CairoFree> context(cairo_create(surface.get()));
    std::unique_ptr<PangoLayout, GObjectFree> layout(pango_cairo_create_layout(context.get()));
    std::unique_ptr<PangoFontDescription, FontFree> font(pango_font_description_new());
    // Pango copies the family name, so the temporary UTF-8 buffer may go after this call.
    pango_font_description_set_family(font.get(), fontName.empty() ? "Sans" : fontName.utf8_str().data());
    // Pango sizes are in 1/1024 units, so 12 points are passed as 12,288.
    pango_font_description_set_size(font.get(), pointSize * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font.get());
    if (frameWidth > 0)
        pango_layout_set_width(layout.get(), frameWidth * PANGO_SCALE);
    // Letters that reach above and below the line give its full height.
    pango_layout_set_text(layout.get(), "Ag", -1);
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout.get(), &width, &height);
    return height;
}
