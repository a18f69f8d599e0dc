// A sound on the main audio row edited on its own with real clicks, keys and drags: a
// sound no clip carries is selected, deleted and moved while the pair is linked, and
// once the pair is unlinked a clip's sound is too, its clip staying where it is; a
// sound linked to its clip goes only with its clip.
#include "tests/app/panes/ItemPaneFrameFixture.h"
#include "tests/app/timeline/ToneClipProjects.h"
#include "ui/timeline/TrackWnd.h"
#include "ui/timeline/core/TimelineTrackIds.h"

namespace {

using namespace std::chrono_literals;

class SoundOnItsOwnTest : public ItemPaneFrameTest {
protected:
    // Clips A (0 to 1 s) and B (1 to 2 s) with their sound, and a sound of no clip from
    // 2 to 3 s on the main audio row, the main pair linked.
    void OpenClipsAndALooseSound()
    {
        const auto a = WriteToneClip(m_dir / "a.mp4", 0xFFC02020, 440.0);
        const auto b = WriteToneClip(m_dir / "b.mp4", 0xFF20C020, 660.0);
        GeneratedProject project;
        project.sizeConfirmed = true;
        AddClipWithSound(project, {StreamMainVideo, 0, Sec, Wx(a), 64, 48, true, {}});
        AddClipWithSound(project, {StreamMainVideo, Sec, 2 * Sec, Wx(b), 64, 48, true, {}});
        project.clips.push_back({StreamMainAudio, 2 * Sec, 3 * Sec, Wx(WriteToneFile(1.0)), 0, 0, true, {}});
        OpenProject(project, "Loose.fwp");
        m_frame->InitHotkeys();
        ASSERT_TRUE(Pane().IsMainPairLinked());
        m_clipA = Model().GetNthItemIdOfStream(StreamMainVideo, 0);
        m_loose = SoundAt(5 * Sec / 2);
        ASSERT_GE(m_loose, 0);
        ASSERT_LT(ItemOf(m_loose).lane, 0) << "no clip carries it";
    }

    TrackWnd& Row(int track) const { return *Pane().GetControl().FindTrack(track); }
    int Steps() const { return m_frame->GetDocument().GetHistoryPosition(); }
    int SoundAt(int64_t time) const { return Model().FindItemAtTime(StreamMainAudio, time); }
    const TimelineItem& ItemOf(int id) const
    {
        TimelineItem* item = nullptr;
        EXPECT_TRUE(Model().FindItem(id, &item));
        return *item;
    }
    int SelectedSound() const
    {
        const TrackElement* selected = Row(TrackIdMainAudio).GetSelectedElement();
        return selected ? selected->GetItemId() : -1;
    }
    wxPoint ScreenAt(int track, int64_t time) const { return Pane().ClientToScreen(PointAt(track, time)); }
    void PressForStep(int key, int modifiers = wxMOD_NONE)
    {
        ItemPaneFrameTest::PressForStep(Row(TrackIdMainAudio), key, modifiers);
    }
    std::pair<int64_t, int64_t> TimesOf(int id) const { return {ItemOf(id).start, ItemOf(id).end}; }

    int m_clipA = -1;
    int m_loose = -1;
};

} // namespace

TEST_F(SoundOnItsOwnTest, ASoundOfNoClipIsSelectedDeletedAndMovedWhileThePairIsLinked)
{
    OpenClipsAndALooseSound();
    const int soundA = SoundAt(Sec / 2);
    const auto soundATimes = TimesOf(soundA);

    // A clip's linked sound is not taken on its own: the click selects nothing there.
    ClickAt(ScreenAt(TrackIdMainAudio, Sec / 2));
    EXPECT_NE(SelectedSound(), soundA);

    ClickAt(ScreenAt(TrackIdMainAudio, 5 * Sec / 2));
    ASSERT_EQ(SelectedSound(), m_loose);
    const int steps = Steps();
    PressForStep(WXK_DELETE);
    EXPECT_FALSE(Model().HasItem(m_loose));
    EXPECT_EQ(Steps(), steps + 1) << "one undo step";
    EXPECT_EQ(TimesOf(soundA), soundATimes);
    EXPECT_EQ(Model().GetItemCount(StreamMainAudio), 2);

    PressForStep('Z', wxMOD_CONTROL);
    ASSERT_TRUE(Model().HasItem(m_loose));
    // Dragged half a second on, it goes alone; the clips and their sound stay.
    DragOnScreen(ScreenAt(TrackIdMainAudio, 5 * Sec / 2), ScreenAt(TrackIdMainAudio, 3 * Sec));
    EXPECT_NEAR(static_cast<double>(ItemOf(m_loose).start), 2.5 * Sec, Sec / 10.0);
    EXPECT_EQ(TimesOf(soundA), soundATimes);
    EXPECT_EQ(TimesOf(m_clipA), soundATimes);
}

TEST_F(SoundOnItsOwnTest, OnceThePairIsUnlinkedAClipsSoundIsDeletedAndMovedWithoutItsClip)
{
    OpenClipsAndALooseSound();
    // The link icon of the main video's header row, answered Yes.
    m_prompt.QueueAnswer(AnswerYes);
    const wxRect header = Row(TrackIdMainVideo).GetScreenRect();
    ClickAt(wxPoint(Pane().GetControl().GetScreenRect().x + 21, header.y + 15));
    ASSERT_FALSE(Pane().IsMainPairLinked());

    const int soundA = SoundAt(Sec / 2);
    const auto clipTimes = TimesOf(m_clipA);
    ClickAt(ScreenAt(TrackIdMainAudio, Sec / 2));
    ASSERT_EQ(SelectedSound(), soundA);
    PressForStep(WXK_DELETE);
    EXPECT_FALSE(Model().HasItem(soundA));
    EXPECT_EQ(TimesOf(m_clipA), clipTimes) << "the clip stays";
    EXPECT_EQ(Model().GetItemCount(StreamMainVideo), 2);

    PressForStep('Z', wxMOD_CONTROL);
    ASSERT_TRUE(Model().HasItem(soundA));
    // B's sound dragged half a second on goes without B.
    const int clipB = Model().GetNthItemIdOfStream(StreamMainVideo, 1);
    const int soundB = SoundAt(3 * Sec / 2);
    const auto clipBTimes = TimesOf(clipB);
    DragOnScreen(ScreenAt(TrackIdMainAudio, 3 * Sec / 2), ScreenAt(TrackIdMainAudio, 2 * Sec));
    EXPECT_NEAR(static_cast<double>(ItemOf(soundB).start), 1.5 * Sec, Sec / 10.0);
    EXPECT_EQ(TimesOf(clipB), clipBTimes);
}
