// The timeline pane in a window of its own: its layout, the commands its keys send
// to the top-level window, the layout it saves and loads, the answer to a drag of
// media over its tracks, gaps and freeze frames, Tab between elements, and the
// removal of a lane object from the model.
#include "document/preferences/MainWindowSettings.h"
#include "document/markup/MarkupDocument.h"
#include "document/settings/ProductionSettings.h"
#include "model/overlays/AnnotationElement.h"
#include "model/overlays/CaptionRecord.h"
#include "model/overlays/OverlayObjectA.h"
#include "model/items/StreamType.h"
#include "model/TimeSelectionModel.h"
#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"
#include "tests/model/ModelFixtures.h"
#include "tests/model/RendererFixture.h"
#include "tests/support/TempDir.h"
#include "tests/ui/timeline/CountingPaneListener.h"
#include "tests/support/media/TestClip.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/hosts/TimelinePaneListener.h"
#include "ui/timeline/ObjectLaneTrackWnd.h"
#include "ui/timeline/TimeRulerWnd.h"
#include "ui/timeline/TimelineControl.h"
#include "ui/timeline/TimelinePane.h"
#include "ui/timeline/TimelineStripWnd.h"

#include <algorithm>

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

    int ElementsOfKind(int trackId, ElementTypeId kind) const
    {
        const TrackWnd* track = m_pane->GetControl().FindTrack(trackId);
        int count = 0;
        for (int i = 0; i < track->GetElementCount(); ++i)
            count += track->GetElementAt(i)->ElementIsKindOf(kind) ? 1 : 0;
        return count;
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

// A still holds one frame of its clip's file over the length asked for; the clips
// after it move by that length, not by the length of the file the frame comes from.
TEST_F(TimelinePaneTest, AFreezeFrameHoldsOneFrameAndMovesLaterClipsByItsLength)
{
    constexpr int64_t Sec = UnitsPerSecond;
    TempDir folder;
    testmedia::ClipSpec spec;
    spec.frameCount = 50; // two seconds
    ASSERT_EQ(testmedia::WriteClip(folder / "clip.mp4", spec), "");
    const wxString path = wxString::FromUTF8((folder / "clip.mp4").string());
    m_model.RemoveItemRecord(m_model.FindItemAtTime(StreamMainVideo, 0));
    int id = -1;
    // The file's second half at [0, 1 s).
    ASSERT_TRUE(m_model.AddVideoItem(&id, StreamMainVideo, path, 0, 0, Sec, Sec, 2 * Sec, 0));
    m_pane->Reload(&m_model);
    const int64_t frame = FrameLengthUnits(m_model.GetFrameRateOrDefault());
    const auto clipAt = [&](int64_t time) -> const TimelineItem& { return ItemOf(m_model, m_model.FindItemAtTime(StreamMainVideo, time)); };
    EXPECT_FALSE(m_pane->InsertFreezeFrame(0, 0, false));

    // At or past the end the last frame is held after the last clip: the file's last
    // frame, although the timeline is shorter than the file.
    ASSERT_TRUE(m_pane->InsertFreezeFrame(9 * Sec, Sec, true));
    const TimelineItem& last = clipAt(Sec);
    EXPECT_EQ(last.start, Sec);
    EXPECT_EQ(last.end, 2 * Sec);
    EXPECT_EQ(last.mediaIn, 2 * Sec - frame);
    EXPECT_EQ(last.mediaOut, 2 * Sec);

    // The whole file at [2 s, 4 s); a still inside it splits it, the still comes
    // between its parts and the second part moves by the still's length.
    ASSERT_TRUE(m_model.AddVideoItem(&id, StreamMainVideo, path, 2 * Sec, 0, -1, -1, -1, 0));
    // An object over the split point runs on over the still.
    auto object = std::make_unique<OverlayObjectA>(&m_model, id);
    object->SetStart(Sec / 2);
    object->SetEnd(Sec + Sec / 2);
    ASSERT_NE(m_model.AddOverlayObjectWithItem(std::move(object)), nullptr);
    m_pane->Reload(&m_model);
    ASSERT_TRUE(m_pane->InsertFreezeFrame(3 * Sec, 3 * Sec, true));
    std::vector<std::pair<int64_t, int64_t>> objectSpans;
    for (const auto& part : m_world.renderer->overlayObjects)
        objectSpans.emplace_back(part->GetStart(), part->GetEnd());
    std::sort(objectSpans.begin(), objectSpans.end());
    EXPECT_EQ(objectSpans, (std::vector<std::pair<int64_t, int64_t>>{
                               {2 * Sec + Sec / 2, 3 * Sec}, {3 * Sec, 6 * Sec}, {6 * Sec, 6 * Sec + Sec / 2}}));
    for (const auto& part : m_world.renderer->overlayObjects)
        EXPECT_NE(m_pane->GetControl().GetObjectLaneSet().FindLaneOf(part->id), nullptr) << part->GetStart();
    EXPECT_EQ(m_model.GetItemCount(StreamMainVideo), 5);
    const TimelineItem& middle = clipAt(3 * Sec);
    EXPECT_EQ(middle.start, 3 * Sec);
    EXPECT_EQ(middle.end, 6 * Sec);
    EXPECT_EQ(middle.mediaIn, Sec); // the picture one second into the file
    EXPECT_EQ(clipAt(6 * Sec).start, 6 * Sec) << "the clip's second part moved by the file's length";
    EXPECT_EQ(m_model.GetStreamLength(StreamMainVideo), 7 * Sec);
    EXPECT_EQ(m_pane->GetControl().FindTrack(TrackIdMainVideo)->GetElementCount(), 5);
    int64_t start = 0, end = 0;
    g_timeSelection.GetSelection(&start, &end);
    EXPECT_EQ(start, 6 * Sec);
}

// Tab walks the selection through the elements of every track in their order and
// round to the first again; Shift+Tab walks back. Real clicks and key presses.
TEST_F(TimelinePaneTest, TabMovesTheSelectionBetweenElementsAcrossTracks)
{
    constexpr int64_t Sec = UnitsPerSecond;
    const int first = m_model.FindItemAtTime(StreamMainVideo, 0);
    const int second = AddItem(m_model, StreamMainVideo, 2 * Sec, 4 * Sec);
    const int sound = AddItem(m_model, StreamAudio, Sec, 2 * Sec);
    m_pane->Reload(&m_model);
    m_pane->ShowTrack(TrackIdAudio, true);
    PumpFor(std::chrono::milliseconds(150));
    TimelineControl& control = m_pane->GetControl();
    const auto selected = [&] { return control.GetSelectedItemId(); };

    TrackWnd& video = *control.FindTrack(TrackIdMainVideo);
    wxUIActionSimulator simulator;
    m_frame->Raise();
    simulator.MouseMove(video.ClientToScreen(wxPoint(control.GetTimeScale().TimeToX(Sec), video.GetSize().y / 2)));
    PumpFor(std::chrono::milliseconds(100));
    simulator.MouseClick();
    PumpFor(std::chrono::milliseconds(200));
    ASSERT_EQ(selected(), first);

    const auto press = [&](bool shift) {
        simulator.Char(WXK_TAB, shift ? wxMOD_SHIFT : wxMOD_NONE);
        PumpFor(std::chrono::milliseconds(150));
        return selected();
    };
    EXPECT_EQ(press(false), second);
    EXPECT_EQ(press(false), sound); // the next track with elements
    EXPECT_EQ(press(false), first); // round to the first track again
    EXPECT_EQ(press(true), sound);  // back round from the first element
    EXPECT_EQ(press(true), second);
    EXPECT_EQ(video.GetSelectedElement()->GetItemId(), second);
    EXPECT_EQ(control.FindTrack(TrackIdAudio)->GetSelectedElement(), nullptr);
}

// Delete on an object in its lane asks, then takes it out of the model (the lane
// alone used to lose it, the model kept showing it) inside one undo step.
TEST_F(TimelinePaneTest, DeletingALaneObjectRemovesItFromTheModelInOneUndoStep)
{
    constexpr int64_t Sec = UnitsPerSecond;
    CountingPaneListener steps;
    m_pane->SetListener(&steps);
    const int clip = m_model.FindItemAtTime(StreamMainVideo, 0);
    auto object = std::make_unique<OverlayObjectA>(&m_model, clip);
    object->SetStart(Sec / 2);
    object->SetEnd(3 * Sec / 2);
    const OverlayObject* placed = m_model.AddOverlayObjectWithItem(std::move(object));
    ASSERT_NE(placed, nullptr);
    const int id = placed->id;
    m_pane->Reload(&m_model);
    m_pane->ShowTrack(TrackIdObjectLanes, true);
    PumpFor(std::chrono::milliseconds(150));
    ASSERT_EQ(m_pane->CountObjectsInLaneOf(id), 1);

    const ObjectLaneTrackWnd* lane = m_pane->GetControl().GetObjectLanes().at(0);
    const wxPoint over = lane->ClientToScreen(
        wxPoint(m_pane->GetControl().GetTimeScale().TimeToX(Sec), lane->GetClientSize().y / 2));
    EXPECT_EQ(m_pane->HitTestObjectLane(m_pane->ScreenToClient(over)), 0);
    wxUIActionSimulator simulator;
    m_frame->Raise();
    simulator.MouseMove(over);
    PumpFor(std::chrono::milliseconds(100));
    simulator.MouseClick();
    PumpFor(std::chrono::milliseconds(200));
    ASSERT_NE(lane->GetSelectedElement(), nullptr);
    steps.taken = steps.finished = 0; // the press readies a drag step; only Delete counts here
    m_prompt.QueueAnswer(AnswerYes);
    simulator.Char(WXK_DELETE);
    PumpFor(std::chrono::milliseconds(200));

    OverlayObject* gone = nullptr;
    EXPECT_FALSE(Succeeded(m_model.GetOverlayObject(id, &gone)));
    EXPECT_EQ(m_pane->CountObjectsInLaneOf(id), 0);
    EXPECT_EQ(steps.taken, 1);
    EXPECT_EQ(steps.finished, 1);
    m_pane->SetListener(nullptr);
}

TEST_F(TimelinePaneTest, EditsTheControlCommitsComeBackToThePaneOnlyOnce)
{
    // The pane is the control's edit listener and passes commits to the control: a
    // marker added through the pane and a split in the control both used to bounce
    // their commit between the two without end.
    ASSERT_TRUE(m_pane->AddMarker(UnitsPerSecond / 2, wxT("A"), false, false));
    EXPECT_EQ(m_model.GetMarkerCount(), 1);
    ASSERT_TRUE(m_pane->GetControl().SplitAt(UnitsPerSecond, {StreamMainVideo}, 0, true));
    EXPECT_EQ(m_model.GetItemCount(StreamMainVideo), 2);
}

TEST_F(TimelinePaneTest, TheRulerSnapsToTheAudioClipsWhileTheirSwitchIsOnAndTheirTrackShows)
{
    constexpr int64_t Sec = UnitsPerSecond;
    AddItem(m_model, StreamAudio, 0, Sec + Sec / 2);
    m_pane->Reload(&m_model);
    m_pane->ShowTrack(TrackIdAudio, true);
    CountingPaneListener listener;
    m_pane->SetListener(&listener);
    // Three pixels past the audio clip's end, as the ruler asks while it is dragged.
    const int64_t near = Sec + Sec / 2 + 3 * m_pane->GetControl().GetTimeScale().GetUnitsPerPixel();
    const auto snapped = [&] {
        int markIndex = 0;
        return m_pane->SnapTime(near, &markIndex);
    };
    EXPECT_EQ(snapped(), near) << "no settings: all switches off";
    ProductionSettings production;
    for (size_t index = 0; index < MainWindowSettings::kSnapSwitchWords.size(); ++index)
        production.general.*MainWindowSettings::kSnapSwitchWords[index] = index == 2 ? 1 : 0;
    MainWindowSettings settings(production);
    listener.settings = &settings;
    EXPECT_EQ(snapped(), Sec + Sec / 2);
    m_pane->ShowTrack(TrackIdAudio, false);
    EXPECT_EQ(snapped(), near) << "the audio track hidden";
    m_pane->SetListener(nullptr);
}

// A project opened with captions and questions shows a mark for each, where it stands;
// captions the caption pane adds get theirs when the pane says they changed.
TEST_F(TimelinePaneTest, CaptionsAndQuestionsHaveTheirMarksOnceTheProjectIsLoaded)
{
    for (const int64_t time : {0 * UnitsPerSecond, 1 * UnitsPerSecond}) {
        CaptionRecord caption;
        caption.time = time;
        caption.text = wxT("words");
        m_model.AddCaption(caption);
    }
    AnnotationElement question;
    question.id = 7;
    question.ownerItemId = AddItem(m_model, StreamMainVideo, 2 * UnitsPerSecond, 4 * UnitsPerSecond);
    question.time = UnitsPerSecond / 2;
    ASSERT_EQ(m_model.AddAnnotationElement(question), S_OK);
    m_pane->Reload(&m_model);
    EXPECT_EQ(ElementsOfKind(TrackIdStream11, TypeIdCaption), 2);
    EXPECT_EQ(ElementsOfKind(TrackIdStrip, TypeIdListEntry), 1);

    CaptionRecord added;
    added.time = 3 * UnitsPerSecond / 2;
    m_model.AddCaption(added);
    m_pane->RebuildStream11Elements();
    EXPECT_EQ(ElementsOfKind(TrackIdStream11, TypeIdCaption), 3);
}
