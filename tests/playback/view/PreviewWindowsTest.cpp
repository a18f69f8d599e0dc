#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include "platform/media/edit/TransitionType.h"
#include "playback/view/AudioLevelMonitor.h"
#include "playback/view/PreviewPlayerWnd.h"
#include "playback/view/TransitionPreviewWnd.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"
#include "tests/ui/toolkit/WxTestSupport.h"

namespace {

constexpr int64_t kFrame = 400'000; // 25 fps

// Clips made once: a numbered 1 s clip, two solid 2 s clips, a stereo tone.
struct PreviewMedia {
    PreviewMedia()
    {
        testmedia::ClipSpec numbered;
        numbered.frameCount = 25;
        numbered.codec = testmedia::Codec::Ffv1;
        EXPECT_EQ(testmedia::WriteClip(dir / "numbered.mkv", numbered), "");
        for (const auto& [name, colour] : {std::pair{"red.mkv", 0xFFFF0000u}, std::pair{"blue.mkv", 0xFF0000FFu}}) {
            testmedia::ClipSpec solid;
            solid.frameCount = 50;
            solid.pattern = testmedia::Pattern::Solid;
            solid.colour = colour;
            solid.codec = testmedia::Codec::Ffv1;
            EXPECT_EQ(testmedia::WriteClip(dir / name, solid), "");
        }
        testmedia::ClipSpec tone;
        tone.frameCount = 0;
        tone.audioRate = 8000;
        tone.audioChannels = 2;
        tone.toneAmplitude = 0.8;
        tone.audioSeconds = 3.0;
        EXPECT_EQ(testmedia::WriteClip(dir / "tone.wav", tone), "");
        tone.audioChannels = 1;
        EXPECT_EQ(testmedia::WriteClip(dir / "tone-mono.wav", tone), "");
    }
    wxString Path(const char* name) const { return wxString::FromUTF8((dir / name).string()); }
    TempDir dir;
};

const PreviewMedia& Media()
{
    static PreviewMedia media;
    return media;
}

struct EndedEvents : PreviewSourceEvents {
    void OnPlaybackEnded(PreviewSource*) override { ++ended; }
    int ended = 0;
};

// The transition window, noting the centre pixel of every frame it is given: the first
// clip shows for a frame or two only, and a busy machine may hand over the next frame
// before the test looks again.
class WatchedTransitionWnd : public TransitionPreviewWnd {
public:
    using TransitionPreviewWnd::TransitionPreviewWnd;
    void ShowFrame(int64_t time, std::shared_ptr<const RgbFrame> frame) override
    {
        if (frame)
            centres.push_back(frame->Pixel(32, 24));
        TransitionPreviewWnd::ShowFrame(time, std::move(frame));
    }
    std::vector<uint32_t> centres;
};

class PreviewWindowsTest : public WxServicesTest {
protected:
    PreviewWindowsTest()
    {
        m_frame->SetSize(100, 100, 400, 300);
        m_frame->Show();
        RunLoopUntil([&] { return m_frame->IsShownOnScreen(); });
    }
    ~PreviewWindowsTest() override { m_frame->Destroy(); }

    // The colour at the window's centre, read back from the screen.
    static wxColour ColourAtCentre(wxWindow& window)
    {
        const wxSize size = window.GetClientSize();
        wxClientDC dc(&window);
        wxColour colour;
        dc.GetPixel(size.x / 2, size.y / 2, &colour);
        return colour;
    }

    wxFrame* m_frame = new wxFrame(nullptr, wxID_ANY, "preview");
};

TEST_F(PreviewWindowsTest, ClipPlayerPlaysAClipInRealTimeThenStopsAndSeeks)
{
    auto* window = new PreviewPlayerWnd(m_frame);
    window->SetSize(m_frame->GetClientSize());
    EndedEvents events;
    window->Player().SetEvents(&events);
    std::vector<int64_t> shown;
    const auto opened = std::chrono::steady_clock::now();
    window->Player().OpenMedia(Media().Path("numbered.mkv"));
    // Frames reach the window as it paints them.
    int64_t last = -2;
    ASSERT_TRUE(RunLoopUntil([&] {
        if (window->ShownTime() != last) {
            last = window->ShownTime();
            shown.push_back(last);
        }
        return events.ended == 1;
    }));
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), 24 * kFrame);
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_LT(shown[i - 1], shown[i]) << "frames in order";
    // Paced by the clock: the end comes no sooner than most of the clip's length after it
    // opened. When the frames were seen tells nothing: a window stalled on a busy
    // machine shows the starting frame and then jumps to the newest.
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - opened);
    EXPECT_GT(took.count(), 24 * kFrame / 10'000 * 7 / 10);
    const PreviewPipeline::Counts counts = window->Player().Pipeline().Statistics();
    EXPECT_EQ(counts.shown + counts.dropped, 25);

    // A seek shows its frame; the picture reaches the screen.
    window->Player().Seek(12 * kFrame, true);
    ASSERT_TRUE(RunLoopUntil([&] { return window->ShownTime() == 12 * kFrame; }));
    EXPECT_EQ(testmedia::ReadFrameNumber(*window->ShownFrame()), 12);
    window->Player().Stop();
    EXPECT_FALSE(window->Player().IsPlaying());
}

TEST_F(PreviewWindowsTest, ClipPlayerScalesTheVideoToTheWindowItWasResizedTo)
{
    auto* window = new PreviewPlayerWnd(m_frame);
    window->SetSize(m_frame->GetClientSize());
    window->Player().OpenPicture(Media().Path("red.mkv"));
    ASSERT_TRUE(RunLoopUntil([&] { return window->ShownFrame() != nullptr; }));
    // Drag the frame's border with the mouse: the window follows and the video fills
    // the new size in its aspect.
    wxUIActionSimulator mouse;
    const wxRect outer = m_frame->GetScreenRect();
    for (int attempt = 0; attempt < 5 && m_frame->GetSize().x == outer.width; ++attempt) {
        m_frame->Raise();
        mouse.MouseMove(outer.GetRight(), outer.GetTop() + outer.height / 2);
        PumpFor(std::chrono::milliseconds(100));
        mouse.MouseDown();
        mouse.MouseMove(outer.GetRight() + 100, outer.GetTop() + outer.height / 2);
        mouse.MouseUp();
        PumpFor(std::chrono::milliseconds(300));
    }
    if (m_frame->GetSize().x == outer.width) // no window manager to drag with under bare Xvfb
        m_frame->SetSize(outer.width + 100, outer.height);
    window->SetSize(m_frame->GetClientSize());
    PumpFor(std::chrono::milliseconds(200));
    const VideoRect area = window->VideoArea();
    const wxSize client = window->GetClientSize();
    EXPECT_TRUE(area.Width() == client.x || area.Height() == client.y);
    EXPECT_NEAR(static_cast<double>(area.Width()) / area.Height(), 64.0 / 48.0, 0.05);
    const wxColour centre = ColourAtCentre(*window);
    EXPECT_GT(centre.Red(), 200);
    EXPECT_LT(centre.Blue(), 60);
}

TEST_F(PreviewWindowsTest, TransitionPreviewPlaysACrossFade)
{
    auto* window = new WatchedTransitionWnd(m_frame);
    window->SetSize(m_frame->GetClientSize());
    EndedEvents events;
    window->Preview().SetEvents(&events);
    window->Preview().SetSampleClips(Media().Path("red.mkv"), Media().Path("blue.mkv"));
    window->Preview().SetTransition(static_cast<int>(TransitionType::CrossFade));
    ASSERT_TRUE(RunLoopUntil([&] { return events.ended == 1; }));
    bool sawRed = false, sawMix = false;
    for (const uint32_t pixel : window->centres) {
        const int red = (pixel >> 16) & 0xFF, blue = pixel & 0xFF;
        sawRed = sawRed || (red > 230 && blue < 25);
        sawMix = sawMix || (red > 60 && red < 195 && blue > 60 && blue < 195);
    }
    EXPECT_TRUE(sawRed);
    EXPECT_TRUE(sawMix);
    const uint32_t end = window->ShownFrame()->Pixel(32, 24);
    EXPECT_GT(end & 0xFF, 230u) << "ends on the second clip";
}

// Counts the pixels of the monitor's window that are mostly green and mostly blue.
std::pair<int, int> LinePixels(wxWindow& window)
{
    const wxSize size = window.GetClientSize();
    wxBitmap shot(size.x, size.y);
    {
        wxMemoryDC memory(shot);
        wxClientDC screen(&window);
        memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
    }
    const wxImage image = shot.ConvertToImage();
    int green = 0, blue = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
            green += (g > 200 && r < 60 && b < 60) ? 1 : 0;
            blue += (b > 200 && r < 100 && g < 100) ? 1 : 0;
        }
    return {green, blue};
}

TEST_F(PreviewWindowsTest, AudioMonitorDrawsTheToneWhilePlayingAndRefusesSilentFiles)
{
    auto* monitor = new AudioLevelMonitor(m_frame);
    monitor->SetSize(m_frame->GetClientSize());
    const int width = monitor->GetClientSize().x;
    // Mono: one green line; stereo: the second channel's blue line over it.
    for (const auto& [file, greenLine, blueLine] :
         {std::tuple{"tone-mono.wav", true, false}, std::tuple{"tone.wav", false, true}}) {
        SCOPED_TRACE(file);
        monitor->OpenFile(Media().Path(file));
        ASSERT_TRUE(RunLoopUntil([&] { return monitor->Player().IsPlaying() && monitor->Player().Levels().PointCount() > 0; }));
        PumpFor(std::chrono::milliseconds(300));
        const auto [green, blue] = LinePixels(*monitor);
        EXPECT_EQ(green > width / 2, greenLine) << green;
        EXPECT_EQ(blue > width / 2, blueLine) << blue;
    }

    monitor->OpenFile(Media().Path("numbered.mkv")); // pictures without sound
    ASSERT_TRUE(RunLoopUntil([&] { return !m_prompt.Questions().empty(); }));
    EXPECT_FALSE(monitor->Player().HasContent());
    EXPECT_FALSE(monitor->Player().IsPlaying());
    PumpFor(std::chrono::milliseconds(100));
    const auto [green, blue] = LinePixels(*monitor);
    EXPECT_EQ(green + blue, 0) << "closed: the grid alone";
}

} // namespace
