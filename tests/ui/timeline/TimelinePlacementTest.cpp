// Files placed on the timeline pane at a time by the main window (PlaceFile) and lists
// of files inserted at the selection (InsertMediaFiles), on a project of generated
// media: where each file goes for each placement, the questions about occupied sound,
// the notice when only a video's sound was taken (answered with real keys), and the
// question before a file of the checked media kind that cannot be played.

#include <algorithm>
#include <string>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include "document/media/RecordingFileWriter.h"
#include "model/items/StreamType.h"
#include "model/media/RecordingNumber.h"
#include "model/TimeSelectionListener.h"
#include "model/TimeSelectionModel.h"
#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"
#include "resources/StringTable.h"
#include "tests/model/RendererFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"
#include "tests/ui/timeline/CountingPaneListener.h"
#include "tests/ui/toolkit/ScreenshotSupport.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "tests/support/TimeUnits.h"
#include "ui/timeline/TimelinePane.h"

namespace {

constexpr int kStrMissingFile = 148;
constexpr int kStrSecondAudioOccupied = 3165;
constexpr int kStrMainAudioOccupied = 3166;
constexpr int kStrMediaNotUsable = 1261;
constexpr int kStrUnusableMedia = 1480;

// A view that reports a time, as the preview does.
class ReportingView : public TimeSelectionListener {
public:
    void OnSelectionChanged(int64_t, int64_t, int) override {}
    void OnPositionChanged(int64_t) override {}
    bool QueryTime(int64_t* time) override
    {
        *time = reported;
        return true;
    }
    void OnModeChanged(int) override {}
    int64_t reported = 0;
};

// An AVI whose sound plays but whose pictures no decoder reads: the tag of its video
// codec, wherever the headers name it, becomes one that no codec has. Empty on success.
std::string WriteAviWithUnknownVideoCodec(const std::filesystem::path& path)
{
    testmedia::ClipSpec spec;
    spec.codec = testmedia::Codec::Mpeg4;
    spec.audioRate = 22050;
    if (std::string failed = testmedia::WriteClip(path, spec); !failed.empty())
        return failed;
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The video stream header: "vids", then the tag of the codec.
    const size_t header = bytes.find("vids");
    if (header == std::string::npos)
        return "no video stream header";
    const std::string tag = bytes.substr(header + 4, 4);
    const size_t headersEnd = std::min(bytes.find("movi"), bytes.size());
    for (size_t at = bytes.find(tag); at < headersEnd; at = bytes.find(tag, at + 4))
        bytes.replace(at, 4, "QQQQ");
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return "";
}

class TimelinePlacementTest : public WxServicesTest {
protected:
    // Two 1-s clips with sound on the main video, nothing else.
    TimelinePlacementTest()
    {
        testmedia::ClipSpec video;
        video.frameCount = 25;
        video.audioRate = 44100;
        EXPECT_EQ(testmedia::WriteClip(m_dir / "clip.mp4", video), "");
        video.audioRate = 0;
        EXPECT_EQ(testmedia::WriteClip(m_dir / "silent.mp4", video), "");
        testmedia::ClipSpec sound;
        sound.frameCount = 0;
        sound.audioRate = 44100;
        sound.audioSeconds = 10.0;
        EXPECT_EQ(testmedia::WriteClip(m_dir / "tone.wav", sound), "");
        int id = -1;
        for (int64_t start : {int64_t{0}, Sec})
            m_model.AddVideoItem(&id, StreamMainVideo, m_clip, start, 0, -1, -1, -1, 0);
        m_model.ReflowTimeline({.queueUpdate = false});
        int64_t start = 0;
        m_model.GetNthItemTimes(StreamMainVideo, 0, &start, &m_length);

        m_frame->SetSize(40, 40, 900, 500);
        m_pane = new TimelinePane(m_frame);
        m_listener.noticeOn = true;
        m_pane->SetListener(&m_listener);
        m_pane->Reload(&m_model);
        m_frame->Show();
        RunLoopUntil([&] { return m_pane->IsShownOnScreen(); });
        PumpFor(std::chrono::milliseconds(100));
    }
    ~TimelinePlacementTest() override { delete m_frame; } // before the model it shows

    wxString File(const char* name) const { return wxString::FromUTF8((m_dir / name).string()); }

    // The start of the item of stream at time, -1 without one.
    int64_t StartAt(int stream, int64_t time)
    {
        const int id = m_model.FindItemAtTime(stream, time);
        int64_t start = -1, end = 0;
        if (id >= 0)
            m_model.GetItemTimes(id, &start, &end);
        return start;
    }

    static int64_t SelectionStart()
    {
        int64_t start = 0, end = 0;
        g_timeSelection.GetSelection(&start, &end);
        return start;
    }

    TempDir m_dir;
    int64_t m_length = 0; // of the clip with its sound, a little over a second
    const wxString m_clip = wxString::FromUTF8((m_dir / "clip.mp4").string());
    ModelWithRenderer m_world;
    TimelineModel& m_model = *m_world.model;
    CountingPaneListener m_listener;
    wxFrame* m_frame = new wxFrame(nullptr, wxID_ANY, "placement");
    TimelinePane* m_pane = nullptr;
};

// The same recording placed between two clips over music, Yes to the occupied sound:
// the screen's sound stays on the screen's clip, the recording's own sound goes in
// after it, and the music makes room; no two sounds overlap.
TEST_F(TimelinePlacementTest, ARecordingsOwnSoundLeavesTheScreensSoundOnItsClip)
{
    RecordingContent content;
    content.parts[0] = m_clip;
    content.parts[2] = File("tone.wav");
    const wxString recording = File("take.fwrec");
    ASSERT_TRUE(Succeeded(RecordingFileWriter::Write(recording, content)));
    int music = -1;
    ASSERT_TRUE(m_model.AddMediaItem(&music, StreamMainAudio, File("tone.wav"), 0, 0, 0));
    m_pane->Reload(&m_model);

    const int64_t L = m_length;
    m_prompt.QueueAnswer(AnswerYes);
    m_prompt.QueueAnswer(AnswerYes);
    ASSERT_TRUE(m_pane->PlaceFile(recording, L, MediaDrop::kMainVideo));
    const int screen = m_model.FindItemAtTime(StreamMainVideo, L);
    std::vector<std::pair<int64_t, int64_t>> sounds;
    int64_t screenSoundStart = -1, screenSoundEnd = -1, ownStart = -1;
    for (const auto& [id, item] : m_model.GetItemMap()) {
        if (item->stream != StreamMainAudio)
            continue;
        sounds.emplace_back(item->start, item->end);
        if (item->lane == screen) {
            screenSoundStart = item->start;
            screenSoundEnd = item->end;
        }
        if (item->start >= L && item->path == File("tone.wav") && (ownStart < 0 || item->start < ownStart))
            ownStart = item->start;
    }
    int64_t clipStart = 0, clipEnd = 0;
    m_model.GetItemTimes(screen, &clipStart, &clipEnd);
    EXPECT_EQ(clipStart, L);
    EXPECT_EQ(screenSoundStart, clipStart) << "the screen's sound stays on its clip";
    EXPECT_EQ(screenSoundEnd, clipEnd);
    EXPECT_EQ(ownStart, clipEnd) << "the recording's own sound follows the screen's";
    std::sort(sounds.begin(), sounds.end());
    for (size_t index = 1; index < sounds.size(); ++index) {
        EXPECT_LE(sounds[index - 1].second, sounds[index].first) << "sound " << index;
    }
    EXPECT_EQ(sounds.size(), 4u) << "music before, the screen's and the own sound, music after";
}

} // namespace

TEST_F(TimelinePlacementTest, TheMainVideoTakesAFileAtAClipsEndWithItsSoundAskingWhenSoundIsThere)
{
    const int64_t L = m_length;
    // Inside the second clip: the file goes in after it, its sound under it, one step.
    ASSERT_TRUE(m_pane->PlaceFile(m_clip, 3 * L / 2, MediaDrop::kMainVideo));
    EXPECT_EQ(StartAt(StreamMainVideo, 2 * L), 2 * L);
    EXPECT_EQ(StartAt(StreamMainAudio, 2 * L), 2 * L);
    EXPECT_TRUE(m_prompt.Questions().empty());
    EXPECT_EQ(SelectionStart(), 3 * L);
    EXPECT_EQ(m_listener.taken, 1);
    EXPECT_EQ(m_listener.finished, 1);

    // Sound after that: No keeps it and places the video alone, at the main video's end
    // although asked for later.
    int id = -1;
    m_model.AddMediaItem(&id, StreamMainAudio, File("tone.wav"), 3 * L, 0, 0);
    m_pane->Reload(&m_model);
    const int sounds = m_model.GetItemCount(StreamMainAudio);
    m_prompt.QueueAnswer(AnswerNo);
    ASSERT_TRUE(m_pane->PlaceFile(m_clip, 20 * Sec, MediaDrop::kMainVideo));
    EXPECT_EQ(StartAt(StreamMainVideo, 3 * L), 3 * L);
    ASSERT_EQ(m_prompt.Questions().size(), 1u);
    EXPECT_EQ(m_prompt.Questions()[0].text, LoadResourceString(kStrMainAudioOccupied));
    EXPECT_EQ(m_model.GetItemCount(StreamMainAudio), sounds);

    // Yes splits that sound and puts the file's own in between.
    m_prompt.QueueAnswer(AnswerYes);
    ASSERT_TRUE(m_pane->PlaceFile(m_clip, 20 * Sec, MediaDrop::kMainVideo));
    EXPECT_EQ(StartAt(StreamMainVideo, 4 * L), 4 * L);
    EXPECT_EQ(m_model.GetItemCount(StreamMainAudio), sounds + 2);
    EXPECT_EQ(StartAt(StreamMainAudio, 4 * L), 4 * L);
}

TEST_F(TimelinePlacementTest, TheSecondVideoTakesAFileAfterItsClipUnderTheTime)
{
    ASSERT_TRUE(m_pane->PlaceFile(m_clip, Sec / 2, MediaDrop::kSecondVideo));
    EXPECT_EQ(StartAt(StreamSecondVideo, Sec / 2), Sec / 2);
    EXPECT_EQ(StartAt(StreamSecondAudio, Sec / 2), Sec / 2);
    EXPECT_TRUE(m_pane->IsTrackVisible(MediaDrop::kSecondVideo));

    // Placed inside that clip: it follows the clip.
    ASSERT_TRUE(m_pane->PlaceFile(m_clip, Sec, MediaDrop::kSecondVideo));
    EXPECT_EQ(StartAt(StreamSecondVideo, Sec / 2 + m_length), Sec / 2 + m_length);
    EXPECT_EQ(m_model.GetItemCount(StreamSecondVideo), 2);

    // Sound already on the second audio where the next one goes asks 3165; No leaves it.
    int id = -1;
    m_model.AddMediaItem(&id, StreamSecondAudio, File("tone.wav"), 3 * Sec, 0, 0);
    m_pane->Reload(&m_model);
    const int sounds = m_model.GetItemCount(StreamSecondAudio);
    m_prompt.QueueAnswer(AnswerNo);
    ASSERT_TRUE(m_pane->PlaceFile(m_clip, 4 * Sec, MediaDrop::kSecondVideo));
    ASSERT_EQ(m_prompt.Questions().size(), 1u);
    EXPECT_EQ(m_prompt.Questions()[0].text, LoadResourceString(kStrSecondAudioOccupied));
    EXPECT_EQ(m_model.GetItemCount(StreamSecondVideo), 3);
    EXPECT_EQ(m_model.GetItemCount(StreamSecondAudio), sounds);
}

TEST_F(TimelinePlacementTest, SoundTracksTakeTheSoundAtTheTimeAndOtherModesPlaceNothing)
{
    const struct {
        int mode;
        int stream;
    } tracks[] = {{MediaDrop::kAudio, StreamAudio}, {MediaDrop::kExtraAudio, StreamExtraAudio}};
    for (const auto& track : tracks) {
        ASSERT_TRUE(m_pane->PlaceFile(File("tone.wav"), 5 * Sec, track.mode)) << track.mode;
        EXPECT_EQ(StartAt(track.stream, 5 * Sec), 5 * Sec) << track.mode;
        EXPECT_TRUE(m_pane->IsTrackVisible(track.mode)) << track.mode;
    }
    const int items = m_model.GetItemCount(StreamAudio);
    m_listener.noticeOn = false;
    EXPECT_FALSE(m_pane->PlaceFile(File("silent.mp4"), 0, MediaDrop::kAudio)) << "a video without sound";
    for (int mode : {3, 4, 7, 8, 10})
        EXPECT_FALSE(m_pane->PlaceFile(m_clip, 0, mode)) << mode;
    EXPECT_EQ(m_model.GetItemCount(StreamAudio), items);
    EXPECT_EQ(m_model.GetItemCount(StreamMainVideo), 2);
}

TEST_F(TimelinePlacementTest, AVideosSoundAloneOnASoundTrackBringsANoticeThatCanBeSwitchedOff)
{
    // Return closes the notice and keeps it on.
    EXPECT_TRUE(RunAnsweringModalDialog([&] { m_pane->PlaceFile(m_clip, 0, MediaDrop::kAudio); },
                                [](wxUIActionSimulator& keys) { keys.Char(WXK_RETURN); }));
    EXPECT_EQ(StartAt(StreamAudio, 0), 0);
    EXPECT_TRUE(m_listener.noticeOn);
    // Space ticks "do not show again".
    EXPECT_TRUE(RunAnsweringModalDialog([&] { m_pane->PlaceFile(m_clip, 2 * Sec, MediaDrop::kAudio); },
                                [](wxUIActionSimulator& keys) {
                                    keys.Char(WXK_SPACE);
                                    keys.Char(WXK_RETURN);
                                }));
    EXPECT_FALSE(m_listener.noticeOn);
    // Then none comes; nor does one for plain sound.
    EXPECT_FALSE(RunAnsweringModalDialog([&] { m_pane->PlaceFile(m_clip, 4 * Sec, MediaDrop::kAudio); },
                                 [](wxUIActionSimulator&) {}));
    m_listener.noticeOn = true;
    EXPECT_FALSE(RunAnsweringModalDialog([&] { m_pane->PlaceFile(File("tone.wav"), 6 * Sec, MediaDrop::kAudio); },
                                 [](wxUIActionSimulator&) {}));
    EXPECT_EQ(m_model.GetItemCount(StreamAudio), 4);
}

TEST_F(TimelinePlacementTest, FilesInsertedAtTheSelectionFollowEachOtherAndMissingOnesAreReported)
{
    ReportingView view;
    view.reported = 7 * Sec;
    g_timeSelection.AddListener(&view);
    g_timeSelection.SetSelection(Sec / 2, Sec / 2, 0); // inside the first clip
    const int64_t first =
        m_pane->InsertMediaFiles({File("gone.mp4"), m_clip, m_clip, File("tone.wav")}, MediaDrop::kNoTrack, true);
    ASSERT_EQ(m_prompt.Questions().size(), 1u);
    EXPECT_EQ(m_prompt.Questions()[0].text, LoadResourceString(kStrMissingFile));
    const int64_t L = m_length;
    EXPECT_EQ(first, L);
    // The videos one after the other from the first clip's end, each with its sound.
    EXPECT_EQ(StartAt(StreamMainVideo, L), L);
    EXPECT_EQ(StartAt(StreamMainVideo, 2 * L), 2 * L);
    EXPECT_EQ(StartAt(StreamMainAudio, L), L);
    EXPECT_EQ(StartAt(StreamMainAudio, 2 * L), 2 * L);
    EXPECT_EQ(m_model.GetItemCount(StreamMainVideo), 4);
    EXPECT_EQ(m_model.GetItemCount(StreamAudio), 1); // the tone on the sound track
    EXPECT_EQ(m_listener.finished, 3);

    // Without sound the videos go in alone; with nothing to insert the answer is the
    // time the views report.
    g_timeSelection.SetSelection(3 * Sec, 3 * Sec, 0);
    m_pane->InsertMediaFiles({m_clip}, MediaDrop::kMainVideo, false);
    EXPECT_EQ(m_model.GetItemCount(StreamMainAudio), 2);
    EXPECT_EQ(m_pane->InsertMediaFiles({File("gone.mp4")}, MediaDrop::kMainVideo, true), 7 * Sec);
    // With no view answering, the selection start, not the largest time there is.
    g_timeSelection.RemoveListener(&view);
    EXPECT_EQ(m_pane->InsertMediaFiles({File("gone.mp4")}, MediaDrop::kMainVideo, true), SelectionStart());
}

TEST_F(TimelinePlacementTest, AnUnplayableFileOfTheCheckedKindGoesInOnlyWhenTheUserSaysSo)
{
    const wxString damaged = File("damaged.avi");
    ASSERT_EQ(WriteAviWithUnknownVideoCodec(m_dir / "damaged.avi"), "");
    testmedia::ClipSpec spec;
    spec.codec = testmedia::Codec::Mpeg4;
    ASSERT_EQ(testmedia::WriteClip(m_dir / "playable.avi", spec), "");
    const wxString question = LoadResourceString(kStrUnusableMedia) + damaged;

    // No: nothing is tried, not even an undo step.
    m_prompt.QueueAnswer(AnswerNo);
    EXPECT_FALSE(m_pane->PlaceFile(damaged, 0, MediaDrop::kMainVideo));
    ASSERT_EQ(m_prompt.Questions().size(), 1u);
    EXPECT_EQ(m_prompt.Questions()[0].text, question);
    EXPECT_EQ(m_listener.taken, 0);

    // Yes: the file is tried, and the model tells why its pictures cannot go in.
    m_prompt.QueueAnswer(AnswerYes);
    EXPECT_FALSE(m_pane->PlaceFile(damaged, 0, MediaDrop::kMainVideo));
    ASSERT_EQ(m_prompt.Questions().size(), 3u);
    EXPECT_EQ(m_prompt.Questions()[1].text, question);
    EXPECT_EQ(m_prompt.Questions()[2].text, FormatResourceString(kStrMediaNotUsable, damaged));
    EXPECT_EQ(m_model.GetItemCount(StreamMainVideo), 2);

    // A playable file of the checked kind goes in without a question, in a list too, where
    // a No skips only the damaged file.
    m_prompt.QueueAnswer(AnswerNo);
    g_timeSelection.SetSelection(0, 0, 0);
    m_pane->InsertMediaFiles({damaged, File("playable.avi")}, MediaDrop::kMainVideo, false);
    EXPECT_EQ(m_prompt.Questions().size(), 4u);
    EXPECT_EQ(m_model.GetItemCount(StreamMainVideo), 3);
}

TEST_F(TimelinePlacementTest, ALinkedSoundMovesWithItsClipWhenAFileGoesInBeforeIt)
{
    // A third clip, placed with its sound linked to it.
    const int first = m_model.FindItemAtTime(StreamMainVideo, 0);
    ASSERT_TRUE(m_pane->PlaceFile(m_clip, 2 * m_length, MediaDrop::kMainVideo));
    const int clip = m_model.FindItemAtTime(StreamMainVideo, 2 * m_length);
    const int sound = m_model.FindItemAtTime(StreamMainAudio, 2 * m_length);
    ASSERT_GE(clip, 0);
    ASSERT_GE(sound, 0);
    ASSERT_TRUE(m_model.IsStream1Linked()) << "the header shows the main pair linked";
    const wxString picture = File("picture.png");
    ASSERT_EQ(testmedia::WritePicture(m_dir / "picture.png", 32, 24, 0xFF3060A0), "");

    // Each road that inserts, with a picture and a video, at the start and between the
    // first clip and the next, both before the third clip.
    struct Case {
        bool placed; // the main window's placement, else the list at the selection
        bool video;
        bool between;
    };
    const Case cases[] = {{true, false, false}, {true, true, false}, {false, false, false}, {false, true, false},
                          {true, false, true},  {true, true, true},  {false, false, true},  {false, true, true}};
    for (const Case& c : cases) {
        const wxString file = c.video ? m_clip : picture;
        int64_t at = 0, before = 0, videoStart = 0, videoEnd = 0, soundStart = 0, soundEnd = 0;
        if (c.between)
            m_model.GetItemTimes(first, &videoStart, &at);
        m_model.GetItemTimes(clip, &before, &videoEnd);
        if (c.placed) {
            ASSERT_TRUE(m_pane->PlaceFile(file, at, MediaDrop::kMainVideo));
        } else {
            g_timeSelection.SetSelection(at, at, 0);
            m_pane->InsertMediaFiles({file}, MediaDrop::kMainVideo, true);
        }
        const int added = m_model.FindItemAtTime(StreamMainVideo, at);
        int64_t addedStart = 0, addedEnd = 0;
        m_model.GetItemTimes(added, &addedStart, &addedEnd);
        m_model.GetItemTimes(clip, &videoStart, &videoEnd);
        m_model.GetItemTimes(sound, &soundStart, &soundEnd);
        const std::string label = (c.placed ? "placed " : "listed ") + std::string(c.video ? "video" : "picture") +
                                  (c.between ? " between" : " at the start");
        EXPECT_EQ(addedStart, at) << label;
        EXPECT_EQ(videoStart, before + addedEnd - addedStart) << label;
        EXPECT_EQ(soundStart, videoStart) << label;
        EXPECT_EQ(soundEnd, videoEnd) << label;
    }
    // A video's own sound found its place free: nobody was asked about occupied sound.
    EXPECT_TRUE(m_prompt.Questions().empty());
}

// Music on the main audio track where videos go in: each Yes splits it there and moves
// on what no clip carries, while the sound of a clip after the place went on with its
// clip already. The main audio track is hidden, so nothing on screen lines them up.
TEST_F(TimelinePlacementTest, YesToOccupiedSoundMovesOnOnlyTheSoundNoClipCarries)
{
    const int64_t L = m_length;
    int music = -1;
    ASSERT_TRUE(m_model.AddMediaItem(&music, StreamMainAudio, File("tone.wav"), 0, 0, 0));
    const int64_t musicEnd = m_model.GetItemLength(music);
    m_pane->Reload(&m_model);
    m_prompt.QueueAnswer(AnswerYes);
    ASSERT_TRUE(m_pane->PlaceFile(m_clip, 2 * L, MediaDrop::kMainVideo));
    const int clip = m_model.FindItemAtTime(StreamMainVideo, 2 * L);
    int sound = -1;
    for (const auto& [id, item] : m_model.GetItemMap())
        if (item->stream == StreamMainAudio && item->lane == clip)
            sound = id;
    ASSERT_GE(sound, 0);
    m_pane->ShowTrack(MediaDrop::kMainAudio, false);

    m_prompt.QueueAnswer(AnswerYes);
    ASSERT_TRUE(m_pane->PlaceFile(m_clip, L, MediaDrop::kMainVideo));
    EXPECT_EQ(m_prompt.QuestionTexts(), std::vector<wxString>(2, LoadResourceString(kStrMainAudioOccupied)));
    int64_t clipStart = 0, clipEnd = 0, soundStart = 0, soundEnd = 0;
    m_model.GetItemTimes(clip, &clipStart, &clipEnd);
    m_model.GetItemTimes(sound, &soundStart, &soundEnd);
    EXPECT_EQ(clipStart, 3 * L);
    EXPECT_EQ(soundStart, clipStart) << "the clip's sound stays with it";
    EXPECT_EQ(soundEnd, clipEnd);
    // The music lies in three pieces around the two videos' sounds, none over another.
    std::vector<std::pair<int64_t, int64_t>> pieces, sounds;
    for (const auto& [id, item] : m_model.GetItemMap())
        if (item->stream == StreamMainAudio) {
            (item->path == m_clip ? sounds : pieces).emplace_back(item->start, item->end);
        }
    std::sort(pieces.begin(), pieces.end());
    std::sort(sounds.begin(), sounds.end());
    EXPECT_EQ(pieces, (std::vector<std::pair<int64_t, int64_t>>{{0, L}, {2 * L, 3 * L}, {4 * L, musicEnd + 2 * L}}));
    EXPECT_EQ(sounds, (std::vector<std::pair<int64_t, int64_t>>{{L, 2 * L}, {3 * L, 4 * L}}));
    EXPECT_TRUE(m_pane->IsTrackVisible(MediaDrop::kMainAudio)) << "the new sound shows its track";
    SaveScreenshot(*m_frame, "placement-sound-room-900.png");
    m_frame->SetSize(500, 300);
    SaveScreenshot(*m_frame, "placement-sound-room-500.png");
}

// A second video placed before a clip of the second video: the clip's linked sound goes
// on with its clip, so the new video's own sound finds its place free.
TEST_F(TimelinePlacementTest, ASecondVideoPlacedBeforeALinkedClipTakesTheClipsSoundAlong)
{
    const int64_t L = m_length;
    ASSERT_TRUE(m_pane->PlaceFile(m_clip, 0, MediaDrop::kSecondVideo));
    ASSERT_TRUE(m_pane->PlaceFile(m_clip, L, MediaDrop::kSecondVideo));
    const int clip = m_model.FindItemAtTime(StreamSecondVideo, L);
    const int sound = m_model.FindItemAtTime(StreamSecondAudio, L);
    ASSERT_GE(clip, 0);
    ASSERT_GE(sound, 0);
    ASSERT_TRUE(m_model.IsStream7Linked());

    // Inside the first clip: the file goes in at its end, before the second.
    ASSERT_TRUE(m_pane->PlaceFile(m_clip, L / 2, MediaDrop::kSecondVideo));
    EXPECT_TRUE(m_prompt.Questions().empty()) << "no sound was in the way";
    int64_t clipStart = 0, clipEnd = 0, soundStart = 0, soundEnd = 0;
    m_model.GetItemTimes(clip, &clipStart, &clipEnd);
    m_model.GetItemTimes(sound, &soundStart, &soundEnd);
    EXPECT_EQ(clipStart, 2 * L);
    EXPECT_EQ(soundStart, clipStart);
    EXPECT_EQ(soundEnd, clipEnd);
    EXPECT_EQ(StartAt(StreamSecondVideo, L), L);
    EXPECT_EQ(m_model.GetItemCount(StreamSecondAudio), 3);
    EXPECT_EQ(StartAt(StreamSecondAudio, L), L);
}

// A recording whose screen video has sound and that brings a sound of its own, placed
// at the main video's end: Yes to the occupied sound splits nothing at the start of the
// screen's sound, so no empty piece of sound is left.
TEST_F(TimelinePlacementTest, ARecordingsOwnSoundLeavesNoEmptyPieceOfTheScreensSound)
{
    RecordingContent content;
    content.parts[0] = m_clip;
    content.parts[2] = File("tone.wav");
    const wxString recording = File("take.fwrec");
    ASSERT_EQ(wxFileName(recording).GetExt(), RecordingExtension);
    ASSERT_TRUE(Succeeded(RecordingFileWriter::Write(recording, content)));

    const int64_t L = m_length;
    m_prompt.QueueAnswer(AnswerYes);
    ASSERT_TRUE(m_pane->PlaceFile(recording, 2 * L, MediaDrop::kMainVideo));
    EXPECT_EQ(m_prompt.QuestionTexts(), std::vector<wxString>{LoadResourceString(kStrMainAudioOccupied)});
    EXPECT_EQ(StartAt(StreamMainVideo, 2 * L), 2 * L);
    ASSERT_EQ(m_model.GetItemCount(StreamMainAudio), 2) << "the screen's sound and the recording's own";
    for (const auto& [id, item] : m_model.GetItemMap())
        if (item->stream == StreamMainAudio) {
            EXPECT_LT(item->start, item->end) << "no empty piece";
        }
}
