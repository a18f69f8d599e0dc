#pragma once
// The rectangle that holds every attached monitor, in screen coordinates.
#include "platform/base/PixelRect.h"

PixelRect VirtualScreenRect();
