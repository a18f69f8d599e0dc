// Drawing the media library's list: only the rows on screen, under the column
// headings in the details view.
#include <algorithm>
#include <array>

#include <wx/control.h>
#include <wx/dcbuffer.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include "resources/StringTable.h"
#include "ui/panes/MediaFileListView.h"
#include "ui/panes/core/PaneIds.h"
#include "ui/toolkit/drawing/WrappedText.h"

namespace {

// The details columns: heading, smallest width, the sort key a click chooses.
struct DetailsColumn {
    int headingId;
    int minWidth;
    LibrarySortKey key;
};
// The order is shared with PaintDetailsRow, whose texts must follow it. Position matters too:
// index 0 takes the spare width and index 1 is aligned right, in the heading as in the rows.
constexpr std::array<DetailsColumn, 4> kColumns = {{
    {paneids::kStrName, 85, LibrarySortKey::Name},
    {paneids::kStrSize, 80, LibrarySortKey::Size},
    {paneids::kStrDimensions, 95, LibrarySortKey::Dimensions},
    {paneids::kStrDuration, 83, LibrarySortKey::Duration},
}};
constexpr int kTextMargin = 4;
constexpr int kHintMargin = 8;

// 100 would leave the colour as it is; larger values lighten it.
wxColour Shade(const wxColour& colour, int percent)
{
    return colour.ChangeLightness(percent);
}

} // namespace

void MediaFileListView::PaintEmpty(wxWindow& window, wxDC& dc, const wxRect& body)
{
    // The hint keeps within the pane at any width: its lines wrap between margins.
    const wxRect area = wxRect(body).Deflate(kHintMargin, 0);
    // The width given to the wrapping below is at least 1, because a pane no wider than both
    // margins together, 16, leaves an area of width 0.
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
    dc.DrawLabel(WrappedText(window, LoadResourceString(paneids::kStrLibraryEmpty), std::max(1, area.width)), area,
                 wxALIGN_CENTRE);
}

// The last three columns need 80 + 95 + 83 = 258. At a width of 600 the name gets 342; at 300 only
// 42 would be left, so it keeps its 85 and the columns run past the right edge.
std::vector<int> MediaFileListView::ColumnWidths(int width) const
{
    // The name column takes what the others leave.
    std::vector<int> widths;
    int others = 0;
    for (size_t index = 1; index < kColumns.size(); ++index)
        others += kColumns[index].minWidth;
    widths.push_back(std::max(kColumns[0].minWidth, width - others));
    for (size_t index = 1; index < kColumns.size(); ++index)
        widths.push_back(kColumns[index].minWidth);
    return widths;
}

// Adds up the widths of the columns before key. Other views get an empty rectangle, which contains
// no point, so HitHeading finds nothing there.
wxRect MediaFileListView::GetHeadingRect(LibrarySortKey key) const
{
    if (m_viewMode != ViewMode::Details)
        return {};
    const std::vector<int> widths = ColumnWidths(ViewSize().x);
    int x = 0;
    for (size_t index = 0; index < kColumns.size(); ++index) {
        if (kColumns[index].key == key)
            return {x, 0, widths[index], HeaderHeight()};
        x += widths[index];
    }
    return {};
}

// Returns the sort key as a number, which OnLeftDown casts back, or -1 when no heading is hit.
int MediaFileListView::HitHeading(wxPoint point) const
{
    for (const DetailsColumn& column : kColumns)
        if (GetHeadingRect(column.key).Contains(point))
            return static_cast<int>(column.key);
    return -1;
}

void MediaFileListView::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = ViewSize();
    // This has to come before anything reads m_rowTops or m_layout: in the icon view the rows
    // depend on the width.
    if (m_laidOutWidth != size.x && m_viewMode == ViewMode::Icons)
        Relayout();
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    dc.SetFont(GetFont());
    const int top = BodyTop();
    if (m_entries.empty())
        PaintEmpty(*this, dc, wxRect(0, top, size.x, size.y - top));
    // The rows that meet the window, found by their tops.
    const auto firstRow = static_cast<size_t>(
        std::max<ptrdiff_t>(0, std::upper_bound(m_rowTops.begin(), m_rowTops.end(), GetScrollOffset()) - m_rowTops.begin() - 1));
    // The drawn rows are firstRow up to, but not including, endRow. With tops 0, 20 and 60 and an
    // offset of 25, firstRow is 1, a row that begins above the visible body. With no rows both
    // stay 0.
    size_t endRow = firstRow;
    // A row partly scrolled out starts above top; the clipping keeps it out of the headings'
    // strip.
    dc.SetClippingRegion(0, top, size.x, std::max(0, size.y - top));
    // The row count is tested first, so that m_rowTops is not read past the rows.
    while (endRow < m_layout.rows.size() && m_rowTops[endRow] < GetScrollOffset() + size.y - top) {
        const LibraryRow& row = m_layout.rows[endRow];
        const int y = top + m_rowTops[endRow] - GetScrollOffset();
        if (row.IsHeading())
            PaintHeadingRow(dc, row, y, size.x);
        else
            PaintEntryRows(dc, row, y, size.x);
        ++endRow;
    }
    dc.DestroyClippingRegion();
    // Painted after the clipping is lifted, since the headings lie above the body.
    if (m_viewMode == ViewMode::Details)
        PaintHeadings(dc, size.x);
    // Only the rows just drawn are passed on, so scrolling is what brings further thumbnails into
    // the request.
    RequestVisibleThumbnails(firstRow, endRow);
}

// Draws the native header buttons from the same widths that GetHeadingRect uses, so that a click
// meets the heading seen there. The arrow appears on the column of m_order.key alone and points up
// for ascending order.
void MediaFileListView::PaintHeadings(wxDC& dc, int width)
{
    const std::vector<int> widths = ColumnWidths(width);
    int x = 0;
    for (size_t index = 0; index < kColumns.size(); ++index) {
        wxHeaderButtonParams params;
        params.m_labelText = LoadResourceString(kColumns[index].headingId);
        params.m_labelAlignment = index == 1 ? wxALIGN_RIGHT : wxALIGN_LEFT;
        const bool sorted = kColumns[index].key == m_order.key;
        const wxHeaderSortIconType arrow =
            !sorted ? wxHDR_SORT_ICON_NONE : m_order.ascending ? wxHDR_SORT_ICON_UP : wxHDR_SORT_ICON_DOWN;
        const int w = index + 1 == kColumns.size() ? std::max(widths[index], width - x) : widths[index];
        wxRendererNative::Get().DrawHeaderButton(this, dc, wxRect(x, 0, w, HeaderHeight()), 0, arrow, &params);
        x += widths[index];
    }
}

// Draws the group's name with its count, then a lighter line from the text to the right margin.
// The bold font is set before the text is measured, as the extent places both the text and the
// line.
void MediaFileListView::PaintHeadingRow(wxDC& dc, const LibraryRow& row, int y, int width)
{
    const int height = RowHeight(row);
    const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_HOTLIGHT);
    wxFont bold = GetFont().Bold();
    dc.SetFont(bold);
    dc.SetTextForeground(text);
    const wxString heading = MediaFileEntry::GroupHeading(row.group) + wxString::Format(wxT(" (%zu)"), row.count);
    const wxSize extent = dc.GetTextExtent(heading);
    // Centres the text in the row: with y = 100, a height of 24 and text 14 high, it starts at
    // 105.
    const int textY = y + (height - extent.y) / 2;
    dc.DrawText(heading, kTextMargin + 2, textY);
    dc.SetPen(wxPen(Shade(text, 160)));
    const int lineX = kTextMargin + 2 + extent.x + 8;
    // A heading that reaches the right margin gets no line; otherwise it would be drawn backwards.
    if (lineX < width - kTextMargin)
        dc.DrawLine(lineX, y + height / 2, width - kTextMargin, y + height / 2);
    // The rows painted next use whatever font the dc holds, so the plain one is put back.
    dc.SetFont(GetFont());
}

// A row names a range of positions in m_layout.sorted, and each of those holds an index into
// m_entries. The icon cells start at kIconPadding and follow every kIconCellWidth, the same
// geometry that HitTest divides by, so the two must change together.
void MediaFileListView::PaintEntryRows(wxDC& dc, const LibraryRow& row, int y, int width)
{
    const int height = RowHeight(row);
    for (size_t position = row.first; position < row.first + row.count; ++position) {
        const MediaFileEntry& entry = m_entries[m_layout.sorted[position]];
        const bool selected = m_selected.count(entry.id) != 0;
        if (m_viewMode == ViewMode::Details) {
            PaintDetailsRow(dc, entry, wxRect(0, y, width, height), selected);
        } else {
            const int column = static_cast<int>(position - row.first);
            PaintIcon(dc, entry, wxRect(kIconPadding + column * kIconCellWidth, y, kIconCellWidth, height), selected);
        }
    }
}

// Paints from back to front: the selection's fill, the picture, the focus frame, the name. A
// different order would let the fill cover the picture.
void MediaFileListView::PaintIcon(wxDC& dc, const MediaFileEntry& entry, const wxRect& cell, bool selected)
{
    const wxRect picture(cell.x + (cell.width - kThumbWidth) / 2, cell.y + 6, kThumbWidth, kThumbHeight);
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    if (selected) {
        dc.SetPen(wxPen(highlight, 2));
        dc.SetBrush(wxBrush(Shade(highlight, 170)));
        dc.DrawRoundedRectangle(cell.Deflate(2, 2), 4);
    }
    const auto thumbnail = m_thumbnails.find(entry.id);
    if (thumbnail != m_thumbnails.end()) {
        dc.DrawBitmap(thumbnail->second.large, picture.x, picture.y);
    } else {
        // Until a thumbnail is there, a plain box of the same size holds its place.
        dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_3DLIGHT)));
        dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_3DFACE)));
        dc.DrawRectangle(picture);
    }
    // The dotted frame shows only while the list itself has the keyboard focus.
    if (entry.id == m_focusId && HasFocus()) {
        dc.SetPen(wxPen(highlight, 1, wxPENSTYLE_DOT));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(cell.Deflate(1, 1));
    }
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOXTEXT));
    // Centred under the picture by the width measured when the name was shortened: a
    // label would measure it again on every paint.
    const wxRect textRect(cell.x + 3, picture.GetBottom() + 4, cell.width - 6, LineHeight());
    const ShownText& name = ShownName(dc, entry, textRect.width);
    dc.DrawText(name.text, textRect.x + (textRect.width - name.width) / 2, textRect.y);
}

// The cache holds names for one width at a time, and asking for another empties it. Its key is the
// id alone, so whatever changes an entry's name must also drop the cached text.
const MediaFileListView::ShownText& MediaFileListView::ShownName(wxDC& dc, const MediaFileEntry& entry, int width)
{
    // Shortening a name measures it again and again: each is shortened once per width.
    if (width != m_shownNamesWidth) {
        m_shownNames.clear();
        m_shownNamesWidth = width;
    }
    const auto found = m_shownNames.find(entry.id);
    if (found != m_shownNames.end())
        return found->second;
    ShownText shown{wxControl::Ellipsize(entry.name, dc, wxELLIPSIZE_MIDDLE, width)};
    // Measured after shortening, since PaintIcon centres the text by this width.
    shown.width = dc.GetTextExtent(shown.text).x;
    return m_shownNames[entry.id] = std::move(shown);
}

void MediaFileListView::PaintDetailsRow(wxDC& dc, const MediaFileEntry& entry, const wxRect& rowRect, bool selected)
{
    if (selected) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)));
        dc.DrawRectangle(rowRect);
    }
    dc.SetTextForeground(wxSystemSettings::GetColour(selected ? wxSYS_COLOUR_HIGHLIGHTTEXT : wxSYS_COLOUR_LISTBOXTEXT));
    const std::vector<int> widths = ColumnWidths(rowRect.width);
    // Pointers avoid copying the strings on each paint.
    const std::array<const wxString*, 4> texts = {&entry.name, &entry.sizeText, &entry.dimensionsText,
                                                  &entry.durationText};
    int x = 0;
    for (size_t index = 0; index < texts.size(); ++index) {
        wxRect cell(x + kTextMargin, rowRect.y, widths[index] - 2 * kTextMargin, rowRect.height);
        if (index == 0) {
            // A small picture before the name.
            if (const auto thumbnail = m_thumbnails.find(entry.id); thumbnail != m_thumbnails.end())
                dc.DrawBitmap(thumbnail->second.small, cell.x, rowRect.y + (rowRect.height - kSmallThumbHeight) / 2);
            // The picture's space is left free even without a thumbnail, so names line up and do
            // not move when one arrives.
            cell.x += kSmallThumbWidth + kTextMargin;
            cell.width -= kSmallThumbWidth + kTextMargin;
        }
        // The name comes from the cache, shortened in the middle so that its ending stays
        // readable; the other texts are shortened at the end on each paint. A cell too narrow for
        // its margins has a negative width, which is passed as 0.
        const wxString shown = index == 0 ? ShownName(dc, entry, std::max(cell.width, 0)).text
                                          : wxControl::Ellipsize(*texts[index], dc, wxELLIPSIZE_END, std::max(cell.width, 0));
        dc.DrawLabel(shown, cell, (index == 1 ? wxALIGN_RIGHT : wxALIGN_LEFT) | wxALIGN_CENTRE_VERTICAL);
        x += widths[index];
    }
}
