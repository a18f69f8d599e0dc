#pragma once
// The renderer's zoom keyframes, as the model serves them. E_FAIL without renderer.
#include "platform/base/HResult.h"

#include <cstdint>

struct ZoomKeyframe;

class TimelineZoomKeyframes {
public:
    virtual ~TimelineZoomKeyframes() = default;
    virtual HResult RemoveZoomKeyframeById(int id) = 0;
    virtual HResult GetZoomKeyframeAt(int index, ZoomKeyframe** out) const = 0;
    virtual HResult GetZoomKeyframeById(int id, ZoomKeyframe** out) const = 0;
    virtual HResult GetZoomKeyframeCount(int* count) const = 0;
    virtual HResult FindZoomKeyframeAt(int64_t time, int* id) const = 0;
    virtual HResult AddZoomKeyframe(ZoomKeyframe record) = 0;
    virtual HResult ClearZoomKeyframes() = 0;
    // 0 with the start and end of the transition at time; 1 and both 0 when none.
    virtual int GetTransitionTimesAt(int64_t time, int64_t* start, int64_t* end) const = 0;
    virtual int64_t GetDuration() const = 0;
    virtual int FindItemAtTime(int stream, int64_t time) const = 0;
    virtual int FindItemAtOrEndingAt(int64_t time, int stream) const = 0;
};
