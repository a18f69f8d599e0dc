// Texts of the application and main window, by id.
#include "resources/StringTable.h"

#include <initializer_list>

std::span<const StringEntry> AppStrings()
{
    static const std::initializer_list<StringEntry> entries = {
        {104, "Preview"},
        {106, "Commands"},
        {107, "Timeline"},
        {215, "Untitled"},
        {439, "Projects (*.fwp)|*.fwp"},
        {440, "Save the changes to the new project?"},
        {441, "Save the changes to %s?"},
        {519, "The folder for the editor's data cannot be made:\n%s"},
        {1176, "The file %s cannot be found."},
        {1334, "Recording"},
        {1341, "Captions"},
        {1402, "%s is not a file this editor can open."},
        {1602, "Close the item parameters before you change this track."},
        {1603, "Close the captions before you change them on the timeline."},
        {1604, "Close the annotations before you change the main video."},
        {1605, "Close the overlay editor before you change the main video."},
        {1608, "Close the audio recording before you change this track."},
        {1609, "Close the item list before you change the second video."},
        {1610, "Close the task panel before you change the main video."},
        {1694, "Second video"},
        {27000, "The path %s is too long to hand over to the running editor (at most 259 characters)."},
        {27001, "The text handed over to the running editor would be longer than 1024 bytes:\n%s"},
        {27002, "framewright: unknown option '%s'"},
        {27003, "The running editor did not take %s: it is busy with a dialog or did not answer."},
        {27004, "The running editor cannot be reached: %s"},
        {27013, "%s - Framewright"},
        {27020, "Media library"},
        {27021, "Transitions"},
        {27022, "Annotations"},
        {27023, "Recording"},
        {27024, "Overlay editor"},
        {27025, "Audio recording"},
        {27026, "Item list"},
        {27027, "Object properties"},
        {27028, "Tasks"},
        {27029, "Task editor"},
        {27030, "Task options"},
        {27031, "Region items"},
        {27032, "Captions"},
        {27033, "Item parameters"},
        {27034, "Task pictures"},
        {27035, "Item parameters"},
        {27040, "&File"},
        {27041, "&View"},
        {27042, "E&xit"},
    };
    return {entries.begin(), entries.end()};
}
