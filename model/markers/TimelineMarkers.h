#pragma once
// The renderer's markers, as the model serves them.
#include "platform/base/HResult.h"

#include <cstdint>

class TimelineMarker;

class TimelineMarkers {
public:
    virtual ~TimelineMarkers() = default;
    // 0 without renderer.
    virtual int GetMarkerCount() const = 0;
    virtual TimelineMarker* GetMarkerAt(int index) const = 0;
    virtual TimelineMarker* FindMarker(int id) const = 0;
    // E_FAIL for a bad index or without renderer.
    virtual HResult RemoveMarkerAt(int index) = 0;
    virtual void MapRange(int64_t* start, int64_t* end) const = 0;
    virtual int64_t GetDuration() const = 0;
    virtual int FindItemAtTime(int stream, int64_t time) const = 0;
    virtual int FindItemAtOrEndingAt(int64_t time, int stream) const = 0;
};
