// Texts of the object and caption editors, by id.
#include "resources/StringTable.h"

#include <initializer_list>

std::span<const StringEntry> EditorStrings()
{
    static const std::initializer_list<StringEntry> entries = {
        {1089, "Type the font size as a number of points."},
        {1090, "The font size must be from 1 to 1638 points."},
        {28640, "Bold\nItalic\nUnderline\nFit the object to its text\nAlign left\nCentre\nAlign right\nText at the top\nText in the middle\nText at the bottom"},
    };
    return {entries.begin(), entries.end()};
}
