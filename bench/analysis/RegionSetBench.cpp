// The rectangle set on a pile of staggered rectangles that all overlap one another:
// closed under intersection, n of them make up to n^4 distinct overlaps. The second
// argument is the item limit (0: the default); a huge limit shows the unbounded cost.
#include "analysis/RegionSet.h"

#include <benchmark/benchmark.h>

namespace {

void BM_RegionSetPile(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const size_t limit = state.range(1) == 0 ? RegionSet::DefaultItemLimit : static_cast<size_t>(state.range(1));
    size_t items = 0, skipped = 0;
    for (auto _ : state) {
        RegionSet set(limit);
        for (int i = 0; i < count; ++i)
            set.Insert(i, {i * 3, (i * 7) % 50, 400 + i * 2, 400 + (i * 5) % 60});
        for (int i = 0; i < count; ++i)
            set.SetWeight(i, 1.0, 1);
        benchmark::DoNotOptimize(set.BestUnion(0.0));
        items = set.LiveItemCount();
        skipped = set.SkippedOverlapCount();
        for (int i = 0; i < count; ++i)
            set.Remove(i);
        if (set.LiveItemCount() != 0)
            state.SkipWithError("items were left behind");
    }
    state.counters["items"] = static_cast<double>(items);
    state.counters["overlaps_skipped"] = static_cast<double>(skipped);
}
BENCHMARK(BM_RegionSetPile)
    ->Args({20, 0})
    ->Args({40, 0})
    ->Args({80, 0})
    ->Args({160, 0})
    ->Args({20, 1 << 30})
    ->Args({40, 1 << 30})
    ->Args({80, 1 << 30})
    ->Unit(benchmark::kMillisecond);

} // namespace
