#pragma once
// Renderer, frame size and frame rate of a model.
#include <cstdint>

class RendererSurface;

class TimelineRendererAccess {
public:
    virtual ~TimelineRendererAccess() = default;
    virtual void GetFrameSize(int* width, int* height) const = 0;
    virtual RendererSurface* GetRenderer() const = 0;
    // The project frame rate in frames per second.
    virtual double GetFrameRate() const = 0;
    virtual int64_t GetDuration() const = 0;
};
