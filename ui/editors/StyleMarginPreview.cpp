/*
 * Draws a picture with adjustable lines over it and turns mouse drags on those lines into new
 * numbers. PictureRect is the one source of the drawn size and scale: LinePosition goes through it
 * from picture pixels to window pixels and ValueAt the other way, so painting and dragging agree.
 * A press picks a line with FieldAt, motion stores its new number in m_numbers, repaints and tells
 * the drag handler, and release or loss of the mouse capture ends the drag. m_dragged is empty
 * between drags.
 */
#include "ui/editors/StyleMarginPreview.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <wx/dcbuffer.h>

namespace {

// Added before a scaled size is cut to whole pixels.
constexpr double kRoundingAddend = 0.5;

// Adding one half before the cut rounds values from zero up to the nearest pixel: 5 pixels at
// scale 0.5 give 2.5 + 0.5, so 3.
int Scaled(int pixels, double scale)
{
    return static_cast<int>(pixels * scale + kRoundingAddend);
}

bool IsVerticalLine(StyleField field)
{
    return field == StyleField::Left || field == StyleField::Right || field == StyleField::MarkerX;
}

// Measured from the right or bottom edge of the picture.
bool FromFarEdge(StyleField field)
{
    return field == StyleField::Right || field == StyleField::Bottom;
}

} // namespace

StyleMarginPreview::StyleMarginPreview(wxWindow* parent, wxWindowID id, const wxSize& size)
    : wxWindow(parent, id, wxDefaultPosition, size, wxFULL_REPAINT_ON_RESIZE)
{
    SetMinSize(size);
    // wxAutoBufferedPaintDC in OnPaint needs this style; OnPaint then has to clear the background
    // itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &StyleMarginPreview::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &StyleMarginPreview::OnLeftDown, this);
    Bind(wxEVT_MOTION, &StyleMarginPreview::OnMotion, this);
    Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) { EndDrag(); });
    // The capture is already gone here, so the drag is dropped without a ReleaseMouse.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { m_dragged.reset(); });
}

void StyleMarginPreview::SetPicture(const wxImage& picture, const StyleNumbers& numbers, bool markerOn)
{
    m_picture = picture;
    m_numbers = numbers;
    m_markerOn = markerOn;
    Refresh();
}

// Shrinks a picture too large for the area but leaves a smaller one at its own size. In a client
// area of 202 by 202 a 400 by 100 picture gets the scale min(0.5, 2.0) = 0.5 and is drawn 200 by
// 50 at (1, 76). Without a picture *scale is not written, so callers set it first.
wxRect StyleMarginPreview::PictureRect(double* scale) const
{
    if (!m_picture.IsOk())
        return {};
    // Leaves one pixel on each side for the frame that OnPaint draws.
    const wxRect area = wxRect(GetClientSize()).Deflate(1);
    const wxSize picture = m_picture.GetSize();
    double factor = 1.0;
    if (picture.x > area.width || picture.y > area.height)
        factor = std::min(static_cast<double>(area.width) / picture.x, static_cast<double>(area.height) / picture.y);
    const int width = std::min(Scaled(picture.x, factor), area.width);
    const int height = std::min(Scaled(picture.y, factor), area.height);
    if (scale)
        *scale = factor;
    return {area.x + std::max(0, (area.width - width) / 2), area.y + std::max(0, (area.height - height) / 2), width,
            height};
}

int StyleMarginPreview::LinePosition(StyleField field) const
{
    double scale = 1.0;
    const wxRect drawn = PictureRect(&scale);
    const int offset = Scaled(m_numbers[field], scale);
    if (IsVerticalLine(field))
        return FromFarEdge(field) ? drawn.GetRight() - offset : drawn.x + offset;
    return FromFarEdge(field) ? drawn.GetBottom() - offset : drawn.y + offset;
}

std::optional<StyleField> StyleMarginPreview::FieldAt(wxPoint point) const
{
    if (PictureRect().IsEmpty())
        return std::nullopt;
    std::optional<StyleField> nearest;
    // One above the reach, so a distance of exactly kGrabReach still counts. The comparison below
    // is strict, so on a tie the line earlier in the list wins.
    int nearestDistance = kGrabReach + 1;
    for (StyleField field : {StyleField::Left, StyleField::Right, StyleField::Top, StyleField::Bottom,
                             StyleField::MarkerX, StyleField::MarkerY}) {
        if (!m_markerOn && (field == StyleField::MarkerX || field == StyleField::MarkerY))
            continue;
        const int distance = std::abs((IsVerticalLine(field) ? point.x : point.y) - LinePosition(field));
        if (distance < nearestDistance) {
            nearest = field;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// The reverse of LinePosition: at scale 0.5 a point 30 window pixels inside the edge gives 60
// picture pixels. A point beyond the edge gives a negative offset, which becomes 0.
int StyleMarginPreview::ValueAt(StyleField field, wxPoint point) const
{
    double scale = 1.0;
    const wxRect drawn = PictureRect(&scale);
    int offset = 0;
    if (IsVerticalLine(field))
        offset = FromFarEdge(field) ? drawn.GetRight() - point.x : point.x - drawn.x;
    else
        offset = FromFarEdge(field) ? drawn.GetBottom() - point.y : point.y - drawn.y;
    const int value = std::max(static_cast<int>(std::lround(offset / scale)), 0);
    // A number past its limit takes the largest the manager accepts.
    const StyleFieldCheck check =
        CheckStyleField(field, value, m_numbers, m_picture.GetWidth(), m_picture.GetHeight());
    return check.ok ? value : std::max(check.corrected, 0);
}

void StyleMarginPreview::OnLeftDown(wxMouseEvent& event)
{
    event.Skip();
    m_dragged = FieldAt(event.GetPosition());
    if (m_dragged && !HasCapture())
        CaptureMouse();
}

void StyleMarginPreview::OnMotion(wxMouseEvent& event)
{
    if (!m_dragged) {
        const std::optional<StyleField> field = FieldAt(event.GetPosition());
        SetCursor(!field ? wxNullCursor : wxCursor(IsVerticalLine(*field) ? wxCURSOR_SIZEWE : wxCURSOR_SIZENS));
        return;
    }
    const int value = ValueAt(*m_dragged, event.GetPosition());
    // Motion within the same picture pixel, or against a limit, neither repaints nor calls the
    // handler.
    if (value == m_numbers[*m_dragged])
        return;
    m_numbers[*m_dragged] = value;
    Refresh();
    if (m_onDrag)
        m_onDrag(*m_dragged, value);
}

void StyleMarginPreview::EndDrag()
{
    m_dragged.reset();
    if (HasCapture())
        ReleaseMouse();
}

void StyleMarginPreview::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    if (!m_picture.IsOk())
        return;
    dc.SetPen(wxPen(*wxBLACK, 1));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(wxRect(GetClientSize()));
    const wxRect drawn = PictureRect();
    // A very flat picture can shrink to nothing: 1000 by 1 at scale 0.1 gets the height 0, which
    // leaves no bitmap to draw.
    if (drawn.IsEmpty())
        return;
    dc.DrawBitmap(wxBitmap(m_picture.Scale(drawn.width, drawn.height, wxIMAGE_QUALITY_HIGH)), drawn.GetTopLeft(),
                  true);

    const int left = LinePosition(StyleField::Left);
    const int right = LinePosition(StyleField::Right);
    const int top = LinePosition(StyleField::Top);
    const int bottom = LinePosition(StyleField::Bottom);
    dc.SetPen(wxPen(wxColour(255, 0, 0), 1));
    // DrawLine leaves out its end point, hence the added 1 to cover the last pixel of the picture.
    dc.DrawLine(left, drawn.y, left, drawn.GetBottom() + 1);
    dc.DrawLine(right, drawn.y, right, drawn.GetBottom() + 1);
    dc.DrawLine(drawn.x, top, drawn.GetRight() + 1, top);
    dc.DrawLine(drawn.x, bottom, drawn.GetRight() + 1, bottom);
    if (!m_markerOn)
        return;
    const int markerX = LinePosition(StyleField::MarkerX);
    const int markerY = LinePosition(StyleField::MarkerY);
    dc.SetPen(wxPen(wxColour(0, 255, 0), 1));
    dc.DrawLine(markerX, drawn.y, markerX, drawn.GetBottom() + 2);
    dc.DrawLine(drawn.x, markerY, drawn.GetRight() + 2, markerY);
}
