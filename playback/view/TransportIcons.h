#pragma once
// The pictures of the preview's buttons, drawn in code so that they never depend on a
// font having the symbols: play, pause, a frame back and forward, to the start and
// the end, full screen and floating or docking.
#include <wx/bitmap.h>
#include <wx/colour.h>

enum class TransportIcon { Play, Pause, StepBack, StepForward, JumpBack, JumpForward, FullScreen, Docking };

// The picture of icon, size pixels square, in colour on a transparent ground.
wxBitmap DrawTransportIcon(TransportIcon icon, int size, const wxColour& colour);
