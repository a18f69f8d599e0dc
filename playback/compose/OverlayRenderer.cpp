/*
 * Composes the overlays of one frame from bottom to top: region items, then overlay objects in
 * list order, then the placed picture. DrawObjects shifts the frame time by the source offset,
 * picks the objects shown then, and passes each with its mapped area to DrawObject, which chooses
 * the drawing by runtime type. Fading wraps a whole object in a layer, and an object's own opacity
 * may open another inside it. The object and item lists are borrowed pointers, so they must
 * outlive the drawing.
 */
#include "playback/compose/OverlayRenderer.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "document/richtext/RtfToRichText.h"
#include "model/overlays/OverlayObjectA.h"
#include "model/overlays/OverlayObjectB.h"
#include "model/overlays/OverlayObjectC.h"
#include "model/overlays/OverlayObjectD.h"
#include "model/overlays/OverlayObjectE.h"
#include "model/overlays/OverlayObjectF.h"
#include "model/overlays/OverlayObjectG.h"
#include "playback/compose/FrameCanvas.h"
#include "playback/compose/RgbComposeTarget.h"
#include "playback/compose/StylePicture.h"

namespace {

// An arrow pointing to the top-left corner of its area, in area fractions.
constexpr double kPointerShape[][2] = {{0, 0}, {0, 1}, {0.3, 0.72}, {0.5, 1}, {0.62, 0.92}, {0.42, 0.64}, {0.8, 0.64}};

// Draws what draw draws at the object's opacity.
template <typename Draw>
void WithOpacity(const OverlayObject& object, FrameCanvas& canvas, Draw draw)
{
    // NaN or infinity counts as fully opaque; clamp alone would let NaN through, because every
    // comparison with it is false.
    const double opacity = std::isfinite(object.opacity) ? std::clamp<double>(object.opacity, 0.0, 1.0) : 1.0;
    // Full opacity draws straight onto the canvas. The same test guards EndLayer below, so each
    // layer begun is also ended.
    if (opacity < 1.0)
        canvas.BeginLayer();
    draw();
    if (opacity < 1.0)
        canvas.EndLayer(opacity);
}

// A picture object: its style's picture over its area, its text inside the picture's
// margins. Without a picture (no style, or a picture that cannot be read) only the
// text shows.
void DrawCallout(const OverlayObject& object, const RectF& area, FrameCanvas& canvas, double scale)
{
    WithOpacity(object, canvas, [&] {
        const StylePictureCache::Treatment treatment{object.orientation, object.recolour, object.colourA,
                                                     object.colourB};
        // The margins are turned by the same orientation as the picture, so the slices still fall
        // on the right edges after a turn.
        const SliceMargins margins = OrientMargins(object.slice, object.orientation);
        // An empty key skips the cache. The shared pointer keeps the picture alive until drawing
        // ends.
        const std::shared_ptr<const OverlayPicture> picture =
            object.key.empty() ? nullptr : StylePictureCache::Instance().Prepared(object.key, treatment);
        if (picture)
            canvas.DrawNineSlice(*picture, margins, area, scale);
        if (object.richText.empty())
            return;
        RectF textArea = area;
        // The text moves inside the borders only when a picture was drawn. With an area 200 wide,
        // margins of 10 and 30 and a scale of 2, the text starts 20 further right and is 200 - 80
        // = 120 wide.
        if (picture) {
            textArea.x += static_cast<float>(margins.left * scale);
            textArea.y += static_cast<float>(margins.top * scale);
            textArea.width -= static_cast<float>((margins.left + margins.right) * scale);
            textArea.height -= static_cast<float>((margins.top + margins.bottom) * scale);
        }
        RichTextStyle style;
        style.pixelsPerPoint = scale;
        style.placement = object.textPlacement;
        style.shrinkToFit = object.textOption != 0;
        canvas.DrawRichText(RtfToRichText(object.richText), textArea, style);
    });
}

} // namespace

// Reports the horizontal scale only, the same value DrawObjects passes on for margins and text
// sizes.
HResult OverlayRenderer::GetScale(double* out) const
{
    if (!out)
        return E_POINTER;
    *out = m_transform.xScale;
    return S_OK;
}

// The end is exclusive: with offsets 100 and 200 an object shows at 199 but not at 200, so one
// that begins at 200 follows without sharing a frame.
bool OverlayRenderer::IsShownAt(const OverlayObject& object, int64_t time)
{
    return object.GetStartOffset() <= time && time < object.GetEndOffset();
}

// Both ramps are linear. With a start of 1000 and a leadIn of 200, time 950 gives (950 - 800) /
// 200 = 0.75. With an end of 5000 and a tail of 400, time 5300 gives (5400 - 5300) / 400 = 0.25.
// The length checks also prevent a division by zero.
double OverlayRenderer::FadeFactor(const OverlayObject& object, int64_t time)
{
    const int64_t start = object.GetStart(), end = object.GetEnd();
    if (time < start && object.leadIn > 0)
        return std::clamp(static_cast<double>(time - (start - object.leadIn)) / static_cast<double>(object.leadIn), 0.0,
                          1.0);
    // At the end itself the ramp still gives 1, so the fade-out starts without a jump.
    if (time >= end && object.GetTailLength() > 0)
        return std::clamp(static_cast<double>(end + object.GetTailLength() - time) /
                              static_cast<double>(object.GetTailLength()),
                          0.0, 1.0);
    return 1.0;
}

// Maps the placement to output pixels; the offset moves the corner but does not change the size.
// With a scale of 0.5 and an offset of 20, x = 100 becomes 70 and a width of 100 becomes 50. A
// placement without area stands for the whole frame.
RectF OverlayRenderer::AreaOf(const OverlayObject& object, int frameWidth, int frameHeight) const
{
    const RectF& r = object.placement;
    if (r.HasArea()) {
        return RectF{static_cast<float>(r.x * m_transform.xScale + m_transform.xOffset),
                     static_cast<float>(r.y * m_transform.yScale + m_transform.yOffset),
                     static_cast<float>(r.width * m_transform.xScale),
                     static_cast<float>(r.height * m_transform.yScale)};
    }
    return {0.0f, 0.0f, static_cast<float>(frameWidth), static_cast<float>(frameHeight)};
}

void OverlayRenderer::Draw(int64_t time, ComposeTarget& frame) const
{
    m_regions.Draw(frame);
    DrawObjects(time, frame);
    if (m_picture)
        m_picture->Draw(frame);
}

void OverlayRenderer::DrawObjects(int64_t time, ComposeTarget& frame) const
{
    const int width = frame.Width(), height = frame.Height();
    if (!m_drawObjects || !m_objects || width <= 0 || height <= 0)
        return;
    // Choosing, fading and drawing all use this shifted time, so they agree about the same moment.
    const int64_t objectTime = time + m_sourceOffset;
    const auto shown = [objectTime](const std::unique_ptr<OverlayObject>& object) {
        return object && IsShownAt(*object, objectTime);
    };
    if (std::none_of(m_objects->begin(), m_objects->end(), shown))
        return; // a frame without objects is not drawn on at all
    // The whole frame is requested because a highlight paints outside its own area. The canvas is
    // given left and top so that objects can keep using whole-frame coordinates.
    frame.DrawRgb(EdgeRect::OfSize(width, height), [&](RgbFrame& pixels, int left, int top) {
        FrameCanvas canvas(pixels, left, top);
        for (const auto& object : *m_objects) {
            // The test also passes over null entries, which must happen before the object is
            // dereferenced below.
            if (!shown(object))
                continue;
            // An object fading in or out is drawn on a layer laid over at its strength.
            const double fade = FadeFactor(*object, objectTime);
            if (fade < 1.0)
                canvas.BeginLayer();
            DrawObject(*object, objectTime, AreaOf(*object, width, height), canvas, m_transform.xScale);
            if (fade < 1.0)
                canvas.EndLayer(fade);
        }
    });
}

// The target refers to the caller's frame rather than copying it, so the drawing lands there
// directly.
void OverlayRenderer::Draw(int64_t time, RgbFrame& frame) const
{
    RgbComposeTarget target(frame);
    Draw(time, target);
}

// The first test needs the exact type, so a class derived from OverlayObjectA goes on to the later
// ones. Those use dynamic_cast, which accepts derived classes too, so a derived kind must be
// tested before its base. An object that matches no test draws nothing.
void OverlayRenderer::DrawObject(const OverlayObject& object, int64_t time, const RectF& area, FrameCanvas& canvas,
                                 double scale)
{
    if (typeid(object) == typeid(OverlayObjectA)) {
        DrawCallout(object, area, canvas, scale);
    } else if (const auto* note = dynamic_cast<const OverlayObjectG*>(&object)) {
        // The top byte is alpha; a fully transparent background is not filled at all.
        if (note->fillColour >> 24)
            canvas.FillRect(area, note->ShownColour(note->fillColour));
        canvas.DrawTextIn(note->text, area, note->fontFamily, note->fontSizePixels, note->ShownColour(note->textColour),
                          note->centred ? FrameCanvas::Align::Centre : FrameCanvas::Align::Left);
    } else if (const auto* text = dynamic_cast<const OverlayObjectC*>(&object)) {
        canvas.DrawTextIn(text->text, area, text->fontFamily, text->fontSizePixels, 0xFFFFFFFF,
                          FrameCanvas::Align::Left);
    } else if (const auto* highlight = dynamic_cast<const OverlayObjectB*>(&object)) {
        // The strength scales the shade's alpha of 128: 0.5 gives 64, so the surroundings are
        // covered with 0x40000000, black at a quarter strength.
        const uint32_t alpha = static_cast<uint32_t>(std::clamp(highlight->strength, 0.0f, 1.0f) * (kHighlightShade >> 24));
        canvas.FillOutside(area, alpha << 24);
    } else if (dynamic_cast<const OverlayObjectE*>(&object)) {
        WithOpacity(object, canvas, [&] { canvas.OutlineRect(area, kShapeColour, kShapeLineWidth); });
    } else if (dynamic_cast<const OverlayObjectF*>(&object)) {
        WithOpacity(object, canvas, [&] {
            canvas.FillPolygon(area, kPointerShape, static_cast<int>(std::size(kPointerShape)), 0xFFFFFFFF,
                               0xFF000000);
        });
    } else if (const auto* slides = dynamic_cast<const OverlayObjectD*>(&object)) {
        // Slides are the one kind here that needs the time. Their area is cut to whole pixels, so
        // 10.8 becomes 10.
        slides->Draw(time, canvas,
                     CanvasRect{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                                static_cast<int>(area.height)});
    }
}
