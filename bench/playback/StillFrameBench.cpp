// A still frame of a 1920×1080 project: a main clip, a second video in picture-in-
// picture, a caption and two overlay objects (a text and a shape), rendered and
// composed in memory, and the same saved as PNG. Each reports frames per second.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "bench/playback/CaptionedPictureInPicture.h"
#include "model/overlays/OverlayObjectC.h"
#include "model/overlays/OverlayObjectE.h"
#include "model/items/StreamType.h"
#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"
#include "playback/renderer/TimelineRenderer.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"

namespace {

// Builds a two-second project from freshly written clips and times rendering one still frame of
// it, either into memory or out to a PNG file. Each benchmark constructs its own Project before
// its loop, so writing the clips, filling the model and the first renderer update stay out of the
// measured time. The loops then ask that one renderer for the same instant again and again, and
// the iterations over elapsed time become the fps counter.
constexpr int kWidth = 1920, kHeight = 1080;

std::filesystem::path Clip(const TempDir& dir, const char* name, int width, int height)
{
    testmedia::ClipSpec spec;
    spec.width = width;
    spec.height = height;
    // At the 25 frames per second that AddClip declares, 50 frames last 2 s, the length given to
    // the items.
    spec.frameCount = 50;
    spec.keyframeInterval = 25;
    const auto path = dir / name;
    // WriteClip reports failure as text, so an empty string means the clip was written.
    if (const std::string error = testmedia::WriteClip(path, spec); !error.empty())
        throw std::runtime_error(error);
    return path;
}

int AddClip(TimelineModel& model, int stream, const std::filesystem::path& path, int width, int height)
{
    auto item = std::make_unique<TimelineItem>();
    item->stream = stream;
    item->end = 2 * UnitsPerSecond;
    item->path = wxString::FromUTF8(path.string());
    item->width = width;
    item->height = height;
    item->frameRate = 25.0;
    return model.InsertItem(std::move(item));
}

struct Project {
    Project()
    {
        auto made = std::make_unique<TimelineRenderer>(&model, true, false);
        // Taken before the move, which leaves made empty; the pointer is borrowed and must not be
        // deleted here.
        renderer = made.get();
        model.SetRenderer(std::move(made));
        model.SetFrameRate(25.0);
        AddClip(model, StreamMainVideo, Clip(dir, "main.mp4", kWidth, kHeight), kWidth, kHeight);
        const int second = AddClip(model, StreamSecondVideo, Clip(dir, "second.mp4", 480, 270), 480, 270);
        PlaceSecondVideoAndCaption(*renderer, second, kWidth, kHeight, settings);
        auto text = std::make_unique<OverlayObjectC>();
        text->id = 1;
        text->text = wxT("Overlay text");
        text->fontSizePixels = 48;
        auto shape = std::make_unique<OverlayObjectE>();
        shape->id = 2;
        // Sets the times through the base class while text and shape still hold their objects; the
        // moves into overlayObjects below empty both.
        for (OverlayObject* object : {static_cast<OverlayObject*>(text.get()), static_cast<OverlayObject*>(shape.get())}) {
            object->SetStart(0);
            object->SetEnd(2 * UnitsPerSecond);
        }
        text->placement = RectF{100, 100, 800, 120};
        shape->placement = RectF{600, 300, 500, 400};
        renderer->overlayObjects.push_back(std::move(text));
        renderer->overlayObjects.push_back(std::move(shape));
        if (Failed(renderer->Update(0)))
            throw std::runtime_error("the project does not render");
    }
    // Declared before model, so it is destroyed after it and outlasts the items that refer to its
    // files.
    TempDir dir;
    TimelineModel model{false};
    TimelineRenderer* renderer = nullptr;
    RendererOutputSettings settings;
};

void BM_StillFrameComposed(benchmark::State& state)
{
    Project project;
    RgbFrame frame;
    for (auto _ : state) {
        // The argument counts tenths of a second: 10 gives 10 * UnitsPerSecond / 10, the frame at
        // 1 s.
        if (Failed(project.renderer->RenderComposedFrame(state.range(0) * UnitsPerSecond / 10, true, frame)))
            state.SkipWithError("render failed");
        benchmark::DoNotOptimize(frame.Data());
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StillFrameComposed)->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StillFrameToPng(benchmark::State& state)
{
    Project project;
    // Every iteration saves to this same path.
    const wxString path = wxString::FromUTF8((project.dir / "still.png").string());
    for (auto _ : state)
        if (Failed(project.renderer->SaveFrameAsImage(UnitsPerSecond, path, true)))
            state.SkipWithError("save failed");
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StillFrameToPng)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
