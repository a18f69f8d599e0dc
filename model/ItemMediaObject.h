#pragma once
// The opened audio media of an item: what the level queries of the model ask of it.
// Items that are copies of one another share one object (std::shared_ptr), so each
// object is freed exactly once, by whichever holder lets go of it last.
#include <cstdint>

class ItemMediaObject {
public:
    virtual ~ItemMediaObject() = default;

    // Peak level over [from, to) of the media, in media time.
    virtual int GetLevel(int64_t from, int64_t to) = 0;

    // Given the item's length in *peakEnd: the position and end of the loudest part
    // and its level.
    virtual void FindPeak(int64_t* peakPosition, int64_t* peakEnd, int* value) = 0;

    // The level factor applied to the whole item; 1.0 leaves it unchanged.
    virtual double GetLevelFactor() = 0;
};
