// Sequence editing of the main video track, the second video and audio tracks' clip
// rules, and the thumbnail bookkeeping of clips, on a model without a window.
#include "PaneFixture.h"

#include "model/items/ItemSegment.h"
#include "model/markers/TimelineMarker.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "resources/StringTable.h"
#include "tests/model/RendererFixture.h"
#include "ui/timeline/core/tracks/AudioClipEditor.h"
#include "ui/timeline/core/elements/ClipElements.h"
#include "ui/timeline/core/tracks/ClipThumbnails.h"
#include "ui/timeline/core/tracks/MainVideoEditor.h"
#include "ui/timeline/core/tracks/SecondVideoEditor.h"
#include "ui/timeline/core/TimelineStringIds.h"

#include <map>

namespace {

using Ranges = std::vector<std::pair<int64_t, int64_t>>;

// Reports every path as a video and keeps the item id of each thumbnail request, so a test can
// tell which clip asked for pictures without decoding a file.
class FakeServices : public ClipTrackServices {
public:
    int GetMediaKind(const wxString&) override { return static_cast<int>(MediaKind::Video); }
    void RequestClipThumbnails(TrackElement& element) override { thumbnailRequests.push_back(element.GetItemId()); }

    // Ids in the order of the requests. Clips added with AddClip leave it empty, which lets the
    // split test compare the whole list with the one new id.
    std::vector<int> thumbnailRequests;
};

// A row that lets the editor place dragged clips, as the main video window does.
class SequenceRow : public TrackRow {
public:
    using TrackRow::TrackRow;
    // A drag step on this row goes to the editor, which decides where the dragged clip and its
    // neighbours stand. There is no null test, so editor has to be set before a drag begins.
    void SlideElement(TrackElement* element, int64_t time, int64_t pointerTime) override
    {
        editor->SlideElement(element, time, true, pointerTime);
    }
    void EndDrag() override { editor->EndDrag(); }

    // Not owned. The editor is built from the row, so the row exists first and gets this pointer
    // in the fixture's constructor.
    MainVideoEditor* editor = nullptr;
};

class ClipTrackEditingTest : public ::testing::Test {
protected:
    // Sets up 1000 pixels over 60 s, so one second is about 16.7 pixels, and installs the prompt
    // through a global pointer that the destructor has to clear.
    ClipTrackEditingTest()
    {
        // The frame rate is a global value that decides how short a clip may be. The range removal
        // test works out its frame from the same 30.0, so both must change together.
        g_currentFrameRate = 30.0;
        m_scale.SetWidth(1000);
        m_scale.SetEndTime(60 * Sec);
        m_row.SetPaneSize(1000, 40);
        m_row.SetTrack(TrackHandle(&m_model, StreamMainVideo));
        m_row.editor = &m_editor;
        SetUserPrompt(&m_prompt);
    }
    // The prompt is a member of the fixture, so the global pointer is cleared before that member
    // is destroyed.
    ~ClipTrackEditingTest() override { SetUserPrompt(nullptr); }

    // A clip added the way the control fills the track (laid out in sequence).
    TrackElement* AddClip(int64_t length)
    {
        // The item starts at 50 s, later than the clips these tests lay out, so it joins at the
        // end and the layout pulls it forward. A first clip of 2 s ends up at 0..2 s.
        const int id = AddItem(m_model, StreamMainVideo, 50 * Sec, 50 * Sec + length);
        return m_editor.AddElementForItem(ItemHandle(&m_model, id, -1));
    }
    // Elements placed as given, without laying the sequence out.
    template <typename Kind>
    TrackElement* Place(int stream, int64_t start, int64_t end)
    {
        const int id = AddItem(m_model, stream, start, end);
        auto element = std::make_unique<Kind>(&m_row, &m_scale, ItemHandle(&m_model, id, -1));
        // The raw pointer is taken before the element is moved into the row. The row owns it from
        // then on, so the pointer is good only while the row keeps the element.
        TrackElement* placed = element.get();
        m_row.AddElement(std::move(element), start, end);
        return placed;
    }
    TrackElement* PlaceClip(int64_t start, int64_t end) { return Place<ItemClipElement>(StreamMainVideo, start, end); }
    TrackElement* PlaceTransition(int64_t start, int64_t end)
    {
        return Place<TransitionElement>(StreamTransition, start, end);
    }

    // The kinds in array order: 'C' clip, 'T' transition.
    std::string Sequence() const
    {
        std::string kinds;
        // Anything that is not a transition counts as a clip, so the letters describe these tests'
        // rows only because nothing else is placed in them.
        for (int i = 0; i < m_row.GetElementCount(); ++i)
            kinds += m_row.GetElementAt(i)->ElementIsKindOf(TypeIdTransition) ? 'T' : 'C';
        return kinds;
    }
    std::vector<std::pair<int64_t, int64_t>> ElementRanges() const
    {
        std::vector<std::pair<int64_t, int64_t>> ranges;
        for (int i = 0; i < m_row.GetElementCount(); ++i)
            ranges.emplace_back(m_row.GetElementAt(i)->GetStart(), m_row.GetElementAt(i)->GetEnd());
        return ranges;
    }
    std::vector<wxString> Messages() const { return m_prompt.QuestionTexts(); }

    // Declaration order matters here: m_model refers into m_world, the row takes the addresses of
    // the listener and the scale, and the editor refers to the row and the services. Members are
    // built from top to bottom and destroyed the other way, so each one outlives its users.
    ModelWithRenderer m_world;
    TimelineModel& m_model = *m_world.model;
    ScriptedPrompt m_prompt;
    FakeServices m_services;
    RecordingListener m_listener;
    TimeScale m_scale;
    SequenceRow m_row{&m_listener, &m_scale};
    MainVideoEditor m_editor{m_row, m_services};
};


// The first two clips are sequenced as they are added, while the third goes straight into the row
// at 20..21 s. Repack closes the gap and keeps the length of 1 s, giving 5..6 s.
TEST_F(ClipTrackEditingTest, ClipsAreLaidEndToEndFromZeroAndTheModelFollows)
{
    const TrackElement* first = AddClip(2 * Sec);
    AddClip(3 * Sec);
    PlaceClip(20 * Sec, 21 * Sec); // placed after a gap
    m_editor.Repack();
    EXPECT_EQ(ElementRanges(), (Ranges{{0, 2 * Sec}, {2 * Sec, 5 * Sec}, {5 * Sec, 6 * Sec}}));
    // The item was created at 50 s, so a start of 0 shows that the layout was written back to the
    // model and not just to the element.
    EXPECT_EQ(ItemOf(m_model, first->GetItemId()).start, 0);
    EXPECT_EQ(m_listener.contentEnds.back(), 6 * Sec);
}

// The moved clip's start only chooses its place in the order; the layout then gives it a new
// start.
TEST_F(ClipTrackEditingTest, AMovedClipIsInsertedBeforeTheFirstClipItNoLongerFollows)
{
    AddClip(2 * Sec);
    AddClip(2 * Sec);
    TrackElement* moved = AddClip(1 * Sec);
    moved->SetStart(1 * Sec); // dropped over the first clip's second half
    // At 1 s the clip starts exactly in the middle of 0..2 s and already counts as following it,
    // but it lies before 2..4 s. It therefore takes index 1, and the second clip moves on to 3..5
    // s.
    m_editor.RepackWithInsert(moved);
    EXPECT_EQ(ElementRanges(), (Ranges{{0, 2 * Sec}, {2 * Sec, 3 * Sec}, {3 * Sec, 5 * Sec}}));
    EXPECT_EQ(m_row.GetElementAt(1), moved);

    moved->SetStart(30 * Sec); // past every clip: it goes last
    m_editor.RepackWithInsert(moved);
    EXPECT_EQ(m_row.GetElementAt(2), moved);
    // The two clips before it last 2 s each, so it starts at 4 s and nothing remains of the 30 s.
    EXPECT_EQ(moved->GetStart(), 4 * Sec);
}

TEST_F(ClipTrackEditingTest, DraggingAClipLeavesAGapAtThePointerAndClosesItOnTheDrop)
{
    AddClip(2 * Sec);
    AddClip(2 * Sec);
    AddClip(2 * Sec);
    // 1000 pixels for 60 s: a clip of 2 s is 33 pixels wide. Grab the first at its middle.
    const int y = 20;
    m_row.OnLButtonDown({16, y}, false);
    ASSERT_TRUE(m_row.IsDragging());
    // While it is dragged the clip is not in the row's list, as the two ranges after the drag step
    // show, so it is reached through the row's drag state and the pointer is kept for the check
    // after the drop.
    TrackElement* dragged = m_row.GetDraggedElement();
    m_row.DragStep({16 + m_scale.TimeToX(3 * Sec), y}, HitKind::Body, m_row.GetGrabOffset(), false);
    // The other two clips now stand with a gap of the dragged clip's length between them.
    EXPECT_EQ(ElementRanges(), (Ranges{{0, 2 * Sec}, {4 * Sec, 6 * Sec}}));
    // Three seconds are 50 pixels, so the pointer asks for a start near 3 s, yet the clip snaps to
    // the start of the gap at 2 s.
    EXPECT_EQ(dragged->GetStart(), 2 * Sec);
    m_row.OnLButtonUp({16 + m_scale.TimeToX(3 * Sec), y});
    EXPECT_EQ(ElementRanges(), (Ranges{{0, 2 * Sec}, {2 * Sec, 4 * Sec}, {4 * Sec, 6 * Sec}}));
    // The drop puts the same element back into the list at the gap's place; no new element is made
    // for it.
    EXPECT_EQ(m_row.GetElementAt(1), dragged);
}

TEST_F(ClipTrackEditingTest, TransitionsThatDoNotStandBetweenTwoClipsAreRemoved)
{
    struct Case {
        const char* name;
        // Whether a transition also goes when it has clips on both sides but does not touch the
        // one before it.
        bool removeStrays;
        std::string expected;
    };
    // The placed order is T C T T C T C T. Dropping the first, the repeated and the last
    // transition gives CTCTC. The one at 7.5 s starts half a second after its clip ends at 7 s, so
    // it goes only when strays are removed, which gives CTCC.
    for (const Case& c : {Case{"strays kept", false, "CTCTC"}, Case{"strays removed", true, "CTCC"}}) {
        SCOPED_TRACE(c.name);
        // The previous case has changed the row, so each case starts from an empty one and places
        // the same eight elements again.
        m_row.DeleteAllElements();
        PlaceTransition(0, 1 * Sec); // first: removed
        PlaceClip(1 * Sec, 3 * Sec);
        PlaceTransition(3 * Sec, 4 * Sec);
        PlaceTransition(4 * Sec, 5 * Sec); // second in a row: removed
        PlaceClip(5 * Sec, 7 * Sec);
        PlaceTransition(7 * Sec + Sec / 2, 8 * Sec); // does not meet the clip before it
        PlaceClip(8 * Sec, 9 * Sec);
        PlaceTransition(9 * Sec, 10 * Sec); // last: removed
        m_editor.CleanUpTransitions(false, c.removeStrays);
        EXPECT_EQ(Sequence(), c.expected);
    }
}

// Without its first clip the transition would stand at the head of the track, so it is removed as
// well. The remaining clip then moves from 3 s to 0.
TEST_F(ClipTrackEditingTest, RemovingAClipTakesTheTransitionThatFollowedIt)
{
    TrackElement* first = PlaceClip(0, 2 * Sec);
    PlaceTransition(2 * Sec, 3 * Sec);
    PlaceClip(3 * Sec, 5 * Sec);
    EXPECT_TRUE(m_editor.RemoveElement(first, true));
    EXPECT_EQ(Sequence(), "C");
    EXPECT_EQ(m_row.GetElementAt(0)->GetStart(), 0);
}

TEST_F(ClipTrackEditingTest, SplitAnswersAndMessages)
{
    AddClip(2 * Sec);
    AddClip(2 * Sec);
    const wxString atEnd = LoadResourceString(kStringSplitAtClipEnd);
    const wxString atStart = LoadResourceString(kStringSplitAtStart);
    struct Case {
        const char* name;
        int64_t t;
        int flags;
        HResult result;
        std::vector<wxString> messages;
    };
    // The clips stand at 0..2 s and 2..4 s, so 2 s is already a cut and 4 s is the end of the
    // sequence. The flags do not change a refusal in this table: it is E_FAIL with or without
    // them, and only the message goes away.
    const Case cases[] = {
        {"at a clip's end", 2 * Sec, 0, E_FAIL, {atEnd}},
        {"at the timeline's end", 4 * Sec, 0, E_FAIL, {atEnd}},
        {"at time 0", 0, 0, E_FAIL, {atStart}},
        {"silent", 2 * Sec, ClipTrackEditor::SplitSilent, E_FAIL, {}},
        {"past the end", 9 * Sec, 0, E_FAIL, {atEnd}},
        // A test asks quietly and hears a refusal as a refusal.
        {"test inside", 1 * Sec, ClipTrackEditor::SplitTestOnly, S_OK, {}},
        {"test at time 0", 0, ClipTrackEditor::SplitTestOnly, E_FAIL, {}},
        {"test at the timeline's end", 4 * Sec, ClipTrackEditor::SplitTestOnly, E_FAIL, {}},
        {"test at a clip's end", 2 * Sec, ClipTrackEditor::SplitTestOnly, E_FAIL, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompt prompt;
        // A new prompt for each case keeps its messages apart from those of the cases before it.
        SetUserPrompt(&prompt);
        EXPECT_EQ(m_editor.SplitAt(c.t, c.flags, nullptr), c.result);
        EXPECT_EQ(prompt.QuestionTexts(), c.messages);
        // The count stays at two even where the answer is S_OK, because a test-only call reports
        // that a split is possible without making it.
        EXPECT_EQ(m_row.GetElementCount(), 2);
    }
}

TEST_F(ClipTrackEditingTest, SplittingInsideAClipMakesTheSecondPartWithItsThumbnails)
{
    const TrackElement* first = AddClip(4 * Sec);
    AddClip(2 * Sec);
    // Starts at an impossible id, so the check for zero or more shows that SplitAt wrote the new
    // one.
    int newId = -1;
    ASSERT_EQ(m_editor.SplitAt(1 * Sec, 0, &newId), S_OK);
    ASSERT_GE(newId, 0);
    // The clip of 4 s becomes parts of 1 s and 3 s. Their sum is unchanged, so the clip after them
    // stays at 4..6 s.
    EXPECT_EQ(ElementRanges(), (Ranges{{0, 1 * Sec}, {1 * Sec, 4 * Sec}, {4 * Sec, 6 * Sec}}));
    EXPECT_EQ(ItemOf(m_model, first->GetItemId()).end, 1 * Sec);
    EXPECT_EQ(m_row.GetElementAt(1)->GetItemId(), newId);
    // Only the new part asks for pictures; the shortened first part makes no request.
    EXPECT_EQ(m_services.thumbnailRequests, std::vector<int>{newId});
}

// Split off just over a millisecond before the end of the sequence, the second part is
// shorter than a frame and the reflow drops it from the model; its element goes too
// instead of showing over the first clip.
TEST_F(ClipTrackEditingTest, ASplitPartTheReflowDropsLeavesTheTrack)
{
    AddClip(2 * Sec);
    AddClip(4 * Sec);
    // The sequence ends at 60,000,000 units, so t is 59,989,999 and the second part is 10,001
    // units long. That is just over a millisecond, but far less than a frame at 30 frames per
    // second, which is about 333,333 units.
    const int64_t t = 6 * Sec - UnitsPerMillisecond - 1;
    int newId = -1;
    // The split still succeeds and returns an id, although the item is gone from the model by
    // then. A caller has to be ready for a lookup of that id to fail.
    ASSERT_EQ(m_editor.SplitAt(t, 0, &newId), S_OK);
    TimelineItem* part = nullptr;
    ASSERT_FALSE(m_model.FindItem(newId, &part)) << "a part shorter than a frame";
    // The shortened clip keeps its new end at t, so the sequence is now 10,001 units shorter.
    EXPECT_EQ(ElementRanges(), (Ranges{{0, 2 * Sec}, {2 * Sec, t}}));
}

TEST_F(ClipTrackEditingTest, SplittingInsideATransitionSaysSoEvenWhenSilent)
{
    PlaceClip(0, 2 * Sec);
    PlaceTransition(2 * Sec, 3 * Sec);
    PlaceClip(3 * Sec, 5 * Sec);
    // The time of 2.5 s lies inside the transition at 2..3 s. The answer is the code for no clip,
    // not E_FAIL, and the silent flag does not hold back this message.
    EXPECT_EQ(m_editor.SplitAt(2 * Sec + Sec / 2, ClipTrackEditor::SplitSilent, nullptr),
              ClipTrackEditor::kNoClipAtTime);
    EXPECT_EQ(Messages(), std::vector<wxString>{LoadResourceString(kStringSplitInTransition)});
}

TEST_F(ClipTrackEditingTest, ARangeRemovalKeepsARemainderOfAtLeastOneFrame)
{
    // Taken from the same function for the limit and for the expected ranges, so the cases at
    // exactly one frame and one unit less do not depend on how the length is rounded.
    const int64_t frame = FrameLengthUnits(30.0);
    struct Case {
        const char* name;
        int64_t start;
        int64_t end;
        Ranges expected;
    };
    // Each case starts with clips at 0..2 s and 2..4 s. Cutting 0.5..2 s leaves 0..0.5 s, and the
    // second clip slides to 0.5..2.5 s. With a remainder one unit under a frame the first clip
    // goes entirely and the second starts at 0. Cutting 1..3 s takes one second from each clip.
    const Case cases[] = {
        {"remainder of half a second", Sec / 2, 2 * Sec, {{0, Sec / 2}, {Sec / 2, 5 * Sec / 2}}},
        {"remainder of exactly a frame", frame, 2 * Sec, {{0, frame}, {frame, frame + 2 * Sec}}},
        {"remainder under a frame", frame - 1, 2 * Sec, {{0, 2 * Sec}}},
        {"across two clips", Sec, 3 * Sec, {{0, Sec}, {Sec, 2 * Sec}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_row.DeleteAllElements();
        AddClip(2 * Sec);
        AddClip(2 * Sec);
        EXPECT_TRUE(m_editor.RemoveTimeRange(c.start, c.end, false, false, 0, 0));
        EXPECT_EQ(ElementRanges(), c.expected);
    }
}

// Only the transition before a clip removed between two transitions goes with it; the
// one after it now stands between the clips on either side.
TEST_F(ClipTrackEditingTest, RemovingTheRangeOfAClipBetweenTwoTransitionsKeepsTheOneAfterIt)
{
    PlaceClip(0, 2 * Sec);
    const TrackElement* before = PlaceTransition(2 * Sec, 3 * Sec);
    PlaceClip(3 * Sec, 5 * Sec);
    const TrackElement* after = PlaceTransition(5 * Sec, 6 * Sec);
    PlaceClip(6 * Sec, 8 * Sec);
    // The removed clip lasts 2 s and the transition before it 1 s, so what follows moves 3 s to
    // the left: the later transition from 5 s to 2 s and the last clip from 6 s to 3 s.
    EXPECT_TRUE(m_editor.RemoveTimeRange(3 * Sec, 5 * Sec, false, false, 0, 0));
    EXPECT_EQ(Sequence(), "CTC");
    // A negative index means that the row no longer holds the element.
    EXPECT_LT(m_row.IndexOf(before), 0);
    EXPECT_EQ(m_row.IndexOf(after), 1);
    EXPECT_EQ(ElementRanges(), (Ranges{{0, 2 * Sec}, {2 * Sec, 3 * Sec}, {3 * Sec, 5 * Sec}}));
}

TEST_F(ClipTrackEditingTest, AClipPlayedAtAnotherSpeedCarriesTheTitleStrip)
{
    for (const double speed : {1.0, 2.0, 0.5}) {
        SCOPED_TRACE(speed);
        const int id = AddItem(m_model, StreamMainVideo, 0, 2 * Sec);
        // The speed is set on the item before its element is added, because the strip is checked
        // straight after the add. Slower and faster clips both show it, and only normal speed does
        // not.
        ItemOf(m_model, id).speed = speed;
        const TrackElement* clip = m_editor.AddElementForItem(ItemHandle(&m_model, id, -1));
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->IsTitleStripShown(), speed != 1.0);
    }
}

class OtherClipTracksTest : public ClipTrackEditingTest {
protected:
    // A plain row with no editor attached. Each test sets the track it needs and then builds its
    // own editor on the row.
    TrackRow m_plainRow{&m_listener, &m_scale};
};

TEST_F(OtherClipTracksTest, SecondVideoClipsArePushedOffTheirPredecessorAndCutInPlace)
{
    m_plainRow.SetTrack(TrackHandle(&m_model, StreamSecondVideo));
    m_plainRow.SetPaneSize(1000, 40);
    SecondVideoEditor editor(m_plainRow, m_services);
    editor.AddElementForItem(ItemHandle(&m_model, AddItem(m_model, StreamSecondVideo, 1 * Sec, 4 * Sec), -1));
    // This clip overlaps the first by one second, so it is pushed from 3 s to 4 s and keeps its
    // length of 2 s. The third overlaps nothing and stays at 10 s, since gaps are allowed on this
    // track.
    editor.AddElementForItem(ItemHandle(&m_model, AddItem(m_model, StreamSecondVideo, 3 * Sec, 5 * Sec), -1));
    editor.AddElementForItem(ItemHandle(&m_model, AddItem(m_model, StreamSecondVideo, 10 * Sec, 11 * Sec), -1));
    auto ranges = [&] {
        Ranges out;
        for (int i = 0; i < m_plainRow.GetElementCount(); ++i)
            out.emplace_back(m_plainRow.GetElementAt(i)->GetStart(), m_plainRow.GetElementAt(i)->GetEnd());
        return out;
    };
    EXPECT_EQ(ranges(), (Ranges{{1 * Sec, 4 * Sec}, {4 * Sec, 6 * Sec}, {10 * Sec, 11 * Sec}}));

    // The first clip loses its tail, the second goes whole, the third closes the gap.
    EXPECT_TRUE(editor.RemoveTimeRange(3 * Sec, 7 * Sec, false, true, 0, 0));
    // The removed range is 4 s long. The first clip is cut at 3 s, the one at 4..6 s lies wholly
    // inside the range, and the third moves from 10 s to 6 s.
    EXPECT_EQ(ranges(), (Ranges{{1 * Sec, 3 * Sec}, {6 * Sec, 7 * Sec}}));

    // At 3 s the first clip ends, which is refused with a message. At 5 s there is only a gap,
    // which gives a different code and no message, so one message is expected for the two calls.
    EXPECT_EQ(editor.SplitAt(3 * Sec, 0, nullptr), E_FAIL);
    EXPECT_EQ(editor.SplitAt(5 * Sec, 0, nullptr), ClipTrackEditor::kNoClipAtTime);
    EXPECT_EQ(Messages(), std::vector<wxString>{LoadResourceString(kStringSplitAtClipEnd)});
}

TEST_F(OtherClipTracksTest, AnInsertedStretchMovesTheLaterClipsUnlessTheStreamIsLocked)
{
    m_plainRow.SetTrack(TrackHandle(&m_model, StreamSecondVideo));
    SecondVideoEditor editor(m_plainRow, m_services);
    editor.AddElementForItem(ItemHandle(&m_model, AddItem(m_model, StreamSecondVideo, 1 * Sec, 4 * Sec), -1));
    const int later = AddItem(m_model, StreamSecondVideo, 10 * Sec, 11 * Sec);
    editor.AddElementForItem(ItemHandle(&m_model, later, -1));

    // The 2 s are inserted at 5 s. The first clip ends at 4 s and is left alone; the later one
    // moves from 10 s to 12 s in both the row and the model.
    EXPECT_TRUE(editor.InsertTimeSpan(5 * Sec, 2 * Sec, true));
    EXPECT_EQ(m_plainRow.GetElementAt(0)->GetStart(), 1 * Sec);
    EXPECT_EQ(m_plainRow.GetElementAt(1)->GetStart(), 12 * Sec);
    EXPECT_EQ(ItemOf(m_model, later).start, 12 * Sec);

    m_model.SetStreamLocked(StreamSecondVideo, 1);
    // A locked stream makes the call answer false and leaves the clip at 12 s, where a second
    // insertion would have moved it to 14 s.
    EXPECT_FALSE(editor.InsertTimeSpan(5 * Sec, 2 * Sec, true));
    EXPECT_EQ(m_plainRow.GetElementAt(1)->GetStart(), 12 * Sec);
}

TEST_F(OtherClipTracksTest, ASplitAudioPartFollowsTheItemItIsGiven)
{
    m_plainRow.SetTrack(TrackHandle(&m_model, StreamAudio));
    AudioClipEditor editor(m_plainRow, m_services, 0);
    editor.AddElementForItem(ItemHandle(&m_model, AddItem(m_model, StreamAudio, 0, 4 * Sec), -1));
    int newPart = -1;
    // The last argument is the item that the new part is to follow. It appears as the lane of the
    // model's item and as the linked id of the element.
    ASSERT_EQ(editor.SplitAt(1 * Sec, ClipTrackEditor::SplitNoReflow, &newPart, StreamAudio, 42), S_OK);
    // This cuts the linked part, 1..4 s, at 2 s. The piece left at index 1 keeps its link to 42,
    // while the new one at index 2 does not inherit it.
    ASSERT_EQ(editor.SplitAt(2 * Sec, ClipTrackEditor::SplitNoReflow, nullptr), S_OK);
    ASSERT_EQ(m_plainRow.GetElementCount(), 3);
    EXPECT_EQ(ItemOf(m_model, newPart).lane, 42);
    EXPECT_EQ(m_plainRow.GetElementAt(1)->GetLinkedItemId(), 42);
    EXPECT_EQ(m_plainRow.GetElementAt(2)->GetLinkedItemId(), -1) << "a part split without a link follows nothing";
}

TEST_F(OtherClipTracksTest, AnAudioRangeEditCutsTheSoundOfTheStreamItsTypeNames)
{
    // An audio item on each audio stream, all over 0..10 s; the track's clip is on stream 2.
    const int streams[] = {StreamMainAudio, StreamAudio, StreamSecondAudio, StreamExtraAudio};
    struct Case {
        // Passed as the type of the range removal. It picks which stream's sound is cut, whichever
        // stream the edited track shows.
        int type;
        int cutStream; // the stream whose sound is cut; -1 for none
    };
    for (const Case c : {Case{StreamMainAudio, StreamMainAudio}, Case{StreamAudio, StreamAudio},
                         Case{StreamSecondAudio, StreamSecondAudio}, Case{StreamExtraAudio, StreamExtraAudio},
                         Case{0, -1}}) {
        SCOPED_TRACE(c.type);
        // A removal changes items and media, so every case gets a model, row and editor of its
        // own.
        ModelWithRenderer world;
        TimelineModel& model = *world.model;
        TrackRow row{&m_listener, &m_scale};
        row.SetTrack(TrackHandle(&model, StreamAudio));
        AudioClipEditor editor(row, m_services, 0);
        std::map<int, std::shared_ptr<LoggingMedia>> sound;
        int clipItem = -1;
        for (int stream : streams) {
            const int id = AddItem(model, stream, 0, 10 * Sec);
            // Only this stream gets an element on the row; the others exist in the model alone, so
            // a cut in their sound can come only from the type.
            if (stream == StreamAudio) {
                clipItem = id;
                ASSERT_NE(editor.AddElementForItem(ItemHandle(&model, id, -1)), nullptr);
            }
            // The map and the item share one media object, which lets the test read the log of
            // calls after the edit.
            ItemOf(model, id).media = sound[stream] = std::make_shared<LoggingMedia>();
        }

        EXPECT_TRUE(editor.RemoveTimeRange(2 * Sec, 3 * Sec, false, false, c.type, 0));
        for (int stream : streams) {
            // The log is in milliseconds, so 2 s to 3 s reads as 2000..3000. With type 0 all four
            // logs stay empty.
            const std::vector<std::string> expected =
                stream == c.cutStream ? std::vector<std::string>{"cut 2000..3000"} : std::vector<std::string>{};
            EXPECT_EQ(sound[stream]->log, expected) << "stream " << stream;
        }
        // Whatever the type, the clip loses the range as a cut of its own.
        EXPECT_EQ(row.GetElementAt(0)->GetEnd(), 9 * Sec);
        const TimelineItem& item = ItemOf(model, clipItem);
        EXPECT_EQ(item.end, 9 * Sec);
        ASSERT_EQ(item.segments.size(), 1u);
        EXPECT_EQ(item.segments[0]->type, SegmentCut);
    }
}

TEST_F(OtherClipTracksTest, MainAudioShowsOnlyItemsWithALevelSegment)
{
    m_plainRow.SetTrack(TrackHandle(&m_model, StreamMainAudio));
    AudioClipEditor editor(m_plainRow, m_services, AudioClipEditor::kMainCategory);
    // An item with no segments gets no element on the main audio track and the answer is null, so
    // the result of an add has to be tested before it is used.
    const int bare = AddItem(m_model, StreamMainAudio, 0, 2 * Sec);
    EXPECT_EQ(editor.AddElementForItem(ItemHandle(&m_model, bare, -1)), nullptr);
    const int levelled = AddItem(m_model, StreamMainAudio, 2 * Sec, 4 * Sec);
    ItemOf(m_model, levelled).segments.push_back(std::make_unique<MediaSegment>(0, 2 * Sec, "a.wav", 0, 2 * Sec));
    TrackElement* clip = editor.AddElementForItem(ItemHandle(&m_model, levelled, -1));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->GetCategory(), AudioClipEditor::kMainCategory);
}

TEST_F(ClipTrackEditingTest, ThumbnailsAreAskedOnlyForMarksNoPictureCovers)
{
    // The cast relies on the main video editor making thumbnail clips for the items it adds.
    auto* clip = static_cast<ThumbnailClipElement*>(AddClip(10 * Sec));
    TimelineItem& item = ItemOf(m_model, clip->GetItemId());
    item.mediaIn = 3 * Sec;
    for (const auto& [id, time] : {std::pair{1, 2 * Sec}, std::pair{2, 6 * Sec}, std::pair{3, 12 * Sec}}) {
        auto marker = std::make_unique<TimelineMarker>();
        marker->id = id;
        marker->ownerItemId = clip->GetItemId();
        marker->time = time;
        m_model.AddMarker(std::move(marker));
    }
    // The positions are rebuilt once the in-point and the markers are set, and the expected media
    // times are then read from that list instead of being worked out here.
    m_model.RebuildMarkPositions();
    std::vector<int64_t> markMedia;
    for (const auto& mark : m_model.GetMarkPositions())
        if (mark.timelineTime < 10 * Sec)
            markMedia.push_back(mark.sourcePosition);
    ASSERT_EQ(markMedia.size(), 2u);

    // A picture of the first mark is there already; one of a time no mark wants goes.
    clip->AddThumbnail(nullptr, markMedia[0]);
    clip->AddThumbnail(nullptr, 99 * Sec);
    const std::vector<int32_t> requests = clip_thumbnails::PlanRequests(*clip);
    // The 3000 equals the in-point of 3 s in milliseconds, so the clip's start is asked for along
    // with the marks. The first mark already has a picture and is not asked for again.
    EXPECT_EQ(requests, (std::vector<int32_t>{3000, static_cast<int32_t>(markMedia[1] / Ms)}));
    ASSERT_EQ(clip->GetThumbnails().size(), 1u);
    EXPECT_EQ(clip->GetThumbnails()[0].itemTime, markMedia[0]);
}

TEST_F(ClipTrackEditingTest, APictureGoesToTheClipsOfItsFileByReferenceOrSourceStart)
{
    TrackElement* clip = PlaceClip(0, 2 * Sec);
    TrackElement* transition = PlaceTransition(2 * Sec, 3 * Sec);
    ItemOf(m_model, clip->GetItemId()).path = "a.mp4";
    ItemOf(m_model, clip->GetItemId()).reference = 7;
    const wxString transitionFile = clip_thumbnails::MediaPath(*static_cast<ItemElement*>(transition));
    // The file has to match first. After that either the reference, here 7, or the source start in
    // milliseconds is enough, and a picture that matches neither is refused.
    EXPECT_TRUE(clip_thumbnails::TakesPicture(*clip, "a.mp4", 7, 1234));
    EXPECT_TRUE(clip_thumbnails::TakesPicture(*clip, "a.mp4", 8, static_cast<int32_t>(clip->GetSourceStart() / Ms)));
    EXPECT_FALSE(clip_thumbnails::TakesPicture(*clip, "a.mp4", 8, 1234));
    EXPECT_FALSE(clip_thumbnails::TakesPicture(*clip, "A.mp4", 7, 1234)); // names compare case-sensitively
    // The transition takes a picture on the file alone: 8 and 1234 are values this test never gave
    // it.
    EXPECT_TRUE(clip_thumbnails::TakesPicture(*transition, transitionFile, 8, 1234));
}

} // namespace
