/*
 * Builds an output frame in layers, from the bottom up: background, main picture, second video
 * with its border, caption. The RGB form of Compose sizes the output, wraps its frames as AVFrames
 * and goes through the general form, so both share one path. Placements are in coordinates of the
 * whole frame; where a target hands out RGB pixels for an area, it also gives that area's top-left
 * corner, which the drawing code subtracts. The setters store plain state and borrowed pointers,
 * so the span and caption lists must outlive the composing that reads them.
 */
#include "playback/compose/OverlayCompositor.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "playback/compose/FrameCanvas.h"
#include "playback/compose/RgbComposeTarget.h"

void OverlayCompositor::SetSizes(int sourceWidth, int sourceHeight, int frameWidth, int frameHeight, int mode)
{
    m_sourceWidth = sourceWidth;
    m_sourceHeight = sourceHeight;
    m_frameWidth = frameWidth;
    m_frameHeight = frameHeight;
    m_mode = mode;
}

void OverlayCompositor::SetKeyColour(int mode, uint32_t colour)
{
    m_keyOn = mode != 0;
    // The top byte is dropped because BlitKeyed compares the lower 24 bits of each pixel with the
    // key.
    m_keyColour = colour & 0x00FFFFFF;
}

void OverlayCompositor::SetCaptionLayout(int areaHeight, int lineCount, bool insidePicture)
{
    m_captionAreaHeight = std::max(areaHeight, 0);
    m_captionLineCount = lineCount;
    m_captionsInside = insidePicture;
}

void OverlayCompositor::SetCaptions(const std::vector<CaptionRecord>* captions, std::mutex* lock)
{
    m_captions = captions;
    m_captionLock = lock;
}

int OverlayCompositor::CaptionBand() const
{
    // Captions inside the picture, or hidden ones, add no height; OutputSize and Compose both rely
    // on this value and so agree on where the picture ends.
    return m_showCaptions && !m_captionsInside ? m_captionAreaHeight : 0;
}

void OverlayCompositor::OutputSize(int mainWidth, int mainHeight, int* width, int* height) const
{
    // A frame size counts when both sides are set; with one side zero, both come from the main
    // picture.
    const bool sized = m_frameWidth > 0 && m_frameHeight > 0;
    *width = sized ? m_frameWidth : mainWidth;
    *height = (sized ? m_frameHeight : mainHeight) + CaptionBand();
}

namespace {

// a over b at opacity (0 to 1), opaque.
uint32_t MixOver(uint32_t a, uint32_t b, double opacity)
{
    // The alpha bytes of both inputs are ignored and the result is opaque. Adding 0.5 rounds to
    // nearest: 255 over 0 at 0.5 gives 127.5 + 0.5 = 128.
    uint32_t mixed = 0xFF000000;
    for (const int shift : {0, 8, 16}) {
        const double over = (a >> shift) & 0xFF, under = (b >> shift) & 0xFF;
        mixed |= static_cast<uint32_t>(under + (over - under) * opacity + 0.5) << shift;
    }
    return mixed;
}

} // namespace

void OverlayCompositor::BlitKeyed(const RgbFrame& src, RgbFrame& dst, const EdgeRect& target, uint32_t key, int left,
                                  int top, double opacity)
{
    if (src.Empty() || target.Width() <= 0 || target.Height() <= 0)
        return;
    // The loops run over the overlap of target and the part dst shows, so a target reaching
    // outside the frame neither reads nor writes out of range.
    const int fromX = std::max(target.left, left), toX = std::min(target.right, left + dst.Width());
    const int fromY = std::max(target.top, top), toY = std::min(target.bottom, top + dst.Height());
    for (int y = fromY; y < toY; ++y) {
        // Each output row picks its source row by proportion: with 4 source rows stretched over 8,
        // row 5 takes 5 × 4 / 8 = 2. The product is formed in 64 bits so that large sizes do not
        // overflow.
        const uint32_t* srcRow = src.Row(static_cast<int>(static_cast<int64_t>(y - target.top) * src.Height() / target.Height()));
        // Shifted back by left, so that the row can be indexed with the frame's x.
        uint32_t* dstRow = dst.Row(y - top) - left;
        for (int x = fromX; x < toX; ++x) {
            const uint32_t pixel = srcRow[static_cast<int64_t>(x - target.left) * src.Width() / target.Width()];
            // The masked pixel has a zero top byte while kNoKey has not, so with kNoKey nothing is
            // left out.
            if ((pixel & 0x00FFFFFF) != key)
                dstRow[x] = opacity >= 1.0 ? pixel | 0xFF000000 : MixOver(pixel, dstRow[x], opacity);
        }
    }
}

// The first span holding time wins when spans overlap. A span includes its start but not its end,
// so of two that meet at 100 the later one is on at 100. The pointer returned points into the
// borrowed list, and out and opacity are set only when it is not null.
const ComposeLists::SecondVideoSpan* OverlayCompositor::SecondVideoPlacement(int64_t time, int secondWidth,
                                                                             int secondHeight, int frameWidth,
                                                                             int frameHeight, EdgeRect* out,
                                                                             double* opacity) const
{
    if (secondWidth <= 0 || secondHeight <= 0 || !m_secondVideo)
        return nullptr;
    for (const ComposeLists::SecondVideoSpan& span : *m_secondVideo) {
        if (time < span.start || time >= span.end)
            continue;
        if (!span.rect.Empty()) {
            *out = EdgeRect::From(span.rect);
        } else {
            // Not placed yet: the picture at its own size in the lower-right corner.
            const int width = std::min(secondWidth, frameWidth), height = std::min(secondHeight, frameHeight);
            *out = {frameWidth - width, frameHeight - height, frameWidth, frameHeight};
        }
        *opacity = std::isfinite(span.opacity) ? std::clamp(static_cast<double>(span.opacity), 0.0, 1.0) : 1.0;
        return &span;
    }
    return nullptr;
}

// The placement is the outer box: the picture may be fitted inside it, but the border follows the
// box. A 720 × 576 picture in a 400 × 200 box scales by min(0.556, 0.347) to 250 × 200 and starts
// 75 pixels from the left.
void OverlayCompositor::PlaceFramedSecond(const AVFrame& second, const ComposeLists::SecondVideoSpan& span,
                                          const EdgeRect& placement, double opacity, ComposeTarget& out) const
{
    EdgeRect picture = placement;
    if (span.keepProportions && placement.Width() > 0 && placement.Height() > 0) {
        // The largest rectangle of the picture's proportions, centred in the placement.
        const double scale = std::min(static_cast<double>(placement.Width()) / second.width,
                                      static_cast<double>(placement.Height()) / second.height);
        // At least one pixel, since a very flat box could round a side down to 0.
        const int width = std::max(1, static_cast<int>(second.width * scale + 0.5));
        const int height = std::max(1, static_cast<int>(second.height * scale + 0.5));
        picture.left = placement.left + (placement.Width() - width) / 2;
        picture.top = placement.top + (placement.Height() - height) / 2;
        picture.right = picture.left + width;
        picture.bottom = picture.top + height;
    }
    PlaceSecond(second, picture, opacity, out);
    // Capped at half of each side, so that opposite edges meet at most and never cross. The border
    // is painted after the picture and covers its rim.
    const int thickness = std::min({span.frameThickness, placement.Width() / 2, placement.Height() / 2});
    if (thickness <= 0 || opacity <= 0.0)
        return;
    const EdgeRect& r = placement;
    // Top and bottom run the full width and the sides fit between them, so no corner is filled
    // twice.
    for (const EdgeRect& edge : {EdgeRect{r.left, r.top, r.right, r.top + thickness},
                                 EdgeRect{r.left, r.bottom - thickness, r.right, r.bottom},
                                 EdgeRect{r.left, r.top + thickness, r.left + thickness, r.bottom - thickness},
                                 EdgeRect{r.right - thickness, r.top + thickness, r.right, r.bottom - thickness}})
        out.Fill(edge, span.frameColour);
}

std::vector<int> OverlayCompositor::CaptionLineStarts(const wxString& text, int frameWidth, const wxString& fontName,
                                                      int fontSize)
{
    // No width is left for text after the padding on both sides, so the line breaks in the text
    // decide: "ab\ncd" gives 0 and 3.
    if (frameWidth <= 2 * kCaptionPadding) {
        std::vector<int> starts{0};
        for (size_t i = 0; i < text.length(); ++i)
            if (text[i] == '\n')
                starts.push_back(static_cast<int>(i) + 1);
        return starts;
    }
    // Laid out in the box DrawCaption draws the text in.
    RgbFrame measuring(1, 1);
    // The one-pixel frame merely gives the canvas something to be made on; measuring does not
    // depend on its size. The wrap width must match textWidth in DrawCaption, or the starts would
    // differ from the lines drawn.
    return FrameCanvas(measuring).LineStarts(text, frameWidth - 2 * kCaptionPadding, fontName, fontSize);
}

// With captions at 10 and 20, time 5 gives nothing, 19 the first and 20 the second; of several at
// the same time the last wins. A caption stays on until the next one, so one with empty text ends
// the one before it.
wxString OverlayCompositor::CaptionTextAt(const std::vector<CaptionRecord>& captions, int64_t time)
{
    const CaptionRecord* shown = nullptr;
    for (const CaptionRecord& caption : captions) {
        if (caption.time > time)
            break; // the list is in time order
        shown = &caption;
    }
    if (!shown)
        return {};
    if (shown->lines.empty())
        return shown->text;
    wxString text;
    for (size_t i = 0; i < shown->lines.size(); ++i)
        text += (i ? CaptionLineSeparator : wxString()) + shown->lines[i];
    return text;
}

void OverlayCompositor::DrawCaption(int64_t time, ComposeTarget& out, int pictureHeight) const
{
    if (!m_showCaptions || !m_captions)
        return;
    wxString text;
    {
        // Holds nothing until a lock is assigned, which allows for a caption list without one. The
        // text is copied in this block, so that layout and drawing run with the mutex released.
        std::unique_lock<std::mutex> lock;
        if (m_captionLock)
            lock = std::unique_lock(*m_captionLock);
        text = CaptionTextAt(*m_captions, time);
    }
    if (text.IsEmpty())
        return;
    const int width = out.Width();
    const float textWidth = static_cast<float>(width - 2 * kCaptionPadding);
    // Both ways of drawing share this box, inset by the padding from the left and top of the strip
    // or band; just the height differs.
    const auto textIn = [&](float height) {
        return CaptionLayer::Text{text, m_captionFontName, m_captionFontSize,
                                  RectF{kCaptionPadding, kCaptionPadding, textWidth, height}};
    };
    // A band of no height falls through to the strip inside the picture, since there is no room
    // below to draw in.
    if (!m_captionsInside && m_captionAreaHeight > 0) {
        const EdgeRect band{0, pictureHeight, width, out.Height()};
        const CaptionLayer::Text shown = textIn(static_cast<float>(m_captionAreaHeight - kCaptionPadding));
        out.DrawRgb(band, [&](RgbFrame& pixels, int left, int top) {
            FrameCanvas canvas(pixels, left, top);
            m_captionLayer.DrawOver(canvas, shown, 0, pictureHeight, kCaptionColour);
        });
        return;
    }
    // Inside the picture: on a shaded strip along its bottom.
    const int textHeight =
        m_captionLayer.TextHeight(text, static_cast<int>(textWidth), m_captionFontName, m_captionFontSize);
    // A text 40 high in a picture of 576 gives a strip of 48 starting at 528. A longer text is
    // capped at the picture's height, so stripTop never goes negative.
    const int stripHeight = std::min(textHeight + 2 * kCaptionPadding, pictureHeight);
    const int stripTop = pictureHeight - stripHeight;
    // The text's box reaches below the strip by the padding; the frame's edge clips it.
    const CaptionLayer::Text shown = textIn(static_cast<float>(stripHeight));
    out.DrawRgb({0, stripTop, width, pictureHeight}, [&](RgbFrame& pixels, int left, int top) {
        FrameCanvas canvas(pixels, left, top);
        canvas.FillRect(RectF{0, static_cast<float>(stripTop), static_cast<float>(width), static_cast<float>(stripHeight)},
                        kCaptionShade);
        m_captionLayer.DrawOver(canvas, shown, 0, stripTop, kCaptionColour);
    });
}

// Takes the cheapest route that gives the right pixels: nothing at opacity 0, the target's own
// scaling for an opaque picture without key, and otherwise an RGB copy laid over by BlitKeyed.
HResult OverlayCompositor::PlaceSecond(const AVFrame& second, const EdgeRect& placement, double opacity,
                                       ComposeTarget& out) const
{
    if (opacity <= 0.0)
        return S_OK;
    if (!m_keyOn && opacity >= 1.0)
        return out.Place(second, placement);
    RgbFrame rgb;
    // The copy already has the size of the placement, so BlitKeyed then takes pixels one to one
    // and its nearest-pixel choice does not coarsen the picture.
    if (!m_keyOn) {
        // A see-through picture is scaled to its place (bicubic) and laid over in RGB.
        rgb.Allocate(placement.Width(), placement.Height());
        FrameConverter converter;
        if (converter.Convert(second, PixelRect{0, 0, second.width, second.height}, rgb,
                              PixelRect{0, 0, placement.Width(), placement.Height()}) != S_OK)
            return E_FAIL;
    } else if (second.format == AV_PIX_FMT_BGRA) {
        // Keying compares exact colours: the picture is keyed at its own pixels, in RGB.
        rgb.Allocate(second.width, second.height);
        // Copied row by row, since linesize may hold padding beyond the width × 4 bytes of pixels.
        for (int y = 0; y < second.height; ++y)
            std::memcpy(rgb.Row(y), second.data[0] + static_cast<ptrdiff_t>(y) * second.linesize[0],
                        static_cast<size_t>(second.width) * 4);
    } else {
        FrameConverter converter;
        converter.SetExact(true); // the key colour must come out as it went in
        if (converter.ConvertWhole(second, rgb) != S_OK)
            return E_FAIL;
    }
    const uint32_t key = m_keyOn ? m_keyColour : kNoKey;
    // The callback refers to local variables, so DrawRgb has to run it before returning.
    return out.DrawRgb(placement, [&](RgbFrame& pixels, int left, int top) {
        BlitKeyed(rgb, pixels, placement, key, left, top, opacity);
    });
}

// The order of the steps is the stacking order, so the caption comes last and stays readable over
// the second video. out must have its size already, as the picture area is worked out from it.
HResult OverlayCompositor::Compose(int64_t time, const AVFrame& main, const AVFrame* second, ComposeTarget& out) const
{
    const int width = out.Width(), height = out.Height();
    if (width <= 0 || height <= 0)
        return E_INVALIDARG;
    const int pictureHeight = height - CaptionBand();
    // Forced opaque, whatever alpha the colour was set with; black serves while the option is off.
    const uint32_t background = m_backgroundOn ? (m_background | 0xFF000000) : kOpaqueBlack;
    if (pictureHeight < height)
        out.Fill({0, pictureHeight, width, height}, background);
    // The main picture fills the picture area, scaled to it when its size differs.
    const EdgeRect picture = EdgeRect::OfSize(width, pictureHeight);
    // When the main picture cannot be placed, the background takes its area, and the second video
    // and caption are still drawn.
    if (out.Place(main, picture) != S_OK)
        out.Fill(picture, background);
    EdgeRect placement;
    double opacity = 1.0;
    // The height passed is that of the picture without the band, so a second video without a
    // placement sits in the picture's corner, above the captions.
    if (const ComposeLists::SecondVideoSpan* span =
            second ? SecondVideoPlacement(time, second->width, second->height, width, pictureHeight, &placement, &opacity)
                   : nullptr)
        PlaceFramedSecond(*second, *span, placement, opacity, out);
    DrawCaption(time, out, pictureHeight);
    return S_OK;
}

HResult OverlayCompositor::Compose(int64_t time, const RgbFrame& main, const RgbFrame* second, RgbFrame& out) const
{
    int width = 0, height = 0;
    OutputSize(main, &width, &height);
    if (width <= 0 || height <= 0)
        return E_INVALIDARG;
    // The target is made on out after it has its size, because the general Compose takes the
    // frame's dimensions from the target.
    out.Allocate(width, height);
    RgbComposeTarget target(out);
    const AvFramePtr mainView = FrameConverter::ViewOf(main);
    const AvFramePtr secondView = second && !second->Empty() ? FrameConverter::ViewOf(*second) : nullptr;
    return Compose(time, *mainView, secondView.get(), target);
}
