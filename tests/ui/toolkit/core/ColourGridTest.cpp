/*
 * Exercises a grid of colour cells, filled from a built-in 64-colour cube or a given palette, and
 * its use by pointer and cursor keys. Layout fixes the cell size and the number of columns on
 * which hit tests and vertical moves depend, so those tests call it first. A GridFocus names a
 * cell, one of the two popup buttons or nothing, and both PopupHit and Move answer with one.
 */
#include <gtest/gtest.h>

#include "ui/toolkit/core/ColourGrid.h"

TEST(ColourGridTest, TheCubeRunsBlueFastestAndThePaletteWraps)
{
    // Each component has four levels and the index is red * 16 + green * 4 + blue, so cell 63 is
    // level 3 in all three: white.
    const ColourGrid cube;
    EXPECT_EQ(cube.CellCount(), 64);
    const RgbColour c0 = cube.CellColour(0), c5 = cube.CellColour(5), c63 = cube.CellColour(63);
    EXPECT_TRUE(c0.red == c0.green && c0.green == c0.blue);
    EXPECT_EQ(c5.red, c0.red);                      // 5 = 0 * 16 + 1 * 4 + 1
    EXPECT_EQ(c5.green, cube.CellColour(1).blue);   // level 1
    EXPECT_EQ(c5.blue, c5.green);
    EXPECT_EQ(c63, (RgbColour{255, 255, 255}));
    EXPECT_EQ(cube.FindCell(c5), 5);
    // A colour that is in no cell gives -1, not the nearest cell.
    EXPECT_EQ(cube.FindCell({1, 2, 3}), -1);

    const ColourGrid palette({{255, 0, 0}, {0, 255, 0}});
    EXPECT_EQ(palette.CellCount(), 2);
    // Index 3 wraps to 3 % 2 = 1, the second colour.
    EXPECT_EQ(palette.CellColour(3), (RgbColour{0, 255, 0}));
}

TEST(ColourGridTest, LayoutTakesTheLargestCellThatLeavesMoreSquaresThanCells)
{
    // The squares must outnumber the 64 cells; an exact fit is refused. In 80x80, sizes 10 and 9
    // both give 8 x 8 = 64, so 8 is taken with 10 x 10. In 3x3 even one pixel gives just 9
    // squares, and the size stops there.
    const struct {
        PixelRect grid;
        int cellSize, columns, rows;
    } cases[] = {
        {{0, 0, 200, 150}, 20, 10, 7}, // 63 squares at 21 would be too few
        {{0, 0, 80, 80}, 8, 10, 10},
        {{0, 0, 3, 3}, 1, 3, 3},      // never below one pixel
    };
    for (const auto& c : cases) {
        ColourGrid grid;
        grid.Layout(c.grid);
        EXPECT_EQ(grid.CellSize(), c.cellSize);
        EXPECT_EQ(grid.Columns(), c.columns);
        EXPECT_EQ(grid.Rows(), c.rows);
    }
}

TEST(ColourGridTest, HitTestsFindCellsAndThePopupButtons)
{
    ColourGrid grid;
    const PixelRect area{0, 0, 200, 150};
    // The buttons take 20 px above and below the grid. At 18 px it has 11 x 6 = 66 squares; 19 px
    // would give 10 x 5 = 50.
    grid.Layout(ColourGrid::PopupGridRect(area, 10, true)); // grid 0,20 200x110: 18 px cells
    ASSERT_EQ(grid.CellSize(), 18);
    ASSERT_EQ(grid.Columns(), 11);
    // Point 150,115 is column 150 / 18 = 8 and row (115 - 20) / 18 = 5, so cell 5 * 11 + 8 = 63.
    // The columns end at 11 * 18 = 198.
    const struct {
        int x, y;
        GridFocus hit;
    } cases[] = {
        {0, 20, GridFocus::OnCell(0)},
        {17, 37, GridFocus::OnCell(0)},
        {18, 20, GridFocus::OnCell(1)},
        {0, 38, GridFocus::OnCell(11)},
        {150, 115, GridFocus::OnCell(63)},
        {162, 115, {}},                     // grid squares past the last cell
        {198, 25, {}},                      // the strip right of the last column
        {50, 5, {GridFocus::TopButton}},
        {50, 140, {GridFocus::BottomButton}},
        {250, 140, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(grid.PopupHit(area, c.x, c.y), c.hit) << c.x << "," << c.y;
        if (c.hit.kind == GridFocus::Cell) {
            EXPECT_EQ(grid.CellAt(c.x, c.y), c.hit.cell);
        }
    }
    EXPECT_EQ(grid.CellRect(12), (PixelRect{18, 38, 18, 18}));
}

TEST(ColourGridTest, CursorKeysWalkTheCellsAndEnterTheButtonsAtTheEnds)
{
    ColourGrid grid;
    grid.Layout({0, 0, 200, 110}); // 11 x 6 squares for 64 cells: the last row starts at 55
    const GridFocus none, top{GridFocus::TopButton}, bottom{GridFocus::BottomButton};
    // Up and Down move by 11 cells: 12 goes to 1, while 60 would reach 71, past cell 63, and so
    // enters the bottom button. Without a top button, a move off the start stays put. Up from the
    // bottom button lands on the first cell of the last row.
    const struct {
        GridFocus from;
        GridKey key;
        bool hasTop;
        GridFocus to;
    } cases[] = {
        {none, GridKey::Down, true, GridFocus::OnCell(0)},
        {GridFocus::OnCell(0), GridKey::Right, true, GridFocus::OnCell(1)},
        {GridFocus::OnCell(12), GridKey::Up, true, GridFocus::OnCell(1)},
        {GridFocus::OnCell(0), GridKey::Left, true, top},
        {GridFocus::OnCell(3), GridKey::Up, true, top},
        {GridFocus::OnCell(0), GridKey::Left, false, GridFocus::OnCell(0)},
        {GridFocus::OnCell(63), GridKey::Right, true, bottom},
        {GridFocus::OnCell(60), GridKey::Down, true, bottom},
        {top, GridKey::Down, true, GridFocus::OnCell(0)},
        {top, GridKey::Right, true, GridFocus::OnCell(0)},
        {top, GridKey::Up, true, top},
        {bottom, GridKey::Up, true, GridFocus::OnCell(55)},
        {bottom, GridKey::Left, true, bottom}, // the last square (65) holds no cell
        {bottom, GridKey::Down, true, bottom},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(grid.Move(cases[i].from, cases[i].key, cases[i].hasTop), cases[i].to) << i;
}

TEST(ColourGridTest, OnItsOwnTheGridKeepsTheCurrentCellInsideTheCells)
{
    ColourGrid grid;
    grid.Layout({0, 0, 200, 110}); // 11 columns
    // A move that would leave the cells is dropped, not shortened: 60 down stays 60 rather than
    // going to 63. With no current cell (-1), keys do not choose one.
    const struct {
        int from;
        GridKey key;
        int to;
    } cases[] = {{0, GridKey::Left, 0},   {0, GridKey::Up, 0},     {5, GridKey::Down, 16}, {60, GridKey::Down, 60},
                 {63, GridKey::Right, 63}, {62, GridKey::Right, 63}, {-1, GridKey::Down, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(grid.MoveWithinCells(c.from, c.key), c.to) << c.from;
}

TEST(ColourGridTest, HexTextIsRedGreenBlue)
{
    EXPECT_EQ(FormatColourHex({255, 128, 0}), "FF8000");
    // Each component is padded to two digits, so 10 becomes 0A.
    EXPECT_EQ(FormatColourHex({0, 0, 10}), "00000A");
}
