// Texts of the application and main window, by id.
#include "resources/StringTable.h"

#include <initializer_list>

// Texts with fields need FormatResourceString with arguments of matching type and order: 419 takes
// the error number as an integer and then a text. Loaded with LoadResourceString, they would show
// the bare %s or %d. A percent sign meant literally must be doubled in texts that are formatted,
// but not in the others.
std::span<const StringEntry> AppStrings()
{
    // The 259 characters in text 27000 and the 1024 bytes in text 27001 are plain wording, so they
    // must be edited by hand if those limits change. The ids need no order or gapless numbering,
    // since lookup goes through a map.
    static const std::initializer_list<StringEntry> entries = {
        {419, "The file or program could not be opened (error %d):\n%s"},
        {519, "The folder for the editor's data cannot be made:\n%s"},
        {811, "The media libraries on this system (version %s) are older than this editor needs. Update them and start the editor again."},
        {1176, "The file %s cannot be found."},
        {1289, "The companion program cannot be found. Locate it now?"},
        {1290, "The companion program still cannot be found, so it cannot be started."},
        {1402, "%s is not a file this editor can open."},
        {1740, "The file %s handed over to the editor cannot be found."},
        {27000, "The path %s is too long to hand over to the running editor (at most 259 characters)."},
        {27001, "The text handed over to the running editor would be longer than 1024 bytes:\n%s"},
        {27002, "framewright: unknown option '%s'"},
        {27003, "The running editor did not take %s: it is busy with a dialog or did not answer."},
        {27004, "The running editor cannot be reached: %s"},
        {27010, "Media library"},
        {27011, "Preview"},
        {27012, "Timeline"},
        {27200, "New project"},
        {27201, "Open a project"},
        {27202, "Record the screen"},
        {27203, "Import media"},
        {27204, "Start an empty project and add your recordings and media to it."},
        {27205, "Open a project you saved before."},
        {27206, "Start the recorder and make a new screen recording."},
        {27207, "Add video, sound and pictures to the media library of a new project."},
        {27208, "Welcome"},
        {27209, "Recent projects:"},
        {27210, "More ways to start..."},
        {27211, "Show this screen when the editor starts"},
        {27212, "Locate the companion program"},
    };
    // The span covers the static array without copying it; JoinedEntries copies the entries, but
    // their text pointers still lead to these literals.
    return {entries.begin(), entries.end()};
}
