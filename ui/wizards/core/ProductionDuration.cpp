/*
 * Works out how long a production will be and turns a length into text, both in units of 100 ns.
 */
#include "ui/wizards/core/ProductionDuration.h"

#include "model/TimeText.h"

namespace {
constexpr int64_t kUnitsPerSecond = 10'000'000;
constexpr int kHoursMinutesSecondsMode = 1;
} // namespace

int64_t ProducedDuration(int64_t jobDuration, int64_t rangeStart, int64_t rangeEnd)
{
    // One unset end is enough to make the whole job count.
    if (rangeStart == -1 || rangeEnd == -1)
        return jobDuration;
    const int64_t range = rangeEnd - rangeStart;
    // A reversed range, or one longer than the job, falls back to the job's length.
    return range >= 0 && jobDuration >= range ? range : jobDuration;
}

wxString DurationText(int64_t duration, int mode)
{
    if (mode != kHoursMinutesSecondsMode) {
        wxString text;
        FormatTimeText(duration, &text, 1);
        return text;
    }
    // Part seconds are dropped: 36,615,000,000 units are 3661.5 seconds and show as 1:01:01.
    const int64_t seconds = duration / kUnitsPerSecond;
    // Hours are not wrapped at 24, so long lengths keep counting up.
    return wxString::Format("%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                            static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
}
