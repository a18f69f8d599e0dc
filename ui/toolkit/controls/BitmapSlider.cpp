/*
 * Draws a slider from bitmaps and turns mouse input into thumb positions. A drag works on
 * m_dragLeft, the thumb's left edge in pixels, while m_position stays untouched until the owner
 * calls SetPos. OnLeftDown starts the drag, OnMotion moves and reports it, and EndDrag drops it,
 * after which the thumb is drawn from m_position again. SliderScale does the conversion between
 * pixels and values.
 */
#include "ui/toolkit/controls/BitmapSlider.h"

#include <wx/dcbuffer.h>

namespace {

// The bitmap with colour left out, as a mask.
wxBitmap Keyed(const wxBitmap& bitmap, const wxColour& colour)
{
    if (!bitmap.IsOk())
        return bitmap;
    // wxBitmap shares its data between copies, so the mask goes on a separate bitmap and the
    // caller's stays unmasked.
    wxBitmap keyed = bitmap.GetSubBitmap(wxRect(bitmap.GetSize()));
    // The bitmap takes ownership of the mask, so nothing here deletes it.
    keyed.SetMask(new wxMask(keyed, colour));
    return keyed;
}

} // namespace

BitmapSlider::BitmapSlider(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : ThemeAttributes(parent, id, pos, size, wxBORDER_NONE)
{
    // wxAutoBufferedPaintDC requires this style; OnPaint therefore has to fill the whole
    // background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &BitmapSlider::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &BitmapSlider::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &BitmapSlider::OnLeftDown, this); // a quick second press
    Bind(wxEVT_MOTION, &BitmapSlider::OnMotion, this);
    Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) { EndDrag(); });
    // wxWidgets requires a window that captures the mouse to handle losing it; the drag ends as on
    // a button release.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { EndDrag(); });
    Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent&) {
        m_hover = false;
        Refresh();
    });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) { Refresh(); e.Skip(); });
}

wxSize BitmapSlider::DoGetBestSize() const
{
    const int height = std::max(m_thumb.IsOk() ? m_thumb.GetHeight() : 0, m_track.IsOk() ? m_track.GetHeight() : 0);
    // The height follows the taller of thumb and track, but is at least 12 even with no bitmaps
    // set.
    return wxSize(100, std::max(height, 12));
}

void BitmapSlider::SetThumbBitmap(const wxBitmap& bitmap)
{
    m_thumb = Keyed(bitmap, m_keyColour);
    Refresh();
}

void BitmapSlider::SetThumbHoverBitmap(const wxBitmap& bitmap)
{
    m_thumbHover = Keyed(bitmap, m_keyColour);
    Refresh();
}

void BitmapSlider::SetThumbDisabledBitmap(const wxBitmap& bitmap)
{
    m_thumbDisabled = Keyed(bitmap, m_keyColour);
    Refresh();
}

void BitmapSlider::SetTrackBitmap(const wxBitmap& bitmap)
{
    m_track = bitmap;
    Refresh();
}

void BitmapSlider::SetTrackDisabledBitmap(const wxBitmap& bitmap)
{
    m_trackDisabled = bitmap;
    Refresh();
}

void BitmapSlider::SetKeyColour(const wxColour& colour)
{
    m_keyColour = colour;
    // Thumbs set earlier are masked anew, so the key colour and the bitmaps may be set in either
    // order.
    for (wxBitmap* thumb : {&m_thumb, &m_thumbHover, &m_thumbDisabled})
        *thumb = Keyed(*thumb, colour);
    Refresh();
}

void BitmapSlider::SetRange(int minimum, int maximum)
{
    // Setting the same range again returns early and so keeps the position.
    if (minimum == m_minimum && maximum == m_maximum)
        return;
    m_minimum = minimum;
    m_maximum = maximum;
    m_position = 0;
    Refresh();
}

void BitmapSlider::SetPos(int position)
{
    if (position == m_position)
        return;
    m_position = position;
    Refresh();
    const wxPoint pointer = ScreenToClient(wxGetMousePosition());
    // The thumb may have moved under or away from a resting pointer, which sends no motion event,
    // so hover is worked out here.
    m_hover = ThumbRect().Contains(pointer);
}

SliderScale BitmapSlider::Scale() const
{
    return {0, GetClientSize().x, m_thumb.IsOk() ? m_thumb.GetWidth() : 0, m_minimum, m_maximum};
}

wxRect BitmapSlider::ThumbRect() const
{
    const SliderScale scale = Scale();
    // During a drag the pointer decides, so a SetPos call then doesn't make the thumb jump.
    const int left = m_dragging ? m_dragLeft : scale.ThumbLeft(m_position);
    return wxRect(left, 0, scale.thumbWidth, GetClientSize().y);
}

void BitmapSlider::Notify()
{
    // The event is handled before ProcessWindowEvent returns, so m_dragLeft must be up to date
    // before this is called.
    wxScrollEvent event(wxEVT_SCROLL_THUMBTRACK, GetId(), GetTrackedPos(), wxHORIZONTAL);
    event.SetEventObject(this);
    ProcessWindowEvent(event);
}

void BitmapSlider::EndDrag()
{
    if (!m_dragging)
        return;
    // After a capture loss the window no longer holds the mouse, and releasing it then would be an
    // error.
    if (HasCapture())
        ReleaseMouse();
    m_dragging = false;
    m_dragLeft = 0;
    Refresh();
}

void BitmapSlider::OnLeftDown(wxMouseEvent& event)
{
    const SliderScale scale = Scale();
    const wxRect thumb = ThumbRect();
    const SliderScale::Hit hit = scale.HitTest(event.GetX(), GetClientSize().y, event.GetY(), thumb.x);
    if (hit == SliderScale::Hit::Outside) {
        event.Skip();
        return;
    }
    if (!HasCapture())
        CaptureMouse();
    m_hover = true;
    if (hit == SliderScale::Hit::Thumb) {
        // Remembers where the thumb was gripped, so it doesn't jump: a press at 57 on a thumb at
        // 50 gives 7, and moving to 80 puts the left edge at 73, if that is in range.
        m_grabOffset = event.GetX() - thumb.x;
        m_dragLeft = scale.ClampThumb(thumb.x);
        m_dragging = true;
        // No event is sent here; a press on the thumb alone hasn't moved it.
        return;
    }
    // A press on the track centres the thumb on the pointer: for a width of 10 and a press at 60,
    // the left edge becomes 55 unless clamped. The drag then continues from there.
    m_grabOffset = scale.thumbWidth / 2;
    m_dragLeft = scale.ClampThumb(event.GetX() - m_grabOffset);
    m_dragging = true;
    Refresh();
    Notify();
}

void BitmapSlider::OnMotion(wxMouseEvent& event)
{
    const bool overThumb = ThumbRect().Contains(event.GetPosition());
    if (overThumb != m_hover) {
        m_hover = overThumb;
        Refresh();
    }
    if (!m_dragging)
        return;
    m_dragLeft = Scale().ClampThumb(event.GetX() - m_grabOffset);
    Refresh();
    Notify();
}

void BitmapSlider::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(GetParent()->GetBackgroundColour());
    dc.Clear();
    const wxSize size = GetClientSize();
    const wxBitmap& track = !IsEnabled() && m_trackDisabled.IsOk() ? m_trackDisabled : m_track;
    // A zero width would keep the tiling loop from ever advancing.
    if (track.IsOk() && track.GetWidth() > 0) {
        const int top = (size.y - track.GetHeight()) / 2;
        for (int x = 0; x < size.x; x += track.GetWidth())
            dc.DrawBitmap(track, x, top, false);
    }
    const wxBitmap* thumb = &m_thumb;
    if (m_hover && m_thumbHover.IsOk())
        thumb = &m_thumbHover;
    else if (!IsEnabled() && m_thumbDisabled.IsOk())
        thumb = &m_thumbDisabled;
    if (thumb->IsOk())
        dc.DrawBitmap(*thumb, ThumbRect().x, 0, true);
}
