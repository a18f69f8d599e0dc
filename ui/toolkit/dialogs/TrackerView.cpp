/*
 * Draws a picture inside a rectangle that the user resizes by its handles, on a scrollable canvas.
 * The rectangle and the presets are kept in content coordinates, so mouse positions pass through
 * ToContent before they are compared with them. A press on a handle sets m_dragHandle and captures
 * the mouse, motion then changes m_rect and sends EVT_TRACKER_RECT_CHANGED, and release or loss of
 * the capture ends the drag. With preset entries the rectangle jumps between them; without any it
 * follows the mouse freely.
 */
#include "ui/toolkit/dialogs/TrackerView.h"

#include <array>

#include <wx/dcbuffer.h>

#include "ui/toolkit/core/TrackerGeometry.h"

wxDEFINE_EVENT(EVT_TRACKER_RECT_CHANGED, wxCommandEvent);

using namespace TrackerGeometry;

namespace {

// The array is indexed by the slot CursorOfHandle returns, so the two must keep the same order. A
// negative slot gives the null cursor, which brings back the default one.
wxCursor CursorFor(int handle)
{
    static const std::array<wxStockCursor, 4> cursors = {wxCURSOR_SIZENWSE, wxCURSOR_SIZENESW, wxCURSOR_SIZENS,
                                                         wxCURSOR_SIZEWE};
    const int slot = CursorOfHandle(handle);
    return slot < 0 ? wxNullCursor : wxCursor(cursors[static_cast<size_t>(slot)]);
}

// rect with the edges of handle moved to point, never narrower than the minimum.
PixelRect MoveEdges(PixelRect rect, int handle, const wxPoint& point)
{
    int left = rect.x, top = rect.y, right = rect.Right(), bottom = rect.Bottom();
    const bool movesLeft = handle == TopLeft || handle == BottomLeft || handle == Left;
    const bool movesRight = handle == TopRight || handle == BottomRight || handle == Right;
    const bool movesTop = handle == TopLeft || handle == TopRight || handle == Top;
    const bool movesBottom = handle == BottomLeft || handle == BottomRight || handle == Bottom;
    // The edge opposite the dragged one stays put and limits it. With edges at 100 and 300,
    // dragging Left to 60 gives a width of 240; dragging it past 300 stops it MinimumSide short of
    // 300.
    if (movesLeft)
        left = std::min(point.x, right - TrackerView::MinimumSide);
    if (movesRight)
        right = std::max(point.x, left + TrackerView::MinimumSide);
    if (movesTop)
        top = std::min(point.y, bottom - TrackerView::MinimumSide);
    if (movesBottom)
        bottom = std::max(point.y, top + TrackerView::MinimumSide);
    return {left, top, right - left, bottom - top};
}

} // namespace

TrackerView::TrackerView(wxWindow* parent, wxWindowID id, const wxSize& size)
    : wxScrolledWindow(parent, id, wxDefaultPosition, size, wxHSCROLL | wxVSCROLL | wxBORDER_SUNKEN)
{
    // Required by the auto-buffered paint DC: OnPaint draws the background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetScrollRate(1, 1); // scroll positions in pixels
    // A starting size, until the owner sets its own.
    SetContentSize(wxSize(640, 480));
    Bind(wxEVT_PAINT, &TrackerView::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &TrackerView::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &TrackerView::OnLeftDown, this); // a quick second press
    Bind(wxEVT_MOTION, &TrackerView::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &TrackerView::OnLeftUp, this);
    // wxWidgets demands this handler from a window that captures the mouse. The rectangle stays
    // where the drag left it.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { m_dragHandle = -1; });
    const std::pair<wxEventTypeTag<wxScrollWinEvent>, ScrollCode> scrollCodes[] = {
        {wxEVT_SCROLLWIN_LINEUP, ScrollCode::LineUp},     {wxEVT_SCROLLWIN_LINEDOWN, ScrollCode::LineDown},
        {wxEVT_SCROLLWIN_PAGEUP, ScrollCode::PageUp},     {wxEVT_SCROLLWIN_PAGEDOWN, ScrollCode::PageDown},
        {wxEVT_SCROLLWIN_THUMBTRACK, ScrollCode::ThumbTrack}, {wxEVT_SCROLLWIN_TOP, ScrollCode::Top},
        {wxEVT_SCROLLWIN_BOTTOM, ScrollCode::Bottom},
    };
    // The handler does not skip the event, or the base class would scroll a second time. The code
    // is captured by an initialiser because a structured binding cannot portably be captured by
    // name.
    for (const auto& [type, code] : scrollCodes)
        Bind(type, [this, code = code](wxScrollWinEvent& event) {
            ScrollBy(event.GetOrientation(), code, event.GetPosition());
        });
}

// Line steps are a twentieth of a page; every step stays inside the scrollable range.
void TrackerView::ScrollBy(int orientation, ScrollCode code, int trackPosition)
{
    const int page = GetScrollThumb(orientation);
    // Kept from going negative, because Scroll takes -1 as "do not move this axis".
    const int position = std::max(0, ScrollStep(code, page, GetScrollPos(orientation), GetScrollRange(orientation),
                                                trackPosition));
    if (orientation == wxHORIZONTAL)
        Scroll(position, -1);
    else
        Scroll(-1, position);
    Refresh();
}

void TrackerView::SetTrackedRect(const PixelRect& rect)
{
    m_rect = rect;
    Refresh();
}

void TrackerView::SetPicture(const wxImage& picture)
{
    m_picture = picture;
    // OnPaint compares only the size of the scaled copy, so without this a new picture would not
    // show until the rectangle changed size.
    m_scaledPicture = wxBitmap();
    Refresh();
}

void TrackerView::SetContentSize(const wxSize& size)
{
    SetVirtualSize(size);
    Refresh();
}

wxPoint TrackerView::ToContent(const wxPoint& client) const
{
    // Adds the scroll offset: with the view scrolled 100 pixels right, client x 50 is content x
    // 150.
    return CalcUnscrolledPosition(client);
}

void TrackerView::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    // Shifts the origin by the scroll position, so everything below draws in content coordinates.
    DoPrepareDC(dc);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    const wxSize content = GetVirtualSize();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(200, 200, 200), wxBRUSHSTYLE_CROSSDIAG_HATCH));
    dc.DrawRectangle(0, 0, content.x, content.y);

    if (m_picture.IsOk() && !m_rect.Empty()) {
        // The bicubic scaling is slow and a drag repaints on each motion, so the bitmap is kept
        // until the rectangle's size differs. An empty rectangle never gets here, as an image
        // cannot be scaled to nothing.
        if (!m_scaledPicture.IsOk() || m_scaledPicture.GetSize() != wxSize(m_rect.width, m_rect.height))
            m_scaledPicture = wxBitmap(m_picture.Scale(m_rect.width, m_rect.height, wxIMAGE_QUALITY_BICUBIC));
        dc.DrawBitmap(m_scaledPicture, m_rect.x, m_rect.y);
    }
    // No fill from here on, or the outlines would cover the picture.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(wxColour(90, 90, 160), 1, wxPENSTYLE_SHORT_DASH));
    for (const SizePresetEntry& entry : m_entries)
        dc.DrawRectangle(entry.displayRect.x, entry.displayRect.y, entry.displayRect.width, entry.displayRect.height);
    dc.SetPen(wxPen(*wxBLACK));
    dc.DrawRectangle(m_rect.x, m_rect.y, m_rect.width, m_rect.height);
    dc.SetBrush(*wxBLACK_BRUSH);
    for (const PixelRect& handle : HandleRects(m_rect))
        dc.DrawRectangle(handle.x, handle.y, handle.width, handle.height);
}

void TrackerView::OnLeftDown(wxMouseEvent& event)
{
    const wxPoint point = ToContent(event.GetPosition());
    const int hit = TrackerGeometry::HitTest(m_rect, point.x, point.y);
    // Anything but a handle is left to the default handling and starts no drag.
    if (hit < 0 || hit >= HandleCount) {
        event.Skip();
        return;
    }
    m_dragHandle = hit;
    // Keeps motion and release coming when the pointer leaves the window.
    CaptureMouse();
}

void TrackerView::OnMotion(wxMouseEvent& event)
{
    const wxPoint point = ToContent(event.GetPosition());
    // No drag is running, so only the cursor changes to suit what lies under the pointer.
    if (m_dragHandle < 0) {
        SetCursor(CursorFor(TrackerGeometry::HitTest(m_rect, point.x, point.y)));
        return;
    }
    if (m_entries.empty()) {
        m_rect = MoveEdges(m_rect, m_dragHandle, point);
    } else {
        // The result indexes m_entries unchecked, so SnapSizePreset must return a valid index,
        // even when the selection so far is -1.
        m_selectedPreset = SnapSizePreset(m_entries, m_selectedPreset, m_dragHandle, point.x, point.y);
        m_rect = m_entries[static_cast<size_t>(m_selectedPreset)].displayRect;
    }
    Refresh();
    wxCommandEvent changed(EVT_TRACKER_RECT_CHANGED, GetId());
    changed.SetEventObject(this);
    // Handled before this returns, with the rectangle and the selected preset already updated. It
    // is sent for each motion of a drag, even if the preset stays the same.
    ProcessWindowEvent(changed);
}

void TrackerView::OnLeftUp(wxMouseEvent&)
{
    // A release can come without the capture, as after a press that missed the handles, and
    // ReleaseMouse may only be called while it is held.
    if (HasCapture())
        ReleaseMouse();
    m_dragHandle = -1;
}
