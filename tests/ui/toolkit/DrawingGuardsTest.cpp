/*
 * Draws into small in-memory bitmaps to check that guards for pen, font and brush put back what a
 * context had selected, and that a BitmapDC leaves a caller's bitmap usable. Each test sets a
 * known state, changes it in an inner scope or call, and compares once that has ended.
 */
#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/image.h>

#include "ui/toolkit/drawing/BitmapDC.h"
#include "ui/toolkit/drawing/SelectObjectGuard.h"
#include "ui/toolkit/drawing/SelectedPenGuard.h"

namespace {

struct MemoryCanvas {
    wxBitmap bitmap{wxSize(16, 16)};
    // Declared after bitmap, so it is built on a finished bitmap and destroyed before it.
    wxMemoryDC dc{bitmap};
};

} // namespace

TEST(DrawingGuardsTest, AnEarlyReturnStillRestoresThePreviousPen)
{
    MemoryCanvas canvas;
    // The width of 3 is checked too, so putting back the colour alone would not pass.
    canvas.dc.SetPen(wxPen(*wxRED, 3));
    const auto drawUntilNothingToDo = [&](bool leaveEarly) {
        SelectedPenGuard pen(canvas.dc, *wxBLUE);
        EXPECT_EQ(canvas.dc.GetPen().GetColour(), *wxBLUE);
        if (leaveEarly)
            return;
        canvas.dc.DrawLine(0, 0, 15, 15);
    };
    for (bool leaveEarly : {true, false}) {
        drawUntilNothingToDo(leaveEarly);
        EXPECT_EQ(canvas.dc.GetPen().GetColour(), *wxRED);
        EXPECT_EQ(canvas.dc.GetPen().GetWidth(), 3);
    }
}

TEST(DrawingGuardsTest, NestedGuardsRestoreInReverseOrder)
{
    MemoryCanvas canvas;
    const wxFont original = wxFontInfo(10).Family(wxFONTFAMILY_SWISS);
    canvas.dc.SetFont(original);
    canvas.dc.SetBrush(*wxGREEN_BRUSH);
    {
        SelectObjectGuard font(canvas.dc, wxFontInfo(20).Bold());
        SelectObjectGuard brush(canvas.dc, *wxBLACK_BRUSH);
        {
            SelectObjectGuard inner(canvas.dc, *wxWHITE_BRUSH);
        }
        // inner has ended, so black must be back, while font is still in scope and keeps size 20.
        EXPECT_EQ(canvas.dc.GetBrush().GetColour(), *wxBLACK);
        EXPECT_EQ(canvas.dc.GetFont().GetPointSize(), 20);
    }
    EXPECT_EQ(canvas.dc.GetBrush().GetColour(), *wxGREEN);
    EXPECT_EQ(canvas.dc.GetFont().GetPointSize(), original.GetPointSize());
}

TEST(DrawingGuardsTest, ABitmapContextLeavesAGivenBitmapAliveWithItsDrawing)
{
    MemoryCanvas screen;
    wxBitmap picture(wxSize(8, 8));
    {
        BitmapDC source(screen.dc, picture);
        source.SetBackground(*wxRED_BRUSH);
        source.Clear();
        // Given a bitmap, the context makes none of its own, unlike buffer below.
        EXPECT_FALSE(source.OwnBitmap().IsOk());
    }
    ASSERT_TRUE(picture.IsOk());
    const wxImage image = picture.ConvertToImage();
    EXPECT_EQ(image.GetRed(4, 4), 255);
    EXPECT_EQ(image.GetGreen(4, 4), 0);
    wxMemoryDC again(picture); // usable by another context
    EXPECT_TRUE(again.IsOk());

    BitmapDC buffer(screen.dc, 30, 20);
    EXPECT_EQ(buffer.OwnBitmap().GetSize(), wxSize(30, 20));
    EXPECT_EQ(buffer.GetSize(), wxSize(30, 20));
}
