// The timeline control in a window, bound to a generated project: its tracks stand
// in their fixed order beside the header strip, a stored layout shows and hides them,
// and clicks and keys on a clip reach the time selection and the model.
#include "document/markup/MarkupDocument.h"
#include "model/items/StreamType.h"
#include "model/TimeSelectionModel.h"
#include "tests/model/ModelFixtures.h"
#include "tests/model/RendererFixture.h"
#include "tests/ui/timeline/SelectionRecorder.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/timeline/MainVideoTrackWnd.h"
#include "ui/timeline/Stream0StripTrackWnd.h"
#include "ui/timeline/TimelineControl.h"
#include "ui/timeline/core/headers/TrackHeaderPanel.h"

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/uiaction.h>

namespace {

// Records what the control tells its owner.
class RecordingEditListener : public TimelineEditListener {
public:
    // Keeps every left press, including one that belongs to a double click, and drops releases and
    // other buttons.
    bool OnTrackMouseButton(int trackKind, int itemId, int, bool isLeft, bool, bool isDown) override
    {
        if (isLeft && isDown)
            presses.push_back({trackKind, itemId});
        return true;
    }
    void OnItemRemoved(const ItemHandle& item) override { removed.push_back(item.GetId()); }

    std::vector<std::pair<int, int>> presses; // track kind, item id
    std::vector<int> removed;
};

// Shows three adjoining clips on the main video stream, 0 to 3 s, 3 to 6 s and 6 to 10 s, in a
// control that fills its frame. Tests act through simulated input or straight on the tracks, then
// look at the model, the listener and the global time selection.
class TimelineControlTest : public WxServicesTest {
protected:
    TimelineControlTest()
    {
        // The ids are kept in time order, so m_clipIds[1] is the clip from 3 to 6 s. The clips are
        // added before ReloadProject, which builds the tracks from what the model holds.
        m_clipIds = {AddItem(m_model, StreamMainVideo, 0, 3 * Sec), AddItem(m_model, StreamMainVideo, 3 * Sec, 6 * Sec),
                     AddItem(m_model, StreamMainVideo, 6 * Sec, 10 * Sec)};
        m_frame->SetSize(40, 40, 900, 420);
        m_control->SetSize(m_frame->GetClientSize());
        m_control->SetEditListener(&m_listener);
        m_control->ReloadProject(&m_model);
        m_frame->Show();
        RunLoopUntil([&] { return m_control->FindTrack(TrackIdMainVideo)->IsShownOnScreen(); });
        PumpFor(std::chrono::milliseconds(200));
        // The selection is global and may still hold what an earlier test set.
        g_timeSelection.SetSelection(0, 0, 0);
    }
    ~TimelineControlTest() override
    {
        // Gone before the model it shows.
        m_frame->Destroy();
        // The frame is only queued for deletion until idle processing runs. The members it uses,
        // the model and the listener among them, go as soon as this body ends.
        wxTheApp->ProcessIdle();
    }

    // FindTrack returns null for an id without a track, so only ids of existing tracks may be
    // passed.
    TrackWnd& Track(int id) const { return *m_control->FindTrack(id); }

    // Pure red pixels in the shown tracks as they paint themselves now.
    int RedPixelsInTracks() const
    {
        int count = 0;
        for (int id = 0; id < kTimelineTrackCount; ++id) {
            // Hidden tracks are left out, since nobody would see what they paint.
            if (!m_control->IsTrackVisible(id))
                continue;
            TrackWnd& track = Track(id);
            const wxSize size = track.GetClientSize();
            wxBitmap bitmap(size);
            {
                wxMemoryDC memory(bitmap);
                // The track paints straight into the bitmap, so the count does not depend on what
                // covers the window on the screen.
                track.PaintRow(memory, wxRect(wxPoint(0, 0), size));
            }
            const wxImage image = bitmap.ConvertToImage();
            // Only exactly 255, 0, 0 counts. Smoothed edges of red text blend with the background
            // and are left out, so the count is lower than the area the text covers.
            for (int y = 0; y < image.GetHeight(); ++y) {
                for (int x = 0; x < image.GetWidth(); ++x)
                    count += image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 0 && image.GetBlue(x, y) == 0;
            }
        }
        return count;
    }

    void ClickAt(const TrackWnd& track, wxPoint point)
    {
        m_frame->Raise();
        m_simulator.MouseMove(track.ClientToScreen(point));
        PumpFor(std::chrono::milliseconds(100));
        m_simulator.MouseClick();
        PumpFor(std::chrono::milliseconds(200));
    }

    // Presses at from in one track, moves to to in another in small steps and releases there.
    void Drag(const TrackWnd& from, wxPoint start, const TrackWnd& to, wxPoint end)
    {
        m_frame->Raise();
        // The tracks are separate windows, each with its own origin, so both ends are turned into
        // screen points before the path between them is divided.
        const wxPoint first = from.ClientToScreen(start);
        const wxPoint last = to.ClientToScreen(end);
        m_simulator.MouseMove(first);
        PumpFor(std::chrono::milliseconds(100));
        m_simulator.MouseDown();
        PumpFor(std::chrono::milliseconds(100));
        for (int step = 1; step <= 10; ++step) {
            // Multiplying first makes step 10 land exactly on the last point. A drag of 50 pixels
            // moves 5 at a time.
            m_simulator.MouseMove(first + (last - first) * step / 10);
            PumpFor(std::chrono::milliseconds(30));
        }
        m_simulator.MouseUp();
        PumpFor(std::chrono::milliseconds(200));
    }

    ModelWithRenderer m_world;
    // Refers into m_world, so m_world has to be declared before it.
    TimelineModel& m_model = *m_world.model;
    std::vector<int> m_clipIds;
    RecordingEditListener m_listener;
    wxFrame* m_frame = new wxFrame(nullptr, wxID_ANY, "timeline");
    // A child of the frame, which deletes it. It needs m_frame to be set already, so the order of
    // these two members matters.
    TimelineControl* m_control = new TimelineControl(m_frame);
    wxUIActionSimulator m_simulator;
};

TEST_F(TimelineControlTest, TracksStandInTheirOrderRightOfTheHeadersAndAnEmptyLayoutShowsTheMainPair)
{
    // The expected order from top to bottom; the loop checks that each track starts lower than the
    // one before it.
    const int order[] = {TrackIdStream11, TrackIdMainVideo, TrackIdStream3,     TrackIdStrip,      TrackIdMainAudio,
                         TrackIdAudio,    TrackIdExtraAudio, TrackIdSecondVideo, TrackIdSecondAudio};
    int previousTop = -1;
    for (const int id : order) {
        ASSERT_TRUE(m_control->IsTrackVisible(id)) << id;
        const wxRect rect = m_control->GetTrackRect(id);
        EXPECT_GT(rect.GetTop(), previousTop) << id;
        // Track rectangles are in screen coordinates, hence the comparison with the control's
        // screen position.
        EXPECT_EQ(rect.GetLeft(), m_control->GetScreenPosition().x + TimelineControl::kHeaderWidth) << id;
        previousTop = rect.GetTop();
    }
    // An id without a track is answered with null, false and an empty rectangle.
    EXPECT_EQ(m_control->FindTrack(TrackIdNone), nullptr);
    EXPECT_FALSE(m_control->IsTrackVisible(TrackIdNone));
    EXPECT_TRUE(m_control->GetTrackRect(TrackIdNone).IsEmpty());

    // Closed beforehand, so that finding it open afterwards shows that loading the empty layout
    // opened it.
    m_control->GetHeaderPanel().SetGroupOpen(4, false);
    m_control->LoadLayout(MarkupDocument());
    PumpFor(std::chrono::milliseconds(100));
    for (int id = 0; id < kTimelineTrackCount; ++id)
        EXPECT_EQ(m_control->IsTrackVisible(id), id == TrackIdMainVideo || id == TrackIdMainAudio) << id;
    EXPECT_LT(m_control->GetTrackRect(TrackIdMainVideo).GetBottom(), m_control->GetTrackRect(TrackIdMainAudio).GetTop());
    EXPECT_TRUE(m_control->GetHeaderPanel().IsGroupOpen(4));
    EXPECT_TRUE(m_control->GetHeaderPanel().IsMainPairLinked());
    EXPECT_TRUE(m_control->GetHeaderPanel().IsSecondPairLinked());

    // What is saved comes back.
    m_control->ShowTrack(TrackIdSecondVideo, true);
    const MarkupDocument saved = m_control->SaveLayout();
    // Hidden again after saving, so only the loaded layout can bring it back. The audio track was
    // hidden when the layout was saved and has to stay so.
    m_control->ShowTrack(TrackIdSecondVideo, false);
    m_control->LoadLayout(saved);
    EXPECT_TRUE(m_control->IsTrackVisible(TrackIdSecondVideo));
    EXPECT_FALSE(m_control->IsTrackVisible(TrackIdAudio));
}

TEST_F(TimelineControlTest, ClickingAClipMovesTheTimeSelectionToItsStart)
{
    m_control->LoadLayout(MarkupDocument());
    PumpFor(std::chrono::milliseconds(100));
    const TrackWnd& video = Track(TrackIdMainVideo);
    ASSERT_EQ(video.GetElementCount(), 3);
    const wxRect second = video.GetElementRect(*video.GetElementAt(1));
    // Created after the layout is loaded, so it holds nothing but the changes made by the click.
    SelectionRecorder recorder;
    // The click lands in the middle of the clip, around 4.5 s, but the selection goes to the
    // clip's start at 3 s.
    ClickAt(video, wxPoint(second.x + second.width / 2, second.y + second.height / 2));

    EXPECT_EQ(video.GetSelectedElement(), video.GetElementAt(1));
    // The press selects (source 1), the release drops the whole clip (source 3); both
    // carry 4 because a track now has a selection, so the view does not scroll.
    const std::vector<SelectionRecorder::Change> expected = {{3 * Sec, 3 * Sec, 1 | 4}, {3 * Sec, 3 * Sec, 3 | 4}};
    EXPECT_EQ(recorder.changes, expected);
    ASSERT_FALSE(m_listener.presses.empty());
    EXPECT_EQ(m_listener.presses.front(), std::make_pair(0, m_clipIds[1]));
    EXPECT_EQ(m_control->GetSelectedItemId(), m_clipIds[1]);
}

TEST_F(TimelineControlTest, TrimmingAClipsRightEdgeMovesTheTimeSelectionToItsNewEnd)
{
    m_control->LoadLayout(MarkupDocument());
    PumpFor(std::chrono::milliseconds(100));
    TrackWnd& video = Track(TrackIdMainVideo);
    TrackElement& first = *video.GetElementAt(0);
    const wxRect clip = video.GetElementRect(first);
    // GetRight() is the last column inside the clip; one pixel further in is still close enough to
    // the edge for the drag to trim instead of move.
    const wxPoint edge(clip.GetRight() - 1, clip.y + clip.height / 2);
    Drag(video, edge, video, edge - wxPoint(50, 0));

    // The new end is read from the element, since how much time 50 pixels cover depends on the
    // scale.
    const int64_t end = first.GetEnd();
    // If nothing had been trimmed, the comparisons below would say nothing about the new end.
    ASSERT_LT(end, 3 * Sec);
    int64_t start = -1;
    int64_t selectionEnd = -1;
    g_timeSelection.GetSelection(&start, &selectionEnd);
    EXPECT_EQ(start, end);
    EXPECT_EQ(selectionEnd, end);
}

TEST_F(TimelineControlTest, MainVideoClipsAreMirroredAndTheirRemovalTakesTheItemAndTheMirrorsAway)
{
    m_control->LoadLayout(MarkupDocument());
    // Both tracks show an element of their own for each main video clip.
    for (const int id : {TrackIdStream3, TrackIdStrip})
        EXPECT_EQ(Track(id).GetElementCount(), 3) << id;

    TrackWnd& video = Track(TrackIdMainVideo);
    // Removed through the track, not the model, so the checks below follow the removal from the
    // element to the item and on to the mirrors.
    video.RemoveElement(video.GetElementAt(1));

    TimelineItem* item = nullptr;
    EXPECT_FALSE(m_model.FindItem(m_clipIds[1], &item));
    EXPECT_EQ(m_model.GetItemCount(StreamMainVideo), 2);
    for (const int id : {TrackIdStream3, TrackIdStrip}) {
        // The count has to be right before the elements at 0 and 1 are looked at.
        ASSERT_EQ(Track(id).GetElementCount(), 2) << id;
        EXPECT_NE(Track(id).GetElementAt(0)->GetItemId(), m_clipIds[1]);
        EXPECT_NE(Track(id).GetElementAt(1)->GetItemId(), m_clipIds[1]);
    }
    // Three elements disappear, but the owner is told once, because they all stand for one item.
    EXPECT_EQ(m_listener.removed, std::vector<int>{m_clipIds[1]});
}

TEST_F(TimelineControlTest, AnAudioClipDraggedToAnotherTrackChangesStreamUnlessTheTrackBelongsToALinkedPair)
{
    const int music = AddItem(m_model, StreamAudio, 1 * Sec, 2 * Sec);
    // The item was added after the fixture had loaded the project, so the tracks are rebuilt to
    // show it.
    m_control->ReloadProject(&m_model);
    PumpFor(std::chrono::milliseconds(100));
    TrackWnd& audio = Track(TrackIdAudio);
    ASSERT_EQ(audio.GetElementCount(), 1);
    const wxRect clip = audio.GetElementRect(*audio.GetElementAt(0));
    // The middle of the clip, away from the edges, where a drag would trim it.
    const wxPoint grip(clip.x + clip.width / 2, clip.y + clip.height / 2);
    ASSERT_TRUE(m_control->GetHeaderPanel().IsMainPairLinked());

    // The main audio track belongs to the linked main pair: the clip stays.
    const TrackWnd& mainAudio = Track(TrackIdMainAudio);
    // The pointer keeps its x, so only the track under it changes.
    Drag(audio, grip, mainAudio, wxPoint(grip.x, mainAudio.GetClientSize().y / 2));
    EXPECT_EQ(ItemOf(m_model, music).stream, StreamAudio);
    EXPECT_EQ(mainAudio.GetElementCount(), 0);

    PumpFor(std::chrono::milliseconds(800)); // no double click
    TrackWnd& extra = Track(TrackIdExtraAudio);
    // The refused drop left the clip where it was, so the same grip point still hits it.
    Drag(audio, grip, extra, wxPoint(grip.x, extra.GetClientSize().y / 2));
    // The drop changes the item's stream in the model, and the element moves along from one track
    // to the other.
    EXPECT_EQ(ItemOf(m_model, music).stream, StreamExtraAudio);
    ASSERT_EQ(extra.GetElementCount(), 1);
    EXPECT_EQ(extra.GetElementAt(0)->GetItemId(), music);
    EXPECT_EQ(audio.GetElementCount(), 0);
}

TEST_F(TimelineControlTest, ThePlayPositionStaysInViewUntilTheUserScrollsAndAgainOnceTheModeChanges)
{
    TimeScale& scale = m_control->GetTimeScale();
    ASSERT_TRUE(m_control->IsHorizontalBarShown());
    g_timeSelection.SetMode(TimeSelectionModel::ModePlaying);
    // 9.5 s lies close to the end of the 10 s project and out of view at first, so the view has to
    // scroll to show it.
    g_timeSelection.SetPosition(95 * Sec / 10);
    EXPECT_GT(scale.GetScrollOffset(), 0);

    // The user takes the bar back to the start.
    const wxRect bar = m_control->GetHorizontalBar()->GetScreenRect();
    m_frame->Raise();
    // Four pixels in from the bar's left end and halfway down its height.
    m_simulator.MouseMove(wxPoint(bar.GetLeft() + 4, bar.GetTop() + bar.GetHeight() / 2));
    PumpFor(std::chrono::milliseconds(100));
    m_simulator.MouseClick();
    PumpFor(std::chrono::milliseconds(300));
    // The steps below mean something only if the click really ended the following.
    ASSERT_FALSE(m_control->IsFollowingPosition());
    const int scrolled = scale.GetScrollOffset();
    g_timeSelection.SetPosition(96 * Sec / 10);
    EXPECT_EQ(scale.GetScrollOffset(), scrolled);

    // The mode is already playing; setting it again is enough to resume the following.
    g_timeSelection.SetMode(TimeSelectionModel::ModePlaying);
    g_timeSelection.SetPosition(97 * Sec / 10);
    EXPECT_TRUE(m_control->IsFollowingPosition());
    // The position has to lie between the times at the left and right edges of the track area.
    EXPECT_LE(scale.XToTime(0), 97 * Sec / 10);
    EXPECT_GT(scale.XToTime(m_control->GetTrackParent()->GetClientSize().x), 97 * Sec / 10);
    // The mode is global like the selection, so it is put back for the tests that come after.
    g_timeSelection.SetMode(TimeSelectionModel::ModeStopped);
}

TEST_F(TimelineControlTest, ATimelineThatGetsShorterPullsTheTimeSelectionBackInside)
{
    g_timeSelection.SetSelection(5 * Sec, 9 * Sec, 0);
    TrackWnd& video = Track(TrackIdMainVideo);
    // Without the clip from 6 to 10 s the timeline ends at 6 s. The start at 5 s is still inside
    // and stays; only the end is pulled back from 9 s.
    video.RemoveElement(video.GetElementAt(2));
    ASSERT_EQ(m_control->GetTimeScale().GetEndTime(), 6 * Sec);
    int64_t start = -1;
    int64_t end = -1;
    g_timeSelection.GetSelection(&start, &end);
    EXPECT_EQ(start, 5 * Sec);
    EXPECT_EQ(end, 6 * Sec);

    // A selection wholly beyond the new end closes at it.
    g_timeSelection.SetSelection(5 * Sec + Sec / 2, 5 * Sec + Sec / 2, 0);
    // The timeline now ends at 3 s, before the point at 5.5 s, so both ends move to 3 s.
    video.RemoveElement(video.GetElementAt(1));
    g_timeSelection.GetSelection(&start, &end);
    EXPECT_EQ(start, 3 * Sec);
    EXPECT_EQ(end, 3 * Sec);
}

TEST_F(TimelineControlTest, AnEmptyProjectShowsTheHintUntilItGetsAnItem)
{
    // With clips in the project nothing paints pure red, so red pixels can stand for the hint
    // below.
    EXPECT_EQ(RedPixelsInTracks(), 0);
    // This model lives only until the end of the test, so the control has to be given m_model
    // again before then.
    ModelWithRenderer empty;
    m_control->ReloadProject(empty.model.get());
    PumpFor(std::chrono::milliseconds(300));
    EXPECT_GT(RedPixelsInTracks(), 100);

    // The next paint finds the item and takes the hint away.
    AddItem(*empty.model, StreamAudio, 0, 2 * Sec);
    // The item went straight into the model without a reload, so the tracks are asked to repaint.
    m_control->InvalidateAllTracks();
    PumpFor(std::chrono::milliseconds(300));
    EXPECT_EQ(RedPixelsInTracks(), 0);
    // Takes the control off the local model before that is destroyed; the frame itself goes only
    // later, in the fixture's destructor.
    m_control->ReloadProject(&m_model);
}

} // namespace

TEST_F(TimelineControlTest, AVideosSoundShowsOnTheMainAudioTrack)
{
    // The sound that comes with a video has no level segment, only its audio.
    const int sound = AddItem(m_model, StreamMainAudio, 0, 3 * Sec);
    // Set before the reload, so that the track is built from an item that already has its audio.
    ItemOf(m_model, sound).hasAudio = 1;
    ItemOf(m_model, sound).media = std::make_shared<CountedMedia>();
    m_control->ReloadProject(&m_model);
    ASSERT_EQ(Track(TrackIdMainAudio).GetElementCount(), 1);
    EXPECT_EQ(Track(TrackIdMainAudio).GetElementAt(0)->GetItemId(), sound);
}
