#pragma once
// Where a source picture goes in a frame under a stretch mode: which part of the
// source is shown and the rectangle of the frame it fills.
#include "platform/media/edit/StretchMode.h"
#include "platform/base/PixelRect.h"

struct Placement {
    PixelRect sourcePart;
    PixelRect target;
    bool Empty() const { return sourcePart.Empty() || target.Empty(); }
    // True when the picture covers the whole frame.
    bool CoversFrame(int frameWidth, int frameHeight) const
    {
        return target == PixelRect{0, 0, frameWidth, frameHeight};
    }
};

// Empty for a source or frame without area.
Placement PlacePicture(StretchMode mode, int sourceWidth, int sourceHeight, int frameWidth, int frameHeight);
