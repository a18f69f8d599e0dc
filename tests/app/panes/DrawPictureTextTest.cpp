/*
 * Draws text on a white bitmap in memory and measures the extent of its dark pixels, so placement
 * is checked within tolerances rather than against a stored picture.
 */
#include <memory>

#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include "app/media/DrawPictureText.h"
#include "tests/ui/toolkit/WxTestSupport.h"

namespace {

using DrawPictureTextTest = WxServicesTest;

// The leftmost and rightmost columns and the top row with a dark pixel; -1 when none.
struct InkBounds {
    int left = -1, right = -1, top = -1;
};

InkBounds DrawAndMeasure(const wxString& text, double x, double y)
{
    wxBitmap bitmap(200, 60, 24);
    {
        // The graphics context is destroyed before the DC it draws on, and both before the bitmap
        // is read, so the drawing is flushed and the bitmap deselected.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        const std::unique_ptr<wxGraphicsContext> graphics(wxGraphicsContext::Create(dc));
        DrawPictureText(*graphics, text, 14, x, y);
    }
    const wxImage image = bitmap.ConvertToImage();
    InkBounds ink;
    for (int row = 0; row < image.GetHeight(); ++row)
        for (int column = 0; column < image.GetWidth(); ++column)
            if (image.GetRed(column, row) < 64 && image.GetGreen(column, row) < 64 && image.GetBlue(column, row) < 64) {
                // The -1 start would win every std::min, so the first dark pixel is taken as it
                // is; std::max needs no such case.
                ink.left = ink.left < 0 ? column : std::min(ink.left, column);
                ink.right = std::max(ink.right, column);
                ink.top = ink.top < 0 ? row : std::min(ink.top, row);
            }
    return ink;
}

TEST_F(DrawPictureTextTest, DrawsBlackTextCentredOnXBelowY)
{
    const InkBounds ink = DrawAndMeasure("Entry one", 100, 20);
    ASSERT_GE(ink.left, 0) << "nothing was drawn";
    // Glyph shapes shift the ink's middle slightly: columns 70 to 131 give 100.5, which passes.
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 100, 4);
    EXPECT_GE(ink.top, 20);
    EXPECT_LT(ink.top, 30);
    EXPECT_GT(ink.right - ink.left, 40);

    EXPECT_LT(DrawAndMeasure("", 100, 20).left, 0);
}

} // namespace
