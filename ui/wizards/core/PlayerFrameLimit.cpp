/*
 * Tells whether a player output fits the packaged movie's frame budget and, if not, which whole
 * frame rate would. CheckFrameLimit picks the one length to test, or cuts the job into chapters.
 * Check then folds each length into one shared FrameLimitResult, so the result describes the
 * tightest of them.
 */
#include "ui/wizards/core/PlayerFrameLimit.h"

#include <algorithm>

#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "model/TimeValues.h"

namespace {

// Scaled by 1000 so that frames per second times milliseconds compares with it directly.
constexpr int64_t kLimit = int64_t{kPackagedMovieFrames} * 1000;

int WholeRate(const CodecSettings& rate)
{
    // A divisor of 0 counts as 1. The fraction is dropped: 30000 over 1001 is 29.97 and gives 29.
    const double value = double(rate.rate) / std::max<uint32_t>(rate.divisor, 1);
    return value < 1.0 ? 0 : int(value);
}

// Holds one length (in milliseconds) to the limit; result keeps the lowest best rate.
void Check(int64_t lengthMs, int rate, FrameLimitResult& result)
{
    // Lengths of zero or less pass, which also keeps the division below away from zero.
    if (lengthMs <= 0 || int64_t{rate} * lengthMs <= kLimit)
        return;
    // Rounded down so that the rate itself passes: 600,000 ms gives 26, as 27 would need
    // 16,200,000.
    const int best = int(kLimit / lengthMs);
    // The first failure replaces the initial 0, which a plain minimum would keep for good.
    result.bestRate = result.passes ? best : std::min(result.bestRate, best);
    result.passes = false;
}

} // namespace

FrameLimitResult CheckFrameLimit(const ProductionSettings& settings, const FrameLimitInput& input)
{
    FrameLimitResult result;
    if (OutputTypeOf(settings) != OutputType::Player)
        return result;
    const int64_t start = settings.general.rangeStart, end = settings.general.rangeEnd;
    int64_t length = input.jobDuration;
    // A range with both ends set wins over the settings' shorter length, whatever adjust says.
    if (start != -1 && end != -1)
        length = end - start;
    else if (input.adjust && settings.general.duration1248 > 0)
        length = std::min(length, int64_t{settings.general.duration1248} * UnitsPerMillisecond);
    const int rate = WholeRate(settings.output.format.videoFrameRate);

    if (settings.outputList.companionConfirmed) {
        for (size_t n = 0; n < input.chapterStarts.size(); ++n) {
            // The last chapter runs to the end of the job, the others to the next start.
            const int64_t next = n + 1 < input.chapterStarts.size() ? input.chapterStarts[n + 1] : input.jobDuration;
            Check((next - input.chapterStarts[n]) / UnitsPerMillisecond, rate, result);
        }
        // With no chapter starts nothing was checked, and the result still passes.
        return result;
    }
    Check(length / UnitsPerMillisecond, rate, result);
    return result;
}
