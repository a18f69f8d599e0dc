#pragma once
// Draws one frame of a transition from the outgoing picture A (what lies below the
// layer) to the incoming picture B (the picture with the layer on top) at a progress
// of 0 (all A) to 1 (all B). Our own pixel code for all 25 types.
#include "platform/media/edit/TransitionType.h"
#include "platform/media/probe/RgbFrame.h"

// a, b and out have the same size; out may be the same frame as a or b.
void PaintTransition(TransitionType type, double progress, const RgbFrame& a, const RgbFrame& b, RgbFrame& out);
