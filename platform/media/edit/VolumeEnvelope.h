#pragma once
// The volume of a layer over time: level ramps, each from one level to another over
// [start, stop]. A later ramp replaces an earlier one where they overlap; outside every
// ramp the level is 1.
#include <cstdint>
#include <vector>

#include "platform/base/HResult.h"

class VolumeEnvelope {
public:
    struct Ramp {
        int64_t start = 0;
        int64_t stop = 0;
        float fromLevel = 1.0f;
        float toLevel = 1.0f;
    };

    // E_INVALIDARG when stop is before start or a level is negative.
    HResult AddRamp(int64_t start, int64_t stop, float fromLevel, float toLevel);
    float LevelAt(int64_t time) const;
    bool Empty() const { return m_ramps.empty(); }
    void Clear() { m_ramps.clear(); }
    const std::vector<Ramp>& Ramps() const { return m_ramps; }
    // Ramps that start at or after time move by delta.
    void MoveFrom(int64_t time, int64_t delta);

private:
    std::vector<Ramp> m_ramps; // in the order added
};
