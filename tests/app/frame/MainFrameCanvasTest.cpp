// The preview windows in the main window: the canvas shows the project the frame opens,
// plays it through its own buttons and follows the time selection; the floating preview
// pane shows the second video, shows and hides and keeps its size between runs; the
// media library's preview strip shows it instead when chosen.
#include <functional>
#include <optional>

#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include "app/frame/PreviewCanvasBinding.h"
#include "document/richtext/RichTextToRtf.h"
#include "model/items/StreamType.h"
#include "model/overlays/OverlayObjectA.h"
#include "model/TimeSelectionModel.h"
#include "model/timeline/TimelineModel.h"
#include "playback/view/FullScreenPopup.h"
#include "playback/view/PreviewCanvas.h"
#include "playback/view/PreviewPane.h"
#include "production/sample/GeneratedProject.h"
#include "tests/app/frame/MainFrameFixture.h"
#include "tests/playback/view/PreviewPictures.h"
#include "tests/support/media/TestClip.h"
#include "tests/support/TimeUnits.h"
#include "tests/ui/toolkit/ScreenshotSupport.h"
#include "ui/editors/OverlayEditorDialog.h"
#include "ui/editors/OverlayItemList.h"
#include "ui/editors/RichTextCtrl.h"
#include "ui/editors/RichTextEditor.h"
#include "ui/editors/core/EditorIds.h"
#include "ui/hosts/ClipBinHost.h"
#include "ui/panes/ClipBinPane.h"
#include "ui/timeline/TimelinePane.h"
#include "ui/toolkit/panels/FlatButtonElement.h"

namespace {

class MainFrameCanvasTest : public MainFrameTestBase {
protected:
    // A project of red, then blue (secondsEach seconds of each), written to the
    // temporary folder.
    // withSecondVideo adds a green second video over the red clip, shown small.
    wxString WriteTwoColourProject(int secondsEach = 2, bool withSecondVideo = false, int width = 64, int height = 48)
    {
        const int64_t length = secondsEach * Sec;
        GeneratedProject project;
        project.frameRate = 25.0;
        for (const auto& [name, colour, start] : {std::tuple{"red.mkv", 0xFFFF0000u, int64_t{0}},
                                                  std::tuple{"blue.mkv", 0xFF0000FFu, length}}) {
            testmedia::ClipSpec clip;
            clip.frameCount = 25 * secondsEach;
            clip.pattern = testmedia::Pattern::Solid;
            clip.colour = colour;
            clip.codec = testmedia::Codec::Ffv1;
            clip.width = width;
            clip.height = height;
            EXPECT_EQ(testmedia::WriteClip(m_dir / name, clip), "");
            project.clips.push_back({StreamMainVideo, start, start + length,
                                     wxString::FromUTF8((m_dir / name).string()), clip.width, clip.height, false, {}});
        }
        if (withSecondVideo) {
            testmedia::ClipSpec clip;
            clip.frameCount = 25 * secondsEach;
            clip.pattern = testmedia::Pattern::Solid;
            clip.colour = 0xFF00FF00u;
            clip.codec = testmedia::Codec::Ffv1;
            EXPECT_EQ(testmedia::WriteClip(m_dir / "green.mkv", clip), "");
            project.clips.push_back({StreamSecondVideo, 0, length, wxString::FromUTF8((m_dir / "green.mkv").string()),
                                     clip.width, clip.height, false, {4, 4, clip.width / 4, clip.height / 4}});
        }
        const wxString path = wxString::FromUTF8((m_dir / "colours.fwp").string());
        wxString error;
        EXPECT_TRUE(WriteGeneratedProject(project, path, &error)) << error;
        // Writing it put the program's renderer factory aside.
        InstallTimelineRendererFactory();
        return path;
    }

    // A shown frame with the project open and its first picture in the canvas.
    MainFrame& OpenProject(const wxString& path)
    {
        MainFrame& frame = MakeFrame();
        frame.RestoreWindowPlacement();
        EXPECT_TRUE(RunLoopUntil([&] { return frame.IsShownOnScreen(); }));
        Reopen(frame, path);
        return frame;
    }
    void Reopen(MainFrame& frame, const wxString& path)
    {
        frame.RequestOpenFile({path});
        EXPECT_TRUE(RunLoopUntil([&] {
            return frame.GetProjectPath() == path && frame.GetPreviewCanvasWindow().ProjectPreview().ShownFrame();
        }));
    }

    // Moves the time selection to time and waits until the canvas shows its picture.
    static void ShowTime(MainFrame& frame, int64_t time)
    {
        g_timeSelection.SetSelection(time, time, 0);
        EXPECT_TRUE(RunLoopUntil([&] { return frame.GetPreviewCanvasWindow().ProjectPreview().ShownTime() == time; }))
            << time;
        PumpFor(std::chrono::milliseconds(100));
    }

    // The middle of the canvas's picture on the screen is the project's still frame at
    // time there.
    static void ExpectCanvasShows(MainFrame& frame, int64_t time)
    {
        PreviewCanvas& canvas = frame.GetPreviewCanvasWindow();
        auto* renderer = dynamic_cast<TimelineRenderer*>(frame.GetDocument().GetModel()->GetRenderer());
        ASSERT_NE(renderer, nullptr);
        const RgbFrame still = StillFrame(*renderer, time);
        const uint32_t expected = still.Pixel(still.Width() / 2, still.Height() / 2);
        const wxRect area = canvas.VideoArea();
        const uint32_t shown = ScreenPixel(canvas, wxPoint(area.x + area.width / 2, area.y + area.height / 2));
        EXPECT_TRUE(testmedia::ColourNear(shown, expected, 16)) << std::hex << shown << " vs " << expected;
    }

    static void Click(PreviewCanvas& canvas, int id)
    {
        const FlatButtonElement* button = canvas.Button(id);
        ASSERT_TRUE(button && button->IsUsable()) << id;
        const wxRect rect = button->GetScreenRect();
        wxUIActionSimulator mouse;
        mouse.MouseMove(rect.x + rect.width / 2, rect.y + rect.height / 2);
        PumpFor(std::chrono::milliseconds(50));
        mouse.MouseClick();
        PumpFor(std::chrono::milliseconds(150));
    }
};

TEST_F(MainFrameCanvasTest, ShowsTheOpenedProjectAsTheStillFramePathDrawsIt)
{
    const wxString path = WriteTwoColourProject();
    MainFrame& frame = OpenProject(path);
    PreviewCanvas& canvas = frame.GetPreviewCanvasWindow();
    EXPECT_TRUE(canvas.Transport().IsProjectPreviewActive());
    EXPECT_EQ(frame.GetPreviewCanvas().GetProjectDuration(), 4 * Sec);
    // Opening the project again swaps the model under the preview, which follows.
    for (const bool reopen : {false, true}) {
        if (reopen)
            Reopen(frame, path);
        auto* renderer = dynamic_cast<TimelineRenderer*>(frame.GetDocument().GetModel()->GetRenderer());
        ASSERT_NE(renderer, nullptr);
        for (const int64_t time : {Sec, 3 * Sec}) {
            ShowTime(frame, time);
            ExpectCanvasShows(frame, time);
        }
    }
}

TEST_F(MainFrameCanvasTest, PlayAndPauseButtonsPlayTheProject)
{
    MainFrame& frame = OpenProject(WriteTwoColourProject());
    PreviewCanvas& canvas = frame.GetPreviewCanvasWindow();
    ShowTime(frame, 0);
    Click(canvas, PreviewCanvas::kPlay);
    ASSERT_TRUE(RunLoopUntil([&] { return frame.GetPreviewPosition() > 300 * 10'000; }));
    EXPECT_TRUE(canvas.Button(PreviewCanvas::kPause)->IsShown());
    // Playback moves the selection's position with it.
    EXPECT_TRUE(RunLoopUntil([&] { return g_timeSelection.GetPosition() > 0; }));

    Click(canvas, PreviewCanvas::kPause);
    EXPECT_FALSE(canvas.Transport().IsPlaying());
    const int64_t pausedAt = frame.GetPreviewPosition();
    PumpFor(std::chrono::milliseconds(300));
    EXPECT_EQ(frame.GetPreviewPosition(), pausedAt);
    EXPECT_TRUE(canvas.Button(PreviewCanvas::kPlay)->IsShown());
}

// The transition gallery, opened with its toolbar button, leaves the preview showing
// the project, and the preview's play button plays it.
TEST_F(MainFrameCanvasTest, WhileTheGalleryIsShownThePreviewShowsAndPlaysTheProject)
{
    MainFrame& frame = OpenProject(WriteTwoColourProject());
    PreviewCanvas& canvas = frame.GetPreviewCanvasWindow();
    ShowTime(frame, Sec);
    wxAuiToolBar& toolbar = *frame.GetToolbar();
    ASSERT_TRUE(RunLoopUntil([&] { return toolbar.GetToolEnabled(MainFrame::CmdTransitionGallery); }));
    const wxRect tool = toolbar.GetToolRect(MainFrame::CmdTransitionGallery);
    wxUIActionSimulator mouse;
    frame.Raise();
    mouse.MouseMove(toolbar.ClientToScreen(tool.GetPosition() + tool.GetSize() / 2));
    PumpFor(std::chrono::milliseconds(50));
    mouse.MouseClick();
    ASSERT_TRUE(RunLoopUntil([&] { return frame.GetShownPane() == SwitchablePane::TransitionGallery; }));
    PumpFor(std::chrono::milliseconds(200));
    EXPECT_TRUE(canvas.Transport().IsProjectPreviewActive());
    EXPECT_EQ(canvas.Transport().GetDuration(), 4 * Sec);
    ExpectCanvasShows(frame, frame.GetPreviewPosition());
    const int64_t from = frame.GetPreviewPosition();
    Click(canvas, PreviewCanvas::kPlay);
    EXPECT_TRUE(RunLoopUntil([&] { return frame.GetPreviewPosition() > from + 300 * 10'000; }));
}

TEST_F(MainFrameCanvasTest, PreviewFollowsTheSelectionWithinTheProject)
{
    MainFrame& frame = OpenProject(WriteTwoColourProject());
    g_timeSelection.SetSelection(0, 4 * Sec, 0);
    const int64_t end = frame.GetPreviewPosition(); // the last frame's time
    EXPECT_GT(end, 3 * Sec);
    g_timeSelection.SetSelection(0, 2 * Sec, 0);
    EXPECT_EQ(frame.GetPreviewPosition(), 2 * Sec);
    g_timeSelection.SetSelection(Sec, 9 * Sec, 0);
    EXPECT_EQ(frame.GetPreviewPosition(), end) << "clamped to the project's end";
    // While the recording pane records, the selection leaves the preview alone.
    frame.OnRecordingStarted();
    EXPECT_TRUE(frame.GetPreviewCanvasWindow().Transport().AreCommandsLocked());
    g_timeSelection.SetSelection(0, 3 * Sec, 0);
    EXPECT_EQ(frame.GetPreviewPosition(), end);
    frame.OnRecordingEnded();
    EXPECT_FALSE(frame.GetPreviewCanvasWindow().Transport().AreCommandsLocked());
    g_timeSelection.SetSelection(0, 3 * Sec, 0);
    EXPECT_EQ(frame.GetPreviewPosition(), 3 * Sec);
}

TEST_F(MainFrameCanvasTest, CanvasBarTakesTheFramesWidthChange)
{
    MainFrame& frame = MakeFrame();
    frame.RestoreWindowPlacement();
    ASSERT_TRUE(RunLoopUntil([&] { return frame.IsShownOnScreen(); }));
    PumpFor(std::chrono::milliseconds(100));
    const int before = frame.GetPreviewCanvasWindow().GetSize().x;
    const wxSize size = frame.GetSize();
    frame.SetSize(size.x + 120, size.y);
    EXPECT_TRUE(RunLoopUntil([&] { return frame.GetPreviewCanvasWindow().GetSize().x == before + 120; }))
        << frame.GetPreviewCanvasWindow().GetSize().x << " from " << before;
}

TEST_F(MainFrameCanvasTest, FullScreenTogglesWhilePlaybackContinues)
{
    // Long enough to be still playing on a busy machine.
    MainFrame& frame = OpenProject(WriteTwoColourProject(30));
    wxTheApp->SetTopWindow(&frame);
    PreviewCanvas& canvas = frame.GetPreviewCanvasWindow();
    FullScreenPopup& popup = frame.GetFullScreenPopup();
    // Only the project preview and the clip player go full screen.
    canvas.Transport().SetMode(PreviewCanvasTransport::ModeEmpty, false);
    canvas.ToggleFullScreen();
    EXPECT_FALSE(canvas.IsFullScreen());
    // Back to the project: its closed graph opens again on the renderer.
    frame.GetPreviewCanvas().ShowProjectPreview(false);
    ShowTime(frame, 0);
    Click(canvas, PreviewCanvas::kPlay);
    ASSERT_TRUE(canvas.Transport().IsPlaying());

    Click(canvas, PreviewCanvas::kFullScreen);
    ASSERT_TRUE(RunLoopUntil([&] { return popup.IsShownOnScreen(); }));
    EXPECT_TRUE(canvas.IsFullScreen());
    EXPECT_FALSE(frame.IsShown());
    EXPECT_EQ(canvas.ProjectPreview().GetParent(), &popup);
    EXPECT_EQ(popup.GetRect(), wxDisplay(0u).GetGeometry()) << "the whole monitor";
    EXPECT_EQ(canvas.ProjectPreview().GetSize(), popup.GetClientSize());
    const int64_t entered = canvas.Transport().GetPosition();
    EXPECT_TRUE(RunLoopUntil([&] { return canvas.Transport().GetPosition() > entered; })) << "still playing";

    wxUIActionSimulator keys;
    for (int attempt = 0; attempt < 5 && canvas.IsFullScreen(); ++attempt) {
        popup.Raise();
        canvas.ProjectPreview().SetFocus();
        PumpFor(std::chrono::milliseconds(100));
        keys.Char(WXK_ESCAPE);
        PumpFor(std::chrono::milliseconds(200));
    }
    EXPECT_FALSE(canvas.IsFullScreen());
    EXPECT_TRUE(RunLoopUntil([&] { return frame.IsShownOnScreen() && !popup.IsShown(); }));
    EXPECT_EQ(canvas.ProjectPreview().GetParent(), &canvas);
    EXPECT_EQ(canvas.ProjectPreview().GetRect(), canvas.VideoArea());
    EXPECT_TRUE(canvas.Transport().IsPlaying());
    // Stopping leaves full screen too.
    canvas.ToggleFullScreen();
    ASSERT_TRUE(canvas.IsFullScreen());
    frame.GetPreviewCanvas().Stop();
    EXPECT_FALSE(canvas.IsFullScreen());
    EXPECT_TRUE(frame.IsShown());
}

TEST_F(MainFrameCanvasTest, SpaceInTheTimelinePlaysAndPausesWithoutModifiers)
{
    MainFrame& frame = OpenProject(WriteTwoColourProject(30));
    PreviewCanvas& canvas = frame.GetPreviewCanvasWindow();
    ShowTime(frame, 0);
    wxWindow& timeline = static_cast<wxWindow&>(frame.GetTimelineDock());
    const auto playing = [&] { return canvas.Transport().IsPlaying(); };
    PressUntil(frame, timeline, WXK_SPACE, wxMOD_NONE, playing);
    EXPECT_TRUE(playing());
    PressUntil(frame, timeline, WXK_SPACE, wxMOD_NONE, [&] { return !playing(); });
    EXPECT_FALSE(playing());

    for (const int modifiers : {wxMOD_SHIFT, wxMOD_CONTROL, wxMOD_ALT}) {
        timeline.SetFocus();
        PumpFor(std::chrono::milliseconds(50));
        wxUIActionSimulator().Char(WXK_SPACE, modifiers);
        PumpFor(std::chrono::milliseconds(300));
        EXPECT_FALSE(playing()) << modifiers;
    }

    // With the focus in the canvas, Right steps a frame on.
    const int64_t before = canvas.Transport().GetPosition();
    PressUntil(frame, canvas, WXK_RIGHT, wxMOD_NONE, [&] { return canvas.Transport().GetPosition() > before; });
    EXPECT_GT(canvas.Transport().GetPosition(), before);
    EXPECT_FALSE(playing());
}

TEST_F(MainFrameCanvasTest, F6MovesTheFocusRoundThePanes)
{
    MainFrame& frame = MakeFrame();
    frame.RestoreWindowPlacement();
    ASSERT_TRUE(RunLoopUntil([&] { return frame.IsShownOnScreen(); }));
    wxWindow& timeline = static_cast<wxWindow&>(frame.GetTimelineDock());
    wxWindow* library = frame.GetPaneWindow(SwitchablePane::ClipBin);
    wxWindow* links = frame.GetDockManager().GetPane(MainFrame::kLinksBar).window;
    ASSERT_TRUE(frame.GetDockManager().GetPane(MainFrame::kLinksBar).IsShown());

    // Forwards from the timeline: links, library, timeline; Shift+F6 goes back.
    timeline.SetFocus();
    PressUntil(frame, timeline, WXK_F6, wxMOD_NONE, [&] { return HasFocusWithin(links); });
    EXPECT_TRUE(HasFocusWithin(links));
    PressUntil(frame, *links, WXK_F6, wxMOD_NONE, [&] { return HasFocusWithin(library); });
    EXPECT_TRUE(HasFocusWithin(library));
    PressUntil(frame, *library, WXK_F6, wxMOD_NONE, [&] { return HasFocusWithin(&timeline); });
    EXPECT_TRUE(HasFocusWithin(&timeline));
    PressUntil(frame, timeline, WXK_F6, wxMOD_SHIFT, [&] { return HasFocusWithin(library); });
    EXPECT_TRUE(HasFocusWithin(library));
    PressUntil(frame, *library, WXK_F6, wxMOD_SHIFT, [&] { return HasFocusWithin(links); });
    EXPECT_TRUE(HasFocusWithin(links));

    // With the links hidden, the ring is the library and the timeline only.
    frame.ActivatePane(SwitchablePane::ClipBin, false);
    PressUntil(frame, timeline, WXK_F6, wxMOD_NONE, [&] { return HasFocusWithin(library); });
    EXPECT_TRUE(HasFocusWithin(library));
    PressUntil(frame, *library, WXK_F6, wxMOD_SHIFT, [&] { return HasFocusWithin(&timeline); });
    EXPECT_TRUE(HasFocusWithin(&timeline));
}

// A whole session, for the sanitizer builds to look for leaks and stale pointers:
// open, play, seek about while playing, go full screen and back, close.
TEST_F(MainFrameCanvasTest, ScriptedSessionEndsCleanly)
{
    const wxString path = WriteTwoColourProject();
    MainFrame& frame = OpenProject(path);
    wxTheApp->SetTopWindow(&frame);
    PreviewCanvas& canvas = frame.GetPreviewCanvasWindow();
    ShowTime(frame, 0);
    Click(canvas, PreviewCanvas::kPlay);
    for (int seek = 0; seek < 20; ++seek) {
        g_timeSelection.SetSelection(0, (seek % 8) * Sec / 2, 0);
        if (seek % 5 == 0)
            canvas.Transport().Play(false, true);
        if (seek % 10 == 9)
            canvas.ToggleFullScreen();
        PumpFor(std::chrono::milliseconds(50));
    }
    EXPECT_FALSE(canvas.IsFullScreen()) << "toggled an even number of times";
    Reopen(frame, path);
    canvas.Transport().Play(false, true);
    PumpFor(std::chrono::milliseconds(200));
    frame.GetDocument().SetModified(false);
    frame.Close();
    EXPECT_TRUE(RunLoopUntil([&] { return !m_frames.back(); }));
}

TEST_F(MainFrameCanvasTest, CanvasFloatsDocksBackAndFloatsAgainNextTime)
{
    const wxString path = WriteTwoColourProject();
    wxPoint floatedAt;
    {
        MainFrame& frame = OpenProject(path);
        PreviewCanvas& canvas = frame.GetPreviewCanvasWindow();
        ASSERT_TRUE(canvas.IsDocked());
        Click(canvas, PreviewCanvas::kToggleDocking);
        ASSERT_TRUE(RunLoopUntil([&] { return !canvas.IsDocked() && canvas.IsShownOnScreen(); }));
        // Its button docks it back from the floating frame.
        Click(canvas, PreviewCanvas::kToggleDocking);
        EXPECT_TRUE(RunLoopUntil([&] { return canvas.IsDocked(); }));
        EXPECT_EQ(canvas.GetParent(), frame.GetDockManager().GetPane(MainFrame::kPreviewBar).window);
        EXPECT_EQ(canvas.GetParent()->GetParent(), &frame);

        canvas.ToggleDocking();
        ASSERT_FALSE(canvas.IsDocked());
        PumpFor(std::chrono::milliseconds(100));
        floatedAt = frame.GetDockManager().GetPane(MainFrame::kPreviewBar).floating_pos;
        frame.GetDocument().SetModified(false);
        frame.Close();
        ASSERT_TRUE(RunLoopUntil([&] { return !m_frames.back(); }));
    }
    MainFrame& again = OpenProject(path);
    EXPECT_FALSE(again.GetPreviewCanvasWindow().IsDocked());
    EXPECT_EQ(again.GetDockManager().GetPane(MainFrame::kPreviewBar).floating_pos, floatedAt);
}

TEST_F(MainFrameCanvasTest, PreviewPaneShowsTheSecondVideosOwnPictureAtThePosition)
{
    MainFrame& frame = OpenProject(WriteTwoColourProject(2, true));
    PreviewPane& pane = frame.GetPreviewPane();
    ASSERT_TRUE(pane.ShowPane(true, true));
    ASSERT_TRUE(RunLoopUntil([&] { return pane.IsShownOnScreen(); }));
    EXPECT_FALSE(pane.Surface().OverlayButton().IsShown());
    VideoPreviewWindow& paneVideo = pane.Surface().VideoWindow();
    EXPECT_TRUE(paneVideo.IsShown());
    ShowTime(frame, Sec);
    ASSERT_TRUE(RunLoopUntil([&] { return paneVideo.ShownFrame() && paneVideo.ShownTime() == Sec; }));
    const RgbFrame& second = *paneVideo.ShownFrame();
    const RgbFrame& composed = *frame.GetPreviewCanvasWindow().ProjectPreview().ShownFrame();
    // The canvas shows red with the green inset; the pane the green picture whole.
    EXPECT_TRUE(testmedia::ColourNear(composed.Pixel(composed.Width() - 2, composed.Height() - 2), 0xFFFF0000u, 12));
    for (const auto& [x, y] : {std::pair{1, 1}, std::pair{second.Width() - 2, second.Height() - 2}})
        EXPECT_TRUE(testmedia::ColourNear(second.Pixel(x, y), 0xFF00FF00u, 12)) << std::hex << second.Pixel(x, y);

    // While the canvas plays a clip the pane goes; it comes back with the project.
    ASSERT_TRUE(frame.GetPreviewCanvasWindow().Transport().OpenMediaFile(
        wxString::FromUTF8((m_dir / "red.mkv").string()), "red"));
    EXPECT_TRUE(RunLoopUntil([&] { return !pane.IsShownOnScreen(); }));
    EXPECT_EQ(frame.GetPreviewLayout().paneShown, 1) << "the user's choice stays";
    frame.GetPreviewCanvas().ShowProjectPreview(false);
    EXPECT_TRUE(RunLoopUntil([&] { return pane.IsShownOnScreen(); }));
}

TEST_F(MainFrameCanvasTest, PreviewPaneShownLaterShowsTheSecondVideoFrameGivenWhileHidden)
{
    MainFrame& frame = OpenProject(WriteTwoColourProject(2, true));
    PreviewPane& pane = frame.GetPreviewPane();
    ASSERT_FALSE(pane.IsPaneShown());
    ShowTime(frame, Sec);
    const ProjectPreviewWnd& preview = frame.GetPreviewCanvasWindow().ProjectPreview();
    ASSERT_TRUE(RunLoopUntil([&] { return preview.ShownFrame() && preview.ShownTime() == Sec; }));
    ASSERT_TRUE(pane.ShowPane(true, true));
    const VideoPreviewWindow& paneVideo = pane.Surface().VideoWindow();
    ASSERT_TRUE(paneVideo.ShownFrame());
    EXPECT_EQ(paneVideo.ShownTime(), Sec);
    const RgbFrame& second = *paneVideo.ShownFrame();
    EXPECT_TRUE(testmedia::ColourNear(second.Pixel(1, 1), 0xFF00FF00u, 12)) << std::hex << second.Pixel(1, 1);
}

TEST_F(MainFrameCanvasTest, PreviewPaneShowsHidesAndKeepsItsSizeBetweenRuns)
{
    const wxString path = WriteTwoColourProject();
    {
        MainFrame& frame = OpenProject(path);
        PreviewPane& pane = frame.GetPreviewPane();
        EXPECT_FALSE(pane.IsPaneShown());
        EXPECT_TRUE(pane.ShowPane(true, true));
        EXPECT_TRUE(RunLoopUntil([&] { return pane.IsShownOnScreen(); }));
        EXPECT_EQ(frame.GetPreviewLayout().paneShown, 1);
        // The project has no second video: the pane says so instead of showing black.
        EXPECT_TRUE(pane.Surface().OverlayButton().IsShown());

        wxCommandEvent large(wxEVT_MENU, PreviewPane::kSizeLarge);
        pane.GetEventHandler()->ProcessEvent(large);
        EXPECT_EQ(frame.GetPreviewLayout().previewSizeIndex, 2);
        const wxAuiPaneInfo& bar = frame.GetDockManager().GetPane(MainFrame::kPreviewPaneBar);
        ASSERT_TRUE(bar.IsFloating() && bar.frame);
        EXPECT_EQ(bar.frame->GetClientSize(), wxSize(640 + PreviewPane::kFrameMargin, 480 + PreviewPane::kFrameMargin));

        wxCommandEvent hide(wxEVT_MENU, PreviewPane::kHide);
        pane.GetEventHandler()->ProcessEvent(hide);
        EXPECT_FALSE(pane.IsPaneShown());
        EXPECT_EQ(frame.GetPreviewLayout().paneShown, 0);
        EXPECT_TRUE(pane.ShowPane(true, true));
        frame.GetDocument().SetModified(false);
        frame.Close();
        ASSERT_TRUE(RunLoopUntil([&] { return !m_frames.back(); }));
    }
    MainFrame& again = OpenProject(path);
    EXPECT_EQ(again.GetPreviewLayout().previewSizeIndex, 2);
    EXPECT_TRUE(RunLoopUntil([&] { return again.GetPreviewPane().IsShownOnScreen(); })) << "it was shown on closing";
    EXPECT_EQ(again.GetDockManager().GetPane(MainFrame::kPreviewPaneBar).floating_size,
              wxSize(640 + PreviewPane::kFrameMargin, 480 + PreviewPane::kFrameMargin));
}

// Counts the library's menu requests in place of the window, which would open a menu.
class MenuRequestHost : public ClipBinHost {
public:
    ProductionSettings* GetSettings(ProductionSettings** out) override
    {
        if (out)
            *out = nullptr;
        return nullptr;
    }
    bool OnFilesDropped(const std::vector<wxString>&) override { return false; }
    ProjectDocument* TouchDocument() override { return nullptr; }
    void OnLibraryContextMenu(const std::vector<wxString>&, wxPoint) override { ++menus; }
    int menus = 0;
};

TEST_F(MainFrameCanvasTest, LibraryStripShowsTheSecondVideoAndGivesTheListItsRoomBack)
{
    MainFrame& frame = OpenProject(WriteTwoColourProject(2, true));
    frame.SetSize(900, 700);
    ClipBinPane& library = frame.GetLibrary();
    ASSERT_TRUE(RunLoopUntil([&] { return library.IsShownOnScreen(); }));
    const wxRect wholeList = library.GetList().GetRect();

    frame.UseLibrarySurface(true);
    EXPECT_EQ(library.PreviewSurface().GetModel(), frame.GetDocument().GetModel());
    EXPECT_EQ(frame.GetPreviewPane().Surface().GetModel(), nullptr) << "the pane's surface is detached";
    ASSERT_TRUE(frame.SetSecondVideoShown(true, false));
    EXPECT_TRUE(library.IsPreviewShown());
    EXPECT_FALSE(frame.GetPreviewPane().IsPaneShown()) << "one surface shows the second video";
    EXPECT_EQ(frame.GetPreviewLayout().paneShown, 1);

    // The list ends above the band, which sits on the strip.
    LibraryPreviewStrip& strip = library.PreviewSurface();
    EXPECT_EQ(library.GetList().GetRect().GetBottom() + 1, strip.GetBandTop());
    EXPECT_EQ(library.GetList().GetSize().y, wholeList.height - strip.GetTotalHeight());
    EXPECT_EQ(strip.Band().GetRect().GetBottom() + 1, strip.VideoWindow().GetPosition().y);
    EXPECT_EQ(strip.VideoWindow().GetRect().GetBottom() + 1, library.GetClientSize().y);

    // The strip shows the green second video on the screen.
    VideoPreviewWindow& video = strip.VideoWindow();
    ShowTime(frame, Sec);
    ASSERT_TRUE(RunLoopUntil([&] { return video.ShownFrame() && video.ShownTime() == Sec; }));
    video.Update();
    const VideoRect area = video.VideoArea();
    const uint32_t shown = ScreenPixel(video, wxPoint((area.left + area.right) / 2, (area.top + area.bottom) / 2));
    EXPECT_TRUE(testmedia::ColourNear(shown, 0xFF00FF00u, 16)) << std::hex << shown;
    SaveScreenshot(library, "library-second-video-900.png");

    // A right click on the band or the strip opens nothing; on the list the menu.
    MenuRequestHost menus;
    ClipBinHost* const host = library.GetHost();
    library.SetHost(&menus);
    wxUIActionSimulator mouse;
    for (wxWindow* window : {&strip.Band(), static_cast<wxWindow*>(&video), static_cast<wxWindow*>(&library.GetList())}) {
        const wxRect rect = window->GetScreenRect();
        mouse.MouseMove(rect.x + rect.width / 2, rect.y + rect.height / 2);
        PumpFor(std::chrono::milliseconds(50));
        mouse.MouseClick(wxMOUSE_BTN_RIGHT);
        PumpFor(std::chrono::milliseconds(150));
    }
    library.SetHost(host);
    EXPECT_EQ(menus.menus, 1);
    frame.SetSize(760, 560);
    PumpFor(std::chrono::milliseconds(300));
    SaveScreenshot(library, "library-second-video-760.png");
    frame.SetSize(900, 700);
    PumpFor(std::chrono::milliseconds(300));

    // A lower strip gives the list the room it gives up.
    const int listHeight = library.GetList().GetSize().y;
    library.SetPreviewHeight(100);
    EXPECT_EQ(video.GetSize().y, 100);
    EXPECT_EQ(library.GetList().GetSize().y, listHeight + LibraryPreviewStrip::kDefaultStripHeight - 100);
    EXPECT_EQ(library.GetList().GetRect().GetBottom() + 1, strip.GetBandTop());

    // Hidden, the list has the whole height again and the choice is kept.
    const wxRect shownList = library.GetList().GetRect();
    EXPECT_TRUE(frame.ToggleSecondVideo());
    EXPECT_FALSE(library.IsPreviewShown());
    EXPECT_FALSE(video.IsShown());
    EXPECT_EQ(library.GetList().GetSize().y, shownList.height + strip.GetTotalHeight());
    EXPECT_EQ(frame.GetPreviewLayout().paneShown, 0);

    // Back in the floating pane, the strip gives up the model.
    EXPECT_TRUE(frame.ToggleSecondVideo());
    frame.UseLibrarySurface(false);
    EXPECT_FALSE(library.IsPreviewShown());
    EXPECT_EQ(library.PreviewSurface().GetModel(), nullptr);
    EXPECT_TRUE(RunLoopUntil([&] { return frame.GetPreviewPane().IsShownOnScreen(); }));
    EXPECT_EQ(frame.GetPreviewLayout().secondVideoInLibrary, 0);
}

} // namespace

// An object added and typed in the overlay editor shows in the preview at once (before,
// the preview kept drawing the objects it had when the project was opened).
TEST_F(MainFrameCanvasTest, AnObjectTypedInTheOverlayEditorShowsInThePreviewAtOnce)
{
    MainFrame& frame = OpenProject(WriteTwoColourProject(2, false, 320, 240));
    ShowTime(frame, 12 * Sec / 25); // a frame of the project's 25 a second
    ProjectPreviewWnd& preview = frame.GetPreviewCanvasWindow().ProjectPreview();
    const std::shared_ptr<const RgbFrame> plain = preview.ShownFrame();
    ASSERT_TRUE(plain);
    frame.OnOverlayEditor();
    auto* editor = dynamic_cast<OverlayEditorDialog*>(frame.GetPaneWindow(SwitchablePane::OverlayEditor));
    ASSERT_NE(editor, nullptr);
    wxWindow* add = editor->FindWindow(OverlayEditorControl::kAddButton);
    ASSERT_TRUE(add && RunLoopUntil([&] { return add->IsShownOnScreen(); }));
    wxUIActionSimulator input;
    const wxRect button = add->GetScreenRect();
    input.MouseMove(button.x + button.width / 2, button.y + button.height / 2);
    PumpFor(std::chrono::milliseconds(100));
    input.MouseClick();
    ASSERT_TRUE(RunLoopUntil([&] { return editor->CurrentObject() != nullptr; }));
    editor->TextEditor().Edit().SetFocus();
    PumpFor(std::chrono::milliseconds(100));
    input.Text("WWWW");

    const auto changedPixels = [&] {
        const std::shared_ptr<const RgbFrame> shown = preview.ShownFrame();
        int changed = 0;
        for (int y = 0; y < plain->Height(); ++y)
            for (int x = 0; x < plain->Width(); ++x)
                changed += testmedia::ColourNear(shown->Pixel(x, y), plain->Pixel(x, y), 24) ? 0 : 1;
        return changed;
    };
    EXPECT_TRUE(RunLoopUntil([&] { return changedPixels() > 40; })) << changedPixels();
}

// An object whose text has the automatic colour keeps it after an object with red text
// was shown in the overlay editor: on the screen and in what an edit stores (before,
// the editor carried the red over into the next object and stored it there).
TEST_F(MainFrameCanvasTest, AnObjectsAutomaticColourStaysAfterARedObjectWasShown)
{
    MainFrame& frame = OpenProject(WriteTwoColourProject(2, false, 320, 240));
    TimelineModel& model = *frame.GetDocument().GetModel();
    std::vector<int> clips;
    model.ListItemIdsOfStream(StreamMainVideo, &clips);
    ASSERT_FALSE(clips.empty());
    RichTextFormat red;
    red.autoColour = false;
    red.colour = 0xFF0000;
    const auto addObject = [&](const wxString& text, const RichTextFormat& format, int64_t start) {
        auto object = std::make_unique<OverlayObjectA>(&model, clips.front());
        object->SetStart(start);
        object->SetEnd(start + Sec);
        object->placement = RectF{10, 10, 100, 50};
        object->richText = RichTextToRtf(RichText::FromPlainText(text, format));
        return model.AddOverlayObjectWithItem(std::move(object));
    };
    OverlayObject* redObject = addObject(wxT("Red"), red, 0);
    OverlayObject* plainObject = addObject(wxT("Plain"), RichTextFormat(), Sec);
    frame.OnOverlayEditor();
    auto* editor = dynamic_cast<OverlayEditorDialog*>(frame.GetPaneWindow(SwitchablePane::OverlayEditor));
    ASSERT_TRUE(editor && RunLoopUntil([&] { return editor->IsShownOnScreen(); }));
    editor->RefreshList();

    // Each chosen in the object list with a click.
    wxUIActionSimulator input;
    for (const OverlayObject* chosen : {redObject, plainObject}) {
        OverlayItemList& list = editor->List();
        wxRect row;
        ASSERT_TRUE(list.GetItemRect(list.RowOfId(chosen->id), row));
        input.MouseMove(list.ClientToScreen(row.GetPosition() + wxPoint(row.width / 2, row.height / 2)));
        PumpFor(std::chrono::milliseconds(100));
        input.MouseClick();
        ASSERT_TRUE(RunLoopUntil([&] { return editor->CurrentObject() == chosen; }));
    }
    RichTextCtrl& edit = editor->TextEditor().Edit();
    wxRichTextAttr shown;
    edit.GetStyle(0, shown);
    EXPECT_FALSE(shown.HasTextColour() && shown.GetTextColour() == *wxRED) << "the plain object shows red";

    edit.SetFocus();
    edit.SetInsertionPointEnd();
    PumpFor(std::chrono::milliseconds(100));
    input.Text("ly");
    ASSERT_TRUE(RunLoopUntil([&] { return plainObject->richText.find("Plainly") != std::string::npos; }));
    EXPECT_EQ(plainObject->richText.find("\\cf"), std::string::npos) << plainObject->richText;
    EXPECT_NE(redObject->richText.find("\\cf"), std::string::npos) << "the red object stays red";
}

// As the program opens a project named on its command line: the open is asked for
// before the docking bars' contents are in, and they come while it runs.
TEST_F(MainFrameCanvasTest, AProjectOpenedAtStartShowsInTheCanvasWithThePaneAsLeft)
{
    const wxString path = WriteTwoColourProject(2, true);
    for (const bool paneShown : {true, false}) {
        SCOPED_TRACE(paneShown ? "pane left shown" : "pane left hidden");
        {
            MainFrame& last = OpenProject(path);
            PreviewPane& pane = last.GetPreviewPane();
            pane.ShowPane(paneShown, true);
            ASSERT_TRUE(RunLoopUntil([&] { return pane.IsShownOnScreen() == paneShown; }));
            // Over the library, clear of the canvas, where it comes back next time.
            if (paneShown) {
                wxFrame* floating = last.GetDockManager().GetPane(MainFrame::kPreviewPaneBar).frame;
                ASSERT_NE(floating, nullptr);
                floating->Move(last.GetLibrary().GetScreenPosition() + wxPoint(10, 10));
                PumpFor(std::chrono::milliseconds(200));
            }
            last.GetDocument().SetModified(false);
            last.Close();
            ASSERT_TRUE(RunLoopUntil([&] { return !m_frames.back(); }));
        }
        MainFrame& frame = StartFrame();
        frame.RequestOpenFile({path});
        EXPECT_FALSE(frame.AreFirstScreenPiecesBuilt());
        // The program's loop runs the queued open before its first idle turn.
        wxTheApp->ProcessPendingEvents();
        ASSERT_TRUE(RunLoopUntil([&] {
            return frame.AreFirstScreenPiecesBuilt() && frame.GetProjectPath() == path &&
                   frame.GetPreviewCanvasWindow().ProjectPreview().ShownFrame();
        }));
        PumpFor(std::chrono::milliseconds(300));
        EXPECT_TRUE(frame.GetPreviewCanvasWindow().Transport().IsProjectPreviewActive());
        ExpectCanvasShows(frame, 0);

        // The pane is shown as it was left. Left hidden, it has no floating window
        // until the user shows it; either way it floats on its own, never in the main
        // window.
        PreviewPane& pane = frame.GetPreviewPane();
        EXPECT_EQ(pane.IsShownOnScreen(), paneShown);
        EXPECT_EQ(pane.IsPaneShown(), paneShown);
        EXPECT_EQ(frame.GetDockManager().GetPane(MainFrame::kPreviewPaneBar).IsOk(), paneShown);
        if (!paneShown) {
            EXPECT_TRUE(pane.ShowPane(true, true));
            EXPECT_TRUE(RunLoopUntil([&] { return pane.IsShownOnScreen(); }));
        }
        EXPECT_TRUE(frame.GetDockManager().GetPane(MainFrame::kPreviewPaneBar).IsFloating());
        EXPECT_NE(wxGetTopLevelParent(&pane), &frame);
        frame.Close();
        ASSERT_TRUE(RunLoopUntil([&] { return !m_frames.back(); }));
    }
}

// Keys pressed in the first moments, before the idle turns have brought the bars'
// contents, reach what they ask for: it is built then, once, and stays.
TEST_F(MainFrameCanvasTest, KeysPressedBeforeTheBarsContentsArriveReachThem)
{
    const wxString path = WriteTwoColourProject(30);
    // The idle turns are held back while the keys go in.
    std::optional<IdleTurnsHeld> held(std::in_place);
    MainFrame& frame = StartFrame();
    ASSERT_TRUE(RunLoopUntil([&] { return frame.IsShownOnScreen(); }));
    wxWindow& library = *frame.GetPaneWindow(SwitchablePane::ClipBin);
    ASSERT_FALSE(frame.IsDockedPieceBuilt(DockedPiece::TimelineDock));

    // F6 goes from the library to the timeline; Ctrl+O opens a project into the canvas.
    PressUntil(frame, library, WXK_F6, wxMOD_NONE, [&] {
        return frame.IsDockedPieceBuilt(DockedPiece::TimelineDock) && HasFocusWithin(&frame.GetTimelineDockPane());
    });
    EXPECT_TRUE(HasFocusWithin(&frame.GetTimelineDockPane()));
    m_prompt.QueueFile(path);
    PressUntil(frame, library, 'O', wxMOD_CONTROL, [&] { return frame.GetProjectPath() == path; });
    ASSERT_EQ(frame.GetProjectPath(), path);
    PreviewCanvas& canvas = frame.GetPreviewCanvasWindow();
    ASSERT_TRUE(RunLoopUntil([&] { return canvas.ProjectPreview().ShownFrame() != nullptr; }));
    PumpFor(std::chrono::milliseconds(200));
    ExpectCanvasShows(frame, 0);
    // Space in the library plays it.
    PressUntil(frame, library, WXK_SPACE, wxMOD_NONE, [&] { return canvas.Transport().IsPlaying(); });
    EXPECT_TRUE(canvas.Transport().IsPlaying());

    // The rest comes in the idle turns; what was built stays where it is.
    held.reset();
    ASSERT_TRUE(RunLoopUntil([&] { return frame.AreFirstScreenPiecesBuilt(); }));
    EXPECT_EQ(&frame.GetPreviewCanvasWindow(), &canvas);
    EXPECT_EQ(canvas.GetParent()->GetChildren().size(), 1u);
    EXPECT_TRUE(canvas.IsShownOnScreen());
}
