/*
 * Paints a two-coloured level bar from a clamped integer; SetRange and SetPos keep the value
 * inside the bounds, and OnPaint relies on that for its arithmetic.
 */
#include "ui/panes/recording/LevelMeter.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/settings.h>

LevelMeter::LevelMeter(wxWindow* parent, int id) : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &LevelMeter::OnPaint, this);
}

void LevelMeter::SetRange(int lower, int upper)
{
    m_lower = lower;
    // The range spans at least one unit, so the division by span in OnPaint never meets zero.
    m_upper = std::max(upper, lower + 1);
    SetPos(m_value);
}

void LevelMeter::SetPos(int value)
{
    value = std::clamp(value, m_lower, m_upper);
    if (value != m_value) {
        m_value = value;
        Refresh(false);
    }
}

wxSize LevelMeter::DoGetBestClientSize() const
{
    return FromDIP(wxSize(160, 12));
}

void LevelMeter::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.Clear();
    const int span = m_upper - m_lower;
    // At 160 pixels and range 0 to 128, a value of 112 fills 140: 120 green, then 20 red.
    const int filled = size.x * (m_value - m_lower) / span;
    const int green = size.x * 3 / 4;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(0x30, 0xB0, 0x40)));
    dc.DrawRectangle(0, 0, std::min(filled, green), size.y);
    if (filled > green) {
        dc.SetBrush(wxBrush(wxColour(0xE0, 0x30, 0x20)));
        dc.DrawRectangle(green, 0, filled - green, size.y);
    }
}
