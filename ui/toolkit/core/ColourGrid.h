#pragma once
// The grid of colour cells behind the colour picker popup: the cell colours (a
// palette, or a 4 x 4 x 4 colour cube), the layout that fits the cells into a
// rectangle, hit tests, and the keyboard moves between the cells and the popup's
// automatic (top) and more-colours (bottom) buttons.
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "platform/base/PixelRect.h"

struct RgbColour {
    std::uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const RgbColour&) const = default;
};

// Where the popup's keyboard or mouse focus is.
struct GridFocus {
    enum Kind { None, Cell, TopButton, BottomButton };
    Kind kind = None;
    int cell = -1;
    static GridFocus OnCell(int cell) { return {Cell, cell}; }
    bool operator==(const GridFocus&) const = default;
};

enum class GridKey { Left, Right, Up, Down };

class ColourGrid {
public:
    static constexpr int CubeCellCount = 64;
    static constexpr int MinimumGridHeight = 100;

    explicit ColourGrid(std::vector<RgbColour> palette = {}) : m_palette(std::move(palette)) {}

    int CellCount() const;
    RgbColour CellColour(int cell) const;
    // The first cell showing colour, -1 when none does.
    int FindCell(RgbColour colour) const;

    // Fits the cells into grid: the largest square side that still leaves more
    // squares than cells.
    void Layout(const PixelRect& grid);
    const PixelRect& Grid() const { return m_grid; }
    int CellSize() const { return m_cellSize; }
    int Columns() const { return m_columns; }
    int Rows() const { return m_rows; }
    PixelRect CellRect(int cell) const;
    // The cell under a point, -1 outside the cells.
    int CellAt(int x, int y) const;

    // The popup's grid inside its layout area: two text lines off the bottom for the
    // more-colours button, and off the top for the automatic button when it exists.
    static PixelRect PopupGridRect(const PixelRect& area, int textHeight, bool hasTopButton);
    // What lies under a point of the popup laid out in area.
    GridFocus PopupHit(const PixelRect& area, int x, int y) const;
    // The focus after a cursor key; hasTopButton says whether the automatic button exists.
    GridFocus Move(GridFocus from, GridKey key, bool hasTopButton) const;
    // The grid on its own: a cursor key moves the current cell only within the cells.
    int MoveWithinCells(int cell, GridKey key) const;

private:
    GridFocus ToCellOrButton(int cell, bool hasTopButton) const;
    int Step(GridKey key) const;

    std::vector<RgbColour> m_palette;
    PixelRect m_grid;
    int m_cellSize = 1;
    int m_columns = 0;
    int m_rows = 0;
};

// The colour as six hexadecimal digits, red first (FF8000).
wxString FormatColourHex(RgbColour colour);
