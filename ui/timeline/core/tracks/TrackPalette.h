#pragma once
// The colours a pane and its elements draw with, taken from the theme by the window
// that shows the pane (white background and black text without one).
#include "ui/timeline/core/elements/ElementPainter.h"

struct TrackPalette {
    TrackColour text = 0x000000;
    TrackColour background = 0xFFFFFF;
    TrackColour highlightBackground = 0xFFFFE1;
    TrackColour selection = 0x3399FF; // also the pane frame
    TrackColour light = 0xE3E3E3;     // also the hatch
    TrackColour selectionFill = 0xCCE4FF; // the time selection band
    TrackColour frameHover = 0x3399FF;
    TrackColour frameSelected = 0x000000;
    TrackColour frameNormal = 0xA0A0A0;
    TrackColour emptyFrame = 0xF0F0F0;
    TrackColour itemFill = 0xF0F0F0;  // inside the element of an item
    TrackColour waveform = 0x7AAAEC;  // a sound's levels, under the caption
};
