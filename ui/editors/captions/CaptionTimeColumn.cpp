/*
 * Paints a column of tabs beside the caption text, one for each visible caption, showing its start
 * time. Nothing about the captions is stored here: each paint asks the source for positions, times
 * and the timing state, so a change shows once the window is repainted. The source is held by
 * reference and must outlive the window.
 */
#include "ui/editors/captions/CaptionTimeColumn.h"

#include <memory>

#include <wx/dcbuffer.h>
#include <wx/graphics.h>
#include <wx/settings.h>

#include "model/TimeText.h"
#include "resources/StringTable.h"
#include "ui/editors/captions/CaptionSegmentSource.h"

namespace {

constexpr int kStrClickNext = 1988;
constexpr double kTabRadius = 5.0;

// Moves each channel towards white by the given share of the remaining distance: 100 with factor
// 0.5 becomes 177, and factor 0 leaves the colour as it is.
wxColour Shade(const wxColour& colour, double factor)
{
    const auto channel = [factor](unsigned char value) {
        return static_cast<unsigned char>(std::min(255.0, value + (255 - value) * factor));
    };
    return {channel(colour.Red()), channel(colour.Green()), channel(colour.Blue())};
}

// A tab with rounded left corners, filled from a lighter top left to the row colour.
void DrawTab(wxGraphicsContext& gc, const wxRect& rect, const wxColour& colour)
{
    wxGraphicsPath path = gc.CreatePath();
    // GetRight and GetBottom name the last pixel inside the rectangle, so one is added to reach
    // the outer edge: x 0 and width 60 give 59, then 60.
    const double left = rect.x, top = rect.y, right = rect.GetRight() + 1, bottom = rect.GetBottom() + 1;
    path.MoveToPoint(right, top);
    path.AddLineToPoint(left + kTabRadius, top);
    path.AddArcToPoint(left, top, left, top + kTabRadius, kTabRadius);
    path.AddLineToPoint(left, bottom - kTabRadius);
    path.AddArcToPoint(left, bottom, left + kTabRadius, bottom, kTabRadius);
    path.AddLineToPoint(right, bottom);
    path.CloseSubpath();
    gc.SetBrush(gc.CreateRadialGradientBrush(left + 25, top + 25, left + 25, top + 25, rect.width, Shade(colour, 0.5),
                                             colour));
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.FillPath(path);
}

} // namespace

CaptionTimeColumn::CaptionTimeColumn(wxWindow* parent, const CaptionSegmentSource& source)
    : wxWindow(parent, wxID_ANY), m_source(source)
{
    // wxAutoBufferedPaintDC needs this style; the background is then cleared in OnPaint alone,
    // which avoids flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CaptionTimeColumn::OnPaint, this);
}

void CaptionTimeColumn::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.Clear();
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (!gc)
        return;
    const int count = m_source.GetSegmentCount();
    const bool running = m_source.IsSyncActive() && !m_source.IsSyncPaused();
    // While timing runs, the last caption is the one being timed, so it is lit instead of the one
    // at the caret.
    const int highlighted = running ? count - 1 : m_source.GetCurrentSegment();
    // The metric can be missing on a platform and is then not positive; 2 pixels stand in.
    const int edge = wxSystemSettings::GetMetric(wxSYS_EDGE_Y, this) > 0 ? wxSystemSettings::GetMetric(wxSYS_EDGE_Y, this) : 2;
    const int lineHeight = GetCharHeight();
    for (int i = 0; i < count; ++i) {
        wxPoint at, next;
        int64_t time = 0;
        if (!m_source.GetSegmentPos(i, &at) || !m_source.GetSegmentTime(i, &time))
            continue;
        const bool last = i + 1 == count;
        // A row ends where the next caption begins; the last one, or one whose successor has no
        // position, ends below the text.
        if (last || !m_source.GetSegmentPos(i + 1, &next))
            next = m_source.GetTextEndPos();
        // The last row is at least one line high plus half a line. With at.y 100, line height 16
        // and the text ending at 110, the bottom is 116 + 8 = 124.
        int bottom = last ? std::max(next.y, at.y + lineHeight) + lineHeight / 2 : next.y;
        if (bottom < 0 || at.y > size.y)
            continue;
        // During a pause, a box with a prompt takes the place of the last caption's tab and time.
        if (last && m_source.IsSyncActive() && m_source.IsSyncPaused()) {
            const wxString ask = LoadResourceString(kStrClickNext);
            wxRect box(0, at.y, size.x, lineHeight * 3 + 4);
            gc->SetBrush(wxBrush(Shade(wxColour(0, 0xFF, 0), 0.6)));
            gc->SetPen(*wxBLACK_PEN);
            gc->DrawRectangle(box.x, box.y, box.width - 1, box.height - 1);
            dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
            dc.DrawLabel(ask, box.Deflate(edge), wxALIGN_CENTER_HORIZONTAL | wxALIGN_TOP);
            continue;
        }
        const bool light = i == highlighted;
        // Starting one pixel down leaves a gap between tabs: a row from 100 to 120 fills pixels
        // 101 to 119, and the next tab starts at 121. Captions closer together than a line still
        // get a tab of full line height.
        const wxRect tab(0, at.y + 1, size.x, std::max(bottom - at.y - 1, lineHeight));
        DrawTab(*gc, tab, wxSystemSettings::GetColour(light ? wxSYS_COLOUR_HIGHLIGHT : wxSYS_COLOUR_BTNFACE));
        wxString text;
        FormatTimeText(time, &text, 1);
        dc.SetFont(GetFont());
        dc.SetTextForeground(wxSystemSettings::GetColour(light ? wxSYS_COLOUR_HIGHLIGHTTEXT : wxSYS_COLOUR_BTNTEXT));
        dc.DrawText(text, edge + 2, at.y + edge);
    }
}
