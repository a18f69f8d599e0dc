#pragma once
// Placing a picture or an editor over a window: a picture scaled down (never up) to
// fit and centred, and the in-place editor's rectangle over a list item.
#include "platform/base/PixelRect.h"

// The picture's rectangle in client; 0, 0, 1, 1 without a picture.
PixelRect FitPicture(const PixelRect& client, int pictureWidth, int pictureHeight);
// The item rectangle grown by one pixel, its left edge moved right by leftIndent and
// its right edge in by one pixel.
PixelRect ItemEditorRect(const PixelRect& item, int leftIndent);
