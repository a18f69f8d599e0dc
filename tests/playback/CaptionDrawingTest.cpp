// Captions are drawn once and laid over every frame that shows them: the frames must
// hold the same pixels as the text drawn straight into each frame, below the picture
// and on the shaded strip inside it, and a caption that changes shows its new text.
#include <gtest/gtest.h>

#include "playback/compose/OverlayCompositor.h"

namespace {

constexpr int kWidth = 320, kHeight = 180, kBand = 40;
constexpr uint32_t kPicture = 0xFF3060A0;

CaptionRecord CaptionOf(int64_t time, const wxString& text)
{
    CaptionRecord caption;
    caption.time = time;
    caption.text = text;
    return caption;
}

// The frame of text as drawn directly, without the compositor.
RgbFrame DrawnDirectly(const wxString& text, bool inside)
{
    const int pictureHeight = kHeight;
    RgbFrame frame(kWidth, inside ? kHeight : kHeight + kBand);
    frame.Fill(OverlayCompositor::kOpaqueBlack);
    for (int y = 0; y < pictureHeight; ++y)
        std::fill_n(frame.Row(y), kWidth, kPicture);
    FrameCanvas canvas(frame);
    const int pad = OverlayCompositor::kCaptionPadding;
    const float textWidth = kWidth - 2 * pad;
    if (!inside) {
        canvas.DrawTextIn(text, RectF{4, pictureHeight + 4.0f, textWidth, kBand - 4.0f}, "Sans", 18,
                          OverlayCompositor::kCaptionColour, FrameCanvas::Align::Centre);
        return frame;
    }
    const int strip = canvas.MeasureText(text, static_cast<int>(textWidth), "Sans", 18) + 2 * pad;
    const float top = static_cast<float>(pictureHeight - strip);
    canvas.FillRect(RectF{0, top, kWidth, static_cast<float>(strip)}, OverlayCompositor::kCaptionShade);
    canvas.DrawTextIn(text, RectF{4, top + pad, textWidth, static_cast<float>(strip)}, "Sans", 18,
                      OverlayCompositor::kCaptionColour, FrameCanvas::Align::Centre);
    return frame;
}

int LargestDifference(const RgbFrame& a, const RgbFrame& b)
{
    int largest = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            for (const int shift : {0, 8, 16})
                largest = std::max(largest, std::abs(static_cast<int>((a.Pixel(x, y) >> shift) & 0xFF) -
                                                     static_cast<int>((b.Pixel(x, y) >> shift) & 0xFF)));
    return largest;
}

TEST(CaptionDrawing, FramesShowEachCaptionAsIfDrawnDirectly)
{
    const std::vector<CaptionRecord> captions{CaptionOf(0, "The first caption"),
                                              CaptionOf(100, "Another one, long enough to take two lines here")};
    RgbFrame main(kWidth, kHeight);
    main.Fill(kPicture);
    for (const bool inside : {true, false}) {
        SCOPED_TRACE(inside ? "inside the picture" : "below the picture");
        OverlayCompositor compositor;
        compositor.SetSizes(kWidth, kHeight, kWidth, kHeight, 0);
        compositor.ShowCaptions(true);
        compositor.SetCaptionFontSize(18);
        compositor.SetCaptionLayout(kBand, 2, inside);
        compositor.SetCaptions(&captions, nullptr);
        // Each caption over several frames, then the first one again.
        for (const int64_t time : {10, 20, 110, 120, 30}) {
            SCOPED_TRACE(time);
            RgbFrame out;
            ASSERT_EQ(compositor.Compose(time, main, nullptr, out), S_OK);
            const RgbFrame expected = DrawnDirectly(captions[time >= 100 ? 1 : 0].text, inside);
            ASSERT_EQ(out.Height(), expected.Height());
            EXPECT_LE(LargestDifference(out, expected), 1);
        }
    }
    // The two captions do look different.
    EXPECT_GT(LargestDifference(DrawnDirectly(captions[0].text, true), DrawnDirectly(captions[1].text, true)), 100);
}

} // namespace
