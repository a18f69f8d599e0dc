/*
 * Answers the level at a time by searching the ramps from the newest back, so the first one found
 * that covers the time decides.
 */
#include "platform/media/edit/VolumeEnvelope.h"

HResult VolumeEnvelope::AddRamp(int64_t start, int64_t stop, float fromLevel, float toLevel)
{
    if (stop < start || fromLevel < 0.0f || toLevel < 0.0f)
        return E_INVALIDARG;
    m_ramps.push_back({start, stop, fromLevel, toLevel});
    return S_OK;
}

float VolumeEnvelope::LevelAt(int64_t time) const
{
    for (auto ramp = m_ramps.rbegin(); ramp != m_ramps.rend(); ++ramp) {
        if (time < ramp->start || time > ramp->stop)
            continue;
        // A ramp of no length would divide by zero below.
        if (ramp->stop == ramp->start)
            return ramp->toLevel;
        // A ramp from 1 to 0.5 over [0, 100] gives 0.8 at 40.
        const double share = static_cast<double>(time - ramp->start) / static_cast<double>(ramp->stop - ramp->start);
        return static_cast<float>(ramp->fromLevel + (ramp->toLevel - ramp->fromLevel) * share);
    }
    return 1.0f;
}

void VolumeEnvelope::MoveFrom(int64_t time, int64_t delta)
{
    for (Ramp& ramp : m_ramps)
        if (ramp.start >= time) {
            ramp.start += delta;
            ramp.stop += delta;
        }
}
