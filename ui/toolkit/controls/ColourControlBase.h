#pragma once
// The colour grid on its own: the cells of a palette (or the colour cube) with a
// preview box at the right that shows the current cell's colour. The cursor keys move
// the current cell, Enter or Space start at the first cell, a click picks the cell
// under the pointer; the parent hears EVT_COLOUR_GRID_CHANGED after each change.
#include <wx/window.h>

#include "ui/toolkit/core/ColourGrid.h"

wxDECLARE_EVENT(EVT_COLOUR_GRID_CHANGED, wxCommandEvent);

class ColourControlBase : public wxWindow {
public:
    ColourControlBase(wxWindow* parent, wxWindowID id, std::vector<RgbColour> palette = {},
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(220, 120));

    const ColourGrid& Grid() const { return m_grid; }
    int CurrentCell() const { return m_current; }
    // The current cell's colour; false when no cell is current.
    bool GetSelectedColour(RgbColour& colour) const;
    // Makes the first cell of colour current (none when no cell has it).
    void SelectColour(RgbColour colour);

private:
    PixelRect GridArea() const;
    void SetCurrent(int cell);
    void OnPaint(wxPaintEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    ColourGrid m_grid;
    int m_current = -1;
};
