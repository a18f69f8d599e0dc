// The time ruler, the timeline strip's column and the track header panel in real
// windows, driven by real pointer input.
#include "model/overlays/CaptionRecord.h"
#include "model/TimeSelectionModel.h"
#include "model/TimeText.h"
#include "model/TimeValues.h"
#include "model/markers/TimelineMarker.h"
#include "model/items/StreamType.h"
#include "tests/model/ModelFixtures.h"
#include "tests/model/RendererFixture.h"
#include "tests/ui/timeline/SelectionRecorder.h"
#include "resources/StringTable.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/timeline/TimeReadout.h"
#include "ui/timeline/TimeRulerWnd.h"
#include "ui/timeline/TimelineStripWnd.h"
#include "ui/timeline/TrackHeaderWnd.h"
#include "ui/timeline/core/layout/ReadoutLayout.h"
#include "ui/timeline/core/elements/RulerHandlesElement.h"
#include "ui/timeline/core/layout/TimeScale.h"
#include "ui/timeline/core/TimelineStringIds.h"
#include "ui/timeline/core/TimelineHints.h"

#include <map>

#include "ui/toolkit/drawing/UiFont.h"

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/frame.h>
#include <wx/settings.h>
#include <wx/uiaction.h>

namespace {

// Drives a time ruler, a timeline strip and a track header panel in one real frame with simulated
// mouse and keyboard input, and checks what they report and show. The fixture puts the windows
// over a shared time scale and a small model; its helpers turn window coordinates into screen
// coordinates, send the input and pump the event loop. Results come back through two counting
// listeners, the global time selection and pixels read from the screen. That selection is global,
// so the fixture clears it once the windows are up.
class RulerListener : public TrackListener, public TrackEventSink {
public:
    void OnRulerPressed() override { ++presses; }
    // Only counts the call and leaves the time scale alone, so a pixel means the same time before
    // and after an auto-scroll.
    void OnAutoScrollRight() override { ++scrollsRight; }
    // Ordinary left presses go to clicks and double clicks to doubleClicks, never both. The
    // double-click branch does not look at isDown or the button, so tests read the last entry
    // instead of counting them.
    bool OnTrackMouseButton(int kind, int itemId, int extra, bool isLeft, bool isDoubleClick, bool isDown) override
    {
        if (isLeft && isDown && !isDoubleClick)
            clicks.push_back({kind, itemId, extra});
        if (isDoubleClick)
            doubleClicks.push_back({kind, itemId, extra});
        return true;
    }
    void OnTrackContextMenu(int, int, int, int, int) override {}
    // The one time that comes from outside the model. It lies far from the marker at 5 s and the
    // caption at 2 s, so a snap list holding 40 s must have got it from here.
    void CollectSnapTimes(std::vector<int64_t>* times) override { times->push_back(40 * Sec); }

    int presses = 0;
    int scrollsRight = 0;
    // Each entry is kind, item id and extra, in the order of the callback's arguments.
    std::vector<std::array<int, 3>> clicks;
    std::vector<std::array<int, 3>> doubleClicks;
};

// Counts the header calls that the tests check and ignores the rest. Counts are kept per track,
// which tells a click on the video row from one on the music row.
class HeaderListener : public TrackHeaderListener {
public:
    // Agrees to every toggle, so a click on a row's button can take effect.
    bool CanToggleGroup(int, int, const TrackRect&) override { return true; }
    void OnTrackEnabled(TrackPaneBase* track) override { enabled[track] += 1; }
    void OnTrackDisabled(TrackPaneBase* track) override { disabled[track] += 1; }
    void LinkMainPair(bool) override {}
    void UnlinkMainPair(bool, bool) override { ++unlinks; }
    void LinkSecondPair(bool) override {}
    void UnlinkSecondPair(bool, bool) override {}
    void BeginEdit(const wxString&) override {}
    void EndEdit() override {}

    // Reading a track that was never reported through operator[] yields 0, so a missing call shows
    // up as a failed comparison.
    std::map<TrackPaneBase*, int> enabled;
    std::map<TrackPaneBase*, int> disabled;
    int unlinks = 0;
};

// A ruler 600 pixels wide at 10 ms a pixel over two tracks with their header panel.
class RulerAndHeaderTest : public WxServicesTest {
protected:
    RulerAndHeaderTest()
    {
        g_currentFrameRate = 30.0;
        m_scale.SetEndTime(60 * Sec);
        m_scale.SetWidth(600);
        m_frame->SetSize(40, 40, 720, 220);
        m_ruler = new TimeRulerWnd(m_frame, &m_listener, &m_scale);
        m_ruler->SetEventSink(&m_listener);
        m_ruler->SetSize(95, 0, 600, TimeRulerWnd::kHeight);
        m_ruler->GetHeaderColumn()->SetPosition({0, 0});
        auto mark = std::make_unique<TimelineMarker>();
        mark->id = 7;
        mark->time = 5 * Sec;
        // The item must exist first, because its id becomes the marker's owner.
        mark->ownerItemId = AddItem(m_model, StreamMainVideo, 0, 10 * Sec);
        m_model.AddMarker(std::move(mark));
        CaptionRecord caption;
        caption.time = 2 * Sec;
        caption.text = wxT("hello");
        m_model.AddCaption(caption);
        m_strip = new TimelineStripWnd(m_frame, &m_listener, &m_scale, wxT("marks"), &m_model);
        m_strip->SetEventSink(&m_listener);
        m_strip->SetSize(95, TimeRulerWnd::kHeight, 600, TimelineStripWnd::kHeight);
        m_strip->GetHeaderColumn()->SetPosition({0, TimeRulerWnd::kHeight});
        // The two tracks stand at y 40 and 70, each 30 high, and the header below covers y 40 to
        // 100. In header coordinates the rows are therefore centred on y 15 and 45, the heights
        // the tests click at.
        m_video = new TrackWnd(m_frame, &m_listener, &m_scale, 30);
        m_video->SetSize(95, 40, 600, 30);
        m_music = new TrackWnd(m_frame, &m_listener, &m_scale, 30);
        m_music->SetSize(95, 70, 600, 30);
        m_header = new TrackHeaderWnd(m_frame, std::make_unique<TrackHeaderPanel>(), false);
        m_header->SetSize(0, 40, 95, 60);
        // The window has taken over the panel through the unique_ptr, so from here on it is
        // reached through the window.
        TrackHeaderPanel& panel = m_header->GetPanel();
        panel.SetListener(&m_headerListener);
        // The first argument is the group number that IsGroupOpen is asked about later: 0 for the
        // video row, 4 for the music row.
        panel.AddRow(0, m_video, true, kStringMainVideoRow, true, true, false);
        panel.AddRow(4, m_music, true, kStringAudioRow, true, false, false);
        m_frame->Show();
        // Simulated input goes to screen positions, so the windows have to be on the screen before
        // a test starts.
        RunLoopUntil([&] { return m_ruler->IsShownOnScreen(); });
        PumpFor(std::chrono::milliseconds(200));
        // The selection outlives a test, so whatever an earlier one left is cleared here.
        g_timeSelection.SetSelection(0, 0, 0);
    }
    ~RulerAndHeaderTest() override
    {
        // Gone before the time scale it paints with.
        m_frame->Destroy();
        // Destroying a frame only queues it for deletion; idle processing carries that out.
        // Without this call the windows could outlive the scale, model and listeners, which are
        // destroyed right after this body.
        wxTheApp->ProcessIdle();
    }

    // Takes x and y in the window's own coordinates, as the time scale does, and waits so that the
    // move has been handled before the caller goes on.
    void MoveTo(const wxWindow* window, int x, int y)
    {
        m_simulator.MouseMove(window->ClientToScreen(wxPoint(x, y)));
        PumpFor(std::chrono::milliseconds(60));
    }
    void Click(const wxWindow* window, int x, int y)
    {
        // The system delivers the click to whatever window lies topmost at that point, so the
        // frame has to be in front.
        m_frame->Raise();
        MoveTo(window, x, y);
        m_simulator.MouseClick();
        PumpFor(std::chrono::milliseconds(150));
    }
    // Presses at fromX, moves to toX in steps and releases there.
    void DragRuler(int fromX, int toX, int y = 12)
    {
        m_frame->Raise();
        MoveTo(m_ruler, fromX, y);
        m_simulator.MouseDown();
        PumpFor(std::chrono::milliseconds(80));
        // Multiplying before dividing makes the last step land exactly on toX. From 100 to 300 the
        // pointer visits 125, 150 and so on up to 300.
        for (int step = 1; step <= 8; ++step)
            MoveTo(m_ruler, fromX + (toX - fromX) * step / 8, y);
        m_simulator.MouseUp();
        PumpFor(std::chrono::milliseconds(150));
    }
    // The ends come back in time order, so the direction of a drag is lost here. Tests that care
    // which end moved use a SelectionRecorder.
    std::pair<int64_t, int64_t> Selection() const
    {
        int64_t first = 0;
        int64_t second = 0;
        g_timeSelection.GetOrderedSelection(&first, &second);
        return {first, second};
    }
    // Expected times go through the same scale as the ruler, so both round a pixel alike.
    int64_t TimeAt(int x) const { return m_scale.XToTime(x); }
    // The pixels of rect of window as they stand on the screen.
    static wxImage ScreenPixels(const wxWindow* window, const wxRect& rect)
    {
        wxBitmap bitmap(rect.GetSize());
        {
            // The inner block ends the memory DC's hold on the bitmap before the bitmap is
            // converted.
            wxMemoryDC memory(bitmap);
            wxScreenDC screen;
            const wxPoint origin = window->ClientToScreen(rect.GetPosition());
            memory.Blit(0, 0, rect.width, rect.height, &screen, origin.x, origin.y);
        }
        return bitmap.ConvertToImage();
    }

    ModelWithRenderer m_world;
    // Bound to the model inside m_world, which therefore has to be declared first.
    TimelineModel& m_model = *m_world.model;
    TimeScale m_scale;
    RulerListener m_listener;
    HeaderListener m_headerListener;
    wxFrame* m_frame = new wxFrame(nullptr, wxID_ANY, "ruler");
    TimeRulerWnd* m_ruler = nullptr;
    TimelineStripWnd* m_strip = nullptr;
    TrackWnd* m_video = nullptr;
    TrackWnd* m_music = nullptr;
    TrackHeaderWnd* m_header = nullptr;
    wxUIActionSimulator m_simulator;
};

TEST_F(RulerAndHeaderTest, ClickingTheRulerCollapsesTheSelectionToThePoint)
{
    // Starts from a real range, so that the equal ends afterwards are the click's doing.
    g_timeSelection.SetSelection(Sec, 3 * Sec, 0);
    Click(m_ruler, 200, 12);
    EXPECT_EQ(Selection(), std::make_pair(TimeAt(200), TimeAt(200)));
    EXPECT_EQ(m_listener.presses, 1);
    ASSERT_EQ(m_listener.clicks.size(), 1u);
    EXPECT_EQ(m_listener.clicks[0], (std::array<int, 3>{13, 0, 0}));
    // Every row follows the global selection.
    int64_t start = 0;
    int64_t end = 0;
    // Asks a track that was not clicked.
    m_video->GetSelectionRange(&start, &end);
    EXPECT_EQ(start, TimeAt(200));
    EXPECT_FALSE(m_ruler->IsRulerDragging());
    EXPECT_FALSE(m_ruler->HasCapture());
}

TEST_F(RulerAndHeaderTest, DraggingSelectsARangeAndShiftExtendsItFromItsOtherEnd)
{
    DragRuler(100, 300);
    EXPECT_EQ(Selection(), std::make_pair(TimeAt(100), TimeAt(300)));
    // The readout beside the pointer showed the range as it was dragged.
    EXPECT_EQ(m_ruler->GetReadout().GetText(), ReadoutLayout::Text(TimeAt(300), false, 0, 0));

    m_frame->Raise();
    MoveTo(m_ruler, 400, 12);
    // Shift is held over both the press and the release of the click. The end at 100 stays and the
    // one at 300 moves to 400.
    m_simulator.KeyDown(WXK_SHIFT);
    m_simulator.MouseClick();
    m_simulator.KeyUp(WXK_SHIFT);
    PumpFor(std::chrono::milliseconds(150));
    EXPECT_EQ(Selection(), std::make_pair(TimeAt(100), TimeAt(400)));
}

TEST_F(RulerAndHeaderTest, ARulerDragIsToldAsADragWithTheMovedEdgeLast)
{
    // Switched on first, so that finding it off afterwards shows that the press did it.
    g_showTimelineHints = true;
    SelectionRecorder recorder;
    DragRuler(200, 300);
    EXPECT_FALSE(g_showTimelineHints) << "a press on the ruler ends the timeline hints";
    // At least two changes are needed for the first to be the press and the last to be a drag
    // step.
    ASSERT_GE(recorder.changes.size(), 2u);
    // The press places the point as an ordinary change; every step after it is a drag.
    EXPECT_EQ(recorder.changes.front(), (SelectionRecorder::Change{TimeAt(200), TimeAt(200), 0}));
    for (size_t i = 1; i < recorder.changes.size(); ++i)
        EXPECT_EQ(recorder.changes[i].source, 4) << "change " << i;
    EXPECT_EQ(recorder.changes.back(), (SelectionRecorder::Change{TimeAt(200), TimeAt(300), 4}));

    // Dragging the start's handle keeps the end as the anchor, which comes first.
    recorder.changes.clear();
    // The handle's rectangle is in ruler coordinates, so its centre can go straight to DragRuler.
    const TrackRect handle = static_cast<RulerHandlesElement&>(m_ruler->GetSelectionBand()).GetLeftEdgeRect();
    DragRuler((handle.left + handle.right) / 2, 120, (handle.top + handle.bottom) / 2);
    ASSERT_FALSE(recorder.changes.empty());
    // The recorder keeps the order in which the ends were told: anchor 300 first, moved edge 120
    // second. Selection() returns the same pair sorted, as 120 and 300.
    EXPECT_EQ(recorder.changes.back(), (SelectionRecorder::Change{TimeAt(300), TimeAt(120), 4}));
    EXPECT_EQ(Selection(), std::make_pair(TimeAt(120), TimeAt(300)));
}

TEST_F(RulerAndHeaderTest, HoldingADragPastTheRightEdgeScrollsOn)
{
    SelectionRecorder recorder;
    m_frame->Raise();
    MoveTo(m_ruler, 500, 12);
    m_simulator.MouseDown();
    PumpFor(std::chrono::milliseconds(80));
    MoveTo(m_ruler, 560, 12);
    MoveTo(m_ruler, 610, 12); // past the ruler's right edge, still over the frame
    // The pointer rests during this wait, so the repeated scrolls come without further mouse
    // moves.
    PumpFor(std::chrono::milliseconds(450));
    // Read before the release, so that the wait after it can show that no more scrolls arrive.
    const int scrolled = m_listener.scrollsRight;
    m_simulator.MouseUp();
    PumpFor(std::chrono::milliseconds(250));
    EXPECT_GE(scrolled, 2);
    EXPECT_EQ(m_listener.scrollsRight, scrolled); // the release stops it
    // The pointer stood at 610, but the selection ends at the ruler's edge, 600.
    EXPECT_EQ(Selection(), std::make_pair(TimeAt(500), TimeAt(600)));
    // Scrolling steps tell the selection as a drag, so the timeline does not scroll back to it.
    ASSERT_FALSE(recorder.changes.empty());
    // Starts at 1 because the first change is the press, which is not a drag.
    for (size_t i = 1; i < recorder.changes.size(); ++i)
        EXPECT_EQ(recorder.changes[i].source, 4) << "change " << i;
}

TEST_F(RulerAndHeaderTest, DraggingTheEndHandlePastTheStartSwapsTheEnds)
{
    DragRuler(200, 300);
    // The end's handle stands at the bottom of the ruler, centred on the end.
    const TrackRect handle = static_cast<RulerHandlesElement&>(m_ruler->GetSelectionBand()).GetRightEdgeRect();
    const int handleY = (handle.top + handle.bottom) / 2;
    // Grabs the end at 300 and leaves 200 as the anchor. Once the pointer is left of 200 the
    // anchor becomes the later end, giving 120 to 200.
    DragRuler(300, 120, handleY);
    EXPECT_EQ(Selection(), std::make_pair(TimeAt(120), TimeAt(200)));
    int64_t start = 0;
    int64_t end = 0;
    m_ruler->GetSelectionRange(&start, &end);
    EXPECT_EQ(start, TimeAt(120));
    EXPECT_EQ(end, TimeAt(200));
}

TEST_F(RulerAndHeaderTest, ReadoutFollowsThePointerAndFlipsNearTheRightEdge)
{
    m_frame->Raise();
    MoveTo(m_ruler, 100, 12);
    MoveTo(m_ruler, 120, 12);
    ASSERT_TRUE(m_ruler->IsReadoutShown());
    EXPECT_EQ(m_ruler->GetReadout().GetText(), ReadoutLayout::Text(TimeAt(120), false, 0, 0));
    EXPECT_EQ(m_ruler->GetReadoutRect().x, 120 + ReadoutLayout::kPointerGap);
    EXPECT_TRUE(m_ruler->IsPointerShown());
    // The ruler paints the readout itself: a framed box in tool-tip colours.
    const wxRect box = m_ruler->GetReadoutRect();
    const wxImage shot = ScreenPixels(m_ruler, box);
    // Column 0 at half height lies on the box's left frame line; the pixel at (1, 1) below is just
    // inside the frame.
    EXPECT_EQ(shot.GetRed(0, box.height / 2), wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT).Red());
    const wxColour background = wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK);
    EXPECT_EQ(wxColour(shot.GetRed(1, 1), shot.GetGreen(1, 1), shot.GetBlue(1, 1)),
              wxColour(background.Red(), background.Green(), background.Blue()));

    // Only 10 pixels remain to the right of this point, so the box has to go to the pointer's
    // left.
    MoveTo(m_ruler, 590, 12);
    const wxRect flipped = m_ruler->GetReadoutRect();
    // GetRight() is the last column inside the box, so one more gives the edge whose gap to the
    // pointer is compared.
    EXPECT_EQ(flipped.GetRight() + 1, 590 - ReadoutLayout::kPointerGap);

    MoveTo(m_frame, 5, 180); // out of the ruler
    EXPECT_FALSE(m_ruler->IsReadoutShown());
    EXPECT_FALSE(m_ruler->IsPointerShown());
}

TEST_F(RulerAndHeaderTest, ReadoutSizesToItsTextAndClipsItWhenDrawnNarrower)
{
    TimeReadout readout(*m_frame);
    readout.SetText(wxT("0:00:01.00\nsecond line"));
    readout.FitToText();
    wxMemoryDC measure;
    measure.SetFont(GetUiFont());
    wxCoord width = 0;
    wxCoord height = 0;
    // The width is that of the widest line and the height that of both lines together, in the font
    // set above.
    measure.GetMultiLineTextExtent(readout.GetText(), &width, &height);
    const int edge = readout.EdgeWidth();
    EXPECT_EQ(readout.GetSize(), wxSize(width + 3 * edge + 3, height + edge + 1));

    // Drawn 20 pixels wide into a larger white bitmap: nothing lands right of the box.
    wxBitmap bitmap(200, 60);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        readout.SetCentred(false);
        readout.Draw(dc, wxRect(0, 0, 20, readout.GetSize().y));
    }
    const wxImage image = bitmap.ConvertToImage();
    for (int y = 0; y < 60; ++y) {
        // Three channels add up to 3 * 255 only when each is full, so this holds for pure white
        // alone. ASSERT stops at the first stray pixel instead of reporting up to 10800 of them.
        for (int x = 20; x < 200; ++x)
            ASSERT_EQ(image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y), 3 * 255) << x << "," << y;
    }
}

TEST_F(RulerAndHeaderTest, WithoutRangeSelectionADragSetsNoRange)
{
    g_timeSelection.SetSelection(Sec, 3 * Sec, 0);
    m_ruler->SetRangeSelection(false);
    int64_t start = 0;
    int64_t end = 0;
    // The global selection was set to 1 s to 3 s, yet the ruler itself already reports a single
    // point.
    m_ruler->GetSelectionRange(&start, &end);
    EXPECT_EQ(start, end);
    // The press still places the point at 100; the moves up to 300 add nothing to it.
    DragRuler(100, 300);
    EXPECT_EQ(Selection(), std::make_pair(TimeAt(100), TimeAt(100)));
}

TEST_F(RulerAndHeaderTest, HeaderRowsLockAndUnlockTheirTracks)
{
    Click(m_header, 6, 15); // the video row's button
    EXPECT_EQ(m_headerListener.disabled[m_video], 1);
    // Only the clicked row's group closes; group 4 stays as it was.
    EXPECT_FALSE(m_header->GetPanel().IsGroupOpen(0));
    EXPECT_TRUE(m_header->GetPanel().IsGroupOpen(4));
    Click(m_header, 6, 15);
    EXPECT_EQ(m_headerListener.enabled[m_video], 1);
    EXPECT_TRUE(m_header->GetPanel().IsGroupOpen(0));

    Click(m_header, 6, 45); // the music row's button
    EXPECT_EQ(m_headerListener.disabled[m_music], 1);

    // The answer has to be waiting before the click, because the question comes up while Click is
    // still pumping events.
    m_prompt.QueueAnswer(AnswerYes);
    Click(m_header, 20, 15); // the video row's link icon
    EXPECT_EQ(m_headerListener.unlinks, 1);
    EXPECT_FALSE(m_header->GetPanel().IsMainPairLinked());
    // The link icon shares the row with the button, but using it leaves the group open.
    EXPECT_TRUE(m_header->GetPanel().IsGroupOpen(0));
}

TEST_F(RulerAndHeaderTest, StripShowsMarksAnswersDoubleClicksAndCollectsSnapTimes)
{
    EXPECT_FALSE(m_strip->AddElementForMark(99)); // no such mark
    ASSERT_TRUE(m_strip->AddElementForMark(7));
    PumpFor(std::chrono::milliseconds(100));
    m_frame->Raise();
    MoveTo(m_strip, m_scale.TimeToX(5 * Sec), 7);
    // A double click begins with an ordinary press, so the empty clicks list below is a real
    // check.
    m_simulator.MouseDblClick();
    PumpFor(std::chrono::milliseconds(150));
    ASSERT_FALSE(m_listener.doubleClicks.empty());
    // A mark is no item, so the item id is -1 and the mark's id, 7, comes in extra.
    EXPECT_EQ(m_listener.doubleClicks.back(), (std::array<int, 3>{8, -1, 7}));
    // A single click on the strip is not reported.
    EXPECT_TRUE(m_listener.clicks.empty());

    // The lists are filled by this call, so it is repeated below after an element is added.
    m_strip->RefreshSnapLists();
    const SnapTimeLists& lists = m_strip->GetSnapLists();
    EXPECT_EQ(lists.markTimes, std::vector<int64_t>{5 * Sec});
    // The mark's element has no length, so its start and its end both give 5 s.
    EXPECT_EQ(lists.elementTimes, (std::vector<int64_t>{5 * Sec, 5 * Sec}));
    EXPECT_EQ(lists.ownerTimes, std::vector<int64_t>{40 * Sec});
    EXPECT_EQ(lists.captionTimes, std::vector<int64_t>{2 * Sec});
    int markIndex = -1;
    EXPECT_EQ(m_strip->SnapTime(5 * Sec + 30'000, SnapToMarks, &markIndex), 5 * Sec);
    // The index counts within markTimes, where the 5 s mark is the first entry.
    EXPECT_EQ(markIndex, 0);

    // An item shown on the strip adds its edges to the element times.
    const TrackElement* item =
        m_strip->AddElementForItem(ItemHandle(&m_model, AddItem(m_model, StreamOwnTracks, 20 * Sec, 30 * Sec), -1));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->ElementIsKindOf(TypeIdPlainItemB));
    m_strip->RefreshSnapLists();
    EXPECT_EQ(m_strip->SnapTime(30 * Sec - 30'000, SnapToElements, &markIndex), 30 * Sec);
    // The variable still held 0 from the snap above, so -1 shows that the call resets it when the
    // time found is an element's edge and not a mark.
    EXPECT_EQ(markIndex, -1);
}

TEST_F(RulerAndHeaderTest, LevelChangesRefreshMediaOnlyWhenAskedAndOnceForABurst)
{
    m_strip->OnMarkRangeChanged(1000, 3000); // start before end: a repaint only
    EXPECT_FALSE(m_strip->IsMediaRefreshPending());
    // Here start lies after end, which asks for a media refresh. Both calls come before the event
    // loop runs, so the refresh is still pending at the check and done after the pump.
    m_strip->OnMarkRangeChanged(3000, 1000);
    m_strip->OnMarkRangeChanged(9000, 5000);
    EXPECT_TRUE(m_strip->IsMediaRefreshPending());
    PumpFor(std::chrono::milliseconds(50));
    EXPECT_FALSE(m_strip->IsMediaRefreshPending());
}

} // namespace
