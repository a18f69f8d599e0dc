/*
 * Keeps a position within a range and paints it as a gradient bar with a centred label. The
 * setters store a value and request a repaint, and OnPaint passes the client size to Draw, which
 * works out the filled share and the label afresh each time. Draw uses only its arguments and the
 * stored state, so it can render into another device context too.
 */
#include "ui/toolkit/controls/ProgressBar.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "ui/toolkit/drawing/UiColour.h"

namespace {

constexpr double StartLightening = 0.45;
constexpr double EndDarkening = 0.15;
constexpr int LabelPointSize = 8;

} // namespace

ProgressBar::ProgressBar(wxWindow* parent, wxWindowID id, const wxSize& size)
    : wxWindow(parent, id, wxDefaultPosition, size, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE)
{
    // The theme colour is read once, here; the gradient runs from its lighter shade at the left to
    // its darker one at the right.
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    m_startColour = DeriveUiColour(highlight, UiColourMode::Lighter, StartLightening);
    m_endColour = DeriveUiColour(highlight, UiColourMode::Darker, EndDarkening);
    SetMinSize(size);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &ProgressBar::OnPaint, this);
}

void ProgressBar::SetRange(double minimum, double maximum)
{
    // Written as a negation so that NaN is refused as well. It also keeps the divisor of the share
    // above zero.
    if (!(maximum > minimum))
        return;
    m_minimum = minimum;
    m_maximum = maximum;
    Refresh(false);
}

void ProgressBar::SetPos(double position)
{
    if (position < m_minimum || position > m_maximum)
        return;
    m_position = position;
    Refresh(false);
}

void ProgressBar::ShowPercent(bool percent)
{
    m_showPercent = percent;
    Refresh(false);
}

void ProgressBar::SetLabelText(const wxString& text)
{
    m_text = text;
    Refresh(false);
}

wxString ProgressBar::LabelText() const
{
    if (!m_showPercent)
        return m_text;
    const double share = (m_position - m_minimum) / (m_maximum - m_minimum);
    // The cast drops the fraction: position 45 in the range 0 to 200 is a share of 0.225 and reads
    // 22%.
    return wxString::Format("%d%%", static_cast<int>(share * DefaultMaximum));
}

void ProgressBar::Draw(wxDC& dc, const wxSize& size) const
{
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(0, 0, size.x, size.y);

    const wxRect inner(1, 1, size.x - 2, size.y - 2);
    if (inner.width <= 0 || inner.height <= 0)
        return;
    const double share = (m_position - m_minimum) / (m_maximum - m_minimum);
    const int filled = static_cast<int>(share * inner.width);
    // The gradient spans the whole inner width; the unfilled part is then whitened,
    // so the filled part shows the gradient's share up to the position.
    dc.GradientFillLinear(inner, m_startColour, m_endColour, wxEAST);
    // At 360 x 20 the inner width is 358, so a half-full bar has filled = 179 and whitening starts
    // at x = 181, up to and including 358. At the maximum the start is 360, past the edge, and
    // nothing is whitened.
    const int whiteFrom = inner.x + filled + 1;
    if (whiteFrom < inner.GetRight() + 1) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawRectangle(whiteFrom, inner.y, inner.GetRight() + 1 - whiteFrom, inner.height);
    }

    dc.SetFont(wxFontInfo(LabelPointSize).Bold().Family(wxFONTFAMILY_SWISS));
    dc.SetTextForeground(*wxBLACK);
    const wxString label = LabelText();
    const wxSize extent = dc.GetTextExtent(label);
    // A label wider than the bar gives a negative offset and so sticks out evenly on both sides.
    dc.DrawText(label, static_cast<int>((inner.width - extent.x) * 0.5 + inner.x),
                static_cast<int>((inner.height - extent.y) * 0.5 + inner.y));
}

void ProgressBar::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    Draw(dc, GetClientSize());
}
