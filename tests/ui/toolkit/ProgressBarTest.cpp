/*
 * Checks which ranges and positions ProgressBar accepts, what its label says and which pixels it
 * paints. The painting is drawn into a bitmap through Draw, so the frame is never shown.
 */
#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "ui/toolkit/controls/ProgressBar.h"

namespace {

struct BarInFrame {
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "bar");
    ProgressBar* bar = new ProgressBar(frame, wxID_ANY, wxSize(120, 30));
    // The bar is a child of the frame and goes with it.
    ~BarInFrame() { frame->Destroy(); }
};

wxImage Render(const ProgressBar& bar, const wxSize& size)
{
    wxBitmap bitmap(size);
    {
        // The inner block ends the DC before the bitmap is read, since a bitmap should not be used
        // elsewhere while it is selected into a DC.
        wxMemoryDC dc(bitmap);
        bar.Draw(dc, size);
    }
    return bitmap.ConvertToImage();
}

bool IsWhite(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 255 && image.GetBlue(x, y) == 255;
}

} // namespace

TEST(ProgressBarTest, IgnoresEmptyRangesAndPositionsOutsideTheRange)
{
    BarInFrame bar;
    bar.bar->SetRange(0, 100);
    bar.bar->SetPos(40);
    const struct {
        double minimum, maximum, position;
    } ignored[] = {{5, 5, 5}, {10, 2, 4}};
    // An empty range (5 to 5) and a reversed one (10 to 2) both leave 0 to 100 in place.
    for (const auto& c : ignored) {
        bar.bar->SetRange(c.minimum, c.maximum);
        EXPECT_EQ(bar.bar->GetMinimum(), 0.0);
        EXPECT_EQ(bar.bar->GetMaximum(), 100.0);
    }
    // Positions outside the range are dropped, not clamped: the bar stays at 40 and goes to
    // neither 0 nor 100.
    for (double position : {-0.5, 100.5}) {
        bar.bar->SetPos(position);
        EXPECT_EQ(bar.bar->GetPos(), 40.0) << position;
    }
    bar.bar->SetRange(0, 400);
    bar.bar->SetPos(100);
    EXPECT_EQ(bar.bar->LabelText(), "25%");
    bar.bar->ShowPercent(false);
    bar.bar->SetLabelText("Paused");
    EXPECT_EQ(bar.bar->LabelText(), "Paused");
}

TEST(ProgressBarTest, PaintsAnOutlineTheFilledShareAndWhiteBeyondIt)
{
    BarInFrame bar;
    bar.bar->SetRange(0, 100);
    bar.bar->SetPos(50);
    bar.bar->ShowPercent(false); // no label over the pixels sampled
    // A width of 102 leaves 100 pixels between the one-pixel outlines, so at 50 the fill ends near
    // x = 50: 49 is filled and 53 is white.
    const wxImage image = Render(*bar.bar, wxSize(102, 30));

    for (const wxPoint corner : {wxPoint(0, 0), wxPoint(101, 29), wxPoint(50, 0)})
        EXPECT_EQ(image.GetRed(corner.x, corner.y) + image.GetGreen(corner.x, corner.y) + image.GetBlue(corner.x, corner.y), 0)
            << corner.x << "," << corner.y;
    EXPECT_FALSE(IsWhite(image, 5, 15));
    EXPECT_FALSE(IsWhite(image, 49, 15));
    EXPECT_TRUE(IsWhite(image, 53, 15));
    EXPECT_TRUE(IsWhite(image, 100, 15));
    // The gradient darkens from left to right.
    const int left = image.GetRed(2, 15) + image.GetGreen(2, 15) + image.GetBlue(2, 15);
    const int right = image.GetRed(49, 15) + image.GetGreen(49, 15) + image.GetBlue(49, 15);
    EXPECT_GT(left, right);
}
