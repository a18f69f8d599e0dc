/*
 * Carries out the element drawing calls on a wx device context. FillRect leaves its pen and brush
 * set so that a run of fills in one colour need not set them again; a method that sets another pen
 * or brush must therefore clear m_filling, or the next fill would use the wrong one. Clips form a
 * stack of already intersected rectangles, of which the last is in force. Text, font and clip
 * calls leave pen and brush alone and so do not touch the flag.
 */
#include "ui/timeline/WxElementPainter.h"

#include "ui/timeline/WxThumbnailPicture.h"
#include "ui/toolkit/drawing/UiColour.h"

#include <algorithm>

#include <wx/settings.h>

WxElementPainter::WxElementPainter(wxDC& dc) : m_dc(dc)
{
}

// Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0x80FFFF becomes red 128, green
// 255, blue 255.
wxColour WxElementPainter::ToWx(TrackColour colour)
{
    return wxColour((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}

TrackColour WxElementPainter::FromWx(const wxColour& colour)
{
    return (TrackColour{colour.Red()} << 16) | (TrackColour{colour.Green()} << 8) | colour.Blue();
}

void WxElementPainter::FillRect(const TrackRect& rect, TrackColour colour)
{
    if (rect.IsEmpty())
        return;
    // Thousands of narrow elements fill in few colours: the brush is made once per colour run.
    if (!m_filling || colour != m_fillColour) {
        m_dc.SetPen(*wxTRANSPARENT_PEN);
        m_dc.SetBrush(wxBrush(ToWx(colour)));
        m_fillColour = colour;
        m_filling = true;
    }
    m_dc.DrawRectangle(rect.left, rect.top, rect.Width(), rect.Height());
}

void WxElementPainter::FrameRect(const TrackRect& rect, int width, TrackColour colour)
{
    // A frame 2 wide in a rectangle 10 by 4 has no inside left (2 * 2 >= 4), so the whole
    // rectangle is filled.
    if (2 * width >= rect.Width() || 2 * width >= rect.Height()) {
        FillRect(rect, colour); // nothing inside the frame
        return;
    }
    // The top and bottom strips take the full width and the sides only what lies between them, so
    // no pixel is painted twice: 20 by 10 with width 1 gives sides 8 high.
    FillRect({rect.left, rect.top, rect.right, rect.top + width}, colour);
    FillRect({rect.left, rect.bottom - width, rect.right, rect.bottom}, colour);
    FillRect({rect.left, rect.top + width, rect.left + width, rect.bottom - width}, colour);
    FillRect({rect.right - width, rect.top + width, rect.right, rect.bottom - width}, colour);
}

void WxElementPainter::Line(TrackPoint from, TrackPoint to, TrackColour colour)
{
    m_filling = false;
    m_dc.SetPen(wxPen(ToWx(colour)));
    // wxDC leaves out the end point, so the pixel at "to" is not drawn.
    m_dc.DrawLine(from.x, from.y, to.x, to.y);
}

void WxElementPainter::DottedLine(TrackPoint from, TrackPoint to, TrackColour colour)
{
    m_filling = false;
    m_dc.SetPen(wxPen(ToWx(colour), 1, wxPENSTYLE_DOT));
    m_dc.DrawLine(from.x, from.y, to.x, to.y);
}

void WxElementPainter::Polygon(const TrackPoint* points, int count, TrackColour fill)
{
    m_filling = false;
    std::vector<wxPoint> wxPoints;
    wxPoints.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        wxPoints.emplace_back(points[i].x, points[i].y);
    m_dc.SetPen(*wxBLACK_PEN);
    m_dc.SetBrush(wxBrush(ToWx(fill)));
    m_dc.DrawPolygon(count, wxPoints.data());
}

void WxElementPainter::Ellipse(const TrackRect& rect, TrackColour fill)
{
    m_filling = false;
    m_dc.SetPen(*wxBLACK_PEN);
    m_dc.SetBrush(wxBrush(ToWx(fill)));
    m_dc.DrawEllipse(rect.left, rect.top, rect.Width(), rect.Height());
}

void WxElementPainter::InvertRect(const TrackRect& rect)
{
    m_filling = false;
    // The cairo-backed device contexts cannot invert pixels; the window text colour
    // stands out against the row's background in the same way.
    m_dc.SetPen(*wxTRANSPARENT_PEN);
    m_dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT)));
    // A rectangle of no width still shows as a line one pixel wide.
    m_dc.DrawRectangle(rect.left, rect.top, std::max(1, rect.Width()), rect.Height());
}

void WxElementPainter::HatchRect(const TrackRect& rect, TrackColour colour, int originX)
{
    // Each line is as wide as the rectangle is high, so it runs at 45 degrees and can stick out on
    // either side; the clip cuts that off.
    m_filling = false;
    // Diagonal lines 8 pixels apart in both directions, anchored at originX.
    PushClip(rect);
    m_dc.SetPen(wxPen(ToWx(colour)));
    const int height = rect.Height();
    // Starts at least one height left of the rectangle so that lines entering through its left
    // edge are drawn too, at a multiple of 8 from originX. With left 100, height 20 and originX 3,
    // 80 - 3 = 77 leaves 5, so first is 75, and 75 - 3 = 72. The "+ 8) % 8" is for negative
    // values, where % gives a negative remainder: -3 becomes 5.
    const int first = rect.left - height - ((rect.left - height - originX) % 8 + 8) % 8;
    for (int x = first; x < rect.right; x += 8) {
        m_dc.DrawLine(x, rect.top, x + height, rect.bottom);
        m_dc.DrawLine(x + height, rect.top, x, rect.bottom);
    }
    PopClip();
}

void WxElementPainter::Text(TrackPoint at, const wxString& text, TrackColour colour)
{
    m_dc.SetTextForeground(ToWx(colour));
    m_dc.DrawText(text, at.x, at.y);
}

TrackPoint WxElementPainter::TextExtent(const wxString& text)
{
    const wxSize size = m_dc.GetTextExtent(text);
    return {size.x, size.y};
}

// Holds for later Text and TextExtent calls until it is called again, so measure with the same
// weight the text is drawn in.
void WxElementPainter::SetTextBold(bool bold)
{
    wxFont font = m_dc.GetFont();
    font.SetWeight(bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    m_dc.SetFont(font);
}

void WxElementPainter::DottedRect(const TrackRect& rect)
{
    m_filling = false;
    m_dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
    m_dc.SetBrush(*wxTRANSPARENT_BRUSH);
    m_dc.DrawRectangle(rect.left, rect.top, rect.Width(), rect.Height());
}

void WxElementPainter::DrawPicture(const ThumbnailPicture& picture, const TrackRect& rect)
{
    // The picture is stretched to the rectangle; its proportions are not kept here.
    if (const auto* image = dynamic_cast<const WxThumbnailPicture*>(&picture))
        m_dc.DrawBitmap(image->ScaledTo({rect.Width(), rect.Height()}), rect.left, rect.top);
    else
        DottedRect(rect);
}

// Stores the overlap with the clip in force: 80 to 150 inside 0 to 100 becomes 80 to 100.
// Rectangles that do not meet give a negative width or height, which ApplyClip turns into 0. Each
// call needs its PopClip.
void WxElementPainter::PushClip(const TrackRect& rect)
{
    TrackRect clip = rect;
    if (!m_clips.empty()) {
        const TrackRect& outer = m_clips.back();
        clip = {std::max(clip.left, outer.left), std::max(clip.top, outer.top), std::min(clip.right, outer.right),
                std::min(clip.bottom, outer.bottom)};
    }
    m_clips.push_back(clip);
    ApplyClip();
}

void WxElementPainter::PopClip()
{
    if (!m_clips.empty())
        m_clips.pop_back();
    ApplyClip();
}

void WxElementPainter::ApplyClip()
{
    // wxDC intersects a new clipping region with the old one, so without this PopClip could not
    // widen the clip again. Once the stack is empty the context is left with no clipping at all.
    m_dc.DestroyClippingRegion();
    if (m_clips.empty())
        return;
    const TrackRect& clip = m_clips.back();
    m_dc.SetClippingRegion(clip.left, clip.top, std::max(0, clip.Width()), std::max(0, clip.Height()));
}

TrackColour WxElementPainter::Themed(wxSystemColour index, double towardsWhite)
{
    return FromWx(DeriveUiColour(wxSystemSettings::GetColour(index), UiColourMode::Lighter, towardsWhite));
}
