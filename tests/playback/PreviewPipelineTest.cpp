#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "model/items/StreamType.h"
#include "playback/preview/PreviewPipeline.h"
#include "tests/playback/PlaybackFixtures.h"

namespace {

constexpr int kFrames = 20;
constexpr int64_t kFrame = Sec / 25;

// A clip whose frames carry their index, 25 fps, lossless.
wxString TwentyNumberedFrames()
{
    static TempDir dir;
    const auto path = dir / "numbered.mkv";
    if (!std::filesystem::exists(path)) {
        testmedia::ClipSpec spec;
        spec.frameCount = kFrames;
        spec.codec = testmedia::Codec::Ffv1;
        const std::string error = testmedia::WriteClip(path, spec);
        if (!error.empty())
            throw std::runtime_error(error);
    }
    return wxString::FromUTF8(path.string());
}

// A clock that moves only when told to; the sink moves it one frame per frame shown,
// so every frame comes exactly on time.
class SteppingClock : public PlaybackClock {
public:
    int64_t Now() const override { return m_now.load(); }
    void Advance(int64_t units) { m_now += units; }

private:
    std::atomic<int64_t> m_now{1'000'000'000};
};

class RecordingSink : public PreviewFrameSink {
public:
    explicit RecordingSink(SteppingClock* advance = nullptr) : m_advance(advance) {}

    void OnPreviewFrame(int64_t time, const RgbFrame& frame, bool) override
    {
        std::lock_guard lock(m_mutex);
        times.push_back(time);
        numbers.push_back(testmedia::ReadFrameNumber(frame));
        last = frame;
        if (m_advance)
            m_advance->Advance(kFrame);
        m_changed.notify_all();
    }
    void OnPreviewSecondFrame(int64_t time, const RgbFrame& second) override
    {
        std::lock_guard lock(m_mutex);
        secondTimes.push_back(time);
        lastSecond = second;
        // The pair's composed frame has not been handed over yet.
        secondCameFirst = secondCameFirst && time != (times.empty() ? -1 : times.back());
    }
    void OnPreviewEnded(int64_t position) override
    {
        std::lock_guard lock(m_mutex);
        endedAt = position;
        m_changed.notify_all();
    }
    // Waits until count frames were shown in all (or playback ended when count < 0).
    bool WaitFor(int count)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(20), [&] {
            return count < 0 ? endedAt >= 0 : static_cast<int>(times.size()) >= count;
        });
    }
    size_t Size()
    {
        std::lock_guard lock(m_mutex);
        return times.size();
    }
    // The frame numbers shown so far, for reading while playback still runs.
    std::vector<int> NumbersSoFar()
    {
        std::lock_guard lock(m_mutex);
        return numbers;
    }

    std::vector<int64_t> times;
    std::vector<int> numbers;
    RgbFrame last;
    std::vector<int64_t> secondTimes;
    RgbFrame lastSecond;
    bool secondCameFirst = true;
    int64_t endedAt = -1;

private:
    SteppingClock* m_advance;
    std::mutex m_mutex;
    std::condition_variable m_changed;
};

struct PreviewProject : RenderedModel {
    PreviewProject()
    {
        model.SetFrameRate(25.0);
        TimelineItem& item = ItemOf(model, AddItem(model, StreamMainVideo, 0, kFrames * kFrame, TwentyNumberedFrames()));
        item.width = 64;
        item.height = 48;
        item.frameRate = 25.0;
        EXPECT_EQ(renderer->Update(0), S_OK);
    }
};

// The project loaded into a pipeline; stepped: the sink moves the clock one frame per
// frame shown.
struct LoadedPipeline {
    explicit LoadedPipeline(bool stepped) : sink(stepped ? &clock : nullptr)
    {
        EXPECT_EQ(pipeline.Load(*project.renderer), S_OK);
    }
    PreviewProject project;
    SteppingClock clock;
    RecordingSink sink;
    PreviewPipeline pipeline{sink, clock};
};

TEST(PreviewPipeline, SeekShowsTheFrameTheStillFramePathRendersForThatTime)
{
    LoadedPipeline loaded(false);
    auto& [project, clock, sink, pipeline] = loaded;
    EXPECT_EQ(pipeline.Duration(), kFrames * kFrame);
    struct Case {
        int64_t time;
        int frame; // the frame that contains the time
    } const cases[] = {{0, 0}, {7 * kFrame + kFrame / 2, 7}, {12 * kFrame, 12}, {kFrames * kFrame, kFrames - 1},
                       {100 * Sec, kFrames - 1}, {-Sec, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        const size_t before = sink.Size();
        ASSERT_EQ(pipeline.Seek(c.time), S_OK);
        ASSERT_TRUE(sink.WaitFor(static_cast<int>(before) + 1));
        EXPECT_EQ(sink.times.back(), c.frame * kFrame);
        EXPECT_EQ(sink.numbers.back(), c.frame);
        EXPECT_EQ(pipeline.Position(), c.frame * kFrame);
        // A still frame stands in the last two frames' place with the one before them.
        if (c.frame < kFrames - 2) {
            RgbFrame still;
            ASSERT_EQ(project.renderer->RenderComposedFrame(c.frame * kFrame, true, still), S_OK);
            EXPECT_EQ(testmedia::Psnr(still, sink.last), 99);
        }
    }
}

// Seeks in a burst, as a dragged slider sends them: the older ones give way (their
// decoding is abandoned) and the preview rests on the last one's frame, still paused.
TEST(PreviewPipeline, ABurstOfSeeksRestsOnTheLastOnesFrame)
{
    LoadedPipeline loaded(false);
    auto& [project, clock, sink, pipeline] = loaded;
    for (const int frame : {3, 17, 9, 15, 6})
        ASSERT_EQ(pipeline.Seek(frame * kFrame + kFrame / 3), S_OK);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (sink.NumbersSoFar().empty() || sink.NumbersSoFar().back() != 6) {
        ASSERT_LT(std::chrono::steady_clock::now(), until) << "the last seek's frame never showed";
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(pipeline.Position(), 6 * kFrame);
    EXPECT_FALSE(pipeline.IsPlaying());
    EXPECT_EQ(sink.endedAt, -1) << "an abandoned picture ended nothing";
    RgbFrame still;
    ASSERT_EQ(project.renderer->RenderComposedFrame(6 * kFrame, true, still), S_OK);
    EXPECT_EQ(testmedia::Psnr(still, sink.last), 99);
}

TEST(PreviewPipeline, HandsOverTheSecondVideosOwnPictureOnlyWhenThereIsOne)
{
    LoadedPipeline plain(false);
    ASSERT_EQ(plain.pipeline.Seek(2 * kFrame), S_OK);
    ASSERT_TRUE(plain.sink.WaitFor(1));
    EXPECT_TRUE(plain.sink.secondTimes.empty());

    // A green second video of its own 32 × 24 over the first half, placed small.
    PreviewProject project;
    const int secondId = AddItem(project.model, StreamSecondVideo, 0, kFrames * kFrame / 2, SolidClip(kGreen, 32, 24));
    ItemOf(project.model, secondId).width = 32;
    ItemOf(project.model, secondId).height = 24;
    project.renderer->MediaParamsFor(secondId).rect = {40, 4, 20, 15};
    ASSERT_EQ(project.renderer->Update(0), S_OK);
    SteppingClock clock;
    RecordingSink sink;
    PreviewPipeline pipeline{sink, clock};
    ASSERT_EQ(pipeline.Load(*project.renderer), S_OK);
    ASSERT_EQ(pipeline.Seek(3 * kFrame), S_OK);
    ASSERT_TRUE(sink.WaitFor(1));
    ASSERT_EQ(sink.secondTimes, std::vector<int64_t>{3 * kFrame});
    EXPECT_TRUE(sink.secondCameFirst);
    // The whole picture is the second video, not the composed frame with it inset.
    const RgbFrame& second = sink.lastSecond;
    ASSERT_FALSE(second.Empty());
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{second.Width() / 2, second.Height() / 2}})
        EXPECT_TRUE(testmedia::ColourNear(second.Pixel(x, y), kGreen, 12)) << std::hex << second.Pixel(x, y);
    EXPECT_FALSE(testmedia::ColourNear(sink.last.Pixel(2, 2), kGreen, 12)) << "the composed frame shows the main video";
}

TEST(PreviewPipeline, PlaysEveryFrameInOrderAgainstTheClockThenEnds)
{
    LoadedPipeline loaded(true);
    auto& [project, clock, sink, pipeline] = loaded;
    ASSERT_TRUE(pipeline.Play());
    ASSERT_TRUE(sink.WaitFor(-1));
    std::vector<int> expected(kFrames);
    for (int i = 0; i < kFrames; ++i)
        expected[i] = i;
    EXPECT_EQ(sink.numbers, expected);
    EXPECT_EQ(sink.endedAt, (kFrames - 1) * kFrame);
    EXPECT_FALSE(pipeline.IsPlaying());
    EXPECT_EQ(pipeline.Statistics().dropped, 0);
}

TEST(PreviewPipeline, FramesLaterThanOneFrameAreDroppedNotShownLate)
{
    LoadedPipeline loaded(false); // the clock stands still unless the test moves it
    auto& [project, clock, sink, pipeline] = loaded;
    ASSERT_TRUE(pipeline.Play());
    ASSERT_TRUE(sink.WaitFor(1)); // frame 0 is due at once
    clock.Advance(10 * kFrame);   // the clock runs ahead: frames 1 to 8 are too late
    ASSERT_TRUE(sink.WaitFor(2));
    EXPECT_EQ(sink.NumbersSoFar()[1], 9); // frame 10 is due now and may already be shown
    EXPECT_EQ(pipeline.Statistics().dropped, 8);
    pipeline.Pause();
}

// A clock whose first reading (the one a play starts from) is followed by readings
// ten frames later: a machine so busy that the first frame is ready only then.
class StarvedClock : public PlaybackClock {
public:
    int64_t Now() const override { return m_reads++ == 0 ? 0 : 10 * kFrame; }

private:
    mutable std::atomic<int> m_reads{0};
};

TEST(PreviewPipeline, TheFramePlaybackStartsFromIsShownHoweverLateItIsReady)
{
    PreviewProject project;
    StarvedClock clock;
    RecordingSink sink;
    PreviewPipeline pipeline{sink, clock};
    ASSERT_EQ(pipeline.Load(*project.renderer), S_OK);
    ASSERT_TRUE(pipeline.Play());
    ASSERT_TRUE(sink.WaitFor(2));
    EXPECT_EQ(sink.NumbersSoFar()[0], 0) << "the frame asked for";
    EXPECT_EQ(sink.NumbersSoFar()[1], 9) << "then the frames more than one frame late are dropped";
    pipeline.Pause();
}

TEST(PreviewPipeline, PlaybackThatFallsBehindStillEndsOnItsLastFrame)
{
    LoadedPipeline loaded(false);
    auto& [project, clock, sink, pipeline] = loaded;
    ASSERT_TRUE(pipeline.Play());
    ASSERT_TRUE(sink.WaitFor(1));
    clock.Advance(10 * kFrames * kFrame); // every later frame is late
    ASSERT_TRUE(sink.WaitFor(-1));
    ASSERT_EQ(sink.numbers.size(), 2u);
    EXPECT_EQ(sink.numbers.back(), kFrames - 1) << "the final picture is shown, late";
    EXPECT_EQ(sink.endedAt, (kFrames - 1) * kFrame);
    EXPECT_EQ(pipeline.Statistics().dropped, kFrames - 2);
}

TEST(PreviewPipeline, SeekWhilePlayingNeverShowsAFrameFromBeforeTheSeek)
{
    LoadedPipeline loaded(false); // the test moves the clock: only frame 0 is due before the seek
    auto& [project, clock, sink, pipeline] = loaded;
    ASSERT_TRUE(pipeline.Play());
    ASSERT_TRUE(sink.WaitFor(1));
    ASSERT_EQ(pipeline.Seek(15 * kFrame), S_OK);
    std::vector<int> expected = {0};
    for (int frame = 15; frame < kFrames; ++frame) {
        expected.push_back(frame);
        ASSERT_TRUE(sink.WaitFor(static_cast<int>(expected.size()))) << frame;
        clock.Advance(kFrame);
    }
    ASSERT_TRUE(sink.WaitFor(-1));
    EXPECT_EQ(sink.numbers, expected);
}

TEST(PreviewPipeline, PauseStepAndPlayUntil)
{
    LoadedPipeline loaded(true);
    auto& [project, clock, sink, pipeline] = loaded;

    ASSERT_TRUE(pipeline.PlayUntil(5 * kFrame));
    ASSERT_TRUE(sink.WaitFor(-1));
    EXPECT_EQ(sink.numbers, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(pipeline.Position(), 4 * kFrame);

    pipeline.StepForward();
    ASSERT_TRUE(sink.WaitFor(6));
    EXPECT_EQ(sink.numbers.back(), 5);
    pipeline.StepBack();
    pipeline.StepBack();
    ASSERT_TRUE(sink.WaitFor(7));
    EXPECT_EQ(pipeline.Position(), 3 * kFrame);

    // Pausing keeps the position; stepping back from the first frame stays there.
    pipeline.Seek(0);
    ASSERT_TRUE(sink.WaitFor(8));
    pipeline.StepBack();
    ASSERT_TRUE(sink.WaitFor(9));
    EXPECT_EQ(sink.numbers.back(), 0);
    pipeline.Pause();
    EXPECT_FALSE(pipeline.IsPlaying());
}

TEST(PreviewPipeline, RefusesWithoutContent)
{
    SteppingClock clock;
    RecordingSink sink;
    PreviewPipeline pipeline(sink, clock);
    EXPECT_FALSE(pipeline.Play());
    EXPECT_EQ(pipeline.Seek(0), E_FAIL);
    TimelineModel model{false};
    TimelineRenderer empty(&model, false, false);
    EXPECT_EQ(pipeline.Load(empty), E_FAIL);
    EXPECT_FALSE(pipeline.HasContent());
}

} // namespace
