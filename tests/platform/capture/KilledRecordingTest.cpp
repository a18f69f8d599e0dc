// A screen recording with its sound, written by a process that is killed at a random
// moment (kill -9), as when the editor is killed while recording: the files keep all
// but the last second before the kill and play, the take's note finds them, and the
// repair makes one whole file of them. Once of a still screen, once of a moving one.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

#include "platform/capture/CaptureDevices.h"
#include "platform/capture/CaptureRecorder.h"
#include "platform/capture/RecordingFolder.h"
#include "platform/capture/RecordingTake.h"
#include "platform/files/PathHelpers.h"
#include "platform/media/probe/AudioStreamReader.h"
#include "platform/media/probe/FfmpegHandles.h"
#include "platform/media/probe/MediaProbe.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/MediaMeasures.h"
#include "tests/support/media/PrivateSoundServer.h"
#include "tests/support/media/ScreenPattern.h"
#include "tests/support/media/ToneMeasure.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* kRecordInto = "FW_TEST_RECORD_INTO";
constexpr const char* kMovingScreen = "FW_TEST_MOVING_SCREEN";
constexpr int kSide = 64;

// Where the readable part of a file's stream of type ends, in seconds: the end of its
// last packet that can be read; -1 when the stream cannot be read at all.
double ReadableEnd(const std::string& path, AVMediaType type)
{
    AVFormatContext* raw = nullptr;
    if (avformat_open_input(&raw, path.c_str(), nullptr, nullptr) < 0)
        return -1;
    AvFormatInputPtr format(raw);
    if (avformat_find_stream_info(raw, nullptr) < 0)
        return -1;
    const int stream = av_find_best_stream(raw, type, -1, -1, nullptr, 0);
    if (stream < 0)
        return -1;
    const AVRational base = raw->streams[stream]->time_base;
    AvPacketPtr packet = MakeAvPacket();
    double end = 0;
    while (av_read_frame(raw, packet.get()) >= 0) {
        if (packet->stream_index == stream && packet->pts != AV_NOPTS_VALUE)
            end = std::max(end, av_q2d(base) * static_cast<double>(packet->pts + packet->duration));
        av_packet_unref(packet.get());
    }
    return end;
}

// The process that records: the part of this test program run with kRecordInto set.
// It tells its parent on standard output when the picture, then the sound have begun
// to be recorded, then records until it is killed.
TEST(KilledRecordingChild, RecordsUntilKilled)
{
    const char* folder = std::getenv(kRecordInto);
    if (!folder)
        GTEST_SKIP() << "only run by KilledRecordingTest";
    const bool moving = std::getenv(kMovingScreen) != nullptr;
    ScreenPattern pattern(0, 0, kSide, kSide);
    CaptureSource screen, monitor;
    for (const CaptureSource& source : ListVideoSources())
        if (source.format == "x11grab")
            screen = source;
    for (const CaptureSource& source : ListSoundSources())
        if (source.device == PrivateSoundServer::kMonitor)
            monitor = source;
    RecordingTake take;
    take.file = CreateRecordingFile("mkv", nullptr, folder);
    take.sound = CreateRecordingFile("wav", nullptr, folder);
    take.stream = 6; // any stream: the note keeps it
    CaptureSettings settings;
    settings.width = settings.height = kSide;
    CaptureRecorder picture, sound;
    std::string error;
    ASSERT_TRUE(picture.Start(screen, take.file, settings, &error)) << error;
    ASSERT_TRUE(sound.Start(monitor, take.sound, settings, &error)) << error;
    ASSERT_TRUE(NoteRecordingTake(take));
    // Each says when it has begun to record (a sound server takes a moment to start a
    // stream).
    for (CaptureRecorder* recorder : {&picture, &sound}) {
        while (recorder->RecordedUnits() == 0)
            std::this_thread::sleep_for(2ms);
        std::printf("recording\n");
        std::fflush(stdout);
    }
    for (int step = 0;; ++step) {
        if (moving)
            pattern.MoveTo((step * 3) % kSide - kSide / 2, 0);
        std::this_thread::sleep_for(20ms);
    }
}

class KilledRecordingTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        if (!m_server.IsRunning())
            GTEST_SKIP() << m_server.Error();
        if (!ScreenPattern(0, 0, 1, 1).IsShown())
            GTEST_SKIP() << "no X display";
    }

    // Starts the recording process; false when it did not start recording. began: when
    // its picture and its sound began to be recorded.
    bool StartRecorder(bool moving, std::array<Clock::time_point, 2>* began)
    {
        int out[2];
        if (::pipe(out) != 0)
            return false;
        setenv(kRecordInto, m_folder.Path().c_str(), 1);
        if (moving)
            setenv(kMovingScreen, "1", 1);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::string program = "/proc/self/exe", filter = "--gtest_filter=KilledRecordingChild.*";
        char* argv[] = {program.data(), filter.data(), nullptr};
        const int spawned = posix_spawn(&m_pid, argv[0], &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        unsetenv(kRecordInto);
        unsetenv(kMovingScreen);
        ::close(out[1]);
        std::FILE* said = ::fdopen(out[0], "r");
        char line[256] = {};
        size_t started = 0;
        while (spawned == 0 && said && started < began->size() && std::fgets(line, sizeof(line), said))
            if (std::string(line) == "recording\n")
                (*began)[started++] = Clock::now();
        if (said)
            std::fclose(said);
        return started == began->size();
    }
    void KillRecorder()
    {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }
    ~KilledRecordingTest() override
    {
        if (m_pid > 0)
            KillRecorder();
    }

    PrivateSoundServer m_server;
    TempDir m_folder;
    pid_t m_pid = -1;
};

TEST_P(KilledRecordingTest, KeepsAllButTheLastSecondAndIsFoundAndRepairedAtTheNextStart)
{
    const bool moving = GetParam();
    m_server.PlayTone(440, 8);
    std::array<Clock::time_point, 2> began;
    ASSERT_TRUE(StartRecorder(moving, &began));
    std::mt19937 random(std::random_device{}());
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(1500, 3500)(random)));
    const Clock::time_point killed = Clock::now();
    KillRecorder();
    // How long each had been recorded when the process was killed.
    const auto recordedFor = [&](Clock::time_point from) { return std::chrono::duration<double>(killed - from).count(); };
    SCOPED_TRACE(testing::Message() << "killed after " << recordedFor(began[0]) << " s of picture, "
                                    << recordedFor(began[1]) << " s of sound");

    const std::vector<RecordingTake> takes = FindCutOffTakes(m_folder.Path().string());
    ASSERT_EQ(takes.size(), 1u);
    const RecordingTake& take = takes[0];
    EXPECT_EQ(take.stream, 6);
    // Each cut file plays up to within a second of the kill.
    const double pictureEnd = ReadableEnd(take.file.utf8_string(), AVMEDIA_TYPE_VIDEO);
    const double soundEnd = ReadableEnd(take.sound.utf8_string(), AVMEDIA_TYPE_AUDIO);
    EXPECT_GE(pictureEnd, recordedFor(began[0]) - 1.0);
    EXPECT_GE(soundEnd, recordedFor(began[1]) - 1.0);
    const testmedia::DecodedPictures pictures = testmedia::DecodePictures(take.file.utf8_string());
    ASSERT_FALSE(pictures.frames.empty());
    EXPECT_EQ(pictures.frames.back()->width, kSide);

    std::string error;
    const wxString repaired = RepairCutOffTake(take, &error);
    ASSERT_FALSE(repaired.empty()) << error;
    MediaProbe probe;
    ASSERT_EQ(probe.Open(repaired), S_OK) << probe.ErrorText();
    EXPECT_TRUE(probe.Facts().hasAudio);
    EXPECT_GE(static_cast<double>(probe.Facts().duration) / 1e7, recordedFor(began[0]) - 1.0);
    // The last half second of its sound is the tone that played.
    AudioStreamReader reader;
    ASSERT_EQ(reader.Open(repaired, 44100, 2), S_OK);
    std::vector<float> tone(22050 * 2);
    const double repairedSoundEnd = ReadableEnd(repaired.utf8_string(), AVMEDIA_TYPE_AUDIO);
    EXPECT_NEAR(repairedSoundEnd, soundEnd, 0.05);
    ASSERT_EQ(reader.Read(static_cast<int64_t>(repairedSoundEnd * 44100) - 22050, 22050, tone.data()), S_OK);
    EXPECT_NEAR(testmedia::ToneFrequency(tone, 2, 44100), 440, 440 * 0.02);

    RemoveCutOffTake(take);
    EXPECT_TRUE(FindCutOffTakes(m_folder.Path().string()).empty());
    EXPECT_FALSE(FileExists(take.file));
    EXPECT_FALSE(FileExists(take.sound));
}

INSTANTIATE_TEST_SUITE_P(Screens, KilledRecordingTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Moving" : "Still");
                         });

} // namespace
