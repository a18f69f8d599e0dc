#pragma once
// In-place patch of a produced AVI file's stream headers.
#include <wx/string.h>

// Sets the first stream's rate to `rate` frames per second (scale 1, the rate truncated
// toward zero) and turns an audio format tag of 0x0700 in the second stream into MP3
// (0x0055). Stops quietly at the first chunk it cannot find; what was patched before
// stays. Callers patch only when the production rate is 1.0 or the fixed production
// rate: a fractional rate such as 29.97 would be written as 29. A rate below 1 (or not
// a number) leaves the file unchanged.
void PatchAviHeader(const wxString& path, double rate);
