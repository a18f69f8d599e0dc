// Capture from real devices: the monitor of a private sound server with a tone
// playing into it, and the screen of the test's own X display showing a colour.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/capture/CaptureDevices.h"
#include "platform/capture/CaptureRecorder.h"
#include "platform/capture/RecordingFolder.h"
#include "platform/media/probe/AudioStreamReader.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/MediaMeasures.h"
#include "tests/support/media/PrivateSoundServer.h"
#include "tests/support/media/ScreenPattern.h"
#include "tests/support/media/ToneMeasure.h"

namespace {

using namespace std::chrono_literals;

// Polls every 10 ms until done holds. The condition is tested before the clock, so one that
// already holds succeeds whatever the limit; false means the limit passed with the condition still
// unmet.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s)
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

// Decodes a recording to interleaved stereo floats at 44100 Hz. The length goes to *seconds and
// sizes the result, so callers set it to 0 first: it stays untouched when the file cannot be
// opened.
std::vector<float> ReadSound(const std::filesystem::path& path, double* seconds)
{
    AudioStreamReader reader;
    std::vector<float> samples;
    if (reader.Open(wxString::FromUTF8(path.string()), 44100, 2) != S_OK)
        return samples;
    AVFormatContext* format = nullptr;
    // The file's own length, from its header.
    if (avformat_open_input(&format, path.string().c_str(), nullptr, nullptr) == 0) {
        avformat_find_stream_info(format, nullptr);
        *seconds = format->duration / double(AV_TIME_BASE);
        avformat_close_input(&format);
    }
    // A frame is one sample for each of the two channels: 2.0 s gives 88200 frames and 176400
    // floats.
    const int frames = static_cast<int>(*seconds * 44100);
    samples.resize(static_cast<size_t>(frames) * 2);
    reader.Read(0, frames, samples.data());
    return samples;
}

// Googletest builds a new fixture for each test, so each has its own sound server and folder, and
// a test may kill its server without harming the next. Without a running server the tests are
// skipped, not failed.
class SoundCaptureTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!m_server.IsRunning())
            GTEST_SKIP() << m_server.Error();
    }
    // Finds the server's monitor in the sound source list; a source with empty fields comes back
    // when it is not listed.
    CaptureSource Monitor() const
    {
        for (const CaptureSource& source : ListSoundSources())
            if (source.device == PrivateSoundServer::kMonitor)
                return source;
        return {};
    }

    PrivateSoundServer m_server;
    TempDir m_folder;
};

TEST_F(SoundCaptureTest, RecordsTheToneThatPlaysWithItsLevel)
{
    const CaptureSource monitor = Monitor();
    ASSERT_EQ(monitor.format, "pulse") << "the server's monitor is listed";
    const wxString path = CreateRecordingFile("wav", nullptr, m_folder.Path().string());
    ASSERT_FALSE(path.empty());
    CaptureRecorder recorder;
    std::atomic<int> loudest{0};
    // The level is atomic so that it may be reported from another thread than the test's. Load and
    // store are two steps, so the maximum is right as long as one thread at a time reports.
    recorder.SetLevelCallback([&](int level) { loudest = std::max(loudest.load(), level); });
    std::string error;
    ASSERT_TRUE(recorder.Start(monitor, path, {}, &error)) << error;
    m_server.PlayTone(440, 3);
    // Units are 100 ns, so 20,000,000 of them are the two seconds expected of the file below. The
    // tone lasts three, so it is still playing when the recording stops.
    ASSERT_TRUE(WaitFor([&] { return recorder.RecordedUnits() >= 20'000'000; }));
    EXPECT_EQ(recorder.Stop(), "");
    // A tone at half of full scale: 2 x 0.5 / pi of the 128 steps.
    EXPECT_NEAR(loudest.load(), 40, 8);
    EXPECT_FALSE(recorder.LevelHistoryValues().empty());

    double seconds = 0;
    const std::vector<float> sound = ReadSound(path.utf8_string(), &seconds);
    EXPECT_NEAR(seconds, 2.0, 0.3);
    // The last second is well inside the tone.
    const std::vector<float> tail(sound.end() - 44100 * 2, sound.end());
    // Two percent allows 431.2 to 448.8 Hz.
    EXPECT_NEAR(testmedia::ToneFrequency(tail, 2, 44100), 440, 440 * 0.02);
}

// Records half a second, holds for 0.6 s, then goes on to 1.5 s counted. Held time must be missing
// from both the count and the file.
TEST_F(SoundCaptureTest, HeldSoundIsLeftOutWithoutAGap)
{
    const wxString path = CreateRecordingFile("wav", nullptr, m_folder.Path().string());
    CaptureRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.Start(Monitor(), path, {}, &error)) << error;
    m_server.PlayTone(440, 4);
    ASSERT_TRUE(WaitFor([&] { return recorder.RecordedUnits() >= 5'000'000; }));
    recorder.SetHeld(true);
    const int64_t atHold = recorder.RecordedUnits();
    std::this_thread::sleep_for(600ms);
    // 500,000 units are 50 ms: a buffer already under way when the hold is set may still be
    // counted.
    EXPECT_LE(recorder.RecordedUnits() - atHold, 500'000) << "at most one buffer after the hold";
    recorder.SetHeld(false);
    ASSERT_TRUE(WaitFor([&] { return recorder.RecordedUnits() >= 15'000'000; }));
    EXPECT_EQ(recorder.Stop(), "");
    double seconds = 0;
    ReadSound(path.utf8_string(), &seconds);
    // Had the held 0.6 s been written without being counted, the file would last about 2.1 s and
    // fall outside this range.
    EXPECT_NEAR(seconds, 1.5, 0.2);
}

// A pause keeps the sound, counts it apart, and the length limit leaves it out.
TEST_F(SoundCaptureTest, PausedSoundIsKeptAndCountedBesidesTheLimit)
{
    const wxString path = CreateRecordingFile("wav", nullptr, m_folder.Path().string());
    CaptureRecorder recorder;
    // One second, set before the start so that it applies from the first sample.
    recorder.SetLengthLimit(10'000'000);
    std::string error;
    ASSERT_TRUE(recorder.Start(Monitor(), path, {}, &error)) << error;
    m_server.PlayTone(440, 4);
    ASSERT_TRUE(WaitFor([&] { return recorder.RecordedUnits() >= 3'000'000; }));
    recorder.SetPaused(true);
    ASSERT_TRUE(WaitFor([&] { return recorder.PausedUnits() >= 6'000'000; }));
    recorder.SetPaused(false);
    // However late the test comes back (a loaded machine), the paused time is whole
    // once the pause has ended: nothing more is counted as paused.
    const int64_t paused = recorder.PausedUnits();
    // The limit ends the file one second of unpaused sound after the start.
    ASSERT_TRUE(WaitFor([&] { return recorder.RecordedUnits() >= 10'000'000 + paused; }));
    // Time for a recorder that ran past its limit to show it in the counts below.
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(recorder.PausedUnits(), paused);
    // RecordedUnits includes the paused sound, so a pause of 6,200,000 units makes the count end
    // at 16,200,000 and the file last 1.62 s. The 500 units of slack are about two samples of 227
    // units each.
    EXPECT_NEAR(static_cast<double>(recorder.RecordedUnits()), 10'000'000.0 + static_cast<double>(paused), 500.0);
    EXPECT_EQ(recorder.Stop(), "");
    double seconds = 0;
    ReadSound(path.utf8_string(), &seconds);
    EXPECT_NEAR(seconds, 1.0 + paused / 1e7, 0.01);
}

// A limit that ends inside a sound sample lets that sample in: stopping short of it
// for good would keep a recording that ends at its limit running on.
TEST(SoundCaptureLimitTest, ALimitEndingInsideASampleIsReached)
{
    TempDir folder;
    const wxString path = CreateRecordingFile("wav", nullptr, folder.Path().string());
    CaptureRecorder recorder;
    // 44100 samples make exactly 10,000,000 units, 100 short of this limit, so one more sample is
    // needed to reach it. The division below gives 226, and adding 1 rounds the sample's length up
    // to 227 units.
    constexpr int64_t kLimit = 10'000'000 + 100; // one second and under half a sample
    constexpr int64_t kSample = 10'000'000 / 44100 + 1;
    recorder.SetLengthLimit(kLimit);
    std::string error;
    // A generated tone, read as fast as it is made.
    ASSERT_TRUE(recorder.Start({"lavfi", "sine=frequency=440:sample_rate=44100", "tone"}, path, {}, &error)) << error;
    // An expectation, not an assertion, so that a miss still runs the checks below and stops the
    // recorder.
    EXPECT_TRUE(WaitFor([&] { return recorder.RecordedUnits() >= kLimit; }, 5s)) << recorder.RecordedUnits();
    std::this_thread::sleep_for(100ms);
    EXPECT_LE(recorder.RecordedUnits(), kLimit + kSample) << "the sample the limit ends in, no more";
    EXPECT_EQ(recorder.Stop(), "");
}

// Kills the sound server in mid-recording. The recorder must report the end by itself, and the
// file must stay readable up to that point.
TEST_F(SoundCaptureTest, ALostDeviceEndsTheCaptureAndKeepsWhatWasRecorded)
{
    const wxString path = CreateRecordingFile("wav", nullptr, m_folder.Path().string());
    CaptureRecorder recorder;
    std::atomic<bool> ended{false};
    std::string reason;
    recorder.SetEndCallback([&](const std::string& why) {
        // The reason is written before the atomic flag is set: once the test sees the flag, it can
        // read the plain string without a race. Swapping the two lines would break that.
        reason = why;
        ended = true;
    });
    std::string error;
    ASSERT_TRUE(recorder.Start(Monitor(), path, {}, &error)) << error;
    ASSERT_TRUE(WaitFor([&] { return recorder.RecordedUnits() >= 5'000'000; }));
    m_server.Kill();
    ASSERT_TRUE(WaitFor([&] { return ended.load(); }));
    EXPECT_NE(reason, "");
    // Stop after such an end returns the same reason that the callback got, where a normal stop
    // returns an empty string.
    EXPECT_EQ(recorder.Stop(), reason);
    double seconds = 0;
    ReadSound(path.utf8_string(), &seconds);
    // Half a second was counted before the kill; the check leaves 0.1 s for sound not yet in the
    // file.
    EXPECT_GE(seconds, 0.4) << "the file up to the loss plays";
}

// On Linux /dev/full opens normally but fails each write with "No space left on device". So the
// start succeeds, the failure comes while recording, and the word "space" in the reason shows that
// the system's error was passed on.
TEST_F(SoundCaptureTest, AFullDiskEndsTheCaptureWithItsReason)
{
    CaptureRecorder recorder;
    std::atomic<bool> ended{false};
    recorder.SetEndCallback([&](const std::string&) { ended = true; });
    std::string error;
    ASSERT_TRUE(recorder.Start(Monitor(), "/dev/full", {}, &error)) << error;
    ASSERT_TRUE(WaitFor([&] { return ended.load(); }));
    EXPECT_NE(recorder.Stop().find("space"), std::string::npos);
}

// Start itself must report a device that does not exist and an input format that is unknown, the
// first with the source's display name in the message. Neither attempt may leave the recorder
// running.
TEST(CaptureDeviceTest, MissingDevicesAndUnusableFilesAreRefusedAtTheStart)
{
    CaptureRecorder recorder;
    std::string error;
    EXPECT_FALSE(recorder.Start({"video4linux2", "/dev/no-such-camera", "Camera"}, "", {}, &error));
    EXPECT_NE(error.find("Camera"), std::string::npos);
    EXPECT_FALSE(recorder.Start({"no-such-input", "x", "X"}, "", {}, &error));
    EXPECT_FALSE(recorder.IsRunning());
}

// The accepted names here each name a card with CARD=; the refused ones are plain names without a
// card.
TEST(CaptureDeviceTest, OnlyTheSoundCardsOfAlsaAreListedAsMicrophones)
{
    const std::pair<const char*, bool> cases[] = {
        {"hw:CARD=PCH,DEV=0", true}, {"sysdefault:CARD=PCH", true}, {"dsnoop:CARD=Device,DEV=0", true},
        {"null", false},             {"jack", false},                {"pulse", false},
        {"default", false},
    };
    for (const auto& [name, listed] : cases)
        EXPECT_EQ(IsAlsaCardDevice(name), listed) << name;
}

TEST(RecordingFolderTest, EachRecordingGetsAFileOfItsOwn)
{
    TempDir folder;
    wxString error;
    const wxString first = CreateRecordingFile("wav", &error, folder.Path().string());
    const wxString second = CreateRecordingFile("wav", &error, folder.Path().string());
    ASSERT_FALSE(first.empty()) << error;
    EXPECT_NE(first, second);
    EXPECT_TRUE(first.EndsWith(".wav"));
    // Recordings may hold private sound or pictures, so other users must not be able to read the
    // file.
    EXPECT_EQ(std::filesystem::status(first.utf8_string()).permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::none);
    // Folders cannot be created under /proc, so this fails even for root; the result is an empty
    // path and an error text.
    EXPECT_TRUE(CreateRecordingFile("wav", &error, "/proc/no-folder-here").empty());
    EXPECT_FALSE(error.empty());
}

// Puts a two-coloured pattern in the screen's top left corner, records an area of the same size
// for a second and checks the colours of the last picture.
TEST(ScreenCaptureTest, RecordsTheScreenShowingAColour)
{
    const ScreenPattern pattern(0, 0, 64, 48);
    if (!pattern.IsShown())
        GTEST_SKIP() << "no X display";
    const std::vector<CaptureSource> sources = ListVideoSources();
    ASSERT_FALSE(sources.empty());
    // The test relies on the screen being last in the list, after any cameras; the format check
    // confirms it.
    const CaptureSource screen = sources.back();
    EXPECT_EQ(screen.format, "x11grab");
    TempDir folder;
    const wxString path = CreateRecordingFile("mkv", nullptr, folder.Path().string());
    CaptureRecorder recorder;
    CaptureSettings settings;
    settings.width = 64;
    settings.height = 48;
    std::string error;
    ASSERT_TRUE(recorder.Start(screen, path, settings, &error)) << error;
    ASSERT_TRUE(WaitFor([&] { return recorder.RecordedUnits() >= 10'000'000; }));
    EXPECT_EQ(recorder.Stop(), "");

    const testmedia::DecodedPictures pictures = testmedia::DecodePictures(path.utf8_string());
    // A second or slightly more at about 25 pictures a second.
    ASSERT_GE(pictures.frames.size(), 24u);
    EXPECT_LE(pictures.frames.size(), 28u);
    const AVFrame& last = *pictures.frames.back();
    ASSERT_EQ(last.width, 64);
    // Red on the left, blue on the right (limited-range BT.601).
    EXPECT_NEAR(last.data[0][20 * last.linesize[0] + 10], 81, 12);
    // The colour planes have half the width of the brightness plane: column 8 here is picture
    // column 16, in the red half, and column 24 below is 48, in the blue half. Rows are stepped by
    // linesize, which may exceed the visible width.
    EXPECT_NEAR(last.data[2][10 * last.linesize[2] + 8], 240, 12);
    EXPECT_NEAR(last.data[1][10 * last.linesize[1] + 24], 240, 12);
}

} // namespace
