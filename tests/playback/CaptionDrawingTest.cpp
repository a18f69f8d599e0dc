// Captions are drawn once and laid over every frame that shows them: the frames must
// hold the same pixels as the text drawn straight into each frame, below the picture
// and on the shaded strip inside it, and a caption that changes shows its new text;
// the lines a caption is broken into start where the drawn text breaks.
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

TEST(CaptionDrawing, ACaptionsLinesStartWhereItsDrawnTextBreaks)
{
    // Letters of two UTF-8 bytes each: the starts count characters, not bytes.
    wxString text;
    for (int word = 0; word < 24; ++word)
        text += wxString::FromUTF8("Grüße ");
    text += wxT("\nend");
    const std::vector<int> starts = OverlayCompositor::CaptionLineStarts(text, kWidth, "Sans", 18);
    ASSERT_GT(starts.size(), 2u);
    EXPECT_EQ(starts.front(), 0);
    for (size_t i = 1; i < starts.size(); ++i) {
        ASSERT_GT(starts[i], starts[i - 1]);
        const wxUniChar before = text[static_cast<size_t>(starts[i]) - 1];
        EXPECT_TRUE(before == ' ' || before == '\n') << "line " << i << " starts inside a word";
    }
    EXPECT_EQ(starts.back(), static_cast<int>(text.length()) - 3) << "the text's own break starts a line";
    // As many lines as the drawn text is high.
    RgbFrame measuring(1, 1);
    FrameCanvas canvas(measuring);
    const int width = kWidth - 2 * OverlayCompositor::kCaptionPadding;
    EXPECT_EQ(canvas.MeasureText(text, width, "Sans", 18),
              static_cast<int>(starts.size()) * canvas.MeasureText(wxT("Ag"), width, "Sans", 18));
    // Of a video whose width is not known, the lines are the text's own.
    EXPECT_EQ(OverlayCompositor::CaptionLineStarts(text, 0, "Sans", 18), (std::vector<int>{0, starts.back()}));
}
