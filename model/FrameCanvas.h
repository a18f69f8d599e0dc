#pragma once
// What the model draws an item's frames on: a view hands in one over its own drawing
// surface and says where the frames go. Sound is drawn as one peak level per pixel
// column.
#include <cstdint>

class FrameCanvas {
public:
    virtual ~FrameCanvas() = default;
    // The sound under pixel column x peaks at level (0 to 32767, full scale).
    virtual void LevelColumn(int x, int level) = 0;
};

// The columns [left, right) of an element whose first column (elementLeft) shows the
// item's media at outerStart, unitsPerPixel time units a column, for duration.
struct FrameSpan {
    int elementLeft = 0;
    int left = 0;
    int right = 0;
    int64_t outerStart = 0;
    int64_t unitsPerPixel = 1;
    int64_t duration = 0;
};

enum class FramesDrawn {
    Nothing,       // the item has no sound to draw
    Drawn,
    LevelsPending, // its sound's levels are not decoded yet: nothing was drawn
};
