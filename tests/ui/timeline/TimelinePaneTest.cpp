// The timeline pane in a window of its own: its layout, the commands its keys send
// to the top-level window, the layout it saves and loads, and the answer to a drag
// of media over its tracks.
#include "document/MarkupDocument.h"
#include "model/StreamType.h"
#include "model/TimeSelectionModel.h"
#include "model/TimeValues.h"
#include "model/TimelineModel.h"
#include "tests/model/ModelFixtures.h"
#include "tests/model/RendererFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/hosts/TimelinePaneListener.h"
#include "ui/timeline/TimeRulerWnd.h"
#include "ui/timeline/TimelineControl.h"
#include "ui/timeline/TimelinePane.h"
#include "ui/timeline/TimelineStripWnd.h"
#include "ui/timeline/core/TimeScale.h"
#include "ui/timeline/core/TimelineTrackIds.h"

#include <wx/frame.h>
#include <wx/uiaction.h>

namespace {

class TimelinePaneTest : public WxServicesTest {
protected:
    TimelinePaneTest()
    {
        AddItem(m_model, StreamMainVideo, 0, 2 * UnitsPerSecond);
        m_frame->SetSize(40, 40, 900, 400);
        m_frame->Bind(wxEVT_MENU, [this](wxCommandEvent& event) { m_commands.push_back(event.GetId()); });
        m_pane = new TimelinePane(m_frame);
        m_pane->Reload(&m_model);
        m_frame->Show();
        RunLoopUntil([&] { return m_pane->IsShownOnScreen(); });
        PumpFor(std::chrono::milliseconds(150));
    }
    ~TimelinePaneTest() override { delete m_frame; } // before the model it shows

    // A point in the middle of track id, in pane coordinates.
    wxPoint MiddleOf(int id) const
    {
        const wxRect rect = m_pane->GetControl().FindTrack(id)->GetScreenRect();
        return m_pane->ScreenToClient(rect.GetPosition() + rect.GetSize() / 2);
    }

    ModelWithRenderer m_world;
    TimelineModel& m_model = *m_world.model;
    wxFrame* m_frame = new wxFrame(nullptr, wxID_ANY, "timeline");
    TimelinePane* m_pane = nullptr;
    std::vector<int> m_commands;
};

} // namespace

TEST_F(TimelinePaneTest, TheControlSitsUnderTheRulerAndTheStripWhenShown)
{
    EXPECT_FALSE(m_pane->IsStripVisible());
    EXPECT_EQ(m_pane->GetControl().GetPosition().y, 25);
    EXPECT_EQ(m_pane->GetControl().GetSize().y, m_pane->GetClientSize().y - 25);
    m_pane->SetStripVisible(true);
    EXPECT_TRUE(m_pane->GetStrip().IsShown());
    EXPECT_EQ(m_pane->GetControl().GetPosition().y, 40);
    EXPECT_EQ(m_pane->GetStrip().GetPosition().y, 25);
}

TEST_F(TimelinePaneTest, KeysSendTheirCommandsToTheWindow)
{
    m_pane->GetControl().SetFocus();
    wxUIActionSimulator simulator;
    m_frame->Raise();
    simulator.Char(WXK_LEFT, wxMOD_SHIFT | wxMOD_ALT);
    simulator.Char(WXK_RIGHT);
    simulator.Char(WXK_HOME, wxMOD_ALT); // nothing for Alt+Home
    simulator.Char(WXK_END, wxMOD_SHIFT);
    PumpFor(std::chrono::milliseconds(200));
    EXPECT_EQ(m_commands, (std::vector<int>{32922, 32919, 32917}));
}

TEST_F(TimelinePaneTest, LayoutSavesTheStripAndAnEmptyLayoutShowsTheMainPairOnly)
{
    m_pane->ShowTrack(2, true);
    m_pane->SetStripVisible(true);
    const MarkupDocument saved = m_pane->SaveLayout();
    m_pane->ResetLayout();
    EXPECT_FALSE(m_pane->IsTrackVisible(2));
    m_pane->LoadLayout(saved);
    EXPECT_TRUE(m_pane->IsTrackVisible(2));
    EXPECT_TRUE(m_pane->IsStripVisible());

    m_pane->LoadLayout(MarkupDocument());
    EXPECT_FALSE(m_pane->IsStripVisible());
    EXPECT_TRUE(m_pane->IsTrackVisible(0));
    EXPECT_TRUE(m_pane->IsTrackVisible(1));
    for (int id = 2; id <= 9; ++id)
        EXPECT_FALSE(m_pane->IsTrackVisible(id)) << id;
}

TEST_F(TimelinePaneTest, DraggingSoundOverTheLinkedAudioTrackIsRefusedAndRevealsTheMusicTrack)
{
    TempDir dir;
    testmedia::ClipSpec sound;
    sound.frameCount = 0;
    sound.audioRate = 44100;
    ASSERT_EQ(testmedia::WriteClip(dir / "tone.wav", sound), "");
    const std::vector<wxString> tone = {wxString::FromUTF8((dir / "tone.wav").string())};
    ASSERT_TRUE(m_pane->IsMainPairLinked());
    ASSERT_FALSE(m_pane->IsTrackVisible(2));

    EXPECT_FALSE(m_pane->DragOverFiles(tone, MiddleOf(1)));
    EXPECT_TRUE(m_pane->IsTrackVisible(2));
    EXPECT_EQ(m_pane->GetHighlightedTrack(), TimelinePane::kNoTrack);

    EXPECT_TRUE(m_pane->DragOverFiles(tone, MiddleOf(2)));
    EXPECT_EQ(m_pane->GetHighlightedTrack(), 2);
    m_pane->DragLeave();
    EXPECT_EQ(m_pane->GetHighlightedTrack(), TimelinePane::kNoTrack);
}

TEST_F(TimelinePaneTest, AGapOneFrameIntoAnItemGoesInAtTheEndOfTheOneBefore)
{
    constexpr int64_t Sec = UnitsPerSecond;
    const int second = AddItem(m_model, StreamMainVideo, 2 * Sec, 4 * Sec);
    const int64_t frame = FrameLengthUnits(m_model.GetFrameRateOrDefault());
    EXPECT_FALSE(m_pane->InsertGap(Sec, Sec, StreamAudio, false)); // no item there

    ASSERT_TRUE(m_pane->InsertGap(2 * Sec + frame, Sec, StreamMainVideo, false));
    EXPECT_EQ(m_model.GetItemCount(StreamMainVideo), 2);
    int64_t start = 0, end = 0;
    m_model.GetItemTimes(second, &start, &end);
    EXPECT_EQ(start, 3 * Sec);

    // Well inside an item the item is split and the part after moves.
    ASSERT_TRUE(m_pane->InsertGap(Sec, Sec, StreamMainVideo, false));
    EXPECT_EQ(m_model.GetItemCount(StreamMainVideo), 3);
    m_model.GetItemTimes(second, &start, &end);
    EXPECT_EQ(start, 4 * Sec);
}

namespace {

// A main window that answers with its snapping switches and ignores the rest.
class SnapSwitchListener : public TimelinePaneListener {
public:
    void TakeDescribedUndoSnapshot(const wxString&) override {}
    void OnEditFinished() override {}
    void OnModelChanged() override {}
    void OnTimelineFocused() override {}
    void OnTimelineFocusLost() override {}
    void OnSelectionPointChosen(int64_t) override {}
    void OnMediaDropped(bool) override {}
    int64_t GetDefaultTransitionLength() override { return UnitsPerSecond; }
    std::array<bool, 5> GetSnapSwitches() override { return switches; }

    std::array<bool, 5> switches{};
};

} // namespace

TEST_F(TimelinePaneTest, TheRulerSnapsToTheAudioClipsWhileTheirSwitchIsOnAndTheirTrackShows)
{
    constexpr int64_t Sec = UnitsPerSecond;
    AddItem(m_model, StreamAudio, 0, Sec + Sec / 2);
    m_pane->Reload(&m_model);
    m_pane->ShowTrack(TrackIdAudio, true);
    SnapSwitchListener listener;
    m_pane->SetListener(&listener);
    // Three pixels past the audio clip's end, as the ruler asks while it is dragged.
    const int64_t near = Sec + Sec / 2 + 3 * m_pane->GetControl().GetTimeScale().GetUnitsPerPixel();
    const auto snapped = [&] {
        int markIndex = 0;
        return m_pane->SnapTime(near, &markIndex);
    };
    EXPECT_EQ(snapped(), near) << "all switches off";
    listener.switches[2] = true;
    EXPECT_EQ(snapped(), Sec + Sec / 2);
    m_pane->ShowTrack(TrackIdAudio, false);
    EXPECT_EQ(snapped(), near) << "the audio track hidden";
    m_pane->SetListener(nullptr);
}
