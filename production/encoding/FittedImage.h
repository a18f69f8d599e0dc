#pragma once
// The package picture of a production: a picture fitted into the output's frame size.
#include <cstdint>

#include <wx/string.h>

// Fits the picture at source into width x height on background (0xAARRGGBB), keeping
// its aspect ratio, and saves it to target. A picture of the target's size is copied
// unchanged. Pictures are read and written as PNG; false when the source cannot
// be read, the target's extension names another format, or saving fails.
bool WriteFittedImage(const wxString& source, const wxString& target, int width, int height, uint32_t background);
