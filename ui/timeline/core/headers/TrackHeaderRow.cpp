/*
 * Keeps the latch and press flags of one header row, changes them on pointer events and draws the
 * row from them. It changes no other row: the listener hears of presses, releases and link clicks
 * and brings the rest of the group into line. The rectangle and neighbours must be set before
 * HitTest and Paint, and HitTest must run before OnPointerDown, because it decides whether a press
 * hits the link icon.
 */
#include "ui/timeline/core/headers/TrackHeaderRow.h"

#include "resources/StringTable.h"
#include "ui/timeline/core/TimelineStringIds.h"

TrackHeaderRow::TrackHeaderRow(HeaderRowListener* listener, TrackPaneBase* track, int captionId)
    : m_listener(listener), m_track(track)
{
    SetCaption(captionId);
}

void TrackHeaderRow::SetCaption(int captionId)
{
    m_captionId = captionId;
    m_caption.clear();
    m_tooltip.clear();
    if (captionId == 0)
        return;
    // The text up to the first line feed is the caption, the rest the tool tip. With the line feed
    // at index 5, the caption is the first 5 characters and the tool tip starts at index 6.
    const wxString text = LoadResourceString(captionId);
    const size_t lineFeed = text.find(wxT('\n'));
    // A line feed that ends the text splits nothing off.
    if (lineFeed == wxString::npos || lineFeed + 1 == text.length()) {
        m_caption = text.BeforeFirst(wxT('\n'));
        return;
    }
    m_caption = text.Left(lineFeed);
    m_tooltip = text.Mid(lineFeed + 1);
}

bool TrackHeaderRow::IsLinkableVideoRow() const
{
    return m_captionId == kStringMainVideoRow || m_captionId == kStringSecondVideoRow;
}

void TrackHeaderRow::SetLatched(bool value)
{
    // Both flags move together, so opening a row also ends a press that is still showing.
    m_latched = m_pressed = value;
    m_listener->RedrawRow(*this);
}

void TrackHeaderRow::SetStyle(bool bold, bool framed, bool linkShown)
{
    m_bold = bold;
    m_framed = framed;
    m_linkShown = linkShown;
}

void TrackHeaderRow::SetNeighbours(bool above, bool below)
{
    m_hasRowAbove = above;
    m_hasRowBelow = below;
}

bool TrackHeaderRow::HitTest(TrackPoint point)
{
    // With a row below, the hit area runs 2 pixels further, matching the 2 pixels by which Paint
    // lowers the top of a row that has one above. A row from 70 to 110 then takes y up to 111.
    const int bottom = m_rect.bottom + (m_hasRowBelow ? 2 : 0);
    const bool inRowHeight = point.y >= m_rect.top && point.y < bottom;
    const bool onButton = inRowHeight && point.x >= m_rect.left && point.x < m_rect.left + kButtonHitWidth;
    if (IsLinkableVideoRow() && m_linkShown && !IsLatchedOrPressed()) {
        // The zone's limits are not shifted by m_rect.left, which fits the panel's placing of rows
        // at x 0.
        m_linkZoneHot = inRowHeight && point.x >= kLinkZoneLeft && point.x < kLinkZoneRight;
        return onButton || m_linkZoneHot;
    }
    m_linkZoneHot = false;
    return onButton;
}

void TrackHeaderRow::OnPointerDown()
{
    if (m_linkZoneHot && !IsLatchedOrPressed()) {
        m_listener->OnLinkClicked(*this);
        // Leaves at once, since the listener may have deleted this row.
        return;
    }
    m_pressed = true;
    m_latched = !m_latched;
    m_listener->RedrawRow(*this);
    m_listener->OnRowPressed(*this);
}

void TrackHeaderRow::OnPointerUp(bool stillOverRow)
{
    if (m_linkZoneHot)
        return;
    m_pressed = false;
    // The listener is asked when the press has latched the row, that is, on closing. A refusal
    // unlatches it wherever the pointer is; otherwise a release off the row undoes the flip made
    // at the press.
    if (m_latched && !m_listener->MayLatch(*this, false))
        m_latched = false;
    else if (!stillOverRow)
        m_latched = !m_latched;
    // The flags must be settled by now, as the panel reads the latch to tell a completed click
    // from one taken back. The row is used again afterwards, so the listener must not delete it
    // here.
    m_listener->OnRowReleased(*this);
    m_listener->RedrawRow(*this);
}

void TrackHeaderRow::Paint(ElementPainter& painter, const HeaderPalette& palette)
{
    TrackRect rect = m_rect;
    if (m_hasRowAbove)
        rect.top += 2;
    const bool down = IsLatchedOrPressed();
    if (m_drawBitmap)
        painter.FillRect(rect, down ? palette.latched : palette.normal);
    const int middle = (rect.top + rect.bottom) / 2;
    if (!m_caption.empty()) {
        painter.SetTextBold(m_bold);
        const TrackPoint extent = painter.TextExtent(m_caption);
        m_textRect = {rect.left + kTextLeft, middle - extent.y / 2, rect.right - 5, middle - extent.y / 2 + extent.y};
        // Cuts off a caption that is wider than the row.
        painter.PushClip(m_textRect);
        painter.Text({m_textRect.left, m_textRect.top}, m_caption, down ? palette.greyText : palette.text);
        painter.PopClip();
    }
    if (m_framed)
        PaintButtonBox(painter, palette);
    const TrackColour connector = down ? palette.greyText : palette.light;
    // Each row draws its half of the connector, from its middle to the edge it shares with a
    // neighbour, so the halves join into one line down the group.
    if (m_hasRowAbove)
        painter.Line({kConnectorX, rect.top}, {kConnectorX, middle}, connector);
    if (m_hasRowBelow)
        painter.Line({kConnectorX, rect.bottom}, {kConnectorX, middle}, connector);
    const bool linkIcon = IsLinkableVideoRow() && m_linkShown;
    if (!m_linkShown)
        painter.Line({kConnectorX, middle}, {kConnectorX + 5, middle}, connector);
    if (linkIcon)
        PaintLinkIcon(painter, palette, middle);
}

void TrackHeaderRow::PaintButtonBox(ElementPainter& painter, const HeaderPalette& palette)
{
    // Boxes of neighbouring rows overlap and leave out the edges between them, so a group looks
    // like one tall button. If one row ends and the next starts at 110, the upper box reaches to
    // 113 and the lower begins at 111.
    const int top = m_hasRowAbove ? m_rect.top + 2 - 1 : m_rect.top + 1;
    const int bottom = m_rect.bottom + (m_hasRowBelow ? 3 : 1);
    const TrackRect box{m_rect.left, top, m_rect.left + kButtonWidth, bottom};
    const bool sunken = IsLatchedOrPressed();
    painter.FillRect(box, sunken ? palette.greyText : palette.highlight);
    // Raised: light on the left and top; sunken: the other way round.
    const TrackColour near = sunken ? palette.shadow : palette.light;
    const TrackColour far = sunken ? palette.light : palette.shadow;
    painter.Line({box.left, box.top}, {box.left, box.bottom}, near);
    painter.Line({box.right - 1, box.top}, {box.right - 1, box.bottom}, far);
    if (!m_hasRowAbove)
        painter.Line({box.left, box.top}, {box.right, box.top}, near);
    if (!m_hasRowBelow)
        painter.Line({box.left, box.bottom - 1}, {box.right, box.bottom - 1}, far);
}

void TrackHeaderRow::PaintLinkIcon(ElementPainter& painter, const HeaderPalette& palette, int middle)
{
    // Two chain links, greyed while the row is down.
    const TrackColour colour = IsLatchedOrPressed() ? palette.greyText : palette.text;
    const int left = 18;
    const int top = middle - 6;
    painter.FrameRect({left, top, left + 7, top + 7}, 1, colour);
    // The squares span x 18 to 25 and 23 to 30, overlapping by 2 pixels, and lie evenly about the
    // middle, from 6 above to 6 below.
    painter.FrameRect({left + 5, top + 5, left + 12, top + 12}, 1, colour);
}
