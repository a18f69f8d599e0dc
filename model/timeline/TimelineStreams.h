#pragma once
// The model's primary service interface: per-stream queries. Owners delete a model
// through this interface.
#include "model/timeline/CutOptions.h"
#include "platform/base/HResult.h"

#include <cstdint>

class TimelineStreams {
public:
    virtual ~TimelineStreams() = default;
    virtual int GetItemCount(int stream) const = 0;
    // Start and end of the item at index in the stream's time order (0, 0 outside).
    virtual void GetNthItemTimes(int stream, int index, int64_t* start, int64_t* end) const = 0;
    virtual int64_t GetStreamLength(int stream) const = 0;
    virtual int64_t GetStreamEnd(int stream) const = 0;
    virtual HResult CutItemRange(int id, int64_t from, int64_t to, CutOptions options) = 0;
};
