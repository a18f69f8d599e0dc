// Painting of the storyboard strip: the band background, then only the cells in view
// (cells past the last clip are drawn empty, so the row always fills the width), then
// the drop marker of a drag over the strip.
#include <wx/control.h>
#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "ui/panes/ClipStripView.h"
#include "ui/timeline/WxThumbnailPicture.h"
#include "ui/toolkit/drawing/UiColour.h"

namespace {

constexpr int kFramePen = 3;
constexpr int kDropBarWidth = 3;
// Cell states of DrawCellFrame.
constexpr int kPlain = 0;
constexpr int kHovered = 1;
constexpr int kSelected = 2;

wxRect ToWx(const EdgeRect& rect)
{
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

// A small cell can shrink to nothing, which is why callers test IsEmpty before drawing into the
// result.
EdgeRect Shrunk(const EdgeRect& rect, int by)
{
    return rect.Inflated(-by, -by);
}

void DrawPicture(wxDC& dc, const WxThumbnailPicture& picture, const EdgeRect& into)
{
    if (into.IsEmpty())
        return;
    dc.DrawBitmap(picture.ScaledTo({into.Width(), into.Height()}), into.left, into.top, true);
}

} // namespace

// Fills the colours the drawing methods use. They are kept in members, so a change of the system
// colours shows only after this has run again. Hover is plain black; the rest come from system
// colours, some lightened from the highlight.
void ClipStripView::CreateColours()
{
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    m_hoverColour = *wxBLACK;
    m_cellColour = DeriveUiColour(highlight, UiColourMode::Lighter, 0.6);
    m_focusSelColour = highlight;
    m_selColour = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    m_selTextColour = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
    m_windowColour = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    m_bandColour = DeriveUiColour(highlight, UiColourMode::Lighter, 0.85);
    m_emptyGapColour = wxSystemSettings::GetColour(wxSYS_COLOUR_3DLIGHT);
}

// Selection wins over hover, so pointing at the selected cell does not change its frame.
int ClipStripView::CellState(StripPosition position) const
{
    if (position == m_selection)
        return kSelected;
    return position == m_hover ? kHovered : kPlain;
}

void ClipStripView::DrawCellFrame(wxDC& dc, const EdgeRect& rect, int state) const
{
    wxColour colour = m_cellColour;
    if (state == kHovered)
        colour = m_hoverColour;
    else if (state == kSelected)
        colour = HasFocus() ? m_focusSelColour : m_selColour;
    dc.SetPen(wxPen(colour, kFramePen));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // The three-pixel pen is centred on the outline and reaches one pixel to each side, so
    // shrinking by one keeps it inside the cell. In a cell 100 wide it covers pixels 0-2 and
    // 97-99, and content shrunk by kFramePen starts at 3, clear of it.
    const EdgeRect frame = Shrunk(rect, 1);
    dc.DrawRectangle(ToWx(frame));
}

// A dotted line two pixels inside the content area. It lies over the picture, so callers draw it
// last.
void ClipStripView::DrawFocusFrame(wxDC& dc, const EdgeRect& rect) const
{
    if (!HasFocus())
        return;
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT), 1, wxPENSTYLE_DOT));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(ToWx(Shrunk(rect, kFramePen + 2)));
}

// Also draws cells past the last clip: GetItem then gives null and the cell is filled with the
// window colour, the same as a clip whose picture has not arrived.
void ClipStripView::DrawClip(wxDC& dc, const StripLayout& layout, int index) const
{
    const StripPosition position{index, StripCell::Clip};
    const EdgeRect rect = layout.ClipRect(index);
    DrawCellFrame(dc, rect, CellState(position));
    const EdgeRect inner = Shrunk(rect, kFramePen);
    const StripItemRecord* item = GetItem(index);
    if (item && item->image) {
        dc.SetPen(wxPen(m_windowColour));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(ToWx(inner));
        // Shrunk by one more pixel to leave the thin border drawn just above visible around the
        // picture.
        DrawPicture(dc, *item->image, Shrunk(inner, 1));
    } else {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(m_windowColour));
        dc.DrawRectangle(ToWx(inner));
    }
    if (position == m_selection)
        DrawFocusFrame(dc, rect);
}

void ClipStripView::DrawClipName(wxDC& dc, const StripLayout& layout, int index) const
{
    const StripItemRecord* item = GetItem(index);
    if (!item)
        return;
    const EdgeRect band = layout.NameBandRect(index, TextHeight());
    const bool selected = m_selection == StripPosition{index, StripCell::Clip};
    wxColour fill = m_cellColour;
    if (selected)
        fill = HasFocus() ? m_focusSelColour : m_selColour;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(fill));
    dc.DrawRectangle(ToWx(band));
    const int margin = 2 * 2;
    // Four pixels stay free on each side, so a band 100 wide leaves 92 for the text. If nothing is
    // left, the band is still filled, but without a name.
    const int width = band.Width() - 2 * margin;
    if (width <= 0)
        return;
    // The selection's text colour belongs to the focused band; the grey band of an
    // unfocused selection keeps the window's text, which stays readable on it.
    const bool focusedBand = selected && HasFocus();
    dc.SetTextForeground(focusedBand ? m_selTextColour : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    // Ellipsize measures with the font set in dc, so OnPaint must set the strip's font before the
    // cells are drawn.
    const wxString text = wxControl::Ellipsize(item->label, dc, wxELLIPSIZE_END, width);
    dc.DrawText(text, band.left + margin, band.top + 1);
}

void ClipStripView::DrawGap(wxDC& dc, const StripLayout& layout, int index) const
{
    const StripPosition position{index, StripCell::Transition};
    const EdgeRect rect = layout.TransitionRect(index);
    DrawCellFrame(dc, rect, CellState(position));
    const EdgeRect inner = Shrunk(rect, kFramePen);
    if (const StripGapRecord* gap = GetGap(index)) {
        // A transition still waiting for its picture shows just its frame, not the empty
        // junction's halves, so it is not taken for a free place.
        if (gap->image)
            DrawPicture(dc, *gap->image, inner);
    } else if (!inner.IsEmpty()) {
        // An empty junction: two halves and a frame where a transition may go.
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(m_windowColour));
        dc.DrawRectangle(inner.left, inner.top, inner.Width() / 2, inner.Height());
        dc.SetBrush(wxBrush(m_emptyGapColour));
        // The right half takes the rest of the width, so an odd width leaves no gap: 45 splits
        // into 22 and 23.
        dc.DrawRectangle(inner.left + inner.Width() / 2, inner.top, inner.Width() - inner.Width() / 2, inner.Height());
        // Inset by a sixth of the width on each side: an inner width of 48 gives 8 a side and a
        // slot 32 wide.
        const EdgeRect slot = Shrunk(inner, inner.Width() / 6);
        if (!slot.IsEmpty()) {
            dc.SetPen(wxPen(m_cellColour, 1, wxPENSTYLE_SHORT_DASH));
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.DrawRoundedRectangle(ToWx(slot), 3);
        }
    }
    if (position == m_selection)
        DrawFocusFrame(dc, rect);
}

// A negative index means no drag is showing a place. The highlight colour is used whether or not
// the strip has focus, as a drag may come from elsewhere.
void ClipStripView::DrawDropMarker(wxDC& dc, const StripLayout& layout) const
{
    if (m_dropMarker.index < 0)
        return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(m_focusSelColour));
    if (m_dropMarker.kind == StripCell::Clip) {
        const EdgeRect clip = layout.ClipRect(m_dropMarker.index);
        // The bar stands before the clip with two pixels between them: for a clip starting at 100
        // it covers 95-97. A drop after the last clip uses the empty cell there, whose rectangle
        // the layout also gives.
        dc.DrawRectangle(clip.left - 2 - kDropBarWidth, clip.top, kDropBarWidth, clip.Height());
    } else if (m_dropMarker.kind == StripCell::Transition) {
        dc.SetPen(wxPen(m_focusSelColour, kFramePen));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        // The same outline as in DrawCellFrame, so the marker covers the cell's own frame exactly.
        dc.DrawRectangle(ToWx(Shrunk(layout.TransitionRect(m_dropMarker.index), 1)));
    }
}

void ClipStripView::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize client = GetClientSize();
    dc.GradientFillLinear(wxRect(client), DeriveUiColour(m_bandColour, UiColourMode::Lighter, 0.5), m_bandColour,
                          wxSOUTH);
    const StripLayout layout = GetLayout();
    // The step divides the scroll position below, so zero must stop here. With a scroll of 250 and
    // a step of 120, drawing starts at 250 / 120 - 1 = 1; the max keeps it from going below 0.
    if (layout.Step() <= 0)
        return;
    dc.SetFont(GetFont());
    // From the cell before the first one in view to the first one past the right edge.
    for (int index = std::max(0, m_scroll / layout.Step() - 1);; ++index) {
        // Pictures are asked for here, so clips never scrolled into view cost no work. The answer
        // reaches OnThumbnail, which refreshes the cell and so brings it back here with its
        // picture.
        if (index < GetClipCount())
            RequestThumbnail(m_items[static_cast<size_t>(index)]);
        DrawClip(dc, layout, index);
        DrawClipName(dc, layout, index);
        DrawGap(dc, layout, index);
        // The loop has no other end: it relies on the rectangles moving right as the index grows
        // until one reaches the window's edge.
        if (layout.ClipRect(index).right >= client.x || layout.TransitionRect(index).right >= client.x)
            break;
    }
    // Drawn after the cells, which would otherwise paint over it.
    DrawDropMarker(dc, layout);
}
