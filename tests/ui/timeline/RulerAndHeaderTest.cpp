// The time ruler, the timeline strip's column and the track header panel in real
// windows, driven by real pointer input.
#include "model/TimeSelectionModel.h"
#include "model/TimeText.h"
#include "model/TimeValues.h"
#include "resources/StringTable.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/timeline/TimeReadout.h"
#include "ui/timeline/TimeRulerWnd.h"
#include "ui/timeline/TrackHeaderWnd.h"
#include "ui/timeline/core/ReadoutLayout.h"
#include "ui/timeline/core/RulerHandlesElement.h"
#include "ui/timeline/core/TimeScale.h"
#include "ui/timeline/core/TimelineStringIds.h"

#include <map>

#include <wx/frame.h>
#include <wx/uiaction.h>

namespace {

constexpr int64_t Sec = UnitsPerSecond;

class RulerListener : public TrackListener, public TrackEventSink {
public:
    void OnRulerPressed() override { ++presses; }
    bool OnTrackMouseButton(int kind, int itemId, int extra, bool isLeft, bool, bool isDown) override
    {
        if (isLeft && isDown)
            clicks.push_back({kind, itemId, extra});
        return true;
    }
    void OnTrackContextMenu(int, int, int, int, int) override {}

    int presses = 0;
    std::vector<std::array<int, 3>> clicks;
};

class HeaderListener : public TrackHeaderListener {
public:
    bool CanToggleGroup(int, int, const TrackRect&) override { return true; }
    void OnTrackEnabled(TrackPaneBase* track) override { enabled[track] += 1; }
    void OnTrackDisabled(TrackPaneBase* track) override { disabled[track] += 1; }
    void LinkMainPair(bool) override {}
    void UnlinkMainPair(bool, bool) override { ++unlinks; }
    void LinkSecondPair(bool) override {}
    void UnlinkSecondPair(bool, bool) override {}
    void BeginEdit(const wxString&) override {}
    void EndEdit() override {}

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
        m_video = new TrackWnd(m_frame, &m_listener, &m_scale, 30);
        m_video->SetSize(95, 40, 600, 30);
        m_music = new TrackWnd(m_frame, &m_listener, &m_scale, 30);
        m_music->SetSize(95, 70, 600, 30);
        m_header = new TrackHeaderWnd(m_frame, std::make_unique<TrackHeaderPanel>(), false);
        m_header->SetSize(0, 40, 95, 60);
        TrackHeaderPanel& panel = m_header->GetPanel();
        panel.SetListener(&m_headerListener);
        panel.AddRow(0, m_video, true, kStringMainVideoRow, true, true, false);
        panel.AddRow(4, m_music, true, kStringAudioRow, true, false, false);
        m_frame->Show();
        RunLoopUntil([&] { return m_ruler->IsShownOnScreen(); });
        PumpFor(std::chrono::milliseconds(200));
        g_timeSelection.SetSelection(0, 0, 0);
    }
    ~RulerAndHeaderTest() override { m_frame->Destroy(); }

    void MoveTo(const wxWindow* window, int x, int y)
    {
        m_simulator.MouseMove(window->ClientToScreen(wxPoint(x, y)));
        PumpFor(std::chrono::milliseconds(60));
    }
    void Click(const wxWindow* window, int x, int y)
    {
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
        for (int step = 1; step <= 8; ++step)
            MoveTo(m_ruler, fromX + (toX - fromX) * step / 8, y);
        m_simulator.MouseUp();
        PumpFor(std::chrono::milliseconds(150));
    }
    std::pair<int64_t, int64_t> Selection() const
    {
        int64_t first = 0;
        int64_t second = 0;
        g_timeSelection.GetOrderedSelection(&first, &second);
        return {first, second};
    }
    int64_t TimeAt(int x) const { return m_scale.XToTime(x); }

    TimeScale m_scale;
    RulerListener m_listener;
    HeaderListener m_headerListener;
    wxFrame* m_frame = new wxFrame(nullptr, wxID_ANY, "ruler");
    TimeRulerWnd* m_ruler = nullptr;
    TrackWnd* m_video = nullptr;
    TrackWnd* m_music = nullptr;
    TrackHeaderWnd* m_header = nullptr;
    wxUIActionSimulator m_simulator;
};

TEST_F(RulerAndHeaderTest, ClickingTheRulerCollapsesTheSelectionToThePoint)
{
    g_timeSelection.SetSelection(Sec, 3 * Sec, 0);
    Click(m_ruler, 200, 12);
    EXPECT_EQ(Selection(), std::make_pair(TimeAt(200), TimeAt(200)));
    EXPECT_EQ(m_listener.presses, 1);
    ASSERT_EQ(m_listener.clicks.size(), 1u);
    EXPECT_EQ(m_listener.clicks[0], (std::array<int, 3>{13, 0, 0}));
    // Every row follows the global selection.
    int64_t start = 0;
    int64_t end = 0;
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
    m_simulator.KeyDown(WXK_SHIFT);
    m_simulator.MouseClick();
    m_simulator.KeyUp(WXK_SHIFT);
    PumpFor(std::chrono::milliseconds(150));
    EXPECT_EQ(Selection(), std::make_pair(TimeAt(100), TimeAt(400)));
}

TEST_F(RulerAndHeaderTest, DraggingTheEndHandlePastTheStartSwapsTheEnds)
{
    DragRuler(200, 300);
    // The end's handle stands at the bottom of the ruler, centred on the end.
    const TrackRect handle = static_cast<RulerHandlesElement&>(m_ruler->GetSelectionBand()).GetRightEdgeRect();
    const int handleY = (handle.top + handle.bottom) / 2;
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

    MoveTo(m_ruler, 590, 12);
    const wxRect flipped = m_ruler->GetReadoutRect();
    EXPECT_EQ(flipped.GetRight() + 1, 590 - ReadoutLayout::kPointerGap);

    MoveTo(m_frame, 5, 180); // out of the ruler
    EXPECT_FALSE(m_ruler->IsReadoutShown());
    EXPECT_FALSE(m_ruler->IsPointerShown());
}

TEST_F(RulerAndHeaderTest, WithoutRangeSelectionADragSetsNoRange)
{
    g_timeSelection.SetSelection(Sec, 3 * Sec, 0);
    m_ruler->SetRangeSelection(false);
    int64_t start = 0;
    int64_t end = 0;
    m_ruler->GetSelectionRange(&start, &end);
    EXPECT_EQ(start, end);
    DragRuler(100, 300);
    EXPECT_EQ(Selection(), std::make_pair(TimeAt(100), TimeAt(100)));
}

TEST_F(RulerAndHeaderTest, HeaderRowsLockAndUnlockTheirTracks)
{
    Click(m_header, 6, 15); // the video row's button
    EXPECT_EQ(m_headerListener.disabled[m_video], 1);
    EXPECT_FALSE(m_header->GetPanel().IsGroupOpen(0));
    EXPECT_TRUE(m_header->GetPanel().IsGroupOpen(4));
    Click(m_header, 6, 15);
    EXPECT_EQ(m_headerListener.enabled[m_video], 1);
    EXPECT_TRUE(m_header->GetPanel().IsGroupOpen(0));

    Click(m_header, 6, 45); // the music row's button
    EXPECT_EQ(m_headerListener.disabled[m_music], 1);

    m_prompt.QueueAnswer(AnswerYes);
    Click(m_header, 20, 15); // the video row's link icon
    EXPECT_EQ(m_headerListener.unlinks, 1);
    EXPECT_FALSE(m_header->GetPanel().IsMainPairLinked());
    EXPECT_TRUE(m_header->GetPanel().IsGroupOpen(0));
}

} // namespace
