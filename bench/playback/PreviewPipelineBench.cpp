// The preview pipeline on 1080p30 projects: frames per second it sustains while playing
// (one clip; two clips with a cross-fade; a clip with a second video in picture-in-
// picture and a caption), the time a seek takes to show its frame, the time 100
// thumbnails of one video take (seeks and thumbnails on a 4-second and a 2-minute
// clip), and the time until a visible track of 20 clips has its thumbnails. Playback
// runs against a clock that moves one frame per frame shown, so the figure is what the
// pipeline can deliver, not the clip's rate. Playback and seeks run on a calm machine
// (busy 0) and with a busy loop on every core (busy 1), against the budgets of a loaded
// machine: 30 frames per second, and each seek under 150 ms (the longest is reported).
#include <benchmark/benchmark.h>

#include "bench/BusyLoops.h"
#include "bench/playback/CaptionedPictureInPicture.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <random>
#include <stdexcept>

#include "model/items/StreamType.h"
#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"
#include "playback/thumbnails/MediaInfoCache.h"
#include "playback/thumbnails/MediaInfoWorker.h"
#include "playback/preview/PreviewPipeline.h"
#include "playback/thumbnails/ThumbnailWorker.h"
#include "playback/renderer/TimelineRenderer.h"
#include "platform/media/edit/TransitionType.h"
#include "platform/thread/QueueDispatcher.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080, kRate = 30;
constexpr int64_t kFrame = UnitsPerSecond / kRate;

const TempDir& Folder()
{
    static TempDir dir;
    return dir;
}

// A 1080p30 clip of the seconds given, a keyframe every second, made once.
wxString Clip(const char* name, int seconds, int width = kWidth, int height = kHeight)
{
    const auto path = Folder() / name;
    if (!std::filesystem::exists(path)) {
        testmedia::ClipSpec spec;
        spec.width = width;
        spec.height = height;
        spec.rateNumerator = kRate;
        spec.frameCount = seconds * kRate;
        spec.keyframeInterval = kRate;
        if (const std::string error = testmedia::WriteClip(path, spec); !error.empty())
            throw std::runtime_error(error);
    }
    return wxString::FromUTF8(path.string());
}

// The main clip of the projects: 4 seconds, or 2 minutes for seeks and thumbnails.
wxString MainClip(int seconds)
{
    return Clip(seconds == 4 ? "main.mp4" : "long.mp4", seconds);
}

// Moves one frame each time a frame is shown; counts them and hears the end.
class PacedSink : public PreviewFrameSink, public PlaybackClock {
public:
    int64_t Now() const override { return m_now.load(); }
    void OnPreviewFrame(int64_t, const RgbFrame& frame, bool) override
    {
        benchmark::DoNotOptimize(frame.Data());
        // A frame's length is not a whole number of time units at 30 fps: one unit more
        // keeps the clock from falling behind the frame grid.
        m_now += kFrame + 1;
        std::lock_guard lock(m_mutex);
        ++shown;
        m_changed.notify_all();
    }
    void OnPreviewEnded(int64_t) override
    {
        std::lock_guard lock(m_mutex);
        ended = true;
        m_changed.notify_all();
    }
    // Waits until shown reaches count or playback ended; false after a minute.
    bool WaitFor(int64_t count, bool untilEnd)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::minutes(1), [&] { return untilEnd ? ended : shown >= count; });
    }
    void Restart()
    {
        std::lock_guard lock(m_mutex);
        shown = 0;
        ended = false;
    }
    int64_t shown = 0;
    bool ended = false;

private:
    std::atomic<int64_t> m_now{0};
    std::mutex m_mutex;
    std::condition_variable m_changed;
};

struct Project {
    enum Kind { OneClip, CrossFade, PictureInPicture };

    explicit Project(Kind kind, int seconds = 4)
    {
        auto made = std::make_unique<TimelineRenderer>(&model, true, false);
        renderer = made.get();
        model.SetRenderer(std::move(made));
        model.SetFrameRate(kRate);
        const wxString clip = MainClip(seconds);
        if (kind == CrossFade) {
            Add(StreamMainVideo, 0, 3 * UnitsPerSecond, clip);
            Add(StreamTransition, 2 * UnitsPerSecond, 3 * UnitsPerSecond, {}).transitionType =
                static_cast<int>(TransitionType::CrossFade);
            Add(StreamMainVideo, 2 * UnitsPerSecond, 4 * UnitsPerSecond, clip).reference = 1;
        } else {
            Add(StreamMainVideo, 0, seconds * UnitsPerSecond, clip);
        }
        if (kind == PictureInPicture) {
            int secondId = 0;
            TimelineItem& second =
                Add(StreamSecondVideo, 0, 4 * UnitsPerSecond, Clip("second.mp4", 4, 480, 270), &secondId);
            second.width = 480;
            second.height = 270;
            PlaceSecondVideoAndCaption(*renderer, secondId, kWidth, kHeight, settings);
        }
        if (Failed(renderer->Update(0)))
            throw std::runtime_error("the project does not render");
    }

    TimelineItem& Add(int stream, int64_t start, int64_t end, const wxString& path, int* id = nullptr)
    {
        auto item = std::make_unique<TimelineItem>();
        item->stream = stream;
        item->start = start;
        item->end = end;
        item->path = path;
        item->width = kWidth;
        item->height = kHeight;
        item->frameRate = kRate;
        TimelineItem* found = nullptr;
        const int inserted = model.InsertItem(std::move(item));
        model.FindItem(inserted, &found);
        if (id)
            *id = inserted;
        return *found;
    }

    TimelineModel model{false};
    TimelineRenderer* renderer = nullptr;
    RendererOutputSettings settings;
};

// What a preview must hold on a machine with a busy loop on every core.
constexpr double kFpsBudget = 30.0;
constexpr double kSeekBudgetMs = 150.0;

// The busy loops of a run whose second argument is 1 (none otherwise).
std::unique_ptr<BusyLoops> LoadFor(const benchmark::State& state)
{
    return state.range(1) ? std::make_unique<BusyLoops>() : nullptr;
}

void BM_PreviewPlayback(benchmark::State& state)
{
    Project project(static_cast<Project::Kind>(state.range(0)));
    PacedSink sink;
    PreviewPipeline pipeline(sink, sink);
    if (Failed(pipeline.Load(*project.renderer)))
        return state.SkipWithError("the project does not load");
    const int64_t expected = (pipeline.Duration() + kFrame - 1) / kFrame;
    int64_t frames = 0;
    const std::unique_ptr<BusyLoops> load = LoadFor(state);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        sink.Restart();
        pipeline.Seek(0);
        sink.WaitFor(1, false);
        sink.Restart();
        if (!pipeline.Play())
            return state.SkipWithError("playback did not start");
        if (!sink.WaitFor(0, true))
            return state.SkipWithError("playback did not end");
        frames += sink.shown;
        if (sink.shown < expected - 1 || pipeline.Statistics().dropped != 0)
            return state.SkipWithError("playback lost frames");
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["fps_budget_ratio"] = static_cast<double>(frames) / seconds / kFpsBudget;
}
BENCHMARK(BM_PreviewPlayback)
    ->ArgNames({"project", "busy"})
    ->ArgsProduct({{Project::OneClip, Project::CrossFade, Project::PictureInPicture}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_PreviewSeek(benchmark::State& state)
{
    Project project(Project::OneClip, static_cast<int>(state.range(0)));
    PacedSink sink;
    PreviewPipeline pipeline(sink, sink);
    if (Failed(pipeline.Load(*project.renderer)))
        return state.SkipWithError("the project does not load");
    std::mt19937 random(24);
    std::uniform_int_distribution<int64_t> times(0, pipeline.Duration() - 1);
    // The first frame opens the decoder; the figure is for seeks in an open preview.
    pipeline.Seek(0);
    if (!sink.WaitFor(1, false))
        return state.SkipWithError("the preview showed nothing");
    const std::unique_ptr<BusyLoops> load = LoadFor(state);
    double longestMs = 0;
    for (auto _ : state) {
        sink.Restart();
        const auto start = std::chrono::steady_clock::now();
        pipeline.Seek(times(random));
        if (!sink.WaitFor(1, false))
            return state.SkipWithError("the seek showed nothing");
        longestMs = std::max(
            longestMs, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["seeks_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["longest_seek_ms"] = longestMs;
    state.counters["seek_budget_ratio"] = longestMs / kSeekBudgetMs;
}
BENCHMARK(BM_PreviewSeek)
    ->ArgNames({"seconds", "busy"})
    ->ArgsProduct({{4, 120}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Drains the UI queue until made reaches count; false after a minute.
bool WaitForPictures(QueueDispatcher& ui, const int& made, int count)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (made < count && std::chrono::steady_clock::now() < until)
        ui.DrainFor(std::chrono::milliseconds(1));
    return made >= count;
}

void BM_Thumbnails(benchmark::State& state)
{
    QueueDispatcher ui;
    SetUiDispatcher(&ui);
    // The cache the main window keeps: frames queued for one file are made while it is
    // open, and their requests are then answered from the cache.
    TrimMediaInfoCache(500);
    const int seconds = static_cast<int>(state.range(0));
    const wxString clip = MainClip(seconds);
    for (auto _ : state) {
        ClearMediaInfoCache();
        MediaInfoWorker worker;
        int made = 0;
        worker.SetResultHandler([&](std::unique_ptr<MediaInfoRequest> result) { made += result->bitmap ? 1 : 0; });
        for (int i = 0; i < 100; ++i)
            worker.Enqueue(clip, i * (seconds * 10 - 1), 0, 0); // spread over the clip
        if (!WaitForPictures(ui, made, 100))
            state.SkipWithError("not every thumbnail was made");
    }
    SetUiDispatcher(nullptr);
}
BENCHMARK(BM_Thumbnails)->ArgName("seconds")->Arg(4)->Arg(120)->Unit(benchmark::kMillisecond)->UseRealTime();

void RequestThumbnail(MediaInfoWorker& worker, const wxString& path, int32_t positionMs, int32_t clip)
{
    worker.Enqueue(path, positionMs, clip, 0);
}

void RequestThumbnail(ThumbnailWorker& worker, const wxString& path, int32_t positionMs, int32_t clip)
{
    worker.Request(path, positionMs, clip, 0, 0xFFFFFF);
}

// A visible clip track: 20 clips cut from the 2-minute 1080p clip, each asking for the
// picture at its source start (between keyframes) from a cold cache, through the
// plain picture worker and through the track's thumbnail worker. Done when every clip
// has its picture.
template <class Worker>
void BM_TrackThumbnails(benchmark::State& state)
{
    constexpr int kClips = 20;
    QueueDispatcher ui;
    SetUiDispatcher(&ui);
    TrimMediaInfoCache(500);
    const wxString clip = MainClip(120);
    for (auto _ : state) {
        ClearMediaInfoCache();
        Worker worker;
        int made = 0;
        worker.SetResultHandler([&](std::unique_ptr<MediaInfoRequest> result) { made += result->bitmap ? 1 : 0; });
        for (int i = 0; i < kClips; ++i)
            RequestThumbnail(worker, clip, i * 6000 + 1500, i);
        if (!WaitForPictures(ui, made, kClips))
            state.SkipWithError("not every clip got its thumbnail");
    }
    SetUiDispatcher(nullptr);
}
BENCHMARK_TEMPLATE(BM_TrackThumbnails, MediaInfoWorker)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(BM_TrackThumbnails, ThumbnailWorker)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
