// The player preview on a 10-minute 1280×720 project of 300 clips and 60 captions:
// BM_PreviewPictures takes the video picture from the private preview timeline, as the
// size dialog does when it opens; BM_PreviewAfterSizeChange is what follows a size
// change: the kept picture scaled to the new video area and written, and the page
// produced. Each reports its time as a share of the 500 ms a preview may take
// ("of_budget" below 1 is within it) and fails when a step did not run to its end.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "document/settings/ProductionSettings.h"
#include "model/overlays/CaptionRecord.h"
#include "model/items/StreamType.h"
#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"
#include "playback/compose/ImageFileWriter.h"
#include "playback/thumbnails/ThumbnailPicture.h"
#include "playback/renderer/TimelineRenderer.h"
#include "tests/support/TempDir.h"
#include "tests/support/media/TestClip.h"
#include "ui/dialogs/core/PlayerPreviewFile.h"
#include "ui/dialogs/core/PlayerPreviewTimeline.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kClips = 300; // 2 s each: 10 minutes
constexpr double kBudgetSeconds = 0.5;

struct TenMinuteProject {
    TenMinuteProject()
    {
        testmedia::ClipSpec spec;
        spec.width = kWidth;
        spec.height = kHeight;
        spec.frameCount = 50;
        spec.keyframeInterval = 25;
        if (const std::string error = testmedia::WriteClip(dir / "clip.mp4", spec); !error.empty())
            throw std::runtime_error(error);
        project.SetRenderer(std::make_unique<TimelineRenderer>(&project, true, false));
        project.SetFrameSize(kWidth, kHeight);
        project.SetFrameRate(25.0);
        for (int n = 0; n < kClips; ++n) {
            auto item = std::make_unique<TimelineItem>();
            item->stream = StreamMainVideo;
            item->start = int64_t{n} * 2 * UnitsPerSecond;
            item->end = item->start + 2 * UnitsPerSecond;
            item->mediaOut = 2 * UnitsPerSecond;
            item->path = wxString::FromUTF8((dir / "clip.mp4").string());
            item->width = kWidth;
            item->height = kHeight;
            item->frameRate = 25.0;
            project.InsertItem(std::move(item));
        }
        for (int n = 0; n < 60; ++n) {
            CaptionRecord caption;
            caption.time = int64_t{n} * 10 * UnitsPerSecond;
            caption.text = wxString::Format("Caption %d", n);
            caption.lines = {caption.text};
            project.AddCaption(caption);
        }
        settings.playerPage.option2388 = 1;
    }
    TempDir dir;
    TimelineModel project{false};
    ProductionSettings settings;
    PlayerLayoutTemplate layoutTemplate;
};

void ReportBudget(benchmark::State& state)
{
    state.counters["of_budget"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kBudgetSeconds,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PreviewPictures(benchmark::State& state)
{
    TenMinuteProject project;
    std::unique_ptr<TimelineModel> preview;
    RgbFrame picture;
    for (auto _ : state) {
        BuildPreviewTimeline(preview, project.project, project.layoutTemplate, PreviewPass::Video);
        if (!CapturePreviewPicture(*preview, picture) || picture.Width() != kWidth)
            state.SkipWithError("no picture");
    }
    ReportBudget(state);
}
BENCHMARK(BM_PreviewPictures)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PreviewAfterSizeChange(benchmark::State& state)
{
    TenMinuteProject project;
    std::unique_ptr<TimelineModel> preview;
    RgbFrame picture;
    BuildPreviewTimeline(preview, project.project, project.layoutTemplate, PreviewPass::Video);
    if (!CapturePreviewPicture(*preview, picture))
        state.SkipWithError("no picture");
    PlayerPreviewRequest request;
    request.settings = &project.settings;
    request.playerTemplate = &project.layoutTemplate;
    request.controlSize = {1600, 1200};
    request.folder = wxString::FromUTF8(project.dir.Path().string());
    request.pictures.videoFile = "video.png";
    const wxString picturePath = wxString::FromUTF8((project.dir / "video.png").string());
    int step = 0;
    for (auto _ : state) {
        // Sizes the user drags through, alternating so that each is a change.
        request.width = (step++ % 2) ? 960 : 800;
        request.height = request.width * kHeight / kWidth;
        const RgbFrame scaled = thumbnail::Scaled(picture, request.width, request.height);
        if (Failed(ImageFileWriter::Write(scaled, picturePath)) || ProducePreviewFile(request).empty())
            state.SkipWithError("preview not written");
    }
    ReportBudget(state);
}
BENCHMARK(BM_PreviewAfterSizeChange)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
