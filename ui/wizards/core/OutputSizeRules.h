#pragma once
// The output size page's arithmetic: the custom size read from its two fields, and
// one side following the other by the aspect of the rendered frame.
#include <cstdint>
#include <optional>

#include <wx/string.h>

#include "platform/base/FrameSize.h"

// The other side of a frame whose aspect is renderWidth : renderHeight, truncated; 0
// when the render format has a side of 0.
int HeightForWidth(int width, int renderWidth, int renderHeight);
int WidthForHeight(int height, int renderWidth, int renderHeight);

struct CustomSizeReading {
    FrameSize size;
    bool clamped = false;     // a side was larger than the largest output size
    int refusedStringId = 0;  // 338 (width) or 339 (height) when a side reads as no size
};
// The custom size of the two fields: each a whole number above 0, rounded up to a
// multiple of 4 for roundToFour (the encoded-video output), then kept within the
// largest output size.
CustomSizeReading ReadCustomSize(const wxString& widthText, const wxString& heightText, bool roundToFour);
