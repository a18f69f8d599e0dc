// The timeline control's operations by stream in a real window: a generated video
// inserted on the main video shows as a selected clip mirrored on the strip, a split
// over the main pair splits video and audio and keeps the audio's new part following
// the video's, and unlinking the pair by a click on its link icon moves the audio row
// to a group of its own, open, after which a split leaves the audio part on its own.
// A range dragged out on a ruler over the tracks and cut out of the main audio takes
// the clip's sound with it.
#include "model/media/AudioMediaObject.h"
#include "model/items/ItemSegment.h"
#include "model/items/StreamType.h"
#include "model/TimeSelectionModel.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "tests/model/ModelFixtures.h"
#include "tests/model/RendererFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/timeline/ClipTrackWnd.h"
#include "ui/timeline/TimeRulerWnd.h"
#include "ui/timeline/TimelineControl.h"
#include "ui/timeline/core/elements/ElementTypes.h"
#include "ui/timeline/core/headers/TrackHeaderPanel.h"

#include <wx/frame.h>
#include <wx/uiaction.h>

namespace {

class AddedItems : public TimelineEditListener {
public:
    void OnItemAdded(const ItemHandle& item) override { added.push_back(item.GetId()); }
    void OnMainPairLinked(bool linked) override { mainLinks.push_back(linked); }
    std::vector<int> added;
    std::vector<bool> mainLinks;
};

class Undo : public TimelineHostListener {
public:
    void TakeUndoSnapshot(const wxString& description) override { snapshots.push_back(description); }
    void OnEditFinished() override { ++finished; }
    std::vector<wxString> snapshots;
    int finished = 0;
};

class TrackOperationsTest : public WxServicesTest {
protected:
    TrackOperationsTest()
    {
        testmedia::ClipSpec spec;
        spec.frameCount = 50; // two seconds
        spec.audioRate = 22050;
        EXPECT_EQ(testmedia::WriteClip(m_folder / "clip.mp4", spec), "");
        m_path = wxString::FromUTF8((m_folder / "clip.mp4").string());
        m_frame->SetSize(60, 60, 900, 400);
        m_control->SetSize(m_frame->GetClientSize());
        m_control->SetEditListener(&m_edits);
        m_control->SetHost(&m_undo);
        m_control->SetProject(&m_model);
        m_frame->Show();
        RunLoopUntil([&] { return m_control->IsShownOnScreen(); });
    }
    ~TrackOperationsTest() override { delete m_frame; }

    ClipTrackWnd& Clips(int trackId) { return *static_cast<ClipTrackWnd*>(m_control->FindTrack(trackId)); }
    // The main audio of a clip as a project keeps it: a level segment over its media.
    void AddMainAudioFor(int videoId)
    {
        const TimelineItem& video = ItemOf(m_model, videoId);
        const int id = AddItem(m_model, StreamMainAudio, video.start, video.end);
        TimelineItem& audio = ItemOf(m_model, id);
        audio.path = m_path;
        audio.lane = videoId;
        audio.segments.push_back(std::make_unique<MediaSegment>(0, video.end - video.start, m_path, 0, video.end));
        ASSERT_NE(Clips(TrackIdMainAudio).AddElementForItem(ItemHandle(&m_model, videoId, -1).FromItemId(id)),
                  nullptr);
    }

    TempDir m_folder;
    wxString m_path;
    ModelWithRenderer m_world;
    TimelineModel& m_model = *m_world.model;
    AddedItems m_edits;
    Undo m_undo;
    wxFrame* m_frame = new wxFrame(nullptr, wxID_ANY, "operations");
    TimelineControl* m_control = new TimelineControl(m_frame);
    wxUIActionSimulator m_simulator;
};

TEST_F(TrackOperationsTest, AnInsertedVideoShowsAsASelectedClipOnTheMainVideoTrack)
{
    int id = -1;
    ASSERT_TRUE(m_control->InsertStream0Video(m_path, 0, nullptr, 0, &id));
    ClipTrackWnd& video = Clips(TrackIdMainVideo);
    const TrackElement* clip = video.FindClipElement(id);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(video.GetSelectedElement(), clip);
    EXPECT_EQ(clip->GetEnd(), ItemOf(m_model, id).end);
    EXPECT_GT(clip->GetEnd(), 0);
    EXPECT_EQ(m_control->FindTrack(TrackIdStrip)->GetElementCount(), 1);
    EXPECT_EQ(m_edits.added, std::vector<int>{id});

    // A file the model cannot read adds nothing anywhere.
    EXPECT_FALSE(m_control->InsertStream0Video(wxString::FromUTF8((m_folder / "none.mp4").string()), 0, nullptr, 0,
                                               nullptr));
    EXPECT_EQ(video.GetElementCount(), 1);
    EXPECT_EQ(m_edits.added.size(), 1u);

    // The clip's item goes by id inside an undo step named for it.
    EXPECT_TRUE(m_control->DeleteMainVideoItem(id));
    EXPECT_EQ(video.GetElementCount(), 0);
    EXPECT_EQ(m_undo.snapshots.size(), 1u);
    EXPECT_EQ(m_undo.finished, 1);
    EXPECT_FALSE(m_control->DeleteMainVideoItem(id));
}

TEST_F(TrackOperationsTest, SplittingTheMainPairSplitsBothAndKeepsThemLinked)
{
    int id = -1;
    ASSERT_TRUE(m_control->InsertStream0Video(m_path, 0, nullptr, 0, &id));
    AddMainAudioFor(id);
    const int64_t end = ItemOf(m_model, id).end;

    ASSERT_TRUE(m_control->SplitAt(end / 2, {StreamMainVideo, StreamMainAudio}, 0, true));
    ClipTrackWnd& video = Clips(TrackIdMainVideo);
    ClipTrackWnd& audio = Clips(TrackIdMainAudio);
    ASSERT_EQ(video.GetElementCount(), 2);
    ASSERT_EQ(audio.GetElementCount(), 2);
    EXPECT_EQ(video.GetElementAt(1)->GetStart(), end / 2);
    EXPECT_EQ(audio.GetElementAt(1)->GetStart(), end / 2);
    EXPECT_EQ(audio.GetElementAt(1)->GetEnd(), end) << "the audio's second half is kept";
    EXPECT_EQ(ItemOf(m_model, audio.GetElementAt(1)->GetItemId()).end, end);
    EXPECT_EQ(audio.GetElementAt(1)->GetLinkedItemId(), video.GetElementAt(1)->GetItemId());

    // Unlinked by a click on the video row's link icon, the audio row leaves the video's
    // group open and a split leaves the audio's new part on its own.
    TrackHeaderPanel& panel = m_control->GetHeaderPanel();
    m_prompt.QueueAnswer(AnswerYes);
    const wxRect row = m_control->GetTrackRect(TrackIdMainVideo);
    const wxPoint icon(m_control->GetScreenPosition().x + 20, row.y + row.height / 2);
    m_simulator.MouseMove(icon);
    PumpFor(std::chrono::milliseconds(50));
    m_simulator.MouseClick();
    ASSERT_TRUE(RunLoopUntil([&] { return !panel.IsMainPairLinked(); }));
    EXPECT_EQ(panel.FindRow(1, &audio), panel.GetGroupRows(1).front());
    EXPECT_EQ(panel.FindRow(0, &audio), nullptr);
    EXPECT_TRUE(panel.IsGroupOpen(1));
    EXPECT_EQ(m_edits.mainLinks, std::vector<bool>{false});

    ASSERT_TRUE(m_control->SplitAt(end / 4, {StreamMainVideo, StreamMainAudio}, 0, true));
    ASSERT_EQ(audio.GetElementCount(), 3);
    EXPECT_EQ(audio.GetElementAt(1)->GetLinkedItemId(), -1);
}

TEST_F(TrackOperationsTest, ARangeDraggedOutOnTheRulerIsCutOutOfTheMainAudioClipAndItsSound)
{
    int id = -1;
    ASSERT_TRUE(m_control->InsertStream0Video(m_path, 0, nullptr, 0, &id));
    AddMainAudioFor(id);
    ClipTrackWnd& audio = Clips(TrackIdMainAudio);
    ASSERT_EQ(audio.GetElementCount(), 1);
    const TrackElement* clip = audio.GetElementAt(0);
    const int audioId = clip->GetItemId();
    const int64_t end = clip->GetEnd();
    auto playedLength = [&] {
        const auto* sound = dynamic_cast<const AudioMediaObject*>(ItemOf(m_model, audioId).media.get());
        return sound != nullptr ? sound->PlayedLength() : -1;
    };
    const int64_t heard = playedLength();
    ASSERT_GT(heard, 0);

    // A ruler over the tracks, on their time scale, where the user drags the range out.
    const wxSize client = m_frame->GetClientSize();
    m_control->SetSize(0, TimeRulerWnd::kHeight, client.x, client.y - TimeRulerWnd::kHeight);
    auto* ruler = new TimeRulerWnd(m_frame, nullptr, &m_control->GetTimeScale());
    ruler->SetSize(TrackHeaderPanel::kWidth, 0, client.x - TrackHeaderPanel::kWidth, TimeRulerWnd::kHeight);
    PumpFor(std::chrono::milliseconds(150));
    const TimeScale& scale = m_control->GetTimeScale();
    const int from = scale.TimeToX(end / 4);
    const int to = scale.TimeToX(end / 2);
    ASSERT_GT(to - from, 10);
    m_frame->Raise();
    m_simulator.MouseMove(ruler->ClientToScreen(wxPoint(from, 12)));
    PumpFor(std::chrono::milliseconds(60));
    m_simulator.MouseDown();
    PumpFor(std::chrono::milliseconds(60));
    for (int step = 1; step <= 4; ++step) {
        m_simulator.MouseMove(ruler->ClientToScreen(wxPoint(from + (to - from) * step / 4, 12)));
        PumpFor(std::chrono::milliseconds(60));
    }
    m_simulator.MouseUp();
    PumpFor(std::chrono::milliseconds(100));
    int64_t first = 0;
    int64_t second = 0;
    g_timeSelection.GetOrderedSelection(&first, &second);
    ASSERT_LT(first, second);

    ASSERT_TRUE(audio.RemoveTimeRange(first, second, false, false, StreamMainAudio, 0));
    EXPECT_EQ(clip->GetEnd(), end - (second - first));
    const TimelineItem& item = ItemOf(m_model, audioId);
    EXPECT_EQ(item.end, end - (second - first));
    EXPECT_TRUE(std::any_of(item.segments.begin(), item.segments.end(),
                            [](const auto& segment) { return segment->type == SegmentCut; }));
    EXPECT_LT(playedLength(), heard) << "the sound of the main audio lost the range too";
}

TEST_F(TrackOperationsTest, SoundGoesOnItsTrackAndAnOpenedStretchMovesTheLaterClips)
{
    testmedia::ClipSpec tone;
    tone.frameCount = 0;
    tone.audioRate = 22050;
    tone.audioSeconds = 1.0;
    ASSERT_EQ(testmedia::WriteClip(m_folder / "tone.wav", tone), "");
    const wxString sound = wxString::FromUTF8((m_folder / "tone.wav").string());

    int64_t time = 2 * Sec;
    int64_t end = 0;
    ASSERT_TRUE(m_control->InsertItem(sound, &time, 0, &end, TrackIdAudio, -1));
    ClipTrackWnd& music = Clips(TrackIdAudio);
    ASSERT_EQ(music.GetElementCount(), 1);
    EXPECT_EQ(time, 2 * Sec);
    EXPECT_EQ(end, music.GetElementAt(0)->GetEnd());
    EXPECT_GT(end, time);
    EXPECT_EQ(music.GetSelectedElement(), music.GetElementAt(0));
    int64_t elsewhere = 0;
    EXPECT_FALSE(m_control->InsertItem(sound, &elsewhere, 0, nullptr, TrackIdStream3, -1));
    EXPECT_TRUE(m_control->InsertItem(sound, &elsewhere, 0, nullptr, TrackIdExtraAudio, -1));
    EXPECT_EQ(Clips(TrackIdExtraAudio).GetElementCount(), 1);

    // Opening [1 s, 4 s) on the audio alone moves the music only as far as the range
    // needs (the second of silence before it takes one of the three), on the track and
    // in the model; the extra audio at 0 stays.
    ASSERT_TRUE(m_control->InsertItems(1 * Sec, 3 * Sec, {StreamAudio}, true));
    EXPECT_EQ(music.GetElementAt(0)->GetStart(), 4 * Sec);
    EXPECT_EQ(ItemOf(m_model, music.GetElementAt(0)->GetItemId()).start, 4 * Sec);
    EXPECT_EQ(Clips(TrackIdExtraAudio).GetElementAt(0)->GetStart(), 0);
}

// The main and second audio tracks show only items that carry a level segment; a
// file put there must still show and report success, since the model holds it.
TEST_F(TrackOperationsTest, SoundOnAPairsAudioTrackShowsAndIsSelectedOnlyWhileThePairIsUnlinked)
{
    struct Case {
        int trackId;
        bool linked;
    };
    for (const Case& c : {Case{TrackIdMainAudio, true}, Case{TrackIdMainAudio, false},
                          Case{TrackIdSecondAudio, true}, Case{TrackIdSecondAudio, false}}) {
        SCOPED_TRACE(testing::Message() << "track " << c.trackId << " linked " << c.linked);
        const bool second = c.trackId == TrackIdSecondAudio;
        if (c.linked)
            second ? m_control->LinkSecondPair(false) : m_control->LinkMainPair(false);
        else
            second ? m_control->UnlinkSecondPair(false, true) : m_control->UnlinkMainPair(false, true);
        ClipTrackWnd& track = Clips(c.trackId);
        const int before = track.GetElementCount();
        int64_t time = (before + 1) * 3 * Sec;
        int64_t end = 0;
        ASSERT_TRUE(m_control->InsertItem(m_path, &time, 0, &end, c.trackId, -1));
        ASSERT_EQ(track.GetElementCount(), before + 1);
        const TrackElement* clip = track.GetElementAt(before);
        EXPECT_EQ(ItemOf(m_model, clip->GetItemId()).start, time);
        EXPECT_EQ(end, clip->GetEnd());
        EXPECT_EQ(track.GetSelectedElement() == clip, !c.linked);
        // The element stays when the tracks are filled from the model again.
        m_control->ReloadProject(&m_model);
        EXPECT_EQ(Clips(c.trackId).GetElementCount(), before + 1);
    }
}

TEST_F(TrackOperationsTest, ATransitionGoesInBetweenTwoClipsAndIsSelected)
{
    int first = -1;
    int second = -1;
    ASSERT_TRUE(m_control->InsertStream0Video(m_path, 0, nullptr, 0, &first));
    ASSERT_TRUE(m_control->InsertStream0Video(m_path, ItemOf(m_model, first).end, nullptr, 0, &second));
    EXPECT_FALSE(m_control->InsertTransition(second + 100, 1, {}, Sec / 2, true));

    ASSERT_TRUE(m_control->InsertTransition(second, 1, {}, Sec / 2, true));
    ClipTrackWnd& video = Clips(TrackIdMainVideo);
    const TrackElement* selected = video.GetSelectedElement();
    ASSERT_NE(selected, nullptr);
    EXPECT_TRUE(selected->ElementIsKindOf(TypeIdTransition));
    EXPECT_EQ(selected->GetEnd() - selected->GetStart(), Sec / 2);
    EXPECT_EQ(m_model.GetItemCount(StreamTransition), 1);
}

} // namespace
