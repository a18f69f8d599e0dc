#pragma once
// What the pane benchmarks share: the UI thread's loop of a benchmark window (the
// workers' results taken in, wx events and painting), the longest piece of that work
// by the wall clock and by the thread's CPU time (which a busy machine does not
// stretch), its budget, and a busy loop on every core for the runs that ask for one.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>

#include <benchmark/benchmark.h>
#include <wx/app.h>

#include "bench/BusyLoops.h"
#include "platform/thread/QueueDispatcher.h"

// The most CPU time one piece of UI-thread work may take: a frame of a 60 Hz screen.
constexpr double kUiStepBudgetMs = 16.0;

// The busy loops of a run whose argument at index argument is 1 (none otherwise).
inline std::unique_ptr<BusyLoops> LoadFor(const benchmark::State& state, int argument)
{
    return state.range(argument) ? std::make_unique<BusyLoops>() : nullptr;
}

struct LongestUiStep {
    using Clock = std::chrono::steady_clock;

    double wallMs = 0;
    double cpuMs = 0;
    template <typename Work>
    void Time(Work work)
    {
        const auto start = Clock::now();
        const double cpu = ThreadCpuMs();
        work();
        wallMs = std::max(wallMs, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        cpuMs = std::max(cpuMs, ThreadCpuMs() - cpu);
    }
    // The longest step and its share of budgetMs, as the benchmark's counters.
    void Report(benchmark::State& state, int steps, double budgetMs) const
    {
        state.counters["max_frame_ms"] = wallMs;
        state.counters["max_frame_cpu_ms"] = cpuMs;
        state.counters["steps"] = steps;
        state.counters["budget_ratio"] = wallMs / budgetMs;
        state.counters["cpu_budget_ratio"] = cpuMs / budgetMs;
    }
    // The CPU time of the calling thread so far.
    static double ThreadCpuMs()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }
};

class BenchUiLoop {
public:
    using Clock = std::chrono::steady_clock;

    BenchUiLoop() { SetUiDispatcher(&m_ui); } // the workers post their results here
    ~BenchUiLoop() { SetUiDispatcher(nullptr); }
    BenchUiLoop(const BenchUiLoop&) = delete;
    BenchUiLoop& operator=(const BenchUiLoop&) = delete;

    // Takes what the workers sent and paints; true once done holds, false after limit.
    template <typename Done>
    bool Run(Done done, Clock::duration limit)
    {
        const auto until = Clock::now() + limit;
        while (!done()) {
            if (Clock::now() > until)
                return false;
            TakeWork();
        }
        return true;
    }
    // The same, each kind of work timed on its own.
    template <typename Done>
    bool Run(Done done, Clock::duration limit, LongestUiStep& longest)
    {
        const auto until = Clock::now() + limit;
        while (!done()) {
            if (Clock::now() > until)
                return false;
            TakeWork(longest);
        }
        return true;
    }
    void TakeWork()
    {
        m_ui.DrainFor(std::chrono::milliseconds(1));
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
    }
    // The same, each kind of work timed on its own, and the toolkit's loop one turn (a
    // paint, a timer, an input event) at a time: a yield runs turns until none is left,
    // which while pictures arrive is many frames' work.
    void TakeWork(LongestUiStep& longest)
    {
        longest.Time([&] { m_ui.DrainFor(std::chrono::milliseconds(0)); });
        longest.Time([&] { wxTheApp->ProcessPendingEvents(); });
        for (int turn = 0; turn < kTurnsPerStep && wxTheApp->Pending(); ++turn)
            longest.Time([&] { wxTheApp->Dispatch(); });
        longest.Time([&] { wxTheApp->Yield(true); });
    }
    // Scrolls from 0 to end a page at a time, each step the scroll with its paint and
    // then what arrived meanwhile, one kind of UI work at a time; the steps taken.
    template <typename ScrollTo>
    int ScrollByPages(int page, int end, ScrollTo scrollTo, LongestUiStep& longest)
    {
        int steps = 0;
        for (int at = 0;; at = std::min(at + page, end)) {
            longest.Time([&] { scrollTo(at); });
            TakeWork(longest);
            ++steps;
            if (at >= end)
                return steps;
        }
    }

private:
    static constexpr int kTurnsPerStep = 100;
    QueueDispatcher m_ui;
};
