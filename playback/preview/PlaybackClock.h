#pragma once
// The clock that paces preview playback, in 100-ns units from an arbitrary origin.
// The audio device's clock drives playback when sound plays; without a device (CI,
// tests, silent media) the wall clock does. Tests inject a clock they advance by hand.
#include <cstdint>

class PlaybackClock {
public:
    virtual ~PlaybackClock() = default;
    // Monotonic; safe to call from any thread.
    virtual int64_t Now() const = 0;
};

// The steady wall clock.
class WallClock : public PlaybackClock {
public:
    int64_t Now() const override;
};
