#pragma once
// The geometry of a horizontal slider: value to thumb position and back, and what a
// click hits. The thumb's left edge runs from 0 to the usable width (client width
// less the thumb).
struct SliderScale {
    enum class Hit { Outside, Thumb, LeftOfThumb, RightOfThumb };

    int clientLeft = 0;
    int clientWidth = 0;
    int thumbWidth = 0;
    int minimum = 0;
    int maximum = 0;

    int UsableWidth() const { return clientWidth - thumbWidth; }
    // The thumb's left edge for a value; 0 for an empty or reversed range.
    int ThumbLeft(int position) const;
    // The value under a thumb left edge while it is dragged.
    int ValueAt(int thumbLeft) const;
    int ClampThumb(int thumbLeft) const;
    Hit HitTest(int x, int clientHeight, int y, int thumbLeft) const;
};
