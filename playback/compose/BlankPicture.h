#pragma once
// Tells pictures that show nothing (a black, grey or single-colour frame, as videos
// often start with) from pictures with content, by how much brightness, saturation and
// hue change from one sampled pixel to the next.
#include "platform/media/probe/RgbFrame.h"

bool IsBlankPicture(const RgbFrame& picture);
