// The frame shown at a time is the source frame whose interval holds that time, for
// every container the program reads and the usual frame rates, on all three roads that
// render a timeline: a produced file, the preview and the still-frame grab. Each source
// is 3 s of numbered pictures (ReadFrameNumber) in one container at one rate; the
// project runs at 30 fps, or at the clip's own rate.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <stdexcept>

#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "platform/media/probe/FrameConverter.h"
#include "platform/media/probe/VideoStreamReader.h"
#include "playback/preview/PreviewPipeline.h"
#include "playback/renderer/TimelineRenderer.h"
#include "production/session/ModelProduction.h"
#include "production/session/ProductionExportJob.h"
#include "production/session/ProductionSession.h"
#include "tests/support/PathText.h"
#include "tests/support/TempDir.h"
#include "tests/support/TimeUnits.h"
#include "tests/support/media/TestClip.h"
#include "tests/production/QuietProduction.h"
#include "ui/toolkit/core/ProgressTaskList.h"

namespace {

struct PickedClipRate {
    int numerator, denominator;
    double Value() const { return static_cast<double>(numerator) / denominator; }
};

// The frame at the rate whose interval [n / rate, (n + 1) / rate) holds the time; times
// count in whole units, so one that stands for a frame boundary may lie a unit short.
int FrameHolding(int64_t time, double rate)
{
    return static_cast<int>(std::floor(static_cast<double>(time + 1) * rate / Sec));
}

// A clip of the source over the project's first 3 s, in a project at projectRate.
struct PickingProject {
    PickingProject(const char* container, PickedClipRate clipRate, double projectRate) : rate(projectRate)
    {
        spec.rateNumerator = clipRate.numerator;
        spec.rateDenominator = clipRate.denominator;
        spec.frameCount = static_cast<int>(std::lround(3 * clipRate.Value()));
        spec.keyframeInterval = 10;
        source = dir / (std::string("numbered.") + container);
        if (const std::string error = testmedia::WriteClip(source, spec); !error.empty())
            throw std::runtime_error(error);
        model.SetFrameRate(projectRate);
        auto made = std::make_unique<TimelineRenderer>(&model, true, false);
        renderer = made.get();
        model.SetRenderer(std::move(made));
        auto item = std::make_unique<TimelineItem>();
        item->stream = StreamMainVideo;
        item->end = 3 * Sec;
        item->mediaOut = 3 * Sec;
        item->path = PathText(source);
        item->width = spec.width;
        item->height = spec.height;
        item->frameRate = clipRate.Value();
        model.InsertItem(std::move(item));
        EXPECT_EQ(renderer->Update(0), S_OK);
    }

    // The source frame shown at a time of the project's frame grid.
    int SourceFrameAt(int64_t gridTime) const { return FrameHolding(gridTime, spec.rateNumerator / static_cast<double>(spec.rateDenominator)); }
    // Start of the project frame that holds the time.
    int64_t GridTimeOf(int64_t time) const { return std::llround(FrameHolding(time, rate) * Sec / rate); }

    TempDir dir;
    testmedia::ClipSpec spec;
    std::filesystem::path source;
    double rate;
    TimelineModel model{false};
    TimelineRenderer* renderer = nullptr;
};

// Keeps the number of the last frame the preview showed.
class PickedNumberSink : public PreviewFrameSink {
public:
    void OnPreviewFrame(int64_t time, const RgbFrame& frame, bool) override
    {
        std::lock_guard lock(m_mutex);
        m_time = time;
        m_number = testmedia::ReadFrameNumber(frame);
        ++m_shown;
        m_changed.notify_all();
    }
    void OnPreviewEnded(int64_t) override {}
    // The number and time of the next frame shown after `shown` frames.
    std::pair<int, int64_t> WaitPast(int shown)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::seconds(20), [&] { return m_shown > shown; });
        return {m_number, m_time};
    }
    int Shown()
    {
        std::lock_guard lock(m_mutex);
        return m_shown;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_shown = 0;
    int m_number = -1;
    int64_t m_time = -1;
};

class StandingPickClock : public PlaybackClock {
public:
    int64_t Now() const override { return 0; }
};

struct PickingCase {
    const char* container;
    PickedClipRate clipRate;
    double projectRate;
};

class FramePicking : public testing::TestWithParam<PickingCase> {};

// Times inside frames of both grids, a time half way through a 25 fps frame (2.5 s), and
// times a little after and a little before frame boundaries.
std::vector<int64_t> TimesToTry(double clipRate)
{
    std::vector<int64_t> times{25 * Sec / 10, 5 * Ms, Sec + 7 * Ms};
    for (const int frame : {11, 37, 62})
        for (const double share : {0.1, 0.5, 0.9})
            times.push_back(std::llround((frame + share) * Sec / clipRate));
    return times;
}

TEST_P(FramePicking, EveryRoadShowsTheFrameWhoseIntervalHoldsTheTime)
{
    const PickingCase& c = GetParam();
    PickingProject project(c.container, c.clipRate, c.projectRate);

    // The still-frame grab and the preview, at the same times.
    StandingPickClock clock;
    PickedNumberSink sink;
    PreviewPipeline pipeline(sink, clock);
    ASSERT_EQ(pipeline.Load(*project.renderer), S_OK);
    for (const int64_t time : TimesToTry(c.clipRate.Value())) {
        SCOPED_TRACE(time);
        const int64_t gridTime = project.GridTimeOf(time);
        const int expected = project.SourceFrameAt(gridTime);
        RgbFrame still;
        ASSERT_EQ(project.renderer->RenderComposedFrame(time, false, still), S_OK);
        EXPECT_EQ(testmedia::ReadFrameNumber(still), expected) << "still frame";
        const int shown = sink.Shown();
        ASSERT_EQ(pipeline.Seek(time), S_OK);
        const auto [number, at] = sink.WaitPast(shown);
        EXPECT_EQ(at, gridTime) << "preview";
        EXPECT_EQ(number, expected) << "preview";
    }
    pipeline.Unload();

    // The produced file, every frame.
    const auto path = project.dir / "produced.avi";
    const ModelProductionResult result =
        ProduceQuietlyByExtension(&project.model, ProductionSettings(), PathText(path));
    ASSERT_TRUE(result.Produced()) << result.failureText;
    VideoStreamReader produced;
    ASSERT_EQ(produced.Open(PathText(path)), S_OK);
    FrameConverter converter;
    const int frames = static_cast<int>(std::lround(3 * c.projectRate));
    for (int frame = 0; frame < frames; ++frame) {
        const int64_t time = std::llround(frame * Sec / c.projectRate);
        const AVFrame* decoded = nullptr;
        ASSERT_EQ(produced.FrameAt(time, decoded), S_OK);
        RgbFrame picture;
        converter.ConvertWhole(*decoded, picture);
        EXPECT_EQ(testmedia::ReadFrameNumber(picture), project.SourceFrameAt(time)) << "produced frame " << frame;
    }
}

constexpr PickedClipRate k25{25, 1}, k30{30, 1}, kNtsc{30000, 1001};

INSTANTIATE_TEST_SUITE_P(
    ContainersAndRates, FramePicking,
    testing::Values(PickingCase{"mp4", k25, 25.0}, PickingCase{"mp4", k30, 30.0}, PickingCase{"mp4", kNtsc, 30.0}, PickingCase{"mov", k25, 30.0},
                    PickingCase{"mov", k30, 30.0}, PickingCase{"mov", kNtsc, 29.97}, PickingCase{"mkv", k25, 25.0}, PickingCase{"mkv", k25, 30.0},
                    PickingCase{"mkv", k30, 30.0}, PickingCase{"mkv", kNtsc, 29.97}, PickingCase{"mkv", kNtsc, 30.0},
                    PickingCase{"avi", k25, 25.0}, PickingCase{"avi", k30, 30.0}, PickingCase{"avi", kNtsc, 29.97}),
    [](const testing::TestParamInfo<PickingCase>& info) {
        return std::string(info.param.container) + "_" + std::to_string(std::lround(info.param.clipRate.Value() * 100)) +
               "_in_" + std::to_string(std::lround(info.param.projectRate * 100));
    });

} // namespace
