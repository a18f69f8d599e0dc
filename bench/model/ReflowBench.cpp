// Reflows of models with 1,000 to 100,000 items, alone and after one edit (a clip
// made longer in the middle of the main stream). The model has no renderer, so the
// figures are the model's own work: buckets, cut rounding, transition records and the
// private copy of every item.
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "model/TimeValues.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Half the items are main-stream clips (with a transition between every 50th pair),
// the rest audio items beside them; with gapUnits, the clips stand that far apart
// until the reflow closes the gaps.
std::unique_ptr<TimelineModel> BuildModel(int itemCount, int64_t gapUnits = 0)
{
    auto model = std::make_unique<TimelineModel>(false);
    model->SetFrameRate(25.0);
    int64_t time = 0;
    for (int i = 0; i < itemCount / 2; ++i) {
        TimelineItem clip;
        clip.stream = StreamMainVideo;
        clip.start = time;
        clip.end = time + UnitsPerSecond;
        clip.mediaOut = clip.mediaDuration = UnitsPerSecond;
        model->AddItemCopy(clip);
        if (i % 50 == 49) {
            TimelineItem transition;
            transition.stream = StreamTransition;
            transition.start = transition.end = clip.end;
            model->AddItemCopy(transition);
        }
        TimelineItem audio = clip;
        audio.stream = StreamAudio;
        audio.hasAudio = 1;
        model->AddItemCopy(audio);
        time = clip.end + gapUnits;
    }
    model->ReflowTimeline({.queueUpdate = false});
    return model;
}

void BM_Reflow(benchmark::State& state)
{
    auto model = BuildModel(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(model->ReflowTimeline({.queueUpdate = false}));
    state.SetComplexityN(state.range(0));
}

// Makes a clip in the middle longer and shorter by turns, reflowing after each edit,
// and checks that the edit reached the timeline's end.
void EditAndReflow(benchmark::State& state, TimelineModel& model)
{
    std::vector<int> clips;
    model.ListItemIdsOfStream(StreamMainVideo, &clips);
    const int middle = clips[clips.size() / 2];
    int64_t length = UnitsPerSecond;
    for (auto _ : state) {
        length = length == UnitsPerSecond ? 2 * UnitsPerSecond : UnitsPerSecond;
        model.SetItemLength(middle, length, nullptr);
        benchmark::DoNotOptimize(model.ReflowTimeline({.queueUpdate = false}));
    }
    if (model.GetDuration() < static_cast<int64_t>(clips.size()) * UnitsPerSecond)
        state.SkipWithError("the edit did not reach the end of the timeline");
    state.SetComplexityN(state.range(0));
}

void BM_EditAndReflow(benchmark::State& state)
{
    EditAndReflow(state, *BuildModel(static_cast<int>(state.range(0))));
}

// The same after 10,000 earlier reflows of other models (built and dropped now and
// then), so that what they leave in the heap counts.
void BM_EditAndReflowAfterManyReflows(benchmark::State& state)
{
    std::unique_ptr<TimelineModel> earlier;
    for (int i = 0; i < 10000; ++i) {
        if (i % 100 == 0)
            earlier = BuildModel(1000);
        earlier->ReflowTimeline({.queueUpdate = false});
    }
    EditAndReflow(state, *BuildModel(static_cast<int>(state.range(0))));
}

// Building a model item by item and reflowing it once, with the clips side by side or
// a second apart (gaps the reflow closes); checks that every gap was closed.
void BuildModelWithGaps(benchmark::State& state, int64_t gapUnits)
{
    const int itemCount = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto model = BuildModel(itemCount, gapUnits);
        std::vector<int> clips;
        model->ListItemIdsOfStream(StreamMainVideo, &clips);
        int64_t start = 0, end = 0;
        model->GetNthItemTimes(StreamMainVideo, static_cast<int>(clips.size()) - 1, &start, &end);
        if (end != static_cast<int64_t>(clips.size()) * UnitsPerSecond)
            state.SkipWithError("the model was not built to its end");
    }
    state.SetComplexityN(state.range(0));
}

void BM_BuildModel(benchmark::State& state)
{
    BuildModelWithGaps(state, 0);
}

void BM_BuildModelWithGaps(benchmark::State& state)
{
    BuildModelWithGaps(state, UnitsPerSecond);
}

} // namespace

BENCHMARK(BM_BuildModel)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_BuildModelWithGaps)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_EditAndReflowAfterManyReflows)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_Reflow)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_EditAndReflow)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
