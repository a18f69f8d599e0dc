// Builds models of 1,000 to 100,000 items spread over the streams and times the
// per-stream queries and the lookups by id and by time. Each query walks the items
// at most once (plus a sort of one stream's ids), so its cost grows linearly.
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "model/TimeValues.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Streams[] = {StreamMainVideo, StreamMainAudio, StreamAudio, StreamTransition,
                           StreamSecondVideo, StreamSecondAudio, StreamExtraAudio, StreamOverlayObject};

// Items laid out one after another in each stream, every second audio item with sound.
std::unique_ptr<TimelineModel> BuildModel(int itemCount)
{
    auto model = std::make_unique<TimelineModel>(false);
    // Where the next item of each stream starts; all begin at 0.
    int64_t streamEnds[std::size(Streams)] = {};
    for (int i = 0; i < itemCount; ++i) {
        // Items are dealt to the eight streams in turn: item 9 goes to slot 1 with reference 1,
        // the second item there.
        const size_t slot = static_cast<size_t>(i) % std::size(Streams);
        auto item = std::make_unique<TimelineItem>();
        item->stream = Streams[slot];
        item->reference = i / static_cast<int>(std::size(Streams));
        item->start = streamEnds[slot];
        // Lengths run from 1 s to 1 s and 6 ms. As 7 and 8 share no factor, they vary within a
        // stream too: slot 0 gets 0, 1, 2 ms extra and so on.
        item->end = item->start + UnitsPerSecond + (i % 7) * UnitsPerMillisecond;
        item->hasAudio = i % 2;
        streamEnds[slot] = item->end;
        model->InsertItem(std::move(item));
    }
    return model;
}

void StreamLength(benchmark::State& state)
{
    const auto model = BuildModel(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(model->GetStreamLength(StreamAudio));
    // Gives the size that Complexity() fits the measured times against.
    state.SetComplexityN(state.range(0));
}

void ItemCount(benchmark::State& state)
{
    const auto model = BuildModel(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(model->GetItemCount(StreamMainVideo));
    state.SetComplexityN(state.range(0));
}

void ListItemIdsOfStream(benchmark::State& state)
{
    const auto model = BuildModel(static_cast<int>(state.range(0)));
    // Kept outside the loop so that the vector's storage can be reused from one pass to the next.
    std::vector<int> ids;
    for (auto _ : state) {
        model->ListItemIdsOfStream(StreamMainVideo, &ids);
        benchmark::DoNotOptimize(ids.data());
    }
    state.SetComplexityN(state.range(0));
}

void FindItemAtTime(benchmark::State& state)
{
    const auto model = BuildModel(static_cast<int>(state.range(0)));
    // Lands inside an item about halfway along: with 1,000 items the stream has 125, ends at
    // 125.372 s, and 62.686 s falls in the one at index 62.
    const int64_t middle = model->GetStreamEnd(StreamMainVideo) / 2;
    for (auto _ : state)
        benchmark::DoNotOptimize(model->FindItemAtTime(StreamMainVideo, middle));
    state.SetComplexityN(state.range(0));
}

void IsRangeOccupied(benchmark::State& state)
{
    const auto model = BuildModel(static_cast<int>(state.range(0)));
    // Past the end: every item of the stream is tested.
    const int64_t end = model->GetStreamEnd(StreamSecondVideo);
    for (auto _ : state)
        benchmark::DoNotOptimize(model->IsRangeOccupied(end + 1, end + 2, StreamSecondVideo, false));
    state.SetComplexityN(state.range(0));
}

void FindItemById(benchmark::State& state)
{
    const auto model = BuildModel(static_cast<int>(state.range(0)));
    const int count = static_cast<int>(state.range(0));
    int id = 0;
    for (auto _ : state) {
        TimelineItem* item = nullptr;
        benchmark::DoNotOptimize(model->FindItem(id, &item));
        // Jumps about instead of asking for neighbouring ids. 7919 shares no factor with the sizes
        // used, so every id from 0 to count - 1 is asked for before one repeats; with 1,000 they
        // go 0, 919, 838.
        id = (id + 7919) % count;
    }
    state.SetComplexityN(state.range(0));
}

void BuildAndDestroy(benchmark::State& state)
{
    // The temporary model lives until the end of the statement, so each pass times its destruction
    // as well as its building.
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildModel(static_cast<int>(state.range(0))).get());
    state.SetComplexityN(state.range(0));
}

// Starts with an arrow because it continues the BENCHMARK call before it. The sizes are 1,000,
// 10,000 and 100,000, and Complexity() without an argument picks the growth curve that fits best,
// so each function used with it must call SetComplexityN.
#define FW_MODEL_SIZES ->RangeMultiplier(10)->Range(1'000, 100'000)->Complexity()

BENCHMARK(StreamLength) FW_MODEL_SIZES;
BENCHMARK(ItemCount) FW_MODEL_SIZES;
BENCHMARK(ListItemIdsOfStream) FW_MODEL_SIZES;
BENCHMARK(FindItemAtTime) FW_MODEL_SIZES;
BENCHMARK(IsRangeOccupied) FW_MODEL_SIZES;
BENCHMARK(FindItemById) FW_MODEL_SIZES;
BENCHMARK(BuildAndDestroy) FW_MODEL_SIZES;

} // namespace
