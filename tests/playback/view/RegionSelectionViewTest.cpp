/*
 * Drives a real player window inside a shown frame with simulated mouse, wheel and key input, and
 * checks the region, the scroll bars and clicks on overlay objects. A test writes a small blue
 * recording, opens it with the helper that waits for the first frame, then sends input at screen
 * positions worked out from client coordinates. Input comes back through the event loop, so each
 * step pumps the loop or waits for a condition before it checks a result. Region positions are
 * kept in frame pixels while input and drawing are in view pixels, so most expected numbers are
 * conversions between the two.
 */
#include <gtest/gtest.h>

#include <map>

#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include "document/media/RecordingFileWriter.h"
#include "model/overlays/OverlayObjectG.h"
#include "playback/view/PreviewPlayerWnd.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"
#include "tests/ui/toolkit/ScreenAccess.h"
#include "tests/ui/toolkit/WxTestSupport.h"

namespace {

// The member initialisers run before the constructor body, so the frame already exists when the
// body sizes it. Windows that the tests create with new are children of this frame and are
// destroyed with it, so no test deletes its player.
class RegionSelectionViewTest : public WxServicesTest {
protected:
    RegionSelectionViewTest()
    {
        // The view pixel numbers in the tests rest on a client area of 400 × 300, which the drag
        // test asserts before it uses them.
        m_frame->SetSize(100, 100, 400, 300);
        m_frame->Show();
        // Pixel reads and simulated clicks need the frame to be on the screen, not just asked to
        // show.
        RunLoopUntil([&] { return m_frame->IsShownOnScreen(); });
    }
    ~RegionSelectionViewTest() override { m_frame->Destroy(); }

    // A recording whose main video is 2 s of solid blue at 64 × 48 (or the size given).
    wxString WriteRecording(int width = 64, int height = 48)
    {
        testmedia::ClipSpec blue;
        blue.width = width;
        blue.height = height;
        blue.frameCount = 50;
        blue.pattern = testmedia::Pattern::Solid;
        blue.colour = 0xFF0000FF;
        blue.codec = testmedia::Codec::Ffv1;
        // An empty result means success, so on a failure the comparison prints the text that came
        // back.
        EXPECT_EQ(testmedia::WriteClip(m_dir / "screen.mkv", blue), "");
        RecordingContent content;
        content.parts[0] = wxString::FromUTF8((m_dir / "screen.mkv").string());
        // Both file names are fixed within the test's own folder, so a test should write one
        // recording only.
        const wxString path = wxString::FromUTF8((m_dir / "take.fwrec").string());
        EXPECT_EQ(RecordingFileWriter::Write(path, content), S_OK);
        return path;
    }

    // A player over the whole frame showing the recording, stopped.
    PreviewPlayerWnd* OpenPlayer(const wxString& recording)
    {
        // The frame owns the window through the parent link; the returned pointer stays good until
        // the frame is destroyed.
        auto* window = new PreviewPlayerWnd(m_frame);
        window->SetSize(m_frame->GetClientSize());
        window->Player().OpenMedia(recording);
        // Opening does not yet give a picture, so this waits for the first frame before stopping;
        // otherwise the player could stop with nothing shown. It is an EXPECT because an ASSERT
        // needs a function that returns void.
        EXPECT_TRUE(RunLoopUntil([&] { return window->ShownFrame() != nullptr; }));
        window->Player().Stop();
        return window;
    }

    // Reads one pixel of what the window shows now, so callers pump the loop first to let pending
    // painting happen. The limits leave room for slightly altered colours, yet the picture's blue
    // fails them on both green and blue.
    static bool IsGreenAt(wxWindow& window, int x, int y)
    {
        wxClientDC dc(&window);
        wxColour colour;
        dc.GetPixel(x, y, &colour);
        return colour.Green() > 200 && colour.Red() < 60 && colour.Blue() < 60;
    }

    TempDir m_dir;
    wxFrame* m_frame = new wxFrame(nullptr, wxID_ANY, "region");
};

// Gives a region as text such as "22,17 32x24", so a failed comparison prints both regions
// readably.
std::string Text(const FrameRegion& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

// Follows one region through a drag, an arrow key, a new window size and a click while inactive.
// The counts of heard events carry on from step to step, so the order of the steps matters.
TEST_F(RegionSelectionViewTest, TheMouseDragsTheRegionOverARecordingAndTheListenersHearIt)
{
    PreviewPlayerWnd* window = OpenPlayer(WriteRecording());
    RegionSelectionView& region = window->Region();
    auto* listener = new wxWindow(m_frame, wxID_ANY, wxPoint(0, 0), wxSize(1, 1));
    std::map<int, int> heard; // message -> count
    std::vector<int> editedHow;
    listener->Bind(EVT_REGION_VIEW, [&](wxCommandEvent& event) {
        ++heard[event.GetId()];
        if (event.GetId() == RegionSelectionView::kRegionEdited)
            editedHow.push_back(event.GetInt());
    });
    region.AddListener(listener);
    // Adding the same listener again must change nothing; a second entry would make one edit count
    // as two and break the waits below.
    region.AddListener(listener);
    EXPECT_EQ(region.ListenerCount(), 1u);

    // The 64 × 48 picture fills the 4:3 window: a frame pixel is 6.25 view pixels.
    ASSERT_EQ(window->GetClientSize(), wxSize(400, 300));
    // At 6.25 view pixels to a frame pixel this region covers 100 to 300 across (16 × 6.25 = 100)
    // and 75 to 225 down.
    region.SetFrameRect({16, 12, 32, 24});
    region.SetActive(true);
    EXPECT_EQ(region.ViewRect().left, 100);
    PumpFor(std::chrono::milliseconds(100));
    // The point lies on the region's left edge, x = 100, well between its top at 75 and its bottom
    // at 225.
    EXPECT_TRUE(IsGreenAt(*window, 100, 120)); // the region is drawn over the picture

    wxUIActionSimulator input;
    // This is the region's middle, so the drag moves the region instead of resizing it by an edge.
    const wxPoint start = window->ClientToScreen(wxPoint(200, 150));
    input.MouseMove(start);
    PumpFor(std::chrono::milliseconds(50));
    input.MouseDown();
    PumpFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(region.IsDragging());
    EXPECT_TRUE(region.IsRepainting());
    // Four small steps with time to handle each one end 40 right of and 32 below the start.
    for (int step = 1; step <= 4; ++step) {
        input.MouseMove(start + wxPoint(10 * step, 8 * step));
        PumpFor(std::chrono::milliseconds(30));
    }
    input.MouseUp();
    // The count must be exactly 1: the whole drag is told as one edit, not one for each mouse
    // move.
    ASSERT_TRUE(RunLoopUntil([&] { return heard[RegionSelectionView::kRegionEdited] == 1; }));
    EXPECT_FALSE(region.IsRepainting());
    EXPECT_EQ(editedHow, std::vector<int>{RegionSelectionView::kEditedByUser});
    // Moved by 40 × 32 view pixels, rounded to frame pixels; a move keeps the size.
    EXPECT_EQ(Text(region.GetFrameRect()), Text({22, 17, 32, 24}));
    PumpFor(std::chrono::milliseconds(100));
    const VideoRect moved = region.ViewRect();
    // The new edge is at about 22 × 6.25 = 137.5, so its place is taken from ViewRect instead of
    // being rounded here a second time.
    EXPECT_TRUE(IsGreenAt(*window, moved.left, moved.top + 15));
    EXPECT_FALSE(IsGreenAt(*window, 100, 120)); // the old place was painted over

    // The arrow keys move it by a whole frame pixel.
    window->SetFocus();
    PumpFor(std::chrono::milliseconds(50));
    input.Char(WXK_RIGHT);
    ASSERT_TRUE(RunLoopUntil([&] { return heard[RegionSelectionView::kRegionEdited] == 2; }));
    EXPECT_EQ(Text(region.GetFrameRect()), Text({23, 17, 32, 24}));

    // A new window size places the picture again; the listeners are told to show it.
    window->SetSize(wxSize(200, 300));
    ASSERT_TRUE(RunLoopUntil([&] { return heard[RegionSelectionView::kRegionShownAgain] >= 1; }));
    // The region is held in frame pixels, so refitting the picture changes where it is drawn but
    // not its value.
    EXPECT_EQ(Text(region.GetFrameRect()), Text({23, 17, 32, 24}));

    // Inactive, a click leaves the region alone.
    region.SetActive(false);
    input.MouseMove(window->ClientToScreen(wxPoint(100, 150)));
    input.MouseClick();
    PumpFor(std::chrono::milliseconds(100));
    // A click on an overlay object would be counted here too, but this recording has none, so the
    // count stays at 2.
    EXPECT_EQ(heard[RegionSelectionView::kRegionEdited], 2);
    // The bound handler refers to local variables of this test, so the listener has to go before
    // they do.
    listener->Destroy();
    PumpFor(std::chrono::milliseconds(20));
    EXPECT_EQ(region.ListenerCount(), 0u); // a destroyed listener is passed over
    region.NotifyListeners(RegionSelectionView::kRegionShownAgain);
}

// The video is wider than the 400 pixel window but less high than its 300, so just one of the two
// bars has anything to do.
TEST_F(RegionSelectionViewTest, AVideoAtItsOwnSizeScrollsWhereItIsLargerThanTheWindow)
{
    PreviewPlayerWnd* window = OpenPlayer(WriteRecording(640, 240));
    // A fitted video is never larger than the window, so fitting has to be off before scrolling
    // can have an effect.
    window->SetScaleToFit(false);
    window->SetScrolling(true);
    const OnDemandScrollBar& horizontal = window->ScrollBar(wxHORIZONTAL);
    ASSERT_TRUE(horizontal.IsShown());
    EXPECT_FALSE(window->ScrollBar(wxVERTICAL).IsShown()); // fits: nothing to scroll
    const wxSize client = window->GetClientSize();
    const wxRect barRect = horizontal.GetBar()->GetRect();
    EXPECT_EQ(barRect, wxRect(0, client.y - barRect.height, client.x, barRect.height)) << "along the bottom";
    // The bar's height is taken off the area left for the picture, while the width stays whole.
    EXPECT_EQ(window->ViewSize(), wxSize(client.x, client.y - barRect.height));
    EXPECT_EQ(horizontal.GetBar()->GetRange(), 640);
    // Range less thumb is the furthest offset: 640 - 400 = 240 in a window 400 wide.
    EXPECT_EQ(horizontal.GetBar()->GetThumbSize(), client.x);
    EXPECT_EQ(window->VideoArea().left, 0);

    // Drag the scroll bar's thumb with the mouse.
    wxUIActionSimulator input;
    // The start, 40 pixels along the bar at half its height, is meant to land on the thumb, which
    // lies at the left while the offset is 0.
    const wxPoint bar = window->ClientToScreen(wxPoint(0, barRect.y + barRect.height / 2));
    input.MouseMove(bar + wxPoint(40, 0));
    PumpFor(std::chrono::milliseconds(300));
    input.MouseDown();
    for (int step = 1; step <= 10; ++step) {
        input.MouseMove(bar + wxPoint(40 + 30 * step, 0));
        PumpFor(std::chrono::milliseconds(30));
    }
    input.MouseUp();
    // How far a thumb moves for a mouse distance depends on the native bar, so only the direction
    // and the upper limit are checked, not an exact offset.
    ASSERT_TRUE(RunLoopUntil([&] { return window->ScrollOffset().x > 0; }));
    EXPECT_LE(window->ScrollOffset().x, 640 - client.x);
    EXPECT_EQ(window->VideoArea().left, -window->ScrollOffset().x);
    window->SetScrolling(false);
    EXPECT_FALSE(horizontal.IsShown());
    EXPECT_EQ(window->ViewSize(), client);
    // Turning scrolling off also takes the offset back to the start, so the picture does not stay
    // shifted once the bar is gone.
    EXPECT_EQ(window->ScrollOffset(), wxPoint(0, 0));
}

TEST_F(RegionSelectionViewTest, APictureLargerBothWaysScrollsWithBothBarsTheWheelAndTheKeys)
{
    PreviewPlayerWnd* window = OpenPlayer(WriteRecording(640, 480));
    window->SetSize(wxSize(200, 150)); // pages well short of the picture
    window->SetScaleToFit(false);
    window->SetScrolling(true);
    const OnDemandScrollBar& horizontal = window->ScrollBar(wxHORIZONTAL);
    const OnDemandScrollBar& vertical = window->ScrollBar(wxVERTICAL);
    ASSERT_TRUE(horizontal.IsShown() && vertical.IsShown());
    const wxSize client = window->GetClientSize();
    const wxRect across = horizontal.GetBar()->GetRect();
    const wxRect down = vertical.GetBar()->GetRect();
    // Each bar stops where the other begins, leaving the corner to neither.
    EXPECT_EQ(down, wxRect(client.x - down.width, 0, down.width, client.y - across.height));
    EXPECT_EQ(across, wxRect(0, client.y - across.height, client.x - down.width, across.height));
    const wxSize view = window->ViewSize();
    EXPECT_EQ(view, wxSize(client.x - down.width, client.y - across.height));
    EXPECT_EQ(vertical.GetBar()->GetThumbSize(), view.y);
    PumpFor(std::chrono::milliseconds(100));
    {
        wxClientDC dc(window);
        wxColour corner;
        // Halfway between the view's end and the client's end in both directions is the middle of
        // the corner square.
        dc.GetPixel((client.x + view.x) / 2, (client.y + view.y) / 2, &corner);
        EXPECT_GT(corner.Red(), 100) << "the corner is the bars', not the blue picture's";
    }
    const auto offset = [&] { return window->ScrollOffset(); };

    // The wheel moves three pixels a notch: down the picture with or without Shift,
    // across it when turned sideways.
    const wxPoint middle = window->ClientToScreen(wxPoint(view.x / 2, view.y / 2));
    TurnWheelAt(middle, -2);
    ASSERT_TRUE(RunLoopUntil([&] { return offset() == wxPoint(0, 6); }));
    TurnWheelAt(middle, -1, wxMOD_SHIFT);
    ASSERT_TRUE(RunLoopUntil([&] { return offset() == wxPoint(0, 9); }));
    TurnWheelAt(middle, -1, wxMOD_NONE, wxHORIZONTAL);
    ASSERT_TRUE(RunLoopUntil([&] { return offset() == wxPoint(3, 9); }));
    EXPECT_EQ(vertical.GetBar()->GetThumbPosition(), 9);
    EXPECT_EQ(window->VideoArea().top, -9);
    TurnWheelAt(middle, 1);
    TurnWheelAt(middle, 1, wxMOD_NONE, wxHORIZONTAL);
    // Both turns are sent before waiting: one notch back takes 3 from each direction, so (3, 9)
    // becomes (0, 6). The key table starts from this offset.
    ASSERT_TRUE(RunLoopUntil([&] { return offset() == wxPoint(0, 6); }));

    // Keys, once a click has given the window the focus.
    wxUIActionSimulator input;
    input.MouseMove(middle);
    input.MouseClick();
    ASSERT_TRUE(RunLoopUntil([&] { return wxWindow::FindFocus() == window; }));
    // Each row starts from the offset the row before it left, so rows cannot be moved or dropped
    // alone. With a view 135 high, for example, page down goes from 6 to 141, End to 480 - 135 =
    // 345 and page up to 210. With Ctrl the paging, Home and End keys act across the picture, and
    // the arrows scroll by one pixel.
    const struct {
        int key;
        int modifiers;
        wxPoint expected;
    } keys[] = {
        {WXK_PAGEDOWN, wxMOD_NONE, {0, 6 + view.y}},
        {WXK_END, wxMOD_NONE, {0, 480 - view.y}},
        {WXK_PAGEUP, wxMOD_NONE, {0, 480 - 2 * view.y}},
        {WXK_HOME, wxMOD_NONE, {0, 0}},
        {WXK_PAGEDOWN, wxMOD_CONTROL, {view.x, 0}},
        {WXK_END, wxMOD_CONTROL, {640 - view.x, 0}},
        {WXK_LEFT, wxMOD_CONTROL, {639 - view.x, 0}},
        {WXK_DOWN, wxMOD_CONTROL, {639 - view.x, 1}},
        {WXK_HOME, wxMOD_CONTROL, {0, 1}},
        {WXK_DOWN, wxMOD_NONE, {0, 1}}, // a plain arrow is the region's, not the bars'
    };
    for (const auto& key : keys) {
        input.Char(key.key, key.modifiers);
        EXPECT_TRUE(RunLoopUntil([&] { return offset() == key.expected; }))
            << key.key << " " << key.modifiers << ": " << offset().x << "," << offset().y;
    }
    EXPECT_EQ(window->VideoArea().left, 0);
    // The picture is shifted opposite to the offset, here (0, 1).
    EXPECT_EQ(window->VideoArea().top, -1);
}

TEST_F(RegionSelectionViewTest, AClickOnThePictureNamesTheObjectUnderItWhileTheRegionIsNotEdited)
{
    PreviewPlayerWnd* window = OpenPlayer(WriteRecording());
    auto note = std::make_unique<OverlayObjectG>();
    note->id = 7;
    note->coreEnd = 10 * 10'000'000LL;
    note->placement = RectF{8, 8, 16, 16};
    // The model takes over the object, so note must not be used after this call. A negative result
    // means it was not added.
    ASSERT_GE(window->Player().Model().AppendOverlayObject(std::move(note)), 0);
    auto* listener = new wxWindow(m_frame, wxID_ANY, wxPoint(0, 0), wxSize(1, 1));
    std::vector<std::pair<int, long>> clicked; // wParam, lParam of each kRegionEdited
    listener->Bind(EVT_REGION_VIEW, [&](wxCommandEvent& event) {
        if (event.GetId() == RegionSelectionView::kRegionEdited)
            clicked.emplace_back(event.GetInt(), event.GetExtraLong());
    });
    window->Region().AddListener(listener);

    // A frame pixel is 6.25 view pixels: frame (16, 16) is the middle of the note, frame
    // (2, 2) is within reach of its corner, frame (56, 40) is beyond it.
    wxUIActionSimulator input;
    // Takes a position in view pixels; the pump after the click gives the event time to reach the
    // listener, and also time for an unwanted event to show up.
    const auto clickAt = [&](wxPoint view) {
        input.MouseMove(window->ClientToScreen(view));
        PumpFor(std::chrono::milliseconds(30));
        input.MouseClick();
        PumpFor(std::chrono::milliseconds(100));
    };
    clickAt({100, 100});
    // 13 / 6.25 is about 2, which is 6 frame pixels short of the note's corner at 8 in both
    // directions, yet still counts as a hit.
    clickAt({13, 13});
    ASSERT_EQ(clicked.size(), 2u);
    for (const auto& [how, id] : clicked) {
        EXPECT_EQ(how, RegionSelectionView::kObjectClicked);
        EXPECT_EQ(id, 7);
    }
    clickAt({350, 250});
    EXPECT_EQ(clicked.size(), 2u) << "nothing there";

    // In view pixels this region starts at 250 across, far from the click at (100, 100). That
    // click is on the note and outside the region, so being active alone is enough to stop object
    // clicks.
    window->Region().SetFrameRect({40, 30, 10, 10});
    window->Region().SetActive(true);
    clickAt({100, 100});
    EXPECT_EQ(clicked.size(), 2u) << "while the region is edited, a click belongs to it";
    listener->Destroy();
    PumpFor(std::chrono::milliseconds(20));
}

} // namespace
