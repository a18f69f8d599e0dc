/*
 * Drives the project preview canvas in a live wx window with real mouse and key input, then checks
 * what the transport, the buttons and the screen report. Each test gets a fresh fixture holding a
 * two second red and blue project, a fake host and a shown frame that owns the canvas. Tests that
 * need content call ShowProject first, which ties host, renderer and transport together and waits
 * for a first frame. Input and painting go through the event loop, so the tests pump it or wait on
 * a condition before they look at results.
 */
#include <vector>

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/uiaction.h>

#include "model/items/StreamType.h"
#include "playback/view/PreviewCanvas.h"
#include "tests/playback/PlaybackFixtures.h"
#include "tests/playback/PreviewCanvasFakes.h"
#include "tests/playback/view/PreviewPictures.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/toolkit/controls/BitmapSlider.h"
#include "ui/toolkit/controls/PicturePreview.h"
#include "ui/toolkit/panels/FlatButtonElement.h"

namespace {

// Two seconds of project: red for the first second, blue for the second.
struct TwoColourProject : RenderedModel {
    TwoColourProject()
    {
        // At 25 fps a frame lasts 40 ms, so the tests' seeks to 400 ms and 1600 ms land on whole
        // frames, 10 and 40.
        model.SetFrameRate(25.0);
        // The clips abut without a gap: red is [0, 1 s) and blue [1 s, 2 s), which gives the 2 *
        // Sec length that ShowProject hands to the host.
        for (const auto& [start, colour] : {std::pair{int64_t{0}, kRed}, std::pair{Sec, kBlue}}) {
            TimelineItem& item = ItemOf(model, AddItem(model, StreamMainVideo, start, start + Sec, SolidClip(colour)));
            item.width = 64;
            item.height = 48;
            item.frameRate = 25.0;
        }
        EXPECT_EQ(renderer->Update(0), S_OK);
    }
};

// The project and the host are members, so they outlive the destructor's body, where the canvas
// that points at them is taken down. The canvas is a child of the frame and is deleted with it,
// never on its own.
class PreviewCanvasTest : public WxServicesTest {
protected:
    PreviewCanvasTest()
    {
        // The frame already exists here, made by its member initializer. The canvas takes its size
        // from the client area only once the frame is on screen, and the last pump lets layout and
        // painting settle before a test reads rectangles or pixels.
        m_frame->SetSize(100, 100, 520, 420);
        m_canvas = new PreviewCanvas(m_frame);
        m_frame->Show();
        RunLoopUntil([&] { return m_frame->IsShownOnScreen(); });
        m_canvas->SetSize(m_frame->GetClientSize());
        PumpFor(std::chrono::milliseconds(100));
    }
    ~PreviewCanvasTest() override
    {
        // Renderer and host are detached while both still exist. Destroy only schedules a
        // top-level window for deletion, so the pending events are processed here to have the
        // frame and canvas gone before the members they used.
        m_canvas->ProjectPreview().BindRenderer(nullptr);
        m_canvas->Transport().SetHost(nullptr);
        m_frame->Destroy();
        wxTheApp->ProcessPendingEvents();
    }

    void ShowProject()
    {
        // The duration and the end of the play range are set before the transport gets the host,
        // so it cannot read the fake's earlier values.
        m_host.projectDuration = m_host.playRange[1] = 2 * Sec;
        m_canvas->Transport().SetHost(&m_host);
        m_canvas->ProjectPreview().BindRenderer(m_project.renderer);
        m_canvas->Transport().ShowProjectPreview(true);
        ASSERT_TRUE(RunLoopUntil([&] { return m_canvas->ProjectPreview().ShownFrame() != nullptr; }));
    }

    // Clicks the canvas at a point of its client area with the real mouse.
    void ClickAt(wxPoint client)
    {
        wxUIActionSimulator mouse;
        mouse.MouseMove(m_canvas->ClientToScreen(client));
        // The pause lets the canvas handle the pointer's arrival before the button goes down; the
        // longer one after the click lets its handlers run before the caller checks their effect.
        PumpFor(std::chrono::milliseconds(50));
        mouse.MouseClick();
        PumpFor(std::chrono::milliseconds(150));
    }
    void Click(int id)
    {
        const FlatButtonElement* button = m_canvas->Button(id);
        // A hidden or disabled button fails here with its id, rather than later as a click that
        // did nothing.
        ASSERT_TRUE(button && button->IsUsable()) << id;
        const wxRect rect = m_canvas->ButtonRect(id);
        ClickAt(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
    }
    // The id must be one of the canvas's buttons: the result of Button is used without a null
    // check, unlike in PlaceOf, which also takes the ids of child windows.
    bool Shown(int id) const { return m_canvas->Button(id)->IsShown(); }
    // Where a button or a window of the canvas sits in it.
    wxRect PlaceOf(int id) const
    {
        return m_canvas->Button(id) ? m_canvas->ButtonRect(id) : m_canvas->Control(id)->GetRect();
    }

    TwoColourProject m_project;
    FakeHost m_host;
    wxFrame* m_frame = new wxFrame(nullptr, wxID_ANY, "canvas");
    PreviewCanvas* m_canvas = nullptr;
};

TEST_F(PreviewCanvasTest, ShowsTheProjectsFrameAsTheStillFramePathDrawsIt)
{
    ShowProject();
    // One time in each clip: 400 ms is in the red second, 1600 ms in the blue.
    for (const int64_t time : {400 * Ms, 1600 * Ms}) {
        m_canvas->Transport().SeekTo(time, true);
        ASSERT_TRUE(RunLoopUntil([&] { return m_canvas->ProjectPreview().ShownTime() == time; })) << time;
        PumpFor(std::chrono::milliseconds(100));
        // The still and the video area may differ in size, so the two are compared at their
        // centres, where a solid clip has its plain colour whatever the scaling.
        const RgbFrame still = StillFrame(*m_project.renderer, time);
        const uint32_t expected = still.Pixel(still.Width() / 2, still.Height() / 2);
        const wxRect area = m_canvas->VideoArea();
        const uint32_t onScreen = ScreenPixel(*m_canvas, wxPoint(area.x + area.width / 2, area.y + area.height / 2));
        EXPECT_TRUE(testmedia::ColourNear(onScreen, expected, 16)) << std::hex << onScreen << " vs " << expected;
    }
}

TEST_F(PreviewCanvasTest, PlayAndPauseButtonsTakeTurnsAndDriveTheProject)
{
    // Nothing loaded: play shows but cannot be used.
    EXPECT_TRUE(Shown(PreviewCanvas::kPlay));
    EXPECT_FALSE(Shown(PreviewCanvas::kPause));
    EXPECT_FALSE(m_canvas->Button(PreviewCanvas::kPlay)->IsEnabled());

    ShowProject();
    PumpFor(std::chrono::milliseconds(150));
    Click(PreviewCanvas::kPlay);
    // Getting past 200 ms, five frames, shows that the position really advances and that the click
    // did more than swap the buttons.
    ASSERT_TRUE(RunLoopUntil([&] { return m_canvas->Transport().GetPosition() > 200 * Ms; }));
    EXPECT_TRUE(Shown(PreviewCanvas::kPause));
    EXPECT_FALSE(Shown(PreviewCanvas::kPlay));

    Click(PreviewCanvas::kPause);
    EXPECT_FALSE(m_canvas->Transport().IsPlaying());
    EXPECT_TRUE(Shown(PreviewCanvas::kPlay));
    EXPECT_FALSE(Shown(PreviewCanvas::kPause));
    const int64_t pausedAt = m_canvas->Transport().GetPosition();
    // Playback still running would move on by seven frames in 300 ms, so an equal position means
    // it has stopped.
    PumpFor(std::chrono::milliseconds(300));
    EXPECT_EQ(m_canvas->Transport().GetPosition(), pausedAt);
}

// Every button takes a click, and the keyboard: Tab brings the focus to each shown one
// in turn, through the transport row and on to the top strip, and Enter or Space
// clicks the one with the focus. A handler in front of the canvas hears the commands.
TEST_F(PreviewCanvasTest, EveryButtonTakesClicksAndKeysInTheFocusOrder)
{
    ShowProject();
    m_canvas->SetProjectSize(64, 48);
    m_canvas->SetFullScreenPopupSource([] { return nullptr; });
    m_canvas->Transport().SeekTo(500 * Ms, true);
    wxEvtHandler recorder;
    std::vector<int> heard;
    // The recorder does not skip the events, so they end here and the canvas never acts on them.
    // Play therefore stays in place through the clicks and key presses below. The bound range only
    // hears ids from kPlay to kSizeLabel.
    recorder.Bind(wxEVT_MENU, [&](wxCommandEvent& event) { heard.push_back(event.GetId()); }, PreviewCanvas::kPlay,
                  PreviewCanvas::kSizeLabel);
    m_canvas->PushEventHandler(&recorder);
    // The recorder lives on the stack and must leave the handler chain before it is destroyed,
    // also when an ASSERT returns early. As pop is declared after recorder, it is destroyed first.
    struct Pop {
        wxWindow* canvas;
        ~Pop() { canvas->PopEventHandler(); }
    } pop{m_canvas};
    ASSERT_TRUE(RunLoopUntil([&] { return m_canvas->Button(PreviewCanvas::kJumpForward)->IsUsable(); }));

    const std::vector<int> focusOrder{PreviewCanvas::kPlay,          PreviewCanvas::kStepBack,
                                      PreviewCanvas::kStepForward,   PreviewCanvas::kJumpBack,
                                      PreviewCanvas::kJumpForward,   PreviewCanvas::kToggleDocking,
                                      PreviewCanvas::kFullScreen,    PreviewCanvas::kSizeLabel};
    for (const int id : focusOrder) {
        Click(id);
        ASSERT_FALSE(heard.empty()) << id;
        EXPECT_EQ(heard.back(), id);
    }

    wxUIActionSimulator keys;
    const auto press = [&](int key) {
        keys.Char(key);
        PumpFor(std::chrono::milliseconds(60));
    };
    // This click puts the focus on play as the starting point of the Tab walk; its own command is
    // then cleared from the list.
    Click(PreviewCanvas::kPlay);
    heard.clear();
    for (size_t index = 0; index < focusOrder.size(); ++index) {
        if (index > 0)
            press(WXK_TAB);
        // Play has the focus already, so index 0 needs no Tab. Even positions get Enter and odd
        // ones Space: play Enter, step back Space, step forward Enter. The comparison of the whole
        // list also catches a command sent twice or not at all.
        press(index % 2 ? WXK_SPACE : WXK_RETURN);
    }
    EXPECT_EQ(heard, focusOrder);

    // Pause shows while the project plays, in play's place.
    m_canvas->Transport().Play(false, false);
    ASSERT_TRUE(RunLoopUntil([&] { return Shown(PreviewCanvas::kPause); }));
    heard.clear();
    Click(PreviewCanvas::kPause);
    press(WXK_RETURN);
    // One entry comes from the click, the other from Enter on the focus the click left behind.
    EXPECT_EQ(heard, (std::vector<int>{PreviewCanvas::kPause, PreviewCanvas::kPause}));
}

TEST_F(PreviewCanvasTest, ClickingTheSliderSeeksAndTheReadoutFollows)
{
    ShowProject();
    PumpFor(std::chrono::milliseconds(150));
    const wxString before = static_cast<wxStaticText*>(m_canvas->Control(PreviewCanvas::kTimeLabel))->GetLabel();
    wxWindow* slider = m_canvas->Control(PreviewCanvas::kSlider);
    ASSERT_TRUE(slider->IsEnabled());
    const wxRect rect = slider->GetRect();
    // A click on the track at four fifths of its width.
    ClickAt(wxPoint(rect.x + rect.width * 4 / 5, rect.y + rect.height / 2));
    // Four fifths of two seconds is 1600 ms; the bound of 1500 ms leaves room for the slider's
    // thumb and rounding.
    EXPECT_GE(m_canvas->Transport().GetPosition(), 1500 * Ms);
    ASSERT_TRUE(RunLoopUntil([&] { return m_canvas->ProjectPreview().ShownTime() >= 1500 * Ms; }));
    EXPECT_NE(static_cast<wxStaticText*>(m_canvas->Control(PreviewCanvas::kTimeLabel))->GetLabel(), before);
    EXPECT_GT(m_canvas->ProjectPreview().ShownFrame()->Pixel(32, 24) & 0xFF, 200u) << "the blue second";
}

TEST_F(PreviewCanvasTest, DraggingTheSlidersThumbMovesThePreviewAndTheThumbStaysWhereDropped)
{
    ShowProject();
    auto* slider = dynamic_cast<BitmapSlider*>(m_canvas->Control(PreviewCanvas::kSlider));
    ASSERT_NE(slider, nullptr) << "the canvas's own bitmap slider";
    const wxRect thumb = slider->ThumbRect();
    EXPECT_EQ(thumb.x, 0);
    const wxPoint from = slider->ClientToScreen(wxPoint(thumb.x + thumb.width / 2, thumb.height / 2));
    // The thumb's left edge travels the client width less the thumb's own width. With a 500 pixel
    // slider and a 20 pixel thumb that is 480 pixels, and the drag covers 360 of them.
    const int usable = slider->GetClientSize().x - thumb.width;
    const wxPoint to = from + wxPoint(usable * 3 / 4, 0);
    wxUIActionSimulator mouse;
    DragPointer(mouse, from, to);
    // Three quarters along two seconds, to the pixel and the frame.
    const int64_t pixel = 2 * Sec / usable;
    // The tolerance is two pixels of travel plus one frame: with 480 usable pixels, about 8 ms and
    // 40 ms.
    EXPECT_NEAR(m_canvas->Transport().GetPosition(), 1500 * Ms, 2 * pixel + 40 * Ms);
    ASSERT_TRUE(RunLoopUntil([&] { return m_canvas->ProjectPreview().ShownTime() >= 1400 * Ms; }));
    PumpFor(std::chrono::milliseconds(200));
    // Checked after a further wait, so that a late position update pulling the thumb back would
    // show. For 480 usable pixels the thumb may be 11 pixels off 360.
    EXPECT_NEAR(slider->ThumbRect().x, usable * 3 / 4, 2 + usable / 50);
}

TEST_F(PreviewCanvasTest, NothingLoadedShowsTheStillPictureAndAClickRipplesIt)
{
    m_canvas->Transport().SetMode(PreviewCanvasTransport::ModeEmpty, false);
    PicturePreview* empty = nullptr;
    for (wxWindow* child : m_canvas->GetChildren())
        if (auto* picture = dynamic_cast<PicturePreview*>(child); picture && picture->IsShown())
            empty = picture;
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(m_canvas->Control(PreviewCanvas::kSlider)->IsEnabled());
    ASSERT_TRUE(empty->HasContent()) << "the shipped still picture";
    EXPECT_EQ(empty->GetRect(), m_canvas->VideoArea());
    PumpFor(std::chrono::milliseconds(200));
    const wxRect picture = empty->GetPictureRect();
    // The picture's rectangle is relative to its own window, so that window's position is added to
    // get a point in the canvas.
    const wxPoint centre = empty->GetPosition() + picture.GetPosition() + picture.GetSize() / 2;
    // ScreenPixel always sets the top byte to 0xFF, so it is masked off before the test for black.
    EXPECT_NE(ScreenPixel(*m_canvas, centre) & 0xFFFFFF, 0u) << "not the black of an empty window";
    ClickAt(centre);
    EXPECT_TRUE(empty->IsEffectOn());
    ClickAt(centre);
    EXPECT_FALSE(empty->IsEffectOn());
}

TEST_F(PreviewCanvasTest, SizeLabelShowsTheFitModeAndTheProjectSize)
{
    ShowProject();
    auto label = [&] { return m_canvas->Button(PreviewCanvas::kSizeLabel)->GetText(); };
    // The trailing space belongs to the prefix and stays when there is no size to follow it.
    EXPECT_EQ(label(), "Fit ") << "no project size: the prefix alone";
    m_canvas->SetProjectSize(1920, 1080);
    EXPECT_EQ(label(), wxString::FromUTF8("Fit 1920 \u00d7 1080"));
    m_canvas->SetFitToWindow(false);
    EXPECT_EQ(label(), wxString::FromUTF8("Actual size 1920 \u00d7 1080"));
    EXPECT_FALSE(m_canvas->ProjectPreview().IsScaleToFit());
    // Nothing loaded: no label.
    m_canvas->Transport().SetMode(PreviewCanvasTransport::ModeEmpty, false);
    EXPECT_EQ(label(), "");
}

TEST_F(PreviewCanvasTest, PlayStaysCentredInACanvasNarrowerThanItsButtons)
{
    m_canvas->SetSize(20, 300);
    const wxRect play = m_canvas->ButtonRect(PreviewCanvas::kPlay);
    // Half of the 20 pixel width is 10, so a button wider than 20 pixels must start left of the
    // canvas, at a negative x, and not be pushed to the edge.
    EXPECT_EQ(play.x, 10 - play.width / 2);
    EXPECT_EQ(m_canvas->ButtonRect(PreviewCanvas::kPause), play);
}

TEST_F(PreviewCanvasTest, NoControlsOverlapFromTheNarrowestBarUp)
{
    const int ids[] = {PreviewCanvas::kJumpBack,   PreviewCanvas::kStepBack,    PreviewCanvas::kPlay,
                       PreviewCanvas::kStepForward, PreviewCanvas::kJumpForward, PreviewCanvas::kTimeLabel,
                       PreviewCanvas::kSlider,     PreviewCanvas::kSizeLabel,   PreviewCanvas::kToggleDocking,
                       PreviewCanvas::kFullScreen};
    ShowProject();
    m_canvas->SetProjectSize(1920, 1080);
    // 320 is the narrowest the main window lets the preview bar be.
    for (const int width : {320, 400, 500, 640}) {
        SCOPED_TRACE(width);
        m_canvas->SetSize(width, 360);
        std::vector<wxRect> rects;
        for (const int id : ids)
            rects.push_back(PlaceOf(id));
        // Ten controls and the video area make eleven rectangles; a number of 10 in a failure
        // message means the video area. Pause is left out of the ids because it shares play's
        // place.
        rects.push_back(m_canvas->VideoArea());
        for (size_t first = 0; first < rects.size(); ++first) {
            EXPECT_TRUE(wxRect(m_canvas->GetClientSize()).Contains(rects[first])) << first;
            for (size_t second = first + 1; second < rects.size(); ++second)
                EXPECT_FALSE(rects[first].Intersects(rects[second])) << first << " and " << second;
        }
    }
    // Wide enough, the readout sits beside the buttons.
    const wxRect readout = m_canvas->Control(PreviewCanvas::kTimeLabel)->GetRect();
    const wxRect play = PlaceOf(PreviewCanvas::kPlay);
    // The canvas is still 640 wide from the last round; a readout whose top lies above play's
    // bottom edge is in the same row, not below it.
    EXPECT_LT(readout.y, play.GetBottom());
}

} // namespace

TEST_F(PreviewCanvasTest, ButtonsArePicturesAndTheReadoutIsOneLineThatFits)
{
    ShowProject();
    // Drawn pictures, never glyphs a font may lack; the words stay as tips.
    for (const int id : {PreviewCanvas::kPlay, PreviewCanvas::kStepBack, PreviewCanvas::kStepForward,
                         PreviewCanvas::kJumpBack, PreviewCanvas::kJumpForward, PreviewCanvas::kFullScreen,
                         PreviewCanvas::kToggleDocking}) {
        const FlatButtonElement* button = m_canvas->Button(id);
        wxString tip;
        EXPECT_TRUE(button->GetText().empty()) << id;
        EXPECT_TRUE(button->GetPicture().IsOk()) << id;
        EXPECT_TRUE(button->GetToolTip(&tip) && !tip.empty()) << id;
    }
    auto* readout = static_cast<wxStaticText*>(m_canvas->Control(PreviewCanvas::kTimeLabel));
    // Measured in the readout's own font, so the check holds whatever font the machine supplies.
    const wxSize text = readout->GetTextExtent(readout->GetLabel());
    EXPECT_GE(readout->GetSize().x, text.x) << readout->GetLabel();
    EXPECT_FALSE(readout->GetLabel().Contains("\n"));
    EXPECT_TRUE(wxRect(m_canvas->GetClientSize()).Contains(readout->GetRect()));
}
