#pragma once

// The width and height of a picture in pixels; 0 x 0 when none is known.
struct FrameSize {
    int width = 0;
    int height = 0;
    bool IsSet() const { return width != 0 || height != 0; }
    bool operator==(const FrameSize&) const = default;
};
