#pragma once
// Values the player options pages and their dialogs share: colours stored 0xBBGGRR,
// and whether a path names a picture this program can read.
#include <cstdint>

#include <wx/string.h>

#include "ui/toolkit/core/ColourGrid.h"

RgbColour ColourOfWord(uint32_t word);
uint32_t WordOfColour(RgbColour colour);
bool IsReadablePicture(const wxString& path);
