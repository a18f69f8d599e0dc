/*
 * Paints each region item in three steps, background, picture and text, so each covers the one
 * before. Draw maps the item's rectangle through the transform and passes it to DrawItem, which
 * takes a ready area and can therefore be used without a painter.
 */
#include "playback/compose/RegionItemPainter.h"

#include "document/richtext/RtfToRichText.h"
#include "playback/compose/ComposeTarget.h"
#include "playback/compose/FrameCanvas.h"
#include "playback/compose/StylePicture.h"

// Swaps red and blue and ignores the incoming top byte: 0x00112233 becomes 0xFF332211.
uint32_t RegionItemPainter::OpaqueArgb(uint32_t colour)
{
    const uint32_t red = colour & 0xFF, green = (colour >> 8) & 0xFF, blue = (colour >> 16) & 0xFF;
    return 0xFF000000 | (red << 16) | (green << 8) | blue;
}

RectF RegionItemPainter::AreaOf(const RegionItem& item) const
{
    return RectF{static_cast<float>(item.left * m_transform.xScale + m_transform.xOffset),
                 static_cast<float>(item.top * m_transform.yScale + m_transform.yOffset),
                 static_cast<float>(item.width * m_transform.xScale),
                 static_cast<float>(item.height * m_transform.yScale)};
}

void RegionItemPainter::Draw(ComposeTarget& frame) const
{
    const int width = frame.Width(), height = frame.Height();
    // Returning before DrawRgb leaves the frame untouched when there is nothing to paint.
    if (!m_items || m_items->empty() || width <= 0 || height <= 0)
        return;
    frame.DrawRgb(EdgeRect::OfSize(width, height), [&](RgbFrame& pixels, int left, int top) {
        FrameCanvas canvas(pixels, left, top);
        // Items later in the list cover earlier ones; those without a positive width and height
        // are passed over.
        for (const RegionItem& item : *m_items)
            if (item.width > 0.0f && item.height > 0.0f)
                DrawItem(item, AreaOf(item), canvas, m_transform.xScale);
    });
}

void RegionItemPainter::DrawItem(const RegionItem& item, const RectF& area, FrameCanvas& canvas, double scale)
{
    // The fill is opaque, so it hides what lay beneath and remains visible when the picture cannot
    // be loaded.
    canvas.FillRect(area, OpaqueArgb(item.backColour));
    if (!item.picturePath.empty()) {
        if (const auto picture = StylePictureCache::Instance().Load(item.picturePath))
            canvas.DrawNineSlice(*picture, SliceMargins{}, area, scale);
    }
    if (item.richText.empty())
        return;
    RichTextStyle style;
    // Only a fallback: LayOutParagraph uses it for runs whose colour is automatic.
    style.colour = OpaqueArgb(item.textColour);
    style.pixelsPerPoint = scale;
    style.placement = item.textOption;
    style.shrinkToFit = item.textFlag != 0;
    canvas.DrawRichText(RtfToRichText(item.richText), area, style);
}
