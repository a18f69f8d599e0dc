// Quality figures of the derived region keyframes over the synthetic traces, and the
// time to analyse a recording of one hour. Figures per trace and in total:
//   clicks_inside  share of clicks that lie inside the view at click time (aim >= 99 %);
//                  the recorder's stop click and clicks while only part of the screen
//                  is captured are not judged
//   view_area      mean share of the recording the view shows at those clicks
//   crops_outside  keyframes reaching outside the recording (must be 0)
//   flicker        in-out-in cycles: the view widens and narrows again within 2 s
#include "tests/analysis/SyntheticTraces.h"
#include "tests/model/RendererFixture.h"
#include "tests/support/TempDir.h"

#include "analysis/AnalysisHost.h"
#include "analysis/InputActivityAnalyzer.h"
#include "model/overlays/ZoomKeyframe.h"
#include "platform/prompt/ScriptedPrompt.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int64_t Sec = 10'000'000;

class WholeFrameHost : public AnalysisHost {
public:
    int Begin(int) override { return 1; }
    void GetFrameRect(ActivityRect* out, const RecordingInfo& recording) override
    {
        *out = {0, 0, recording.width, recording.height};
    }
    void BeginStep(const wxString&) override {}
    void End() override {}
    void AcceptNeededSize() override {}
};

struct Project {
    explicit Project(const NamedTrace& trace, const AnalysisSettings& settings)
    {
        auto item = std::make_unique<TimelineItem>();
        item->stream = 0;
        item->end = int64_t{trace.durationMs} * 10'000;
        item->path = WriteTrace(wxString(dir.Path().string()), wxT("1"), trace.content);
        clip = model.InsertItem(std::move(item));
        analyzer.SetModel(&model);
        analyzer.SetHost(&host);
        analyzer.SetSettings(settings);
    }
    void ClearRegionItems() { fixture.renderer->zoomKeyframes.clear(); }

    TempDir dir;
    ModelWithRenderer fixture;
    TimelineModel& model = *fixture.model;
    WholeFrameHost host;
    InputActivityAnalyzer analyzer;
    int clip = -1;
};

struct Quality {
    int clicks = 0;
    int clicksInside = 0;
    int cropsOutside = 0;
    int flicker = 0;
    int keyframes = 0;
    double viewAreaShare = 0.0; // summed over the judged clicks
};

// The view at each time is the rectangle of the latest region item started by then;
// before the first one, the whole recording.
Quality Measure(const NamedTrace& trace, std::vector<ZoomKeyframe> items)
{
    std::sort(items.begin(), items.end(), [](const ZoomKeyframe& a, const ZoomKeyframe& b) { return a.start < b.start; });
    const ActivityRect whole{0, 0, trace.content.width, trace.content.height};
    const auto rectOf = [](const ZoomKeyframe& k) { return ActivityRect{k.left, k.top, k.right, k.bottom}; };
    Quality q;
    q.keyframes = static_cast<int>(items.size());
    for (const ZoomKeyframe& k : items)
        if (!RectContains(whole, rectOf(k)))
            ++q.cropsOutside;
    for (const TraceClick& click : trace.clicks) {
        if (!click.judged)
            continue;
        const int64_t t = int64_t{click.timeMs} * 10'000;
        ActivityRect view = whole;
        for (const ZoomKeyframe& k : items)
            if (k.start <= t)
                view = rectOf(k);
        ++q.clicks;
        q.viewAreaShare += static_cast<double>(RectArea(view)) / static_cast<double>(RectArea(whole));
        if (PointInRect(view, click.x, click.y))
            ++q.clicksInside;
    }
    for (size_t i = 1; i + 1 < items.size(); ++i) {
        const int64_t out = RectArea(rectOf(items[i]));
        if (out > RectArea(rectOf(items[i - 1])) && out > RectArea(rectOf(items[i + 1])) &&
            items[i + 1].start - items[i].start < 2 * Sec)
            ++q.flicker;
    }
    return q;
}

void ReportQuality(benchmark::State& state, const AnalysisSettings& settings)
{
    Quality total;
    for (auto _ : state) {
        total = {};
        for (const NamedTrace& trace : StandardTraces()) {
            Project project(trace, settings);
            project.analyzer.AnalyzeRange(project.clip, false);
            const Quality q = Measure(trace, project.fixture.renderer->zoomKeyframes);
            if (state.iterations() == 0)
                std::printf("  %-20s keyframes %2d  clicks inside %d/%d  crops outside %d  flicker %d\n", trace.name,
                            q.keyframes, q.clicksInside, q.clicks, q.cropsOutside, q.flicker);
            total.clicks += q.clicks;
            total.clicksInside += q.clicksInside;
            total.cropsOutside += q.cropsOutside;
            total.flicker += q.flicker;
            total.keyframes += q.keyframes;
            total.viewAreaShare += q.viewAreaShare;
        }
    }
    if (total.keyframes == 0)
        state.SkipWithError("no keyframe was derived");
    state.counters["clicks_inside_pct"] = 100.0 * total.clicksInside / std::max(1, total.clicks);
    state.counters["view_area_pct"] = 100.0 * total.viewAreaShare / std::max(1, total.clicks);
    state.counters["crops_outside"] = total.cropsOutside;
    state.counters["flicker"] = total.flicker;
    state.counters["keyframes"] = total.keyframes;
}

void BM_QualityFittedToActivity(benchmark::State& state)
{
    ReportQuality(state, {1280, 720, Sec, false});
}
BENCHMARK(BM_QualityFittedToActivity)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_QualityOutputSizeKept(benchmark::State& state)
{
    ReportQuality(state, {1280, 720, Sec, true});
}
BENCHMARK(BM_QualityOutputSizeKept)->Iterations(1)->Unit(benchmark::kMillisecond);

// The analysis alone: the recording file was read once before timing. Argument 1
// keeps the output size.
void BM_AnalyzeOneHour(benchmark::State& state)
{
    const NamedTrace hour = HourLongTrace();
    Project project(hour, {1280, 720, Sec, state.range(0) != 0});
    project.analyzer.ClipHasActivityData(project.clip);
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        project.ClearRegionItems();
        state.ResumeTiming();
        added = project.analyzer.AnalyzeRange(project.clip, false);
    }
    if (added == 0)
        state.SkipWithError("the hour yielded no keyframe");
    const Quality q = Measure(hour, project.fixture.renderer->zoomKeyframes);
    state.counters["keyframes"] = added;
    state.counters["clicks_inside_pct"] = 100.0 * q.clicksInside / std::max(1, q.clicks);
    state.counters["view_area_pct"] = 100.0 * q.viewAreaShare / std::max(1, q.clicks);
    state.counters["crops_outside"] = q.cropsOutside;
    state.counters["flicker"] = q.flicker;
    state.counters["overlaps_skipped"] = static_cast<double>(project.analyzer.Regions().SkippedOverlapCount());
}
BENCHMARK(BM_AnalyzeOneHour)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// Reading the hour's recording file as well, as the first analysis of a clip does.
void BM_ReadAndAnalyzeOneHour(benchmark::State& state)
{
    const NamedTrace hour = HourLongTrace();
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto project = std::make_unique<Project>(hour, AnalysisSettings{1280, 720, Sec, false});
        state.ResumeTiming();
        added = project->analyzer.AnalyzeRange(project->clip, false);
        state.PauseTiming();
        project.reset();
        state.ResumeTiming();
    }
    if (added == 0)
        state.SkipWithError("the hour yielded no keyframe");
}
BENCHMARK(BM_ReadAndAnalyzeOneHour)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
