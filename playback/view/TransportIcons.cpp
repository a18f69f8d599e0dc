/*
 * Draws the transport button pictures as filled shapes on a transparent square bitmap. Coordinates
 * are parts of the side and are multiplied by the pixel size while drawing, so one description
 * serves every size. DrawTransportIcon prepares the image, pen and brush; the helpers fill with
 * whatever brush the context holds.
 */
#include "playback/view/TransportIcons.h"

#include <cstring>
#include <initializer_list>
#include <memory>
#include <utility>

#include <wx/graphics.h>
#include <wx/image.h>

namespace {

using Point = std::pair<double, double>; // in parts of the picture's side

void FillPolygon(wxGraphicsContext& gc, double side, std::initializer_list<Point> points)
{
    wxGraphicsPath path = gc.CreatePath();
    bool first = true;
    for (const auto& [x, y] : points) {
        if (first)
            path.MoveToPoint(x * side, y * side);
        else
            path.AddLineToPoint(x * side, y * side);
        first = false;
    }
    path.CloseSubpath();
    gc.FillPath(path);
}

void FillBar(wxGraphicsContext& gc, double side, double x, double y, double width, double height)
{
    gc.DrawRectangle(x * side, y * side, width * side, height * side);
}

// A triangle pointing right (or left) with its tip at tip and its back at back.
void FillArrow(wxGraphicsContext& gc, double side, double back, double tip)
{
    // The order of back and tip sets the direction: Play's 0.3 and 0.78 point right, spanning x 30
    // to 78 on a side of 100, while StepBack's 0.76 and 0.38 point left.
    FillPolygon(gc, side, {{back, 0.22}, {tip, 0.5}, {back, 0.78}});
}

void Draw(wxGraphicsContext& gc, TransportIcon icon, double side)
{
    switch (icon) {
    case TransportIcon::Play: FillArrow(gc, side, 0.3, 0.78); break;
    case TransportIcon::Pause:
        FillBar(gc, side, 0.27, 0.22, 0.16, 0.56);
        FillBar(gc, side, 0.57, 0.22, 0.16, 0.56);
        break;
    case TransportIcon::StepBack:
        FillBar(gc, side, 0.24, 0.22, 0.11, 0.56);
        FillArrow(gc, side, 0.76, 0.38);
        break;
    case TransportIcon::StepForward:
        // Mirrors StepBack about the middle: its bar from 0.24 to 0.35 becomes 0.65 to 0.76.
        // JumpForward mirrors JumpBack in the same way, so change them in pairs.
        FillBar(gc, side, 0.65, 0.22, 0.11, 0.56);
        FillArrow(gc, side, 0.24, 0.62);
        break;
    case TransportIcon::JumpBack:
        FillBar(gc, side, 0.14, 0.22, 0.1, 0.56);
        FillArrow(gc, side, 0.55, 0.25);
        FillArrow(gc, side, 0.86, 0.56);
        break;
    case TransportIcon::JumpForward:
        FillBar(gc, side, 0.76, 0.22, 0.1, 0.56);
        FillArrow(gc, side, 0.45, 0.75);
        FillArrow(gc, side, 0.14, 0.44);
        break;
    case TransportIcon::FullScreen:
        // Four corners pointing outwards.
        for (const auto& [x, y] : {Point{0.15, 0.15}, Point{0.85, 0.15}, Point{0.15, 0.85}, Point{0.85, 0.85}}) {
            // The signs point from the corner towards the centre. At (0.85, 0.15) they are -1 and
            // 1, so the arms reach x 0.55 and y 0.45.
            const double dx = x < 0.5 ? 1.0 : -1.0, dy = y < 0.5 ? 1.0 : -1.0;
            FillPolygon(gc, side,
                        {{x, y}, {x + 0.3 * dx, y}, {x + 0.3 * dx, y + 0.1 * dy}, {x + 0.1 * dx, y + 0.1 * dy},
                         {x + 0.1 * dx, y + 0.3 * dy}, {x, y + 0.3 * dy}});
        }
        break;
    case TransportIcon::Docking:
        // A window with its title band, another one behind it.
        FillBar(gc, side, 0.32, 0.14, 0.54, 0.14);
        FillBar(gc, side, 0.32, 0.14, 0.08, 0.46);
        FillBar(gc, side, 0.78, 0.14, 0.08, 0.46);
        FillBar(gc, side, 0.32, 0.52, 0.54, 0.08);
        // Only the left and bottom edges of the rear window are drawn.
        FillBar(gc, side, 0.14, 0.4, 0.08, 0.46);
        FillBar(gc, side, 0.14, 0.78, 0.52, 0.08);
        break;
    }
}

} // namespace

wxBitmap DrawTransportIcon(TransportIcon icon, int size, const wxColour& colour)
{
    wxImage image(size, size);
    image.InitAlpha();
    // InitAlpha leaves the image opaque, so the alpha is cleared to let only the drawn shapes
    // show.
    std::memset(image.GetAlpha(), 0, static_cast<size_t>(size) * static_cast<size_t>(size));
    {
        // The context writes its drawing back to the image when destroyed, so it must go out of
        // scope before the bitmap is made.
        const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        gc->SetPen(*wxTRANSPARENT_PEN);
        gc->SetBrush(wxBrush(colour));
        Draw(*gc, icon, size);
    }
    return wxBitmap(image);
}
