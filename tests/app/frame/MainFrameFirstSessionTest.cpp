// What a first session with the main window must not get wrong: a new project takes
// its first video's size and shows the video's sound on its track (a waveform, tall
// over the tone and flat over the silence, in a frame that stands out), a failed open
// keeps the open project, a relinked file makes the project a changed one, the
// preview follows the timeline after a new project and after the transitions, and the
// window and a floating preview come up where the user can use them.
#include <filesystem>
#include <fstream>

#include <wx/aui/framemanager.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/uiaction.h>

#include "model/TimeValues.h"
#include "app/frame/PreviewCanvasBinding.h"
#include "app/frame/WindowPlacement.h"
#include "model/TimeSelectionModel.h"
#include "playback/view/PreviewCanvas.h"
#include "tests/app/timeline/TimelineFrameFixture.h"
#include "ui/timeline/MediaDropTarget.h"
#include "ui/timeline/TrackWnd.h"
#include "ui/timeline/WxElementPainter.h"

using namespace std::chrono_literals;

namespace {

class MainFrameFirstSessionTest : public TimelineFrameTest {
protected:
    void ClickRulerAt(int64_t time)
    {
        TimeRulerWnd& ruler = Pane().GetRuler();
        const int x = Pane().GetControl().GetTimeScale().TimeToX(time);
        m_input.MouseMove(ruler.ClientToScreen(wxPoint(x, ruler.GetClientSize().y / 2)));
        PumpFor(100ms);
        m_input.MouseClick();
        PumpFor(300ms);
    }
    // Whether the preview shows the project at time.
    bool PreviewShows(int64_t time) const
    {
        return RunLoopUntil([&] {
            return m_frame->GetPreviewCanvasWindow().Transport().IsProjectPreviewActive() &&
                   m_frame->GetPreviewPosition() == time;
        });
    }

    // A new project in a shown frame, with the clip of spec (written as name) dropped at
    // the timeline's start.
    std::filesystem::path DropOnNewProject(const testmedia::ClipSpec& spec, const char* name)
    {
        const auto clip = m_dir / name;
        EXPECT_EQ(testmedia::WriteClip(clip, spec), "");
        m_frame = &MakeFrame();
        ShowWithTimeline(*m_frame);
        const wxPoint start = PointAt(0, 0);
        EXPECT_TRUE(Pane().GetMediaDropTarget().OnDropFiles(start.x, start.y, {Wx(clip)}));
        return clip;
    }

    // What a paint of the whole row draws.
    static wxImage PaintedImage(TrackWnd& row)
    {
        const wxSize size = row.GetClientSize();
        wxBitmap bitmap(size);
        {
            wxMemoryDC memory(bitmap);
            row.PaintRow(memory, wxRect(wxPoint(0, 0), size));
        }
        return bitmap.ConvertToImage();
    }

    // The tallest column of waveform blue over [from, to) of a track.
    int TallestWaveformOver(const wxImage& image, int64_t from, int64_t to) const
    {
        const TimeScale& scale = Pane().GetControl().GetTimeScale();
        int tallest = 0;
        for (int x = std::max(0, scale.TimeToX(from)); x < scale.TimeToX(to) && x < image.GetWidth(); ++x) {
            int height = 0;
            for (int y = 0; y < image.GetHeight(); ++y)
                height += image.GetBlue(x, y) > image.GetRed(x, y) + 60;
            tallest = std::max(tallest, height);
        }
        return tallest;
    }

    wxUIActionSimulator m_input;
};

} // namespace

TEST_F(MainFrameFirstSessionTest, ANewProjectTakesItsFirstVideosSizeAndShowsItsSound)
{
    // An H.264 video with AAC sound, as cameras and recorders make them.
    testmedia::ClipSpec spec = VideoSpec(true);
    spec.width = 160;
    spec.height = 90;
    spec.codec = testmedia::Codec::H264;
    DropOnNewProject(spec, "wide.mp4");
    int width = 0, height = 0;
    Model().GetFrameSize(&width, &height);
    EXPECT_EQ(wxSize(width, height), wxSize(160, 90));
    EXPECT_EQ(m_frame->GetSettings().dimensions.width, 160u);
    EXPECT_TRUE(m_frame->GetStatusBar()->GetStatusText().Contains("160")) << "the status bar says so";
    // It counts in the video's frames too: times are typed and shown at its rate.
    EXPECT_EQ(Model().GetFrameRate(), static_cast<double>(spec.rateNumerator));
    EXPECT_EQ(g_currentFrameRate, static_cast<double>(spec.rateNumerator));

    ASSERT_EQ(Model().GetItemCount(StreamMainAudio), 1);
    EXPECT_EQ(Pane().GetControl().FindTrack(1)->GetElementCount(), 1) << "the sound shows on its track";
    // As every undo step and every open rebuilds the timeline from the model.
    Pane().Reload(&Model());
    EXPECT_EQ(Pane().GetControl().FindTrack(1)->GetElementCount(), 1) << "and stays there";

    // The preview shows the new project and follows the ruler, to the start of the
    // video's frame under the click.
    ClickRulerAt(Sec / 2);
    EXPECT_TRUE(PreviewShows(Sec / 2 / (Sec / spec.rateNumerator) * (Sec / spec.rateNumerator)));
}

TEST_F(MainFrameFirstSessionTest, ADroppedClipsSoundShowsTallOverTheToneAndFlatOverTheSilence)
{
    // Two seconds: a second of silence, then a loud tone.
    testmedia::ClipSpec spec = VideoSpec(true);
    spec.frameCount = 50;
    spec.toneFrom = 1.0;
    spec.toneAmplitude = 0.9;
    DropOnNewProject(spec, "silence-then-tone.mp4");

    TrackWnd& sound = *Pane().GetControl().FindTrack(1);
    ASSERT_EQ(sound.GetElementCount(), 1);
    const int rowHeight = sound.GetClientSize().y;
    wxImage shown;
    EXPECT_TRUE(RunLoopUntil([&] {
        shown = PaintedImage(sound);
        return TallestWaveformOver(shown, Sec + Sec / 4, Sec + 3 * Sec / 4) > rowHeight / 2;
    })) << "the tone shows once its levels are decoded";
    EXPECT_LE(TallestWaveformOver(shown, Sec / 4, 3 * Sec / 4), 2) << "the silence is a flat line";
    EXPECT_GE(TallestWaveformOver(shown, Sec / 4, 3 * Sec / 4), 1) << "but a line all the same";

    // The clip's frame stands out from the row's background.
    const int left = sound.GetElementRect(*sound.GetElementAt(0)).x;
    const wxColour frame(shown.GetRed(left, rowHeight / 2), shown.GetGreen(left, rowHeight / 2),
                         shown.GetBlue(left, rowHeight / 2));
    EXPECT_FALSE(testmedia::ColourNear(WxElementPainter::FromWx(frame), sound.GetTrackPalette().background, 40));
}

TEST_F(MainFrameFirstSessionTest, AFailedOpenKeepsTheOpenProjectAndItsPreview)
{
    OpenGeneratedProject();
    const wxString project = m_frame->GetProjectPath();
    const auto empty = m_dir / "empty.fwp";
    std::ofstream(empty).close();
    EXPECT_FALSE(m_frame->LoadProject(Wx(empty)));
    EXPECT_EQ(m_frame->GetProjectPath(), project);
    EXPECT_EQ(Model().GetItemCount(StreamMainVideo), 2) << "the open project stays";
    ClickRulerAt(3 * Sec / 2);
    EXPECT_TRUE(PreviewShows(3 * Sec / 2));
}

TEST_F(MainFrameFirstSessionTest, ThePreviewFollowsTheRulerAgainAfterTheTransitions)
{
    OpenGeneratedProject();
    m_frame->OnTransitionGallery();
    ASSERT_EQ(m_frame->GetShownPane(), SwitchablePane::TransitionGallery);
    m_frame->BackToLibrary(); // the View menu's media library
    ASSERT_EQ(m_frame->GetShownPane(), SwitchablePane::ClipBin);
    ClickRulerAt(3 * Sec / 2);
    EXPECT_TRUE(PreviewShows(3 * Sec / 2));
}

TEST_F(MainFrameFirstSessionTest, AFileFoundElsewhereMakesTheProjectAChangedOne)
{
    // The project names the clip where it was; it now lies in another folder.
    const auto moved = m_dir / "moved";
    std::filesystem::create_directories(moved);
    ASSERT_EQ(testmedia::WriteClip(moved / "clip.mp4", VideoSpec(false)), "");
    GeneratedProject project;
    project.clips.push_back({StreamMainVideo, 0, Sec, Wx(m_dir / "clip.mp4"), 64, 48, false, {}});
    const wxString path = Wx(m_dir / "Moved.fwp");
    wxString error;
    ASSERT_TRUE(WriteGeneratedProject(project, path, &error)) << error;
    InstallTimelineRendererFactory();

    m_frame = &MakeFrame();
    m_prompt.QueueAnswer(AnswerYes); // look for it
    m_prompt.QueueFile(Wx(moved / "clip.mp4"));
    ASSERT_TRUE(m_frame->LoadProject(path));
    EXPECT_TRUE(m_frame->GetDocument().IsModified()) << "the new place is kept by the next save";
    m_prompt.QueueAnswer(AnswerNo);
    EXPECT_EQ(m_frame->AskSaveChanges(), AnswerNo) << "closing asks";
}

TEST_F(MainFrameFirstSessionTest, TheWindowComesUpOnMostOfTheScreenAndAFloatingPreviewOverIt)
{
    m_frame = &MakeFrame();
    m_frame->RestoreWindowPlacement();
    ASSERT_TRUE(RunLoopUntil([&] { return m_frame->IsShownOnScreen(); }));
    const wxRect area = wxDisplay(0u).GetClientArea();
    EXPECT_GE(m_frame->GetSize().x, area.width * 3 / 4);
    EXPECT_GE(m_frame->GetSize().y, area.height * 3 / 4);
    EXPECT_TRUE(area.Contains(m_frame->GetRect()));

    // The preview floated over the window's middle at the last run.
    PreviewCanvas& canvas = m_frame->GetPreviewCanvasWindow();
    canvas.ToggleDocking();
    wxAuiPaneInfo& bar = m_frame->GetDockManager().GetPane(MainFrameBase::kPreviewBar);
    ASSERT_TRUE(bar.IsFloating());
    bar.frame->Move(m_frame->GetRect().GetPosition() + m_frame->GetSize() / 3);
    PumpFor(200ms);
    m_frame->SaveWindowPlacement();
    m_frame->Destroy();
    PumpFor(200ms);

    m_frame = &MakeFrame();
    m_frame->RestoreWindowPlacement();
    ASSERT_TRUE(RunLoopUntil([&] { return m_frame->IsShownOnScreen(); }));
    PumpFor(300ms);
    wxAuiPaneInfo& restored = m_frame->GetDockManager().GetPane(MainFrameBase::kPreviewBar);
    ASSERT_TRUE(restored.IsFloating() && restored.frame);
    EXPECT_TRUE(area.Contains(restored.frame->GetRect())) << "on the screen";
    // A click on its middle reaches the preview, not the window under it.
    bool reached = false;
    std::function<void(wxWindow*)> listen = [&](wxWindow* window) {
        window->Bind(wxEVT_LEFT_DOWN, [&](wxMouseEvent& event) {
            reached = true;
            event.Skip();
        });
        for (wxWindow* child : window->GetChildren())
            listen(child);
    };
    listen(restored.frame);
    const wxRect floating = restored.frame->GetScreenRect();
    m_input.MouseMove(floating.GetPosition() + floating.GetSize() / 2);
    PumpFor(100ms);
    m_input.MouseClick();
    EXPECT_TRUE(RunLoopUntil([&] { return reached; })) << "the floating preview is over the window";
}
