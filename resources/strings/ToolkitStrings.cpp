// Texts of the UI toolkit, by id.
#include "resources/StringTable.h"

#include <initializer_list>

// Supplies the texts shared by general controls: file sizes, the progress dialog, batch results,
// number and size entry, colours, the check tree, the sorted list and date fields. Equal words may
// stand under different ids, as "Produce" does under 494 and 1377, so changing one leaves the
// other as it was.
std::span<const StringEntry> ToolkitStrings()
{
    // With "12", "." and "5" the entry 10308 gives "12.5 MB"; with "512" and two empty strings
    // 10306 gives "512 bytes", so one pattern serves whole and broken sizes. 2032 and 3031 start
    // with a space because they are suffixes: "Colour" and 3031 with 255, 0 and 0 make "Colour
    // (red 255, green 0, blue 0)".
    static const std::initializer_list<StringEntry> entries = {
        {26039, "system"},
        // File sizes: whole number, decimal separator, fraction.
        {494, "Produce"},
        {1049, "Not sure what to do next? Tips shows the ways this pane is used."},
        {1121, "Ready? Produce makes a finished video of your project."},
        {1122, "Ready? Produce makes a finished video; Settings chooses how."},
        {1377, "Produce"},
        {1378, "Settings"},
        {1379, "Tips"},
        {1380, "Short tips on working with this pane"},
        {1670, "%s KB"},
        {10306, "%s%s%s bytes"},
        {10307, "%s%s%s KB"},
        {10308, "%s%s%s MB"},
        {10309, "%s%s%s GB"},
        // Progress dialog.
        {288, "Do you really want to cancel?"},
        {2149, "Step %d of %d"},
        {210501, "The finished file could not be moved to its place.\n%s\n\nIt was kept at\n%s"},
        {210502, "\"%s\" has no work to run and was ended."},
        {210503, "\"%s\" could not be started: the system refused a new thread."},
        {210504, "The step \"%s\" has no work to run; the operation was stopped."},
        // Export progress of a batch of files: result columns, file states, counter.
        {446, "File"},
        {447, "State"},
        {448, "Started"},
        {449, "Ended"},
        {450, "Output"},
        {451, "Source"},
        {523, "Waiting"},
        {524, "Done"},
        {1415, "Not produced"},
        {1232, "File %d of %d"},
        // Reusable controls: number entry, size presets, colour picker, check tree.
        {1371, "Enter a number from %.1f to %.1f."},
        {213101, "\"%s\" is not a frame size. Enter a width and a height above 0, such as 1280 x 720."},
        {1197, "Automatic"},
        {1201, "Colours"},
        {2029, "More colours..."},
        {2030, "Colour"},
        {2032, " (automatic)"},
        {3031, " (red %d, green %d, blue %d)"},
        {62177, "Uncheck"},
        {62178, "Check"},
        {62179, "Mark as mixed"},
        // Sorted list dialog and date fields.
        {1270, "Select an entry to see its description."},
        {1619, "Enter a date and time, such as 2024-03-05 14:30."},
        {213102, "Name"},
        {213103, "Changed"},
        {213104, "Created"},
        {213105, "Edit..."},
        {213106, "Remove"},
    };
    // Returning the list itself would need callers to know its type; the span hides how the texts
    // are stored.
    return {entries.begin(), entries.end()};
}
