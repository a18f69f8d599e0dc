// The storyboard strip with real pointer and key input: its cells as the model has
// them, selection by click and arrow keys, the Delete key, a clip dragged to another
// place, drops of files, library media and transitions (and of blocks that are
// malformed or not the strip's), the transition menu's edits, and the undo steps:
// one per edit, none left behind by an edit that changed nothing.
#include <fstream>

#include <wx/dnd.h>

#include "model/media/DropFileList.h"
#include "tests/ui/panes/StoryboardFixture.h"
#include "ui/panes/core/DockIds.h"
#include "ui/timeline/core/editing/LibraryDragData.h"
#include "ui/timeline/core/editing/TransitionDragData.h"

namespace {

// Puts a storyboard strip through its edits in two ways: with simulated pointer and key input, and
// with direct calls to its drop target and edit methods. The tests open a project and show the
// storyboard first, because cell positions come from the strip's layout. Clip index n and gap
// index n go together: gap n is the junction between clips n and n + 1. Results are read back from
// the model, from the strip's cells and selection, and from the listener, which records the undo
// steps begun and kept.
class ClipStripViewTest : public StoryboardTest {
protected:
    void OpenThreeClips()
    {
        // One entry makes one clip, so this gives clips 0 to 2 and junctions 0 and 1. Tests below
        // rely on the second clip starting at one second.
        OpenProject({0xFFCC2222, 0xFF22CC22, 0xFF2222CC});
        ShowStoryboard();
    }
    StripDropTarget& Target() const { return Strip().GetStripDropTarget(); }
    // The client point of a cell's middle.
    wxPoint At(StripPosition position) const { return ClientOf(CellCentre(position)); }
    // The result is a copy of the block's bytes, so it does not depend on the local list after the
    // return.
    std::vector<uint8_t> ClipBlock(const wxString& path) const
    {
        DropFileList list;
        list.Add(path);
        list.BuildDropFiles();
        // Two pointers cannot convert to bytes, so the braces select the vector's range
        // constructor, which copies from the buffer's start up to its block size.
        return {list.GetBuffer(), list.GetBuffer() + list.GetBlockSize()};
    }
    int TransitionCount() { return Model().GetItemCount(StreamTransition); }
};

} // namespace

TEST_F(ClipStripViewTest, CellsFollowTheModelWithThumbnailsAndTransitions)
{
    // The transition goes straight into the model before the strip is shown, so the strip has to
    // find it there and not through an edit of its own.
    OpenProject({0xFFCC2222, 0xFF22CC22, 0xFF2222CC});
    std::vector<int> clips;
    Model().ListItemIdsOfStream(StreamMainVideo, &clips);
    // No transition name is passed here, and the gap is expected to report CrossFade. The
    // transition is placed at the third clip, so it belongs to gap 1 and gap 0 stays null.
    ASSERT_EQ(Model().InsertTransitionAt(nullptr, clips[2], 1, Sec / 2, nullptr, 0), S_OK);
    Model().ReflowTimeline({});
    ShowStoryboard();
    ASSERT_EQ(Strip().GetClipCount(), 3);
    EXPECT_EQ(Strip().GetItem(0)->path, m_clips[0]);
    // Index 3 is one past the last clip; the answer is null, not a failure.
    EXPECT_EQ(Strip().GetItem(3), nullptr);
    EXPECT_EQ(Strip().GetGap(0), nullptr);
    ASSERT_NE(Strip().GetGap(1), nullptr) << "the transition before the third clip";
    EXPECT_EQ(Strip().GetGap(1)->typeName, "CrossFade");
    // Pictures arrive while the event loop runs. Comparing them without this wait could compare
    // images that are not there yet.
    ASSERT_TRUE(RunLoopUntil([&] { return Strip().AreShownPicturesReady() && Strip().GetGap(1)->image; }));
    // Two clips of one file at different media times are two pictures.
    EXPECT_NE(Strip().GetItem(0)->image, Strip().GetItem(1)->image);
}

TEST_F(ClipStripViewTest, ClicksAndArrowKeysSelectCells)
{
    OpenThreeClips();
    Click(CellCentre({1, StripCell::Clip}));
    EXPECT_EQ(Strip().GetSelection(), (StripPosition{1, StripCell::Clip}));
    // The click also brings the key focus, which the arrow keys further down need.
    EXPECT_TRUE(Strip().HasFocus());
    int64_t start = 0, end = 0;
    g_timeSelection.GetSelection(&start, &end);
    EXPECT_EQ(start, Sec) << "the selection moves to the clip's start";

    // Right of the last clip: the empty cell after it, which names no clip.
    Click(CellCentre({3, StripCell::Clip}));
    EXPECT_EQ(Strip().GetSelection(), (StripPosition{3, StripCell::Clip}));
    g_timeSelection.GetSelection(&start, &end);
    // Still the second clip's start from the click before: choosing the empty cell leaves the time
    // selection where it was.
    EXPECT_EQ(start, Sec);

    // The keys walk the cells in the order clip 0, gap 0, clip 1, gap 1, clip 2, empty cell 3.
    // Left at clip 0 stays put, and right of clip 2 goes straight to index 3, since no junction
    // follows the last clip.
    const struct {
        StripPosition from;
        int key;
        StripPosition to;
    } moves[] = {
        {{0, StripCell::Clip}, WXK_LEFT, {0, StripCell::Clip}},
        {{0, StripCell::Clip}, WXK_RIGHT, {0, StripCell::Transition}},
        {{0, StripCell::Transition}, WXK_RIGHT, {1, StripCell::Clip}},
        {{1, StripCell::Clip}, WXK_LEFT, {0, StripCell::Transition}},
        {{0, StripCell::Transition}, WXK_LEFT, {0, StripCell::Clip}},
        {{2, StripCell::Clip}, WXK_RIGHT, {3, StripCell::Clip}},
        {{3, StripCell::Clip}, WXK_LEFT, {2, StripCell::Clip}},
    };
    for (const auto& move : moves) {
        // Each row sets its own start, so a wrong move in one row does not carry over into the
        // next.
        Strip().SetSelection(move.from);
        Key(move.key);
        EXPECT_EQ(Strip().GetSelection(), move.to) << move.from.index << " key " << move.key;
    }
}

TEST_F(ClipStripViewTest, TheDeleteKeyTakesTheClipWithItsTransitionsAsOneStep)
{
    OpenThreeClips();
    // This edit is a step of its own and has to be counted in the totals below.
    ASSERT_TRUE(Strip().SetGapTransition(0, "Fade"));
    ASSERT_EQ(TransitionCount(), 1);
    Click(CellCentre({1, StripCell::Clip}));
    Key(WXK_DELETE);
    EXPECT_EQ(ClipOrder(), (std::vector<wxString>{m_clips[0], m_clips[2]}));
    EXPECT_EQ(TransitionCount(), 0);
    EXPECT_EQ(Strip().GetClipCount(), 2);
    EXPECT_EQ(Strip().GetGap(0), nullptr);
    // The index stays at 1, which now names the former third clip.
    EXPECT_EQ(Strip().GetSelection(), (StripPosition{1, StripCell::Clip}));
    // One step for setting the transition and one for the delete; removing the transition along
    // with its clip adds none.
    EXPECT_EQ(m_listener.kept, 2);

    // The last clip: the one before it is selected; the only clip: index 0.
    Key(WXK_DELETE);
    EXPECT_EQ(Strip().GetSelection(), (StripPosition{0, StripCell::Clip}));
    Key(WXK_DELETE);
    EXPECT_EQ(Strip().GetClipCount(), 0);
    EXPECT_EQ(Strip().GetSelection(), (StripPosition{0, StripCell::Clip}));
    // Nothing left to delete: no step.
    Key(WXK_DELETE);
    // One step for the transition and three for the deletes that removed a clip make 4; the fourth
    // key press adds nothing.
    EXPECT_EQ(m_listener.kept, 4);
    EXPECT_TRUE(m_listener.StepsClosed());
}

TEST_F(ClipStripViewTest, TheThirdClipDraggedToTheFrontMovesThereAsOneStep)
{
    OpenThreeClips();
    const wxPoint from = CellCentre({2, StripCell::Clip});
    // A third of a thumbnail left of the middle is still inside the first cell, as half the width
    // lies on that side.
    const wxPoint to = CellCentre({0, StripCell::Clip}) - wxPoint(Strip().GetLayout().ThumbnailWidth() / 3, 0);
    ASSERT_TRUE(DragThroughDropLoop(m_simulator, from, to));
    // The strip may finish its drag after the button is up, so the order is read only when it no
    // longer reports one.
    ASSERT_TRUE(RunLoopUntil([&] { return !Strip().IsDraggingOwnClip(); }));
    EXPECT_EQ(ClipOrder(), (std::vector<wxString>{m_clips[2], m_clips[0], m_clips[1]}));
    EXPECT_EQ(Strip().GetItem(0)->path, m_clips[2]) << "the strip is read from the model again";
    EXPECT_EQ(Strip().GetSelection(), (StripPosition{0, StripCell::Clip}));
    // One step begun and one kept: the move is not split into a removal and an insertion.
    EXPECT_EQ(m_listener.begun.size(), 1u);
    EXPECT_EQ(m_listener.kept, 1);
}

TEST_F(ClipStripViewTest, AClipDroppedOnItsOwnPlaceStaysWithoutAStep)
{
    OpenThreeClips();
    Click(CellCentre({1, StripCell::Clip}));
    // Only the strip's own drag offers its clip format; a block from elsewhere is refused.
    EXPECT_FALSE(Target().OnDropClip(At({0, StripCell::Clip}).x, 10, ClipBlock(m_clips[1])));
    EXPECT_TRUE(m_listener.begun.empty());
    // Asking for the strip's own kind of drag while none is running is refused too, and sets no
    // marker.
    EXPECT_FALSE(Strip().DragOver(ClipStripView::DragKind::OwnClip, At({0, StripCell::Clip})));
    EXPECT_EQ(Strip().GetDropMarker(), StripPosition{});
    // While the strip's drag is armed, its own place and the place after it show nothing.
    m_simulator.MouseMove(CellCentre({1, StripCell::Clip}));
    // The move has to be handled before the press, or the press could land at the old pointer
    // position.
    PumpFor(std::chrono::milliseconds(50));
    m_simulator.MouseDown();
    PumpFor(std::chrono::milliseconds(100));
    // Putting clip 1 before itself or before clip 2 gives the same order 0, 1, 2, so both places
    // are refused. Place 0 would give 1, 0, 2 and is marked. The kind passed is Files, so it is
    // the armed drag that refuses here.
    EXPECT_FALSE(Strip().DragOver(ClipStripView::DragKind::Files, At({1, StripCell::Clip})));
    EXPECT_FALSE(Strip().DragOver(ClipStripView::DragKind::Files, At({2, StripCell::Clip})));
    EXPECT_TRUE(Strip().DragOver(ClipStripView::DragKind::Files, At({0, StripCell::Clip})));
    EXPECT_EQ(Strip().GetDropMarker(), (StripPosition{0, StripCell::Clip}));
    // The pointer has not moved since the press, so the release ends the gesture with the clips in
    // their old order.
    m_simulator.MouseUp();
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(ClipOrder(), m_clips);
}

TEST_F(ClipStripViewTest, FilesDroppedBecomeClipsAtTheDropAndSoundGoesToTheAudioTrack)
{
    OpenThreeClips();
    const wxString added = MakeVideo("added.mp4", 0xFF999900), sound = MakeSound("tone.wav");
    const wxPoint second = At({1, StripCell::Clip});
    EXPECT_TRUE(Strip().DragOver(ClipStripView::DragKind::Files, second));
    EXPECT_EQ(Strip().GetDropMarker(), (StripPosition{1, StripCell::Clip}));
    // Both files go in one call, and the kept count below shows that they share a single step.
    ASSERT_TRUE(Target().OnDropFiles(second.x, second.y, {added, sound}));
    EXPECT_EQ(ClipOrder(), (std::vector<wxString>{m_clips[0], added, m_clips[1], m_clips[2]}));
    EXPECT_EQ(Strip().GetItem(1)->path, added);
    EXPECT_EQ(Model().GetItemCount(StreamAudio), 1);
    int64_t start = 0, end = 0;
    Model().GetNthItemTimes(StreamAudio, 0, &start, &end);
    // The drop was at the second clip's place, which was at one second before the new video went
    // in.
    EXPECT_EQ(start, Sec) << "the sound starts where the drop went in";
    EXPECT_EQ(Strip().GetSelection(), (StripPosition{1, StripCell::Clip}));
    EXPECT_EQ(Strip().GetDropMarker(), StripPosition{});
    EXPECT_EQ(m_listener.kept, 1);
    EXPECT_EQ(m_listener.filled, 0) << "the main video had clips before";

    // Not media: to the window, whole. A file the model cannot read: no clip, no step.
    const wxString text = Wx(m_dir / "notes.txt");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // drop reads it.
    std::ofstream(m_dir / "notes.txt") << "not media";
    // True although no clip is made: handing the list on to the window counts as taking the drop.
    EXPECT_TRUE(Target().OnDropFiles(second.x, second.y, {text}));
    ASSERT_EQ(m_listener.droppedOnWindow.size(), 1u);
    EXPECT_EQ(m_listener.droppedOnWindow.front(), std::vector<wxString>{text});
    EXPECT_EQ(m_listener.kept, 1);
    EXPECT_TRUE(m_listener.StepsClosed());
}

TEST_F(ClipStripViewTest, ADropIntoAnEmptyProjectFillsTheMainVideoOnce)
{
    OpenProject({});
    ShowStoryboard();
    const wxString video = MakeVideo("first.mp4", 0xFF336699);
    ASSERT_TRUE(Target().OnDropFiles(20, 20, {video}));
    EXPECT_EQ(Model().GetItemCount(StreamMainVideo), 1);
    EXPECT_EQ(m_listener.filled, 1);
    // The same file is accepted again, but the main video is no longer empty, so the count of
    // fills stays at 1.
    ASSERT_TRUE(Target().OnDropFiles(20, 20, {video}));
    EXPECT_EQ(m_listener.filled, 1);
}

TEST_F(ClipStripViewTest, LibraryItemsAreTakenUpToAFileThatHasGone)
{
    OpenThreeClips();
    const wxString added = MakeVideo("added.mp4", 0xFF999900);
    const wxString gone = Wx(m_dir / "gone.mp4");
    // The missing file stands between two good ones, to show that the first is kept and the third
    // is never reached.
    const std::vector<uint8_t> bytes = LibraryDragData::Encode({{added, 7}, {gone, 8}, {m_clips[0], 9}});
    // Queued beforehand, because the message comes up inside the drop call.
    m_prompt.QueueAnswer(AnswerOk);
    const wxPoint end = At({3, StripCell::Clip});
    // False although one clip went in: the result tells that the drop was not completed.
    EXPECT_FALSE(Target().OnDropLibraryItems(end.x, end.y, bytes));
    EXPECT_EQ(ClipOrder(), (std::vector<wxString>{m_clips[0], m_clips[1], m_clips[2], added}))
        << "the file before the missing one stays";
    ASSERT_EQ(m_prompt.Questions().size(), 1u);
    // Malformed library bytes drop nothing.
    const std::vector<uint8_t> broken(bytes.begin(), bytes.begin() + 9);
    EXPECT_FALSE(Target().OnDropLibraryItems(end.x, end.y, broken));
    // Three clips and the one added above; the broken block leaves the count at 4.
    EXPECT_EQ(Model().GetItemCount(StreamMainVideo), 4);
    EXPECT_TRUE(m_listener.StepsClosed());
}

TEST_F(ClipStripViewTest, ATransitionDroppedLandsInTheCellUnderThePointer)
{
    OpenThreeClips();
    // Right of the last junction: the last junction.
    const wxPoint beyond = At({3, StripCell::Clip});
    EXPECT_TRUE(Strip().DragOver(ClipStripView::DragKind::Transition, beyond));
    EXPECT_EQ(Strip().GetDropMarker(), (StripPosition{1, StripCell::Transition}));
    const wxPoint first = At({0, StripCell::Transition});
    ASSERT_TRUE(Target().OnDropTransition(first.x, first.y, TransitionDragData::Encode("WipeLeft")));
    ASSERT_EQ(TransitionCount(), 1);
    ASSERT_NE(Strip().GetGap(0), nullptr);
    EXPECT_EQ(Strip().GetGap(0)->typeName, "WipeLeft");
    EXPECT_EQ(Strip().GetSelection(), (StripPosition{0, StripCell::Transition}));
    EXPECT_EQ(m_listener.applied, std::vector<wxString>{"WipeLeft"});
    // Another one replaces it.
    ASSERT_TRUE(Target().OnDropTransition(first.x, first.y, TransitionDragData::Encode("Fade")));
    EXPECT_EQ(TransitionCount(), 1);
    EXPECT_EQ(Strip().GetGap(0)->typeName, "Fade");
    // The insertion and the replacement are one step each.
    EXPECT_EQ(m_listener.kept, 2);

    // An unknown name or a broken block is refused; so is a transition with one clip.
    EXPECT_FALSE(Target().OnDropTransition(first.x, first.y, TransitionDragData::Encode("NoSuchType")));
    EXPECT_FALSE(Target().OnDropTransition(first.x, first.y, {}));
    m_document.StartNew();
    OpenProject({0xFF445566});
    ShowStoryboard();
    // One clip has no junction, so there is no cell a transition could land in.
    EXPECT_FALSE(Strip().DragOver(ClipStripView::DragKind::Transition, At({0, StripCell::Transition})));
    EXPECT_FALSE(Target().OnDropTransition(20, 20, TransitionDragData::Encode("Fade")));
    EXPECT_EQ(m_listener.kept, 2);
    EXPECT_TRUE(m_listener.StepsClosed());
}

TEST_F(ClipStripViewTest, TheTransitionMenusEditsAndACancelledLengthLeaveNoStep)
{
    OpenThreeClips();
    ASSERT_TRUE(Strip().SetGapTransition(1, "Fade"));
    // The count to measure from: later checks compare with it and not with a fixed number.
    const int kept = m_listener.kept;
    // The length: asked in seconds; a cancel changes nothing.
    m_listener.lengthAnswer = std::nullopt;
    EXPECT_FALSE(Strip().ChangeTransitionLength(1));
    ASSERT_EQ(m_listener.askedSeconds.size(), 1u);
    EXPECT_DOUBLE_EQ(m_listener.askedSeconds.front(), 0.5);
    // No more steps begun than were kept before: the length is asked for first, and a cancel
    // returns before a step opens.
    EXPECT_EQ(m_listener.begun.size(), static_cast<size_t>(kept));
    m_listener.lengthAnswer = 0.25;
    EXPECT_TRUE(Strip().ChangeTransitionLength(1));
    int64_t length = 0;
    // Gap 1 lies before the clip with index 2, so the transition is looked up through that clip.
    Model().GetItemLengthChecked(Model().FindTransitionBefore(Model().GetNthItemIdOfStream(StreamMainVideo, 2)), &length);
    EXPECT_EQ(length, Sec / 4);
    // The type; choosing the type it has already is no edit.
    EXPECT_FALSE(Strip().ChangeTransitionType(1, 0));
    // Type 0 is the Fade already set, so the call before was refused; type 2 is WipeLeft and makes
    // a step.
    EXPECT_TRUE(Strip().ChangeTransitionType(1, 2));
    EXPECT_EQ(Strip().GetGap(1)->typeName, "WipeLeft");
    Strip().SetSelection({1, StripCell::Transition});
    // No click came before this key, so the focus has to be set by hand.
    Strip().SetFocus();
    Key(WXK_DELETE);
    EXPECT_EQ(TransitionCount(), 0);
    EXPECT_EQ(Strip().GetGap(1), nullptr);
    // The new length, the new type and the delete make three; the cancelled length and the
    // unchanged type add none.
    EXPECT_EQ(m_listener.kept, kept + 3);
    EXPECT_TRUE(m_listener.StepsClosed());
}

TEST_F(ClipStripViewTest, ARightClickOnAClipAsksForItsMenu)
{
    OpenThreeClips();
    Click(CellCentre({2, StripCell::Clip}), wxMOUSE_BTN_RIGHT);
    ASSERT_EQ(m_listener.clipMenus.size(), 1u);
    // The menu request carries the clip's model id, not its index in the strip.
    EXPECT_EQ(m_listener.clipMenus.front(), Model().GetNthItemIdOfStream(StreamMainVideo, 2));
    EXPECT_EQ(Strip().GetSelection(), (StripPosition{2, StripCell::Clip}));
}
