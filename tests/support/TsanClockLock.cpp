// Built into the test programs of the ThreadSanitizer build only. Its runtime in clang
// 14 does not intercept pthread_mutex_clocklock, which std::timed_mutex's timed waits
// call, so it misses those locks and reports their unlocks as wrong. This takes the
// lock through pthread_mutex_timedlock, which it does intercept.
#include <pthread.h>
#include <time.h>

#include <cstdint>

extern "C" int pthread_mutex_clocklock(pthread_mutex_t* mutex, clockid_t clock, const struct timespec* deadline)
{
    if (clock == CLOCK_REALTIME)
        return pthread_mutex_timedlock(mutex, deadline);
    timespec now{};
    timespec realNow{};
    clock_gettime(clock, &now);
    clock_gettime(CLOCK_REALTIME, &realNow);
    constexpr int64_t NanosecondsPerSecond = 1'000'000'000;
    const int64_t remaining = (static_cast<int64_t>(deadline->tv_sec) - now.tv_sec) * NanosecondsPerSecond +
                              (deadline->tv_nsec - now.tv_nsec);
    const int64_t realDeadline = static_cast<int64_t>(realNow.tv_sec) * NanosecondsPerSecond + realNow.tv_nsec +
                                 (remaining > 0 ? remaining : 0);
    const timespec converted{static_cast<time_t>(realDeadline / NanosecondsPerSecond),
                             static_cast<long>(realDeadline % NanosecondsPerSecond)};
    return pthread_mutex_timedlock(mutex, &converted);
}
