// The two recording panes in the main window, on real capture: sound from the monitor
// of a private sound server with a tone playing into it, video from the screen of the
// test's own X display showing a known pattern. Buttons are pressed with real clicks.
#include <algorithm>
#include <cmath>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/uiaction.h>

#include "app/commands/EditDialogs.h"
#include "model/media/MediaFileInfo.h"
#include "model/TimeSelectionModel.h"
#include "platform/media/probe/AudioStreamReader.h"
#include "playback/view/PreviewPane.h"
#include "resources/StringTable.h"
#include "tests/app/timeline/TimelineFrameFixture.h"
#include "tests/support/TimeUnits.h"
#include "tests/support/media/MediaMeasures.h"
#include "tests/support/media/PrivateSoundServer.h"
#include "tests/support/media/ScreenPattern.h"
#include "tests/support/media/ToneMeasure.h"
#include "tests/ui/toolkit/ScreenshotSupport.h"
#include "ui/panes/recording/LevelMeter.h"
#include "ui/panes/recording/RecordPane.h"
#include "ui/panes/recording/VideoRecordPane.h"

namespace {

using namespace std::chrono_literals;

constexpr int64_t kFrame = UnitsPerSecond / 25;
constexpr int kStrCaptureEnded = 27409;
constexpr int kStrMoveFailed = 27418;

class RecordingPanesTest : public TimelineFrameTest {
protected:
    // A project of ten 1 s clips on the main video, shown in the main window; with
    // soundStreams, a sound over [1 s, 3 s) in each of them too.
    void OpenLongProject(std::initializer_list<int> soundStreams = {})
    {
        m_video = m_dir / "clip.mp4";
        ASSERT_EQ(testmedia::WriteClip(m_video, VideoSpec(false)), "");
        GeneratedProject project;
        // Written last first, so that no clip's id is its place in the stream.
        for (int index = 9; index >= 0; --index)
            project.clips.push_back({StreamMainVideo, index * Sec, (index + 1) * Sec, Wx(m_video), 64, 48, true, {}});
        const std::filesystem::path tone = WriteToneFile(2.0);
        for (const int stream : soundStreams)
            project.clips.push_back({stream, Sec, 3 * Sec, Wx(tone), 0, 0, true, {}});
        OpenProject(project);
        // Recordings land in the test's own data folder.
        setenv("XDG_DATA_HOME", (m_dir / "data").c_str(), 1);
    }

    static void Click(wxWindow& control)
    {
        wxUIActionSimulator mouse;
        mouse.MouseMove(control.GetScreenRect().GetPosition() + control.GetSize() / 2);
        PumpFor(50ms);
        mouse.MouseClick();
        PumpFor(50ms);
    }
    static constexpr int kPatternLeft = 1210, kPatternWidth = 64, kPatternHeight = 48; // beside the main window

    // The long project with the video pane shown from start, capturing the region of the
    // screen pattern.
    VideoRecordPane& ShowVideoPaneAt(int64_t start)
    {
        OpenLongProject();
        m_frame->GetWindowSettings().secondVideo.remembered = true;
        g_timeSelection.SetSelection(start, start, 0);
        m_frame->OnAudioRecordPane();
        VideoRecordPane& pane = m_frame->GetVideoRecordPane();
        EXPECT_TRUE(RunLoopUntil([&] { return pane.IsShownOnScreen() && !pane.GetSources().empty(); }));
        CaptureSettings region = pane.GetCaptureSettings();
        region.left = kPatternLeft;
        region.width = kPatternWidth;
        region.height = kPatternHeight;
        pane.SetCaptureSettings(region);
        return pane;
    }

    static wxButton& ButtonOf(wxWindow& pane, int id) { return *wxStaticCast(pane.FindWindow(id), wxButton); }

    // Runs the event loop until the pane's recording holds length (at most 10 s).
    static bool RecordUntil(RecordingPaneBase& pane, int64_t length)
    {
        return RunLoopUntil([&] { return pane.GetRecordedLength() >= length; });
    }
};

std::vector<float> ReadSound(const wxString& path, int64_t length)
{
    AudioStreamReader reader;
    std::vector<float> samples;
    if (reader.Open(path, 44100, 2) != S_OK)
        return samples;
    const int frames = static_cast<int>(length * 44100 / UnitsPerSecond);
    samples.resize(static_cast<size_t>(frames) * 2);
    reader.Read(0, frames, samples.data());
    return samples;
}

TEST_F(RecordingPanesTest, SoundIsRecordedWhileTheProjectPlaysAndLandsWhereRecordingBegan)
{
    PrivateSoundServer server;
    if (!server.IsRunning())
        GTEST_SKIP() << server.Error();
    OpenLongProject();
    // Over the selection from 1 s to 6 s, ending there by itself.
    g_timeSelection.SetSelection(Sec, 6 * Sec, 0);
    m_frame->OnRecordPane();
    RecordPane& pane = m_frame->GetRecordPane();
    ASSERT_TRUE(RunLoopUntil([&] { return pane.IsShownOnScreen() && !pane.GetSources().empty(); }));
    EXPECT_EQ(pane.GetSources().front().device, PrivateSoundServer::kMonitor);
    Click(*pane.FindWindow(RecordPane::IdTargetAudio));
    EXPECT_EQ(pane.GetRecordTarget(), StreamAudio);
    server.PlayTone(440, 12);
    // The idle meter shows the tone at half of full scale at about 40 of its 128 steps.
    ASSERT_TRUE(RunLoopUntil([&] { return pane.GetMeter().GetPos() > 30; }));
    EXPECT_LT(pane.GetMeter().GetPos(), 60);

    Click(*pane.FindWindow(RecordingPaneBase::IdPauseAtEnd));
    // Raised by 6 dB, the half-scale tone is recorded at full scale.
    Click(*pane.FindWindow(RecordingPaneBase::IdRaiseLevel));
    Click(ButtonOf(pane, RecordingPaneBase::IdRecord));
    ASSERT_TRUE(pane.IsRecording());
    EXPECT_EQ(pane.GetRecordStart(), Sec);
    EXPECT_EQ(pane.GetRecordEnd(), 6 * Sec);
    ASSERT_TRUE(RecordUntil(pane, 2 * Sec));
    Click(ButtonOf(pane, RecordingPaneBase::IdPause));
    ASSERT_TRUE(pane.IsPaused());
    const int64_t pausedAt = m_frame->GetPreviewPosition();
    PumpFor(700ms);
    Click(ButtonOf(pane, RecordingPaneBase::IdPause));
    ASSERT_FALSE(pane.IsPaused());
    // The recording ran on through the pause; the project plays on from where it
    // paused, so what is recorded after the pause is the paused time ahead of it: no
    // gap and no overlap beyond one sound buffer (50 ms) and a preview frame. The
    // preview reports its position in steps, so the closest of several looks counts.
    int64_t closest = INT64_MAX;
    while (pane.GetRecordedLength() < 4 * Sec && pane.IsRecording()) {
        PumpFor(20ms);
        const int64_t played = m_frame->GetPreviewPosition() - Sec;
        closest = std::min(closest, std::abs(played - (pane.GetRecordedLength() - pane.GetPausedLength())));
    }
    EXPECT_LE(closest, 500'000 + kFrame);
    ASSERT_TRUE(RunLoopUntil([&] { return !pane.IsRecording(); })) << "the recording ends with its range";

    // The project opened the paused time where the pause began: the main video holds
    // its frame over it, so the recording after the pause stays in step.
    ASSERT_EQ(pane.GetPauses().size(), 1u);
    const RecordingPaneBase::PauseSpan pause = pane.GetPauses()[0];
    EXPECT_NEAR(static_cast<double>(pause.start), static_cast<double>(pausedAt), kFrame);
    EXPECT_GE(pause.length, 7'000'000);
    EXPECT_NEAR(static_cast<double>(Model().GetStreamLength(StreamMainVideo)), 10.0 * Sec + pause.length, kFrame);
    ASSERT_EQ(Model().GetItemCount(StreamAudio), 1);
    int64_t start = 0, end = 0;
    Model().GetNthItemTimes(StreamAudio, 0, &start, &end);
    EXPECT_NEAR(static_cast<double>(start), static_cast<double>(Sec), kFrame);
    EXPECT_NEAR(static_cast<double>(end - start), 5.0 * Sec + pause.length, 0.1 * Sec);
    std::vector<wxString> paths;
    Model().CollectMediaPaths(&paths);
    const auto recording = std::ranges::find_if(paths, [](const wxString& each) { return each.EndsWith(".wav"); });
    ASSERT_NE(recording, paths.end());
    const wxString path = *recording;
    const std::vector<float> sound = ReadSound(path, end - start);
    ASSERT_FALSE(sound.empty()) << path;
    const std::vector<float> middle(sound.begin() + 44100 * 2, sound.begin() + 44100 * 4);
    EXPECT_NEAR(testmedia::ToneFrequency(middle, 2, 44100), 440, 440 * 0.02);
    EXPECT_NEAR(testmedia::ToneLevel(middle, 2), 1.0 / std::sqrt(2.0), 0.05);

    UndoLastStep(*m_frame);
    EXPECT_EQ(Model().GetItemCount(StreamAudio), 0) << "one undo takes the recording out";
    EXPECT_EQ(Model().GetStreamLength(StreamMainVideo), 10 * Sec) << "and the paused time with it";
}

TEST_F(RecordingPanesTest, ALostSoundDeviceEndsTheRecordingAndKeepsWhatWasRecorded)
{
    auto server = std::make_unique<PrivateSoundServer>();
    if (!server->IsRunning())
        GTEST_SKIP() << server->Error();
    OpenLongProject();
    g_timeSelection.SetSelection(2 * Sec, 2 * Sec, 0);
    m_frame->OnRecordPane();
    RecordPane& pane = m_frame->GetRecordPane();
    ASSERT_TRUE(RunLoopUntil([&] { return !pane.GetSources().empty(); }));
    pane.SetRecordTarget(StreamAudio);
    Click(ButtonOf(pane, RecordingPaneBase::IdRecord));
    ASSERT_TRUE(RecordUntil(pane, Sec));
    server->Kill();
    ASSERT_TRUE(RunLoopUntil([&] { return !pane.IsRecording(); }));
    ASSERT_FALSE(m_prompt.Questions().empty());
    EXPECT_TRUE(m_prompt.Questions()[0].text.StartsWith(LoadResourceString(kStrCaptureEnded).BeforeFirst('%')));
    ASSERT_EQ(Model().GetItemCount(StreamAudio), 1);
    int64_t start = 0, end = 0;
    Model().GetNthItemTimes(StreamAudio, 0, &start, &end);
    EXPECT_EQ(start, 2 * Sec);
    EXPECT_GE(end - start, Sec);
}

// The main audio follows the main video while they are linked: recording into it asks
// to unlink them, and No leaves everything as it was.
TEST_F(RecordingPanesTest, RecordingIntoTheLinkedMainAudioAsksToUnlinkFirst)
{
    PrivateSoundServer server;
    if (!server.IsRunning())
        GTEST_SKIP() << server.Error();
    OpenLongProject();
    Pane().SetPairLinked(0, true);
    g_timeSelection.SetSelection(Sec, 3 * Sec, 0);
    m_frame->OnRecordPane();
    RecordPane& pane = m_frame->GetRecordPane();
    ASSERT_TRUE(RunLoopUntil([&] { return pane.IsShownOnScreen() && !pane.GetSources().empty(); }));
    pane.SetRecordTarget(StreamMainAudio);
    const wxString question = LoadResourceString(1507);

    m_prompt.QueueAnswer(AnswerNo);
    Click(ButtonOf(pane, RecordingPaneBase::IdRecord));
    ASSERT_EQ(m_prompt.QuestionTexts(), std::vector<wxString>{question});
    EXPECT_FALSE(pane.IsRecording());
    EXPECT_TRUE(Model().IsStream1Linked());

    m_prompt.QueueAnswer(AnswerYes);
    Click(ButtonOf(pane, RecordingPaneBase::IdRecord));
    EXPECT_EQ(m_prompt.QuestionTexts().size(), 2u);
    EXPECT_TRUE(pane.IsRecording());
    EXPECT_FALSE(Model().IsStream1Linked());
    EXPECT_FALSE(Pane().IsMainPairLinked());
    SaveScreenshot(pane, "sound-record-pane-recording.png");
    ASSERT_TRUE(RecordUntil(pane, Sec / 2));
    Click(ButtonOf(pane, RecordingPaneBase::IdRecord));
    EXPECT_EQ(Model().GetItemCount(StreamMainAudio), 1);
    SaveScreenshot(pane, "sound-record-pane.png");
    m_frame->SetSize(640, 480);
    SaveScreenshot(pane, "sound-record-pane-small.png");
}

TEST_F(RecordingPanesTest, WithoutADeviceNothingCanBeRecorded)
{
    OpenLongProject();
    // Without a display to grab and without cameras the video pane has no device.
    const std::string display = std::getenv("DISPLAY");
    unsetenv("DISPLAY");
    m_frame->OnAudioRecordPane();
    VideoRecordPane& pane = m_frame->GetVideoRecordPane();
    const bool noDevice = pane.GetSources().empty();
    setenv("DISPLAY", display.c_str(), 1);
    if (!noDevice)
        GTEST_SKIP() << "a camera is present";
    ASSERT_TRUE(RunLoopUntil([&] { return pane.IsShownOnScreen(); }));
    EXPECT_FALSE(ButtonOf(pane, RecordingPaneBase::IdRecord).IsEnabled());
    EXPECT_EQ(pane.FindWindow(RecordingPaneBase::IdDeviceInfo)->GetLabel(), LoadResourceString(431));
}

// Answers the frame's optional questions as told, and keeps what was asked.
class AnsweringEditDialogs : public EditDialogs {
public:
    std::optional<double> AskNumber(int, double, double, double) override { return std::nullopt; }
    bool ShowOptionalNotice(int, int) override { return false; }
    std::optional<wxString> AskName(int, const wxString&) override { return std::nullopt; }
    OptionalAnswer AskOptionalQuestion(int, int textId) override
    {
        asked.push_back(textId);
        return answer;
    }

    OptionalAnswer answer;
    std::vector<int> asked;
};

// Before recording over sound, each track asks its own question; a locked track or a
// place past the video refuses the start; a recording that would cut a clip of the
// main audio in two asks first, and that question can be turned off.
TEST_F(RecordingPanesTest, RecordingOverSoundAsksFirstAndBlockedPlacesRefuse)
{
    PrivateSoundServer server;
    if (!server.IsRunning())
        GTEST_SKIP() << server.Error();
    OpenLongProject({StreamMainAudio, StreamAudio, StreamExtraAudio});
    Pane().SetPairLinked(0, false);
    auto owned = std::make_unique<AnsweringEditDialogs>();
    AnsweringEditDialogs& dialogs = *owned;
    m_frame->SetEditDialogs(std::move(owned));
    m_frame->OnRecordPane();
    RecordPane& pane = m_frame->GetRecordPane();
    ASSERT_TRUE(RunLoopUntil([&] { return pane.IsShownOnScreen() && !pane.GetSources().empty(); }));
    // The questions that pressing Record over [start, end) asks.
    const auto pressRecord = [&](int64_t start, int64_t end) {
        const size_t before = m_prompt.Questions().size();
        g_timeSelection.SetSelection(start, end, 0);
        Click(ButtonOf(pane, RecordingPaneBase::IdRecord));
        const std::vector<wxString> all = m_prompt.QuestionTexts();
        return std::vector<wxString>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    };
    const std::pair<int, int> questions[] = {
        {RecordPane::IdTargetMainAudio, 2811},
        {RecordPane::IdTargetAudio, 281},
        {RecordPane::IdTargetExtraAudio, 2812},
    };
    for (const auto& [radio, question] : questions) {
        Click(*pane.FindWindow(radio));
        m_prompt.QueueAnswer(AnswerNo);
        EXPECT_EQ(pressRecord(2 * Sec, 2 * Sec), std::vector<wxString>{LoadResourceString(question)}) << question;
        EXPECT_FALSE(pane.IsRecording());
    }
    EXPECT_TRUE(dialogs.asked.empty()) << "No ends the start before anything else is asked";

    // The main audio: a start inside its clip cuts it in two. No cancels, and turns the
    // question off; the next start asks no more.
    Click(*pane.FindWindow(RecordPane::IdTargetMainAudio));
    dialogs.answer = {.yes = false, .turnOff = true};
    m_prompt.QueueAnswer(AnswerYes);
    pressRecord(2 * Sec, 4 * Sec);
    EXPECT_EQ(dialogs.asked, std::vector<int>{1037});
    EXPECT_FALSE(pane.IsRecording());
    m_prompt.QueueAnswer(AnswerYes);
    pressRecord(2 * Sec, 4 * Sec);
    EXPECT_EQ(dialogs.asked.size(), 1u);
    ASSERT_TRUE(pane.IsRecording());
    ASSERT_TRUE(RecordUntil(pane, Sec / 5));
    Click(ButtonOf(pane, RecordingPaneBase::IdRecord));
    EXPECT_FALSE(pane.IsRecording());

    // Refused without a question: a locked main audio, and a start past the video.
    Model().SetStreamLocked(StreamMainAudio, 1);
    EXPECT_EQ(pressRecord(5 * Sec, 5 * Sec), std::vector<wxString>{LoadResourceString(1034)});
    Model().SetStreamLocked(StreamMainAudio, 0);
    EXPECT_EQ(pressRecord(12 * Sec, 12 * Sec), std::vector<wxString>{LoadResourceString(1034)});
    EXPECT_FALSE(pane.IsRecording());

    // To the end of the clip under the play position: the clip from 4 s to 5 s, less
    // the half second kept free before an end.
    Click(*pane.FindWindow(RecordingPaneBase::IdRangeClip));
    g_timeSelection.SetSelection(4200 * Ms, 4200 * Ms, 0);
    ASSERT_TRUE(RunLoopUntil([&] { return m_frame->GetPreviewPosition() == 4200 * Ms; }));
    Click(ButtonOf(pane, RecordingPaneBase::IdRecord));
    ASSERT_TRUE(pane.IsRecording());
    EXPECT_EQ(pane.GetRecordStart(), 4200 * Ms);
    EXPECT_EQ(pane.GetRecordEnd(), 4500 * Ms);
    Click(ButtonOf(pane, RecordingPaneBase::IdRecord));
    EXPECT_FALSE(pane.IsRecording());
}

// "To the end of the clip" ends the recording at the end of the clip under its start
// (less the margin kept free), not at the end of the video, and the sound placed ends
// within the clip.
TEST_F(RecordingPanesTest, ASoundRecordingToTheEndOfTheClipStopsThere)
{
    PrivateSoundServer server;
    if (!server.IsRunning())
        GTEST_SKIP() << server.Error();
    OpenLongProject();
    m_frame->OnRecordPane();
    RecordPane& pane = m_frame->GetRecordPane();
    ASSERT_TRUE(RunLoopUntil([&] { return pane.IsShownOnScreen() && !pane.GetSources().empty(); }));
    Click(*pane.FindWindow(RecordPane::IdTargetAudio));
    Click(*pane.FindWindow(RecordingPaneBase::IdRangeClip));
    g_timeSelection.SetSelection(3100 * Ms, 3100 * Ms, 0);
    ASSERT_TRUE(RunLoopUntil([&] { return m_frame->GetPreviewPosition() == 3100 * Ms; }));
    server.PlayTone(440, 5);

    Click(ButtonOf(pane, RecordingPaneBase::IdRecord));
    ASSERT_TRUE(pane.IsRecording());
    EXPECT_EQ(pane.GetRecordEnd(), 3500 * Ms);
    ASSERT_TRUE(RunLoopUntil([&] { return !pane.IsRecording(); })) << "it ends by itself";
    EXPECT_LT(m_frame->GetPreviewPosition(), 4 * Sec) << "the project stopped with it";
    ASSERT_EQ(Model().GetItemCount(StreamAudio), 1);
    int64_t start = 0, end = 0;
    Model().GetNthItemTimes(StreamAudio, 0, &start, &end);
    EXPECT_EQ(start, 3100 * Ms);
    EXPECT_LE(end, 4 * Sec) << "within the clip";
    EXPECT_GE(end - start, 300 * Ms);
}

TEST_F(RecordingPanesTest, TheScreenIsRecordedOntoTheSecondVideoWhereRecordingBegan)
{
    ScreenPattern pattern(kPatternLeft, 0, kPatternWidth, kPatternHeight);
    if (!pattern.IsShown())
        GTEST_SKIP() << "no X display";
    VideoRecordPane& pane = ShowVideoPaneAt(2 * Sec);
    ASSERT_FALSE(pane.GetSources().empty());
    EXPECT_EQ(pane.GetSources().back().format, "x11grab");
    // Without a microphone the video is recorded without sound.
    if (pane.GetSoundSources().empty()) {
        EXPECT_FALSE(wxStaticCast(pane.FindWindow(VideoRecordPane::IdWithSound), wxCheckBox)->IsChecked());
    }
    // The first place cannot take the file: the recording is kept and the place asked again.
    // Kept away from the project's folder, which the editor watches.
    const TempDir takes;
    const std::filesystem::path saved = takes / "take.mkv";
    m_prompt.QueueFile(wxString("/proc/no-such-folder/take.mkv"));
    m_prompt.QueueFile(Wx(saved));

    Click(ButtonOf(pane, RecordingPaneBase::IdRecord));
    ASSERT_TRUE(pane.IsRecording());
    ASSERT_TRUE(RecordUntil(pane, 5 * Sec));
    Click(ButtonOf(pane, RecordingPaneBase::IdRecord));
    ASSERT_FALSE(pane.IsRecording());

    ASSERT_EQ(m_prompt.FileChoices().size(), 2u);
    ASSERT_EQ(m_prompt.Questions().size(), 1u) << m_prompt.Questions().back().text;
    EXPECT_TRUE(m_prompt.Questions()[0].text.StartsWith(LoadResourceString(kStrMoveFailed).BeforeFirst('%')));
    ASSERT_TRUE(std::filesystem::exists(saved));
    ASSERT_EQ(Model().GetItemCount(StreamSecondVideo), 1);
    int64_t start = 0, end = 0;
    Model().GetNthItemTimes(StreamSecondVideo, 0, &start, &end);
    EXPECT_EQ(start, 2 * Sec);
    EXPECT_TRUE(m_frame->GetPreviewPane().IsPaneShown()) << "the new recording shows in the second video's surface";

    const testmedia::DecodedPictures pictures = testmedia::DecodePictures(saved);
    // A frame the grab missed under load is left out; the times of the others keep the length.
    EXPECT_GE(pictures.frames.size(), 5u * 25 * 9 / 10);
    ASSERT_FALSE(pictures.frames.empty());
    const AVFrame& last = *pictures.frames.back();
    ASSERT_EQ(last.width, kPatternWidth);
    // Red on the left, blue on the right (limited-range BT.601 V and U).
    EXPECT_NEAR(last.data[2][12 * last.linesize[2] + 8], 240, 12);
    EXPECT_NEAR(last.data[1][12 * last.linesize[1] + 24], 240, 12);
    EXPECT_NEAR(static_cast<double>(end - start), 5.0 * Sec, 2.0 * kFrame + Sec / 10);
    SaveScreenshot(*m_frame, "video-record-frame.png");
    m_frame->SetSize(640, 480);
    SaveScreenshot(pane, "video-record-pane-small.png");
}

// The microphone is recorded beside the screen in the format chosen in the pane: the
// sound lands on the second video's audio with the picture, as the tone was played,
// at its level and as long as the picture.
TEST_F(RecordingPanesTest, TheMicrophoneIsRecordedBesideTheScreenInTheChosenFormat)
{
    PrivateSoundServer server;
    if (!server.IsRunning())
        GTEST_SKIP() << server.Error();
    ScreenPattern pattern(kPatternLeft, 0, kPatternWidth, kPatternHeight);
    if (!pattern.IsShown())
        GTEST_SKIP() << "no X display";
    VideoRecordPane& pane = ShowVideoPaneAt(3 * Sec);
    ASSERT_TRUE(RunLoopUntil([&] { return !pane.GetSoundSources().empty(); }));
    EXPECT_TRUE(wxStaticCast(pane.FindWindow(VideoRecordPane::IdWithSound), wxCheckBox)->IsChecked());
    wxWindow& rate = *pane.FindWindow(VideoRecordPane::IdFrameRate);
    rate.SetFocus();
    PumpFor(50ms);
    ASSERT_TRUE(wxUIActionSimulator().Select(wxString::Format(LoadResourceString(27429), 15)));
    PumpFor(50ms);
    server.PlayTone(440, 12);
    // The meter shows the microphone while the pane is idle.
    ASSERT_TRUE(RunLoopUntil([&] { return pane.GetMeter().GetPos() > 30; }));
    const TempDir takes;
    const std::filesystem::path saved = takes / "take.mkv";
    m_prompt.QueueFile(Wx(saved));

    Click(ButtonOf(pane, RecordingPaneBase::IdRecord));
    ASSERT_TRUE(pane.IsRecording());
    ASSERT_TRUE(RecordUntil(pane, 3 * Sec));
    Click(ButtonOf(pane, RecordingPaneBase::IdRecord));
    ASSERT_FALSE(pane.IsRecording());
    ASSERT_TRUE(m_prompt.Questions().empty()) << m_prompt.Questions().back().text;

    ASSERT_EQ(Model().GetItemCount(StreamSecondVideo), 1);
    ASSERT_EQ(Model().GetItemCount(StreamSecondAudio), 1) << "the sound goes with the picture";
    int64_t start = 0, end = 0, soundStart = 0, soundEnd = 0;
    Model().GetNthItemTimes(StreamSecondVideo, 0, &start, &end);
    Model().GetNthItemTimes(StreamSecondAudio, 0, &soundStart, &soundEnd);
    EXPECT_EQ(start, 3 * Sec);
    EXPECT_EQ(soundStart, start);
    // In step: the two end together, within a picture and a sound buffer.
    EXPECT_NEAR(static_cast<double>(soundEnd - end), 0.0, UnitsPerSecond / 15 + 500'000.0);
    const testmedia::DecodedPictures pictures = testmedia::DecodePictures(saved);
    EXPECT_NEAR(static_cast<double>(pictures.frames.size()), 3.0 * 15, 4.0) << "15 pictures a second";
    MediaFileFacts facts;
    ASSERT_GE(GetMediaFileInfo(Wx(saved), &facts), 0);
    EXPECT_EQ(facts.audioFormat.channels, 1) << "mono, the pane's default sound format";
    AudioStreamReader reader;
    ASSERT_EQ(reader.Open(Wx(saved), 44100, 1), S_OK);
    std::vector<float> sound(44100);
    reader.Read(44100, 44100, sound.data());
    EXPECT_NEAR(testmedia::ToneFrequency(sound, 1, 44100), 440, 440 * 0.02);
    EXPECT_NEAR(testmedia::ToneLevel(sound, 1), 0.5 / std::sqrt(2.0), 0.05) << "the tone at its level";
    SaveScreenshot(pane, "video-record-pane-sound.png");
}

} // namespace
