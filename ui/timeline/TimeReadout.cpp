/*
 * Sizes and paints the ruler's small text box. FitToText has to run after the text changes, since
 * SetText leaves the stored size alone and GetSize would go on giving the one for the previous
 * text. Measuring and drawing both use GetUiFont, so the box worked out in one suits the text
 * painted in the other.
 */
#include "ui/timeline/TimeReadout.h"

#include "ui/timeline/core/layout/ReadoutLayout.h"
#include "ui/toolkit/drawing/UiFont.h"

#include <algorithm>

#include <wx/dcmemory.h>
#include <wx/settings.h>
#include <wx/tokenzr.h>

namespace {

// Some themes give tool tips a translucent background; the box is drawn solid.
wxColour SolidSystemColour(wxSystemColour index)
{
    const wxColour colour = wxSystemSettings::GetColour(index);
    return {colour.Red(), colour.Green(), colour.Blue()};
}

} // namespace

TimeReadout::TimeReadout(const wxWindow& owner) : m_owner(owner)
{
}

int TimeReadout::EdgeWidth() const
{
    return std::max(1, wxSystemSettings::GetMetric(wxSYS_EDGE_Y, &m_owner));
}

void TimeReadout::FitToText()
{
    m_text = ReadoutLayout::ShortenFirstLine(m_text);
    wxMemoryDC dc;
    dc.SetFont(GetUiFont());
    wxCoord width = 0;
    wxCoord height = 0;
    dc.GetMultiLineTextExtent(m_text, &width, &height);
    const TrackPoint box = ReadoutLayout::BoxSize({width, height}, EdgeWidth());
    m_size = wxSize(box.x, box.y);
}

void TimeReadout::Draw(wxDC& dc, const wxRect& rect) const
{
    const wxFont previousFont = dc.GetFont();
    dc.SetFont(GetUiFont());
    dc.SetPen(wxPen(SolidSystemColour(wxSYS_COLOUR_WINDOWTEXT), 1));
    dc.SetBrush(wxBrush(SolidSystemColour(wxSYS_COLOUR_INFOBK)));
    dc.DrawRectangle(rect);
    const int edge = EdgeWidth();
    const wxRect inside = rect.Deflate(edge, 1);
    dc.SetTextForeground(SolidSystemColour(wxSYS_COLOUR_INFOTEXT));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    wxDCClipper clip(dc, inside);
    // Lines are laid out one under the other, centred vertically as a block; never wrapped.
    wxCoord blockWidth = 0;
    wxCoord blockHeight = 0;
    dc.GetMultiLineTextExtent(m_text, &blockWidth, &blockHeight);
    int y = inside.y + (inside.height - blockHeight) / 2;
    // The escape argument 0 turns off wxSplit's own handling of backslashes, so one in the text is
    // kept as it is.
    for (const wxString& line : wxSplit(m_text, wxT('\n'), 0)) {
        // An empty line is measured as a space, so that it still moves y down by a line's height.
        const wxSize size = dc.GetTextExtent(line.empty() ? wxString(wxT(" ")) : line);
        const int x = m_centred ? inside.x + (inside.width - size.x) / 2 : inside.x;
        dc.DrawText(line, x, y);
        y += size.y;
    }
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
    // A DC that came without a valid font has nothing to be put back.
    if (previousFont.IsOk())
        dc.SetFont(previousFont);
}
