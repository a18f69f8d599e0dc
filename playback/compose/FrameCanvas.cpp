/*
 * Draws shapes, text and pictures with cairo straight into the pixels of an RgbFrame, with pango
 * laying out the text. The canvas borrows the frame's memory, so the frame must outlive it and
 * must not be reallocated meanwhile. Callers use the coordinates of the whole frame even when the
 * pixels cover only a part of it, as the constructor shifts the origin. Most operations set their
 * own colour or source and wrap changes of clip or scale in a save and restore; ClipTo and the
 * layer pair deliberately leave state behind for the calls that follow.
 */
#include "playback/compose/FrameCanvas.h"

#include <algorithm>
#include <vector>

#include <pango/pangocairo.h>

namespace {

struct LayoutFreer {
    void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
struct FontFreer {
    void operator()(PangoFontDescription* font) const { pango_font_description_free(font); }
};

// Measuring, line breaking and drawing share this layout, so a measured height matches what is
// drawn with the same width and font. Width and size are raised to at least 1, because pango takes
// a width of -1 as no wrapping at all.
std::unique_ptr<PangoLayout, LayoutFreer> MakeLayout(cairo_t* cairo, const wxString& text, int width,
                                                     const wxString& fontFamily, int sizePixels)
{
    std::unique_ptr<PangoLayout, LayoutFreer> layout(pango_cairo_create_layout(cairo));
    std::unique_ptr<PangoFontDescription, FontFreer> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), fontFamily.utf8_str().data());
    // An absolute size is in device units, here pixels, and so does not depend on the font
    // resolution as a size in points would.
    pango_font_description_set_absolute_size(font.get(), static_cast<double>(std::max(sizePixels, 1)) * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_width(layout.get(), std::max(width, 1) * PANGO_SCALE);
    // Breaks between words where possible, and inside a word that is wider than the line.
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    const wxScopedCharBuffer utf8 = text.utf8_str();
    // The length is in bytes of UTF-8; a count of characters would cut off text beyond ASCII.
    pango_layout_set_text(layout.get(), utf8.data(), static_cast<int>(utf8.length()));
    return layout;
}

// Cairo wants premultiplied pixels; pictures hold straight ones.
std::vector<uint32_t> Premultiplied(const OverlayPicture& picture)
{
    std::vector<uint32_t> premultiplied(picture.pixels.size());
    for (size_t i = 0; i < premultiplied.size(); ++i) {
        const uint32_t p = picture.pixels[i], a = p >> 24;
        // Half-transparent red 0x80FF0000 has an alpha of 128, so its red becomes 255 * 128 / 255
        // = 128 and the word 0x80800000.
        const auto channel = [&](int shift) { return (((p >> shift) & 0xFF) * a / 255) << shift; };
        premultiplied[i] = (a << 24) | channel(16) | channel(8) | channel(0);
    }
    return premultiplied;
}

} // namespace

FrameCanvas::FrameCanvas(RgbFrame& frame, int left, int top)
{
    // RgbFrame's 0xAARRGGBB words in native order are cairo's ARGB32 layout; frames are
    // opaque, so premultiplication changes nothing.
    m_surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(frame.Data()),
                                                    CAIRO_FORMAT_ARGB32, frame.Width(), frame.Height(),
                                                    frame.StrideBytes());
    m_cairo = cairo_create(m_surface);
    // For a part that begins at left 100, something drawn at x 120 lands in column 20 of the
    // pixels.
    cairo_translate(m_cairo, -left, -top);
    m_left = left;
    m_top = top;
}

FrameCanvas::~FrameCanvas()
{
    // The context goes first as it holds a reference to the surface; the flush completes pending
    // drawing into the frame's memory.
    cairo_destroy(m_cairo);
    cairo_surface_flush(m_surface);
    cairo_surface_destroy(m_surface);
}

void FrameCanvas::SetColour(uint32_t argb)
{
    // Cairo takes the colour channels unmultiplied here, unlike in pixel data, so the alpha is
    // just passed along.
    cairo_set_source_rgba(m_cairo, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
                          ((argb >> 24) & 0xFF) / 255.0);
}

void FrameCanvas::FillRect(const RectF& rect, uint32_t argb)
{
    SetColour(argb);
    cairo_rectangle(m_cairo, rect.x, rect.y, rect.width, rect.height);
    cairo_fill(m_cairo);
}

void FrameCanvas::FillOutside(const RectF& rect, uint32_t argb)
{
    SetColour(argb);
    cairo_save(m_cairo);
    // With the even-odd rule, points inside both rectangles count as outside the shape, which
    // leaves the inner one untouched. The outer rectangle starts at the canvas's own offset to
    // cover its pixels exactly.
    cairo_set_fill_rule(m_cairo, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(m_cairo, m_left, m_top, cairo_image_surface_get_width(m_surface),
                    cairo_image_surface_get_height(m_surface));
    cairo_rectangle(m_cairo, rect.x, rect.y, rect.width, rect.height);
    cairo_fill(m_cairo);
    cairo_restore(m_cairo);
}

void FrameCanvas::OutlineRect(const RectF& rect, uint32_t argb, double lineWidth)
{
    SetColour(argb);
    cairo_set_line_width(m_cairo, lineWidth);
    // Inside the rectangle, so the outline stays within the object's area.
    const double inset = lineWidth / 2;
    // A stroke is centred on its path. With a line width of 4, a rectangle from 10 to 110 gets a
    // path from 12 to 108, and the stroke covers 10 to 110 again.
    cairo_rectangle(m_cairo, rect.x + inset, rect.y + inset, rect.width - lineWidth, rect.height - lineWidth);
    cairo_stroke(m_cairo);
}

// The points are fractions of bounds: x 0.5 in bounds that start at 100 and are 40 wide lies at
// 120. Fewer than three points enclose no area and draw nothing.
void FrameCanvas::FillPolygon(const RectF& bounds, const double (*points)[2], int count, uint32_t fill,
                              uint32_t outline)
{
    if (count < 3)
        return;
    cairo_new_path(m_cairo);
    for (int i = 0; i < count; ++i)
        cairo_line_to(m_cairo, bounds.x + points[i][0] * bounds.width, bounds.y + points[i][1] * bounds.height);
    cairo_close_path(m_cairo);
    SetColour(fill);
    // Keeps the path, so the outline below follows the same edge; a plain fill would clear it.
    cairo_fill_preserve(m_cairo);
    SetColour(outline);
    cairo_set_line_width(m_cairo, 1.0);
    cairo_stroke(m_cairo);
}

int FrameCanvas::MeasureText(const wxString& text, int width, const wxString& fontFamily, int sizePixels)
{
    auto layout = MakeLayout(m_cairo, text, width, fontFamily, sizePixels);
    int textWidth = 0, textHeight = 0;
    pango_layout_get_pixel_size(layout.get(), &textWidth, &textHeight);
    return textHeight;
}

std::vector<int> FrameCanvas::LineStarts(const wxString& text, int width, const wxString& fontFamily, int sizePixels)
{
    auto layout = MakeLayout(m_cairo, text, width, fontFamily, sizePixels);
    // Pango counts bytes of the UTF-8 text it was given; a wxString counts characters.
    const char* utf8 = pango_layout_get_text(layout.get());
    std::vector<int> starts;
    // The list and its lines belong to the layout and must not be freed here.
    for (GSList* line = pango_layout_get_lines_readonly(layout.get()); line; line = line->next) {
        const int byte = static_cast<const PangoLayoutLine*>(line->data)->start_index;
        // If a line of "é b" starts at the b, its byte index is 3 but its character index is 2, as
        // é takes two bytes.
        starts.push_back(static_cast<int>(g_utf8_pointer_to_offset(utf8, utf8 + byte)));
    }
    // Callers can count on at least one line start.
    if (starts.empty())
        starts.push_back(0);
    return starts;
}

// Returns the full height of the laid-out text, even if it is taller than the area and its lower
// lines are clipped away.
int FrameCanvas::DrawTextIn(const wxString& text, const RectF& area, const wxString& fontFamily, int sizePixels,
                            uint32_t argb, Align align)
{
    auto layout = MakeLayout(m_cairo, text, static_cast<int>(area.width), fontFamily, sizePixels);
    pango_layout_set_alignment(layout.get(), align == Align::Centre ? PANGO_ALIGN_CENTER : PANGO_ALIGN_LEFT);
    int textWidth = 0, textHeight = 0;
    pango_layout_get_pixel_size(layout.get(), &textWidth, &textHeight);
    // Cairo can only narrow a clip, so restoring the saved state is what lifts this one again.
    cairo_save(m_cairo);
    cairo_rectangle(m_cairo, area.x, area.y, area.width, area.height);
    cairo_clip(m_cairo);
    SetColour(argb);
    cairo_move_to(m_cairo, area.x, area.y);
    pango_cairo_show_layout(m_cairo, layout.get());
    cairo_restore(m_cairo);
    return textHeight;
}

void FrameCanvas::DrawPicture(const OverlayPicture& picture, const CanvasRect& placement)
{
    if (!picture.IsValid() || placement.width <= 0 || placement.height <= 0)
        return;
    // The surface made from this vector does not copy it, so the vector must stay alive and
    // unresized until the surface is destroyed.
    std::vector<uint32_t> premultiplied = Premultiplied(picture);
    cairo_surface_t* source = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(premultiplied.data()), CAIRO_FORMAT_ARGB32, picture.width, picture.height,
        picture.width * 4);
    cairo_save(m_cairo);
    cairo_translate(m_cairo, placement.left, placement.top);
    // Scaling after the move keeps the top-left corner in place; a picture 200 wide placed at
    // width 100 is drawn at 0.5.
    cairo_scale(m_cairo, static_cast<double>(placement.width) / picture.width,
                static_cast<double>(placement.height) / picture.height);
    cairo_set_source_surface(m_cairo, source, 0, 0);
    cairo_paint(m_cairo);
    cairo_restore(m_cairo);
    cairo_surface_destroy(source);
}

// The clip stays after the call, and further calls narrow it more. One set between BeginLayer and
// EndLayer ends with the layer, since cairo saves and restores its state around a group.
void FrameCanvas::ClipTo(const RectF& rect)
{
    cairo_rectangle(m_cairo, rect.x, rect.y, rect.width, rect.height);
    cairo_clip(m_cairo);
}

// Sends the drawing that follows to a temporary group until EndLayer, which must be called once
// for each BeginLayer.
void FrameCanvas::BeginLayer()
{
    cairo_push_group(m_cairo);
}

// Fades the group as a whole, so shapes overlapping inside it don't show through one another as
// they would if each were drawn with this alpha.
void FrameCanvas::EndLayer(double alpha)
{
    cairo_pop_group_to_source(m_cairo);
    cairo_paint_with_alpha(m_cairo, std::clamp(alpha, 0.0, 1.0));
}

// Expects premultiplied pixels, which are handed to cairo unconverted, unlike those of
// DrawPicture. The layer is blended unscaled with its corner at (x, y) in frame coordinates.
void FrameCanvas::DrawLayer(const RgbFrame& layer, int x, int y)
{
    if (layer.Empty())
        return;
    // Cairo only reads the pixels, though its call takes them writable.
    cairo_surface_t* source = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(layer.Data())), CAIRO_FORMAT_ARGB32, layer.Width(),
        layer.Height(), layer.StrideBytes());
    cairo_save(m_cairo);
    cairo_set_source_surface(m_cairo, source, x, y);
    cairo_paint(m_cairo);
    cairo_restore(m_cairo); // lets go of the pixels
    cairo_surface_destroy(source);
}

// Splits the picture into three by three patches: corners are scaled by the margin scale, edges
// also stretch along their side, and the middle fills what remains.
void FrameCanvas::DrawNineSlice(const OverlayPicture& picture, const SliceMargins& margins, const RectF& area,
                                double marginScale)
{
    if (!picture.IsValid() || area.width <= 0 || area.height <= 0)
        return;
    const double w = picture.width, h = picture.height;
    // Source edges, at least one pixel of middle left.
    const double left = std::clamp<double>(margins.left, 0, w - 1), right = std::clamp<double>(margins.right, 0, w - 1 - left);
    const double top = std::clamp<double>(margins.top, 0, h - 1), bottom = std::clamp<double>(margins.bottom, 0, h - 1 - top);
    // Target edges, shrunk together when they do not fit the area.
    const double fitX = std::min(1.0, area.width / std::max(1.0, (left + right) * marginScale));
    // Margins of 20 and 20 at scale 2 need 80; in an area 40 high the factor is 0.5, so each gets
    // 20 and no middle remains. The lower bound of 1 avoids dividing by zero without margins.
    const double fitY = std::min(1.0, area.height / std::max(1.0, (top + bottom) * marginScale));
    const double targetLeft = left * marginScale * fitX, targetRight = right * marginScale * fitX;
    const double targetTop = top * marginScale * fitY, targetBottom = bottom * marginScale * fitY;
    // Four cuts bound three patches: a picture 30 wide with margins of 10 is cut at 0, 10, 20 and
    // 30.
    const double sourceX[] = {0, left, w - right, w}, sourceY[] = {0, top, h - bottom, h};
    const double targetX[] = {area.x, area.x + targetLeft, area.x + area.width - targetRight, area.x + area.width};
    const double targetY[] = {area.y, area.y + targetTop, area.y + area.height - targetBottom, area.y + area.height};

    std::vector<uint32_t> premultiplied = Premultiplied(picture);
    cairo_surface_t* source = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(premultiplied.data()),
                                                                  CAIRO_FORMAT_ARGB32, picture.width, picture.height,
                                                                  picture.width * 4);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const double sw = sourceX[column + 1] - sourceX[column], sh = sourceY[row + 1] - sourceY[row];
            const double tw = targetX[column + 1] - targetX[column], th = targetY[row + 1] - targetY[row];
            // An empty patch has nothing to show, and a scale of zero would put the cairo context
            // into an error state that stops all later drawing.
            if (sw <= 0 || sh <= 0 || tw <= 0 || th <= 0)
                continue;
            // A patch of its own, padded at its edges, so no neighbouring patch bleeds in.
            cairo_surface_t* patch = cairo_surface_create_for_rectangle(source, sourceX[column], sourceY[row], sw, sh);
            cairo_save(m_cairo);
            cairo_rectangle(m_cairo, targetX[column], targetY[row], tw, th);
            cairo_clip(m_cairo);
            cairo_translate(m_cairo, targetX[column], targetY[row]);
            cairo_scale(m_cairo, tw / sw, th / sh);
            cairo_set_source_surface(m_cairo, patch, 0, 0);
            // Must follow the line above, as it changes the pattern which that call has just
            // created.
            cairo_pattern_set_extend(cairo_get_source(m_cairo), CAIRO_EXTEND_PAD);
            cairo_paint(m_cairo);
            cairo_restore(m_cairo);
            cairo_surface_destroy(patch);
        }
    }
    cairo_surface_destroy(source);
}

void FrameCanvas::DrawRichText(const RichText& text, const RectF& area, const RichTextStyle& style)
{
    // Paints through the same context, so the canvas's offset and any clip or open layer apply to
    // it too.
    RichTextPainter::Paint(m_cairo, text, area, style);
}

void FrameCanvas::DrawText(const wxString& text, const CanvasRect& area, const wxString& fontFamily, int sizePixels)
{
    DrawTextIn(text, RectF{static_cast<float>(area.left), static_cast<float>(area.top), static_cast<float>(area.width),
                           static_cast<float>(area.height)},
               fontFamily, sizePixels, 0xFFFFFFFF, Align::Left);
}
