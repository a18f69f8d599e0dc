// The sound of a clip dropped on the timeline shows on its track: a waveform tall
// over the tone and flat over the silence, drawn once the level worker has decoded the
// file, inside a frame that stands out from the row.
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>

#include "tests/app/TimelineFrameFixture.h"
#include "ui/timeline/MediaDropTarget.h"
#include "ui/timeline/TrackWnd.h"
#include "ui/timeline/WxElementPainter.h"

namespace {

class TimelineWaveformTest : public TimelineFrameTest {
protected:
    // What the track shows on the screen.
    static wxImage ScreenImage(const wxWindow& window)
    {
        const wxSize size = window.GetClientSize();
        wxBitmap bitmap(size);
        {
            wxMemoryDC memory(bitmap);
            wxScreenDC screen;
            const wxPoint origin = window.ClientToScreen(wxPoint(0, 0));
            memory.Blit(0, 0, size.x, size.y, &screen, origin.x, origin.y);
        }
        return bitmap.ConvertToImage();
    }

    // The pixels of column x drawn in the waveform's blue.
    static int WaveformHeight(const wxImage& image, int x)
    {
        int count = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            count += image.GetBlue(x, y) > image.GetRed(x, y) + 60;
        return count;
    }

    // The tallest waveform column over [from, to).
    int TallestOver(const wxImage& image, int64_t from, int64_t to) const
    {
        const TimeScale& scale = Pane().GetControl().GetTimeScale();
        int tallest = 0;
        for (int x = scale.TimeToX(from); x < scale.TimeToX(to) && x < image.GetWidth(); ++x)
            tallest = std::max(tallest, WaveformHeight(image, x));
        return tallest;
    }
};

} // namespace

TEST_F(TimelineWaveformTest, ADroppedClipsSoundShowsTallOverTheToneAndFlatOverTheSilence)
{
    // Two seconds: a second of silence, then a loud tone.
    testmedia::ClipSpec spec = VideoSpec(true);
    spec.frameCount = 50;
    spec.toneFrom = 1.0;
    spec.toneAmplitude = 0.9;
    const auto clip = m_dir / "silence-then-tone.mp4";
    ASSERT_EQ(testmedia::WriteClip(clip, spec), "");
    m_frame = &MakeFrame();
    ShowWithTimeline(*m_frame);
    const wxPoint start = PointAt(0, 0);
    ASSERT_TRUE(Pane().GetMediaDropTarget().OnDropFiles(start.x, start.y, {Wx(clip)}));

    TrackWnd& sound = *Pane().GetControl().FindTrack(1);
    ASSERT_EQ(sound.GetElementCount(), 1);
    const int rowHeight = sound.GetClientSize().y;
    wxImage shown;
    EXPECT_TRUE(RunLoopUntil([&] {
        shown = ScreenImage(sound);
        return TallestOver(shown, Sec + Sec / 4, Sec + 3 * Sec / 4) > rowHeight / 2;
    })) << "the tone shows once its levels are decoded";
    EXPECT_LE(TallestOver(shown, Sec / 4, 3 * Sec / 4), 2) << "the silence is a flat line";
    EXPECT_GE(TallestOver(shown, Sec / 4, 3 * Sec / 4), 1) << "but a line all the same";

    // The clip's frame stands out from the row's background.
    const int left = sound.GetElementRect(*sound.GetElementAt(0)).x;
    const wxColour frame(shown.GetRed(left, rowHeight / 2), shown.GetGreen(left, rowHeight / 2),
                         shown.GetBlue(left, rowHeight / 2));
    EXPECT_FALSE(testmedia::ColourNear(WxElementPainter::FromWx(frame), sound.GetTrackPalette().background, 40));
}
