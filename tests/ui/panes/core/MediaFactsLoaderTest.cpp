/*
 * Runs the background loader against real files written to a temporary folder. Requests go in
 * through Queue; the loader's thread hands each answer to a callback, which stores it under its id
 * in a map guarded by a mutex. The tests then wait until enough answers are there and the thread
 * has stopped. Only after that do they read the map without the lock, so a check on the answers
 * must come after WaitFor.
 */
#include "ui/panes/core/MediaFactsLoader.h"

#include <chrono>
#include <map>
#include <thread>

#include <gtest/gtest.h>

#include "model/TimeValues.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"
#include "tests/support/PathText.h"

namespace {

class MediaFactsLoaderTest : public ::testing::Test {
protected:
    // Waits until count answers arrived and the thread has ended.
    void WaitFor(size_t count)
    {
        // The deadline turns a loader that hangs into a failed test instead of a run that never
        // ends.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < until) {
            {
                // The inner scope releases the lock before the sleep; the callback needs the same
                // mutex to store its answers.
                std::lock_guard lock(m_mutex);
                if (m_answers.size() >= count && !m_loader.IsRunning())
                    return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // FAIL returns from this function only, so the calling test goes on to its own checks.
        FAIL() << "the loader did not answer";
    }

    TempDir m_dir;
    std::mutex m_mutex;
    // Keyed by request id, so a second answer to the same id would replace the first and not raise
    // the size that WaitFor counts.
    std::map<uint64_t, MediaFileFactsRead> m_answers;
    // Declared last and so destroyed first, while the mutex and the map its callback uses still
    // exist.
    MediaFactsLoader m_loader{[this](const MediaFileFactsRead& facts) {
        std::lock_guard lock(m_mutex);
        m_answers[facts.id] = facts;
    }};
};

} // namespace

TEST_F(MediaFactsLoaderTest, ReadsTheFactsOfEachKindOnOneThreadThatEndsWithItsQueue)
{
    testmedia::ClipSpec video;
    video.frameCount = 25;
    video.audioRate = 44100;
    ASSERT_EQ(testmedia::WriteClip(m_dir / "clip.mp4", video), "");
    testmedia::ClipSpec sound;
    // No frames makes a file with sound only; its length comes from audioSeconds.
    sound.frameCount = 0;
    sound.audioRate = 44100;
    sound.audioSeconds = 2.0;
    ASSERT_EQ(testmedia::WriteClip(m_dir / "tone.wav", sound), "");
    ASSERT_EQ(testmedia::WritePicture(m_dir / "still.png", 40, 30, 0xFF336699), "");
    const std::filesystem::path broken = m_dir.MakeFile("broken.mp4", "not a video");

    // Fifty requests in one batch, as the library queues a folder: one thread serves them all.
    const std::filesystem::path files[] = {m_dir / "clip.mp4", m_dir / "tone.wav", m_dir / "still.png", broken};
    std::vector<MediaFactsLoader::Request> batch;
    // Ids start at 1 and cycle through the four files: 1 is the clip, 2 the tone, 3 the picture, 4
    // the broken file, 5 the clip again. The checks below rely on this for ids 1 to 4.
    for (uint64_t id = 1; id <= 50; ++id)
        batch.push_back({id, PathText(files[(id - 1) % 4])});
    m_loader.Queue(std::move(batch));
    WaitFor(50);
    EXPECT_EQ(m_loader.StartCount(), 1);

    const MediaFileFactsRead& clip = m_answers[1];
    EXPECT_EQ(clip.kind, MediaKind::Video);
    EXPECT_EQ(clip.width, 64);
    EXPECT_EQ(clip.height, 48);
    EXPECT_NEAR(static_cast<double>(clip.duration) / UnitsPerSecond, 1.0, 0.1);
    const MediaFileFactsRead& tone = m_answers[2];
    EXPECT_EQ(tone.kind, MediaKind::Audio);
    EXPECT_EQ(tone.width, 0) << "sound has no picture size";
    EXPECT_NEAR(static_cast<double>(tone.duration) / UnitsPerSecond, 2.0, 0.1);
    const MediaFileFactsRead& still = m_answers[3];
    EXPECT_EQ(still.kind, MediaKind::StillPicture);
    EXPECT_EQ(still.width, 40);
    EXPECT_EQ(still.duration, 0) << "a picture has no length";
    EXPECT_EQ(m_answers[4].kind, MediaKind::Unsupported);

    // One more file later starts the thread again.
    m_loader.Queue(51, PathText(files[0]));
    // The first 50 answers stay in the map, so the total to wait for is 51, not 1.
    WaitFor(51);
    EXPECT_EQ(m_loader.StartCount(), 2);
}

TEST_F(MediaFactsLoaderTest, AForgottenRequestIsNotAnswered)
{
    ASSERT_EQ(testmedia::WritePicture(m_dir / "still.png", 8, 8, 0xFF000000), "");
    {
        // Hold the answers back so that the queue is still full when ids are forgotten.
        std::lock_guard lock(m_mutex);
        // With the mutex held, the callback blocks at its first answer, so the thread cannot work
        // through the queue during these two loops.
        for (uint64_t id = 1; id <= 20; ++id)
            m_loader.Queue(id, PathText(m_dir / "still.png"));
        for (uint64_t id = 5; id <= 20; ++id)
            m_loader.Forget(id);
    }
    // One answer is enough to ask for, because WaitFor also waits for the thread to end; by then
    // whatever was going to be answered is in the map.
    WaitFor(1);
    EXPECT_LE(m_answers.size(), 5u);
    for (const auto& [id, facts] : m_answers)
        EXPECT_LT(id, 6u) << "at most the one being read when it was forgotten";
}
