#pragma once
// A busy loop on every core while it lives, for benchmarks that report how the program
// holds up on a loaded machine: each loop spins at the same priority as the benchmark
// and never sleeps, so the figures are those of a machine with every core taken.
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

class BusyLoops {
public:
    // One loop per core this process may run on (count 0), or count loops.
    explicit BusyLoops(unsigned count = 0)
    {
        const unsigned loops = count ? count : UsableCores();
        for (unsigned index = 0; index < loops; ++index) {
            m_threads.emplace_back([this] {
                while (!m_stop.load(std::memory_order_relaxed)) {
                }
            });
        }
    }
    ~BusyLoops()
    {
        m_stop = true;
        for (std::thread& thread : m_threads)
            thread.join();
    }
    BusyLoops(const BusyLoops&) = delete;
    BusyLoops& operator=(const BusyLoops&) = delete;

    unsigned Count() const { return static_cast<unsigned>(m_threads.size()); }

    // Cores in the affinity mask: under `taskset -c 0-3` that is 4, whatever the machine has.
    static unsigned UsableCores()
    {
        cpu_set_t cores;
        CPU_ZERO(&cores);
        if (sched_getaffinity(0, sizeof cores, &cores) == 0)
            return std::max(1, CPU_COUNT(&cores));
        return std::max(1u, std::thread::hardware_concurrency());
    }

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};
