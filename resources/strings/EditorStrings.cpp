// Texts of the object and caption editors, by id.
#include "resources/StringTable.h"

#include <initializer_list>

// Supplies the prompts, error texts and labels for object timing, click actions and font sizes,
// each under its id. Two entries pack several labels into one text with a newline between them,
// ten in 28640 and seven in 28631, so the order and number of lines are part of those entries.
std::span<const StringEntry> EditorStrings()
{
    static const std::initializer_list<StringEntry> entries = {
        {109, "Type the address the click opens."},
        {276, "Type a time such as 1:05.10 (minutes, seconds and frame)."},
        {284, "Type a time from %s to %s."},
        {395, "Going on playing needs the pause at the object's end."},
        {956, "(unnamed)"},
        {1089, "Type the font size as a number of points."},
        {1090, "The font size must be from 1 to 1638 points."},
        {28640, "Bold\nItalic\nUnderline\nFit the object to its text\nAlign left\nCentre\nAlign right\nText at the top\nText in the middle\nText at the bottom"},
        {28630, "Object timing"},
        {28631, "Go on playing\nGo to the time:\nOpen the address:\nGo to the mark:\nPause the player at the object's end\nOpen the address in a new window\nWhen a viewer clicks this object in the player:"},
    };
    // The span owns nothing; it stays valid after the return because the list and its array are
    // static.
    return {entries.begin(), entries.end()};
}
