#pragma once
// The drawing surface elements and panes paint on, so that element drawing is
// window-free: the windows hand in one backed by their device context, tests and
// benchmarks one of their own. Colours are 0xRRGGBB.
#include "ui/timeline/core/tracks/TrackGeometry.h"

#include <cstdint>

#include <wx/string.h>

using TrackColour = uint32_t;

class ThumbnailPicture;

class ElementPainter {
public:
    virtual ~ElementPainter() = default;

    virtual void FillRect(const TrackRect& rect, TrackColour colour) = 0;
    // A frame of the given width inside rect.
    virtual void FrameRect(const TrackRect& rect, int width, TrackColour colour) = 0;
    virtual void Line(TrackPoint from, TrackPoint to, TrackColour colour) = 0;
    // A one-pixel line of dots, such as the mark lines drawn across a row.
    virtual void DottedLine(TrackPoint from, TrackPoint to, TrackColour colour) = 0;
    // A filled polygon with a one-pixel black outline.
    virtual void Polygon(const TrackPoint* points, int count, TrackColour fill) = 0;
    virtual void Ellipse(const TrackRect& rect, TrackColour fill) = 0;
    // A column that stands out against the row (inverted where the surface can).
    virtual void InvertRect(const TrackRect& rect) = 0;
    // A diagonal hatch whose pattern starts at originX, so it can stay put while scrolling.
    virtual void HatchRect(const TrackRect& rect, TrackColour colour, int originX) = 0;
    virtual void Text(TrackPoint at, const wxString& text, TrackColour colour) = 0;
    virtual TrackPoint TextExtent(const wxString& text) = 0;
    // Text drawn and measured from here on is bold or of normal weight.
    virtual void SetTextBold(bool) {}
    virtual void DottedRect(const TrackRect& rect) = 0;
    // The picture scaled into rect.
    virtual void DrawPicture(const ThumbnailPicture& picture, const TrackRect& rect) = 0;
    // Drawing is limited to rect until the matching PopClip.
    virtual void PushClip(const TrackRect& rect) = 0;
    virtual void PopClip() = 0;
};
