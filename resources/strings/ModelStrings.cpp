// Texts of the timeline model, by id.
#include "resources/StringTable.h"

#include <initializer_list>

// Supplies the names, error messages and media details of the timeline model. The entries from
// 10906 on are pieces of one multi-line report: most start with their own newline, and the details
// under a heading add two spaces of indent. "Length: %s" has no newline in front, so it suits the
// first line.
std::span<const StringEntry> ModelStrings()
{
    // The argument type is fixed by the placeholder. 10907 wants a floating-point number, so 29.97
    // gives "Frame rate: 29.97", while 10987 wants a string for the same line and can carry the
    // word from 10989. Swapping the two ids without changing the argument is undefined behaviour
    // in printf-style formatting.
    static const std::initializer_list<StringEntry> entries = {
        {148, "The file cannot be found. It may have been moved or deleted."},
        {190, "Chapter %d"},
        {287, "Pictures with 1 or 4 bits per pixel cannot be used. Save the picture with more colours and try again."},
        {311, "Start"},
        {347, "No details can be read from this file."},
        {349, "Colours: "},
        {351, "32 bits with transparency"},
        {352, "24 bits"},
        {354, "Size"},
        {522, "Modified"},
        {636, "Video"},
        {638, "Width: "},
        {640, "Height: "},
        {642, "AVI video"},
        {644, "Type"},
        {646, "Movie"},
        {695, "None"},
        {896, "Framewright"},
        {937, "There is no clip at this time to attach the object to. Move the play position onto a clip and try again."},
        {1261, "The file %s cannot be used: its pictures cannot be decoded."},
        {1398, "Sound"},
        {1743, "Screen"},
        {1744, "Camera"},
        {10906, "\nVideo"},
        {10907, "\n  Frame rate: %.2f"},
        {10908, "\n  Frame size: %d"},
        {10909, "\n  Pictures: %s"},
        {10910, "still"},
        {10911, "moving"},
        {10912, "\n  Codec: %s"},
        {10913, "\n  Codec: unknown"},
        {10914, "\nNo video"},
        {10916, "\nAudio"},
        {10917, "\n  Sample rate: %d Hz"},
        {10918, "\n  Channels: %d"},
        {10919, "\n  Levels: %s"},
        {10920, "\n  Levels: 24 bits"},
        {10921, "\n  Levels: 32 bits"},
        {10922, "\n  Sound data: %s bytes"},
        {10923, "\n  Data rate: %s bytes per second"},
        {10924, "\nNo audio"},
        {10925, "Length: %s"},
        {10926, "\nSize: "},
        {10927, "\nModified: "},
        {10987, "\n  Frame rate: %s"},
        {10988, "\n  Frame size: %s"},
        {10989, "unknown"},
    };
    // The view stays usable for the rest of the program, as the array is never rebuilt.
    return {entries.begin(), entries.end()};
}
