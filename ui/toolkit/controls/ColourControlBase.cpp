/*
 * Shows a palette as a grid of cells with a preview box of the current colour at its right.
 * m_current holds the chosen cell, negative for none, and both painting and GetSelectedColour read
 * it. Keys and clicks go through SetCurrent, which repaints and notifies the parent, while
 * SelectColour changes the cell silently. The grid's layout isn't refreshed on resize, so each
 * handler that needs cell positions calls Layout with GridArea first.
 */
#include "ui/toolkit/controls/ColourControlBase.h"

#include <wx/dcbuffer.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include "resources/StringTable.h"
#include "ui/toolkit/controls/GridKeys.h"
#include "ui/toolkit/core/ToolkitIds.h"

wxDEFINE_EVENT(EVT_COLOUR_GRID_CHANGED, wxCommandEvent);

namespace {

constexpr int PreviewLines = 2; // the preview box is this many text lines wide

} // namespace

ColourControlBase::ColourControlBase(wxWindow* parent, wxWindowID id, std::vector<RgbColour> palette,
                                     const wxPoint& pos, const wxSize& size)
    : wxWindow(parent, id, pos, size, wxWANTS_CHARS | wxBORDER_NONE), m_grid(std::move(palette))
{
    // Needed by wxAutoBufferedPaintDC in OnPaint, which clears the background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &ColourControlBase::OnPaint, this);
    Bind(wxEVT_KEY_DOWN, &ColourControlBase::OnKeyDown, this);
    Bind(wxEVT_LEFT_DOWN, &ColourControlBase::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &ColourControlBase::OnLeftDown, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) { Refresh(); e.Skip(); });
}

PixelRect ColourControlBase::GridArea() const
{
    const wxSize size = GetClientSize();
    // The grid gets what the preview leaves: a client width of 200 and a character height of 16
    // give 168. A window narrower than the preview gives 0, not a negative width.
    return {0, 0, std::max(0, size.x - PreviewLines * GetCharHeight()), size.y};
}

bool ColourControlBase::GetSelectedColour(RgbColour& colour) const
{
    if (m_current < 0)
        return false;
    colour = m_grid.CellColour(m_current);
    return true;
}

void ColourControlBase::SelectColour(RgbColour colour)
{
    m_current = m_grid.FindCell(colour);
    Refresh();
}

void ColourControlBase::SetCurrent(int cell)
{
    // Choosing the current cell again sends no event.
    if (cell == m_current)
        return;
    m_current = cell;
    Refresh();
    wxCommandEvent changed(EVT_COLOUR_GRID_CHANGED, GetId());
    changed.SetEventObject(this);
    changed.SetInt(cell);
    // m_current is already set, so a handler that calls GetSelectedColour gets the new colour.
    ProcessWindowEvent(changed);
}

void ColourControlBase::OnKeyDown(wxKeyEvent& event)
{
    // The window may have been resized since the last layout.
    m_grid.Layout(GridArea());
    const int keyCode = event.GetKeyCode();
    if (const std::optional<GridKey> key = ToGridKey(keyCode))
        SetCurrent(m_grid.MoveWithinCells(m_current, *key));
    else if (IsPickKey(keyCode))
        SetCurrent(m_current < 0 ? 0 : m_current);
    else
        event.Skip();
}

void ColourControlBase::OnLeftDown(wxMouseEvent& event)
{
    SetFocus();
    m_grid.Layout(GridArea());
    const int cell = m_grid.CellAt(event.GetX(), event.GetY());
    // A click that hits no cell keeps the current selection.
    if (cell >= 0)
        SetCurrent(cell);
}

void ColourControlBase::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    dc.Clear();
    m_grid.Layout(GridArea());
    const wxColour shadow = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    for (int cell = 0; cell < m_grid.CellCount(); ++cell) {
        const PixelRect r = m_grid.CellRect(cell);
        const RgbColour colour = m_grid.CellColour(cell);
        dc.SetPen(cell == m_current ? *wxBLACK_PEN : wxPen(shadow));
        dc.SetBrush(wxColour(colour.red, colour.green, colour.blue));
        // Each cell is drawn one pixel in on all sides, which separates neighbours, and never
        // smaller than one pixel.
        dc.DrawRectangle(r.x + 1, r.y + 1, std::max(1, r.width - 2), std::max(1, r.height - 2));
    }
    // The preview box: the current colour, its name written upwards in the inverse colour.
    const wxSize size = GetClientSize();
    const PixelRect area = GridArea();
    const wxRect preview(area.Right() + 2, 0, size.x - area.Right() - 2, size.y);
    RgbColour colour;
    const bool hasColour = GetSelectedColour(colour);
    dc.SetPen(wxPen(shadow));
    dc.SetBrush(hasColour ? wxColour(colour.red, colour.green, colour.blue)
                          : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    dc.DrawRectangle(preview);
    // Each channel is subtracted from 255, so a (255, 200, 0) background gets (0, 55, 255) text.
    dc.SetTextForeground(hasColour ? wxColour(255 - colour.red, 255 - colour.green, 255 - colour.blue)
                                   : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
    const wxString label = LoadResourceString(IDS_COLOUR_PREVIEW);
    const wxSize text = dc.GetTextExtent(label);
    // Rotated by 90 degrees, the text runs upwards from its start point, so its height takes up
    // horizontal room and its width vertical. In a preview 100 high, a label 40 long starts at y
    // 70 and ends at 30, which centres it.
    dc.DrawRotatedText(label, preview.x + (preview.width - text.y) / 2, preview.y + (preview.height + text.x) / 2, 90);
    // The focus frame surrounds the grid only, not the preview.
    if (HasFocus())
        wxRendererNative::Get().DrawFocusRect(this, dc, wxRect(0, 0, area.width, area.height));
}
