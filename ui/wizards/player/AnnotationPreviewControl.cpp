/*
 * Draws the still, or a grey area, fitted into the window, with a sample card where the annotation
 * will sit. Places are kept in output frame pixels and scaled at painting time, so resizing the
 * window does not alter them. Setters store a value and ask for a repaint; the scaled images are
 * cached and dropped when their source or frame changes. A drag turns mouse steps into a new place
 * and reports it through the drag handler.
 */
#include "ui/wizards/player/AnnotationPreviewControl.h"

#include <algorithm>

#include <wx/bitmap.h>
#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>

AnnotationPreviewControl::AnnotationPreviewControl(wxWindow* parent, int id, wxSize size)
    : wxWindow(parent, id, wxDefaultPosition, size, wxBORDER_SUNKEN | wxFULL_REPAINT_ON_RESIZE),
      m_picture(AnnotationPicture())
{
    // wxAutoBufferedPaintDC needs this style, set before the first paint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(size);
    Bind(wxEVT_PAINT, &AnnotationPreviewControl::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &AnnotationPreviewControl::OnLeftDown, this);
    Bind(wxEVT_MOTION, &AnnotationPreviewControl::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &AnnotationPreviewControl::OnLeftUp, this);
    // Losing the capture brings no button-up event, so the drag has to end here.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { m_dragging = false; });
}

wxImage AnnotationPreviewControl::AnnotationPicture()
{
    // A question card: amber with a dark edge and a question mark.
    wxBitmap card(120, 80, 24);
    {
        // The inner block ends the drawing context, which releases the bitmap before it is
        // converted.
        wxMemoryDC dc(card);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetPen(wxPen(wxColour(90, 58, 0), 3));
        dc.SetBrush(wxBrush(wxColour(242, 177, 52)));
        dc.DrawRectangle(0, 0, 120, 80);
        dc.SetFont(wxFontInfo(28).Bold());
        dc.SetTextForeground(wxColour(90, 58, 0));
        const wxSize mark = dc.GetTextExtent("?");
        dc.DrawText("?", (120 - mark.x) / 2, (80 - mark.y) / 2);
    }
    return card.ConvertToImage();
}

void AnnotationPreviewControl::SetFrameImage(const wxImage& image)
{
    // wxImage shares its pixels between copies, so a real copy keeps the still apart from the
    // caller's image.
    m_still = image.IsOk() ? image.Copy() : wxImage();
    // The cache is checked by size alone; a new still of the same size would otherwise go on
    // showing the old one.
    m_shownStill = wxImage();
    Refresh();
}

void AnnotationPreviewControl::SetOutputFrame(FrameSize frame)
{
    // An empty size is refused, so it cannot replace the frame that OnPaint divides by.
    if (frame.width <= 0 || frame.height <= 0 || frame == m_frame)
        return;
    m_frame = frame;
    m_shownStill = wxImage();
    m_shownPicture = wxImage();
    Refresh();
}

void AnnotationPreviewControl::SetOpacity(int opacity)
{
    m_opacity = opacity;
    Refresh();
}

void AnnotationPreviewControl::SetPlace(std::optional<PlacementPoint> place)
{
    m_place = place;
    Refresh();
}

PreviewFit AnnotationPreviewControl::ShownFrame() const
{
    const wxSize client = GetClientSize();
    return FitFrameIntoPreview(m_frame, {client.x, client.y});
}

// Rebuilds the scaled card when its size or the opacity differs from the cached one. The reference
// points to the cache and shows other content after the next rebuild.
const wxImage& AnnotationPreviewControl::ShownPicture(wxSize size)
{
    if (m_shownPicture.IsOk() && m_shownPicture.GetSize() == size && m_shownOpacity == m_opacity)
        return m_shownPicture;
    m_shownPicture = m_picture.Scale(size.x, size.y, wxIMAGE_QUALITY_BILINEAR);
    if (!m_shownPicture.HasAlpha())
        m_shownPicture.InitAlpha();
    const int alpha = AnnotationAlpha(m_opacity);
    unsigned char* pixels = m_shownPicture.GetAlpha();
    // The alpha plane holds one byte per pixel, so a card of 30 by 20 fills 600 bytes with the
    // same value.
    std::fill(pixels, pixels + static_cast<size_t>(size.x) * size.y, static_cast<unsigned char>(alpha));
    m_shownOpacity = m_opacity;
    return m_shownPicture;
}

void AnnotationPreviewControl::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    const PreviewFit shown = ShownFrame();
    if (shown.width <= 0 || shown.height <= 0)
        return;
    if (m_still.IsOk()) {
        if (!m_shownStill.IsOk() || m_shownStill.GetSize() != wxSize(shown.width, shown.height))
            m_shownStill = m_still.Scale(shown.width, shown.height, wxIMAGE_QUALITY_BILINEAR);
        dc.DrawBitmap(wxBitmap(m_shownStill), shown.left, shown.top);
    } else {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(wxColour(64, 64, 64)));
        dc.DrawRectangle(shown.left, shown.top, shown.width, shown.height);
    }
    if (!m_place)
        return;
    const PlacementPoint origin = AnnotationOrigin(m_place->x, m_place->y, m_frame, PictureSize());
    // With a 1280 by 720 frame shown at 320 by 180 both scales are 0.25: an origin of 400, 200 is
    // drawn 100, 50 inside the shown frame, and the 120 by 80 card shrinks to 30 by 20.
    const double scaleX = static_cast<double>(shown.width) / m_frame.width;
    const double scaleY = static_cast<double>(shown.height) / m_frame.height;
    // At least one pixel a side, since an image cannot be scaled to nothing.
    const wxSize size(std::max(1, static_cast<int>(m_picture.GetWidth() * scaleX)),
                      std::max(1, static_cast<int>(m_picture.GetHeight() * scaleY)));
    // Cuts off whatever part of the card reaches past the frame, as the margins around it belong
    // to the window.
    dc.SetClippingRegion(shown.left, shown.top, shown.width, shown.height);
    dc.DrawBitmap(wxBitmap(ShownPicture(size)), shown.left + static_cast<int>(origin.x * scaleX),
                  shown.top + static_cast<int>(origin.y * scaleY), true);
}

void AnnotationPreviewControl::OnLeftDown(wxMouseEvent& event)
{
    m_last = event.GetPosition();
    m_dragging = true;
    // With the mouse captured, the button-up arrives even when the pointer has left the window.
    if (!HasCapture())
        CaptureMouse();
}

void AnnotationPreviewControl::OnMotion(wxMouseEvent& event)
{
    const wxPoint at = event.GetPosition();
    // Movement outside the window does not move the card, yet m_last still follows the pointer
    // below, so coming back in does not make the card jump.
    if (m_dragging && event.LeftIsDown() && m_place && wxRect(GetClientSize()).Contains(at)) {
        const PreviewFit shown = ShownFrame();
        const PlacementPoint moved = DraggedAnnotationPosition(m_place->x, m_place->y, at.x - m_last.x,
                                                               at.y - m_last.y, m_frame, PictureSize(),
                                                               {shown.width, shown.height});
        // Steps that leave the place unchanged are not reported, so the owner does not mark its
        // options as modified for them.
        if (moved != *m_place) {
            // Set before the handler runs, because the handler may call SetPlace and its value
            // should stand.
            m_place = moved;
            if (m_onDrag)
                m_onDrag(moved);
            Refresh();
        }
    }
    m_last = at;
}

void AnnotationPreviewControl::OnLeftUp(wxMouseEvent&)
{
    m_dragging = false;
    if (HasCapture())
        ReleaseMouse();
}
