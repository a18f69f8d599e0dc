// Thumbnails of a main video track of 20 clips in view: from the requests the track
// makes for every clip (its first frame) until each clip holds its picture, decoded
// on the worker thread from a 720p30 video with a keyframe every second and handed to
// the clips on the UI thread. The picture cache is emptied before each run, so every
// picture is decoded. Besides the real time, process_cpu_ms gives the CPU time of all
// threads. A run in which a clip got no picture is an error. Needs a
// display (run under xvfb-run): the track is a window.
#include "model/items/StreamType.h"
#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"
#include "playback/thumbnails/MediaInfoCache.h"
#include "platform/thread/QueueDispatcher.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"
#include "ui/timeline/MainVideoTrackWnd.h"
#include "ui/timeline/core/elements/ClipElements.h"
#include "ui/timeline/core/layout/TimeScale.h"

#include "bench/timeline/BenchWxApp.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <stdexcept>

#include <wx/frame.h>

namespace {

constexpr int kClipCount = 20;
constexpr int64_t kClipLength = 2 * UnitsPerSecond;

// 40 seconds of 1280 x 720 at 30 fps, made once.
wxString Video(const TempDir& folder)
{
    const auto path = folder / "video.mp4";
    testmedia::ClipSpec spec;
    spec.width = 1280;
    spec.height = 720;
    spec.rateNumerator = 30;
    spec.frameCount = kClipCount * 2 * 30;
    spec.keyframeInterval = 30;
    if (const std::string error = testmedia::WriteClip(path, spec); !error.empty())
        throw std::runtime_error(error);
    return wxString::FromUTF8(path.string());
}

void BM_TrackThumbnails(benchmark::State& state)
{
    if (!StartWx()) {
        state.SkipWithError("no display");
        return;
    }
    const TempDir folder;
    const wxString video = Video(folder);
    QueueDispatcher ui;
    SetUiDispatcher(&ui);
    TrimMediaInfoCache(500);
    TimelineModel model(false);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench");
    TimeScale scale;
    scale.SetWidth(1920);
    scale.SetVisibleSpan(kClipCount * kClipLength);
    std::vector<int> ids;
    for (int i = 0; i < kClipCount; ++i) {
        ids.push_back(model.InsertItem(std::make_unique<TimelineItem>()));
        TimelineItem* item = nullptr;
        model.FindItem(ids.back(), &item);
        item->stream = StreamMainVideo;
        item->start = i * kClipLength;
        item->end = item->start + kClipLength;
        item->reference = i + 1;
        item->path = video;
        item->mediaIn = item->outerIn = i * kClipLength; // clip i shows seconds 2i to 2i + 2
    }
    bool complete = true;
    // The CPU time of every thread of the process (the worker's decoding included),
    // which a busy machine does not stretch as it does the real time.
    double processCpuMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ClearMediaInfoCache();
        auto* track = new MainVideoTrackWnd(frame, nullptr, &scale, "Video");
        std::vector<ThumbnailClipElement*> clips;
        for (const int id : ids)
            clips.push_back(static_cast<ThumbnailClipElement*>(track->AddElementForItem(ItemHandle(&model, id, -1))));
        const std::clock_t cpuBefore = std::clock();
        state.ResumeTiming();

        for (ThumbnailClipElement* clip : clips)
            track->RequestClipThumbnails(*clip);
        const auto ready = [&] {
            return std::all_of(clips.begin(), clips.end(), [](const auto* clip) { return !clip->GetThumbnails().empty(); });
        };
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!ready() && std::chrono::steady_clock::now() < until)
            ui.DrainFor(std::chrono::milliseconds(1));
        complete = complete && ready();

        state.PauseTiming();
        processCpuMs += 1000.0 * static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
        delete track; // joins its workers now
        state.ResumeTiming();
    }
    state.counters["process_cpu_ms"] = benchmark::Counter(processCpuMs, benchmark::Counter::kAvgIterations);
    frame->Destroy();
    SetUiDispatcher(nullptr);
    TrimMediaInfoCache(0);
    if (!complete)
        state.SkipWithError("a clip got no picture");
}
BENCHMARK(BM_TrackThumbnails)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
