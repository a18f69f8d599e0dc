#pragma once
// Drawing into a rendered frame with cairo and pango: filled and outlined areas, text
// in a box, and pictures. One canvas is made per frame on the thread that composes it
// (the render thread), so nothing is shared with the UI. Overlay objects draw through
// it as their ObjectCanvas.
#include <vector>

#include <cairo.h>

#include "document/richtext/RichText.h"
#include "model/overlays/ObjectCanvas.h"
#include "model/overlays/OverlayObject.h"
#include "playback/compose/RichTextPainter.h"
#include "playback/compose/FrameTransform.h"
#include "platform/media/probe/RgbFrame.h"

class FrameCanvas : public ObjectCanvas {
public:
    enum class Align { Left, Centre };

    // Draws into frame, which shows the part of a larger picture whose top-left corner
    // lies at (left, top): coordinates are those of the larger picture.
    explicit FrameCanvas(RgbFrame& frame, int left = 0, int top = 0);
    ~FrameCanvas() override;
    FrameCanvas(const FrameCanvas&) = delete;
    FrameCanvas& operator=(const FrameCanvas&) = delete;

    void FillRect(const RectF& rect, uint32_t argb);
    // Fills everything outside rect.
    void FillOutside(const RectF& rect, uint32_t argb);
    void OutlineRect(const RectF& rect, uint32_t argb, double lineWidth);
    void FillPolygon(const RectF& bounds, const double (*points)[2], int count, uint32_t fill, uint32_t outline);
    // Text wrapped to the area's width, in the colour, top-aligned; returns the height
    // the text took.
    int DrawTextIn(const wxString& text, const RectF& area, const wxString& fontFamily, int sizePixels,
                   uint32_t argb, Align align);
    // The height text of the font takes when wrapped at width.
    int MeasureText(const wxString& text, int width, const wxString& fontFamily, int sizePixels);
    // The character at which each line of the text starts when wrapped at width, as
    // DrawTextIn and MeasureText lay it out; the first is 0.
    std::vector<int> LineStarts(const wxString& text, int width, const wxString& fontFamily, int sizePixels);

    // Everything drawn afterwards stays inside rect.
    void ClipTo(const RectF& rect);
    // What is drawn between these two is laid over the frame at alpha (0 to 1) as a whole.
    void BeginLayer();
    void EndLayer(double alpha);
    // Lays premultiplied pixels (transparent where alpha is 0) over the frame with
    // their top-left corner at (x, y).
    void DrawLayer(const RgbFrame& layer, int x, int y);
    // The picture stretched over area with its margins (picture pixels, shown at
    // marginScale output pixels each) unstretched; margins larger than the area shrink.
    void DrawNineSlice(const OverlayPicture& picture, const SliceMargins& margins, const RectF& area,
                       double marginScale);
    void DrawRichText(const RichText& text, const RectF& area, const RichTextStyle& style);

    // ObjectCanvas
    void DrawPicture(const OverlayPicture& picture, const CanvasRect& placement) override;
    void DrawText(const wxString& text, const CanvasRect& area, const wxString& fontFamily, int sizePixels) override;

private:
    void SetColour(uint32_t argb);
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cairo = nullptr;
    int m_left = 0, m_top = 0; // where the frame lies in the picture drawn
};
