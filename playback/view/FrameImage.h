#pragma once
// A rendered or decoded picture as a wx image (RGB, no alpha), for the windows that
// show one.
#include "platform/media/probe/RgbFrame.h"

#include <wx/image.h>

wxImage ImageOfFrame(const RgbFrame& frame);
