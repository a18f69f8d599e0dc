/*
 * Lays out formatted text with Pango, one layout per paragraph, and paints the layouts down the
 * area through cairo. LayOut builds the layouts and adds up their heights; Measure returns that
 * sum, and Paint uses it to shrink and place the text. Each change of scale needs new layouts,
 * because font sizes are fixed when a layout is built.
 */
#include "playback/compose/RichTextPainter.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <pango/pangocairo.h>

namespace {

// The overloads let one deleter type serve all three kinds of Pango pointer, each with its own
// release call.
struct PangoObjectFreer {
    void operator()(PangoLayout* layout) const { g_object_unref(layout); }
    void operator()(PangoFontDescription* font) const { pango_font_description_free(font); }
    void operator()(PangoAttrList* list) const { pango_attr_list_unref(list); }
};
using LayoutPointer = std::unique_ptr<PangoLayout, PangoObjectFreer>;

// Shrinking to fit stops here: text this small says nothing.
constexpr double kSmallestScale = 0.05;

// Indices count bytes of the UTF-8 text, with the end exclusive. The list takes ownership of the
// attribute, so it must not be freed or inserted again.
void AddAttribute(PangoAttrList* list, PangoAttribute* attribute, unsigned start, unsigned end)
{
    attribute->start_index = start;
    attribute->end_index = end;
    pango_attr_list_insert(list, attribute);
}

// Multiplying by 257 spreads 8 bits over Pango's full 16-bit range: 255 becomes 65535 and 128
// becomes 32896.
uint16_t Channel16(uint32_t colour, int shift)
{
    return static_cast<uint16_t>(((colour >> shift) & 0xFF) * 257);
}

LayoutPointer LayOutParagraph(cairo_t* cairo, const RichTextParagraph& paragraph, double width,
                              const RichTextStyle& style, double scale)
{
    LayoutPointer layout(pango_cairo_create_layout(cairo));
    // A twip is a twentieth of a point. At 2 pixels per point and a scale of 1 this is 0.1, so 240
    // twips become 24 pixels.
    const double pixelsPerTwip = style.pixelsPerPoint * scale / 20.0;
    std::unique_ptr<PangoFontDescription, PangoObjectFreer> font(pango_font_description_new());
    // This base font also gives an empty paragraph, which has no runs, the height of one line.
    pango_font_description_set_family(font.get(), style.face.utf8_str().data());
    pango_font_description_set_absolute_size(font.get(), std::max(1.0, style.sizeTwips * pixelsPerTwip) * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font.get());
    // At least one pixel is kept, because Pango takes a width of -1 as no wrapping.
    pango_layout_set_width(layout.get(), static_cast<int>(std::max(width, 1.0) * PANGO_SCALE));
    // Lines break between words, and inside a word only when it is too long for a line.
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    switch (paragraph.align) {
    case ParagraphAlign::Centre: pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER); break;
    case ParagraphAlign::Right: pango_layout_set_alignment(layout.get(), PANGO_ALIGN_RIGHT); break;
    case ParagraphAlign::Left: pango_layout_set_alignment(layout.get(), PANGO_ALIGN_LEFT); break;
    }

    std::string utf8;
    std::unique_ptr<PangoAttrList, PangoObjectFreer> attributes(pango_attr_list_new());
    for (const RichTextRun& run : paragraph.runs) {
        // Byte offsets are taken before and after appending. Counting characters instead would
        // misplace every format after a non-ASCII letter.
        const unsigned start = static_cast<unsigned>(utf8.size());
        utf8 += run.text.utf8_string();
        const unsigned end = static_cast<unsigned>(utf8.size());
        const RichTextFormat& format = run.format;
        if (!format.face.empty())
            AddAttribute(attributes.get(), pango_attr_family_new(format.face.utf8_str().data()), start, end);
        // A run without a size takes the style's. Either way the size goes through the scaled
        // factor, so shrinking affects all runs alike, down to one pixel.
        const int twips = format.sizeTwips > 0 ? format.sizeTwips : style.sizeTwips;
        AddAttribute(attributes.get(),
                     pango_attr_size_new_absolute(static_cast<int>(std::max(1.0, twips * pixelsPerTwip) * PANGO_SCALE)),
                     start, end);
        if (format.bold)
            AddAttribute(attributes.get(), pango_attr_weight_new(PANGO_WEIGHT_BOLD), start, end);
        if (format.italic)
            AddAttribute(attributes.get(), pango_attr_style_new(PANGO_STYLE_ITALIC), start, end);
        if (format.underline)
            AddAttribute(attributes.get(), pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), start, end);
        // Only the three colour channels are read below, so alpha in the style's colour does not
        // make text transparent.
        const uint32_t colour = format.autoColour ? style.colour : (0xFF000000u | format.colour);
        AddAttribute(attributes.get(),
                     pango_attr_foreground_new(Channel16(colour, 16), Channel16(colour, 8), Channel16(colour, 0)),
                     start, end);
    }
    pango_layout_set_text(layout.get(), utf8.data(), static_cast<int>(utf8.size()));
    // The layout takes its own reference to the list, so releasing the local one on return is
    // correct.
    pango_layout_set_attributes(layout.get(), attributes.get());
    return layout;
}

// The height is the sum of the paragraphs' heights in whole pixels, with no spacing added between
// them.
struct LaidOut {
    std::vector<LayoutPointer> paragraphs;
    int height = 0;
};

LaidOut LayOut(cairo_t* cairo, const RichText& text, double width, const RichTextStyle& style, double scale)
{
    LaidOut laidOut;
    for (const RichTextParagraph& paragraph : text.paragraphs) {
        laidOut.paragraphs.push_back(LayOutParagraph(cairo, paragraph, width, style, scale));
        int paragraphWidth = 0, paragraphHeight = 0;
        pango_layout_get_pixel_size(laidOut.paragraphs.back().get(), &paragraphWidth, &paragraphHeight);
        laidOut.height += paragraphHeight;
    }
    return laidOut;
}

} // namespace

// Measures at full size and ignores shrinkToFit, so the result can exceed the height Paint ends up
// using.
int RichTextPainter::Measure(cairo_t* cairo, const RichText& text, double width, const RichTextStyle& style)
{
    return LayOut(cairo, text, width, style, 1.0).height;
}

void RichTextPainter::Paint(cairo_t* cairo, const RichText& text, const RectF& area, const RichTextStyle& style)
{
    if (text.paragraphs.empty() || area.width <= 0 || area.height <= 0)
        return;
    double scale = 1.0;
    LaidOut laidOut = LayOut(cairo, text, area.width, style, scale);
    // Shrinking rewraps the lines, so a second pass may be needed.
    for (int pass = 0; style.shrinkToFit && laidOut.height > area.height && pass < 3 && scale > kSmallestScale;
         ++pass) {
        // A height of 200 in an area of 100 gives a scale of 0.5. Smaller text also fits more
        // words on a line, so the new height may fall well below 100. After three passes or at the
        // smallest scale the loop stops, and any excess is clipped.
        scale = std::max(kSmallestScale, scale * area.height / laidOut.height);
        laidOut = LayOut(cairo, text, area.width, style, scale);
    }
    // For an area at y = 10 with height 100 and text 40 high, placement 1 starts at 40 and
    // placement 2 at 70; other values start at the top. Text that is too tall starts above the
    // area when centred or at the bottom.
    double y = area.y;
    if (style.placement == 1)
        y += (area.height - laidOut.height) / 2.0;
    else if (style.placement == 2)
        y += area.height - laidOut.height;
    // Saving and restoring keeps the clip and the colour from affecting the caller's later
    // drawing.
    cairo_save(cairo);
    cairo_rectangle(cairo, area.x, area.y, area.width, area.height);
    cairo_clip(cairo);
    const uint32_t colour = style.colour;
    // Runs carry their own foreground attribute, which takes precedence over this source colour.
    cairo_set_source_rgba(cairo, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                          (colour & 0xFF) / 255.0, 1.0);
    for (const LayoutPointer& layout : laidOut.paragraphs) {
        cairo_move_to(cairo, area.x, y);
        pango_cairo_show_layout(cairo, layout.get());
        int width = 0, height = 0;
        pango_layout_get_pixel_size(layout.get(), &width, &height);
        // Advances by the same rounded heights LayOut summed, so the last paragraph ends where the
        // placement above expected.
        y += height;
    }
    cairo_restore(cairo);
}
