#pragma once
// Font sizes as the font size box shows and reads them: sizes travel in twips
// (1/20 point) and show as points rounded to half points.
#include <span>
#include <vector>

#include <wx/string.h>

namespace FontSizeText {

inline constexpr int TwipsPerPoint = 20;
inline constexpr int NoText = -1;     // ParseSize of an empty text
inline constexpr int NotANumber = -2; // ParseSize of a text that is not a number

// "10" for 200 twips, "10.5" for 205 or 210; empty for a negative size.
wxString Format(int twips);
// Twips of a typed size: NoText, NotANumber, 0 for a negative number.
int Parse(const wxString& text);
// Where a size goes in a list ordered by size (its item sizes): before the first
// larger one; -1 when an item already shows the same text.
int InsertIndex(std::span<const int> itemTwips, int twips);
// The point sizes offered for scalable fonts.
std::span<const int> ScalablePointSizes();

} // namespace FontSizeText

struct FontFace {
    wxString face;
    wxString script;
};

// The item texts of the font list: a face listed more than once carries its script.
std::vector<wxString> FontListTexts(std::span<const FontFace> faces);
