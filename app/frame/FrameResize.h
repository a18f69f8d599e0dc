#pragma once
// How a change of the main window's width is shared between the preview canvas's
// bar and the media library.

// The canvas's part of a width change dx, in proportion to its share of the width
// both windows have now; the whole change when neither has any width.
int CanvasShareOfWidthChange(int canvasWidth, int libraryWidth, int dx);
