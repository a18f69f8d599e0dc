/*
 * Splits a width change between two windows by the widths they have now.
 */
#include "app/frame/FrameResize.h"

int CanvasShareOfWidthChange(int canvasWidth, int libraryWidth, int dx)
{
    const double together = static_cast<double>(canvasWidth) + libraryWidth;
    if (together == 0)
        return dx;
    // Widths 600 and 200 with dx 80 give 600 * 880 / 800 - 600 = 60, which leaves 20 for the
    // library.
    return static_cast<int>(canvasWidth * (together + dx) / together) - canvasWidth;
}
