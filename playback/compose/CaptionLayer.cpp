/*
 * Caches two costly results of text layout: the wrapped height and the drawn layer. Each has its
 * own key, compared on every call, so measuring one caption does not discard the drawing of
 * another.
 */
#include "playback/compose/CaptionLayer.h"

#include <cmath>

int CaptionLayer::TextHeight(const wxString& text, int width, const wxString& fontName, int fontSize)
{
    // Only the width of the box is filled in, as the height does not depend on the rest.
    const Text key{text, fontName, fontSize, RectF{0, 0, static_cast<float>(width), 0}};
    std::lock_guard lock(m_lock);
    if (m_height < 0 || !(key == m_measured)) {
        RgbFrame measuring(1, 1);
        m_height = FrameCanvas(measuring).MeasureText(text, width, fontName, fontSize);
        m_measured = key;
    }
    return m_height;
}

void CaptionLayer::DrawOver(FrameCanvas& canvas, const Text& text, int left, int top, uint32_t colour)
{
    // Held until the layer is on the canvas, since another thread could redraw it meanwhile.
    std::lock_guard lock(m_lock);
    if (m_layer.Empty() || !(text == m_drawn) || colour != m_colour) {
        // Wide enough for the box; glyphs outside it are clipped away as they would be.
        const int width = static_cast<int>(std::ceil(text.box.x + text.box.width));
        const int height = static_cast<int>(std::ceil(text.box.y + text.box.height));
        m_layer.Allocate(width, height);
        if (m_layer.Empty())
            return;
        m_layer.Fill(0);
        FrameCanvas(m_layer).DrawTextIn(text.text, text.box, text.fontName, text.fontSize, colour,
                                        FrameCanvas::Align::Centre);
        m_drawn = text;
        m_colour = colour;
    }
    canvas.DrawLayer(m_layer, left, top);
}
