#pragma once
// How a source picture whose size differs from its group's frame is placed.
enum class StretchMode : int {
    Stretch = 0,      // fill the frame, aspect ratio not kept
    Crop = 1,         // native size, centred; what does not fit is cut off
    Letterbox = 2,    // largest size that fits with the aspect ratio kept, bars around
    KeepAspect = 3,   // fill the frame with the aspect ratio kept, the overflow cut off
};
