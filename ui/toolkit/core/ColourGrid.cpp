/*
 * Numbers the cells from 0, row by row, and turns that number into a colour, a rectangle or a
 * focus position. Layout must run first: it sets the origin, side, columns and rows that the
 * rectangles, hit tests and vertical key steps read. Before it the column count is 0, so
 * rectangles come back empty and points hit no cell. For a popup, the rectangle from PopupGridRect
 * goes into Layout, and PopupHit then takes the same area.
 */
#include "ui/toolkit/core/ColourGrid.h"

#include <array>

namespace {

// The intensities of the colour cube, darkest first.
constexpr std::array<std::uint8_t, 4> CubeLevels = {0, 96, 176, 255};

} // namespace

int ColourGrid::CellCount() const
{
    return m_palette.empty() ? CubeCellCount : static_cast<int>(m_palette.size());
}

RgbColour ColourGrid::CellColour(int cell) const
{
    // A negative cell gives black, and a number past the end of a palette wraps round to its
    // start.
    if (cell < 0)
        return {};
    if (!m_palette.empty())
        return m_palette[static_cast<size_t>(cell) % m_palette.size()];
    // The cell number is read in base 4 with red as the highest digit: cell 27 is 1, 2, 3, giving
    // 96, 176, 255.
    return {CubeLevels[static_cast<size_t>(cell / 16 % 4)], CubeLevels[static_cast<size_t>(cell / 4 % 4)],
            CubeLevels[static_cast<size_t>(cell % 4)]};
}

int ColourGrid::FindCell(RgbColour colour) const
{
    for (int cell = 0; cell < CellCount(); ++cell)
        if (CellColour(cell) == colour)
            return cell;
    return -1;
}

void ColourGrid::Layout(const PixelRect& grid)
{
    m_grid = grid;
    const auto squares = [&](int side) { return (grid.width / side) * (grid.height / side); };
    int side = 1;
    // The count of squares never grows with the side, so the first failure ends the search. With
    // 64 cells in 160 x 100, side 14 gives 11 x 7 = 77 squares and side 15 gives 60, so 14 stays.
    while (squares(side + 1) > CellCount())
        ++side;
    m_cellSize = side;
    m_columns = std::max(0, grid.width / side);
    m_rows = std::max(0, grid.height / side);
}

PixelRect ColourGrid::CellRect(int cell) const
{
    if (cell < 0 || m_columns == 0)
        return {};
    return {m_grid.x + cell % m_columns * m_cellSize, m_grid.y + cell / m_columns * m_cellSize, m_cellSize,
            m_cellSize};
}

int ColourGrid::CellAt(int x, int y) const
{
    // Points left of or above the grid must go before the division, which rounds towards zero and
    // would put them in column or row 0.
    if (m_columns == 0 || x < m_grid.x || y < m_grid.y)
        return -1;
    const int column = (x - m_grid.x) / m_cellSize, row = (y - m_grid.y) / m_cellSize;
    if (column >= m_columns || row >= m_rows)
        return -1;
    const int cell = row * m_columns + column;
    // Layout leaves spare squares after the last cell; with 77 squares and 64 cells, squares 64 to
    // 76 are no cell.
    return cell < CellCount() ? cell : -1;
}

PixelRect ColourGrid::PopupGridRect(const PixelRect& area, int textHeight, bool hasTopButton)
{
    PixelRect grid = area;
    grid.height -= 2 * textHeight;
    if (hasTopButton) {
        grid.y += 2 * textHeight;
        grid.height -= 2 * textHeight;
    }
    return grid;
}

GridFocus ColourGrid::PopupHit(const PixelRect& area, int x, int y) const
{
    if (x < area.x || x >= area.Right() || y < area.y || y >= area.Bottom())
        return {};
    // With no top button the popup's grid starts at the area's own top, so this case cannot occur.
    if (y < m_grid.y)
        return {GridFocus::TopButton};
    if (y >= m_grid.Bottom())
        return {GridFocus::BottomButton};
    const int cell = CellAt(x, y);
    return cell < 0 ? GridFocus{} : GridFocus::OnCell(cell);
}

GridFocus ColourGrid::ToCellOrButton(int cell, bool hasTopButton) const
{
    if (cell < 0)
        return hasTopButton ? GridFocus{GridFocus::TopButton} : GridFocus::OnCell(0);
    if (cell >= CellCount())
        return {GridFocus::BottomButton};
    return GridFocus::OnCell(cell);
}

int ColourGrid::Step(GridKey key) const
{
    return key == GridKey::Left ? -1 : key == GridKey::Right ? 1 : key == GridKey::Up ? -m_columns : m_columns;
}

int ColourGrid::MoveWithinCells(int cell, GridKey key) const
{
    if (cell < 0)
        return cell;
    const int moved = cell + Step(key);
    return moved >= 0 && moved < CellCount() ? moved : cell;
}

GridFocus ColourGrid::Move(GridFocus from, GridKey key, bool hasTopButton) const
{
    const int step = Step(key);
    switch (from.kind) {
    case GridFocus::TopButton:
        return key == GridKey::Down || key == GridKey::Right ? GridFocus::OnCell(0) : from;
    case GridFocus::BottomButton: {
        if (key == GridKey::Down || key == GridKey::Right)
            return from;
        // These targets count squares, not cells, so one may lie past the last cell; the focus
        // then stays on the button.
        const int lastSquare = m_columns * m_rows - 1;
        const int cell = key == GridKey::Left ? lastSquare : (m_rows - 1) * m_columns;
        return cell >= CellCount() ? from : GridFocus::OnCell(cell);
    }
    case GridFocus::None:
        // Down needs its own case: stepping from -1 with 11 columns would land on cell 10, the end
        // of the first row.
        if (key == GridKey::Down)
            return GridFocus::OnCell(0);
        return ToCellOrButton(-1 + step, hasTopButton);
    case GridFocus::Cell:
        break;
    }
    return ToCellOrButton(from.cell + step, hasTopButton);
}

wxString FormatColourHex(RgbColour colour)
{
    return wxString::Format("%02X%02X%02X", colour.red, colour.green, colour.blue);
}
