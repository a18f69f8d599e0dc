// Texts of the panes, by id.
#include "resources/StringTable.h"

#include <initializer_list>

// Supplies the group titles, column names, menu labels and conversion messages of the media
// library. An ampersand in a menu label marks the access key, the letter after it, so "Sort by
// di&mensions" answers to M. Moving the ampersand changes the key, not the visible words.
std::span<const StringEntry> PaneStrings()
{
    // 2037 ends in two newlines so that a list of files can follow after a blank line. 61307 has a
    // small first letter and no full stop, which lets it stand as a reason inside a longer
    // message.
    static const std::initializer_list<StringEntry> entries = {
        {587, "Name"},
        {588, "Duration"},
        {589, "Dimensions"},
        {590, "The file is missing."},
        {216, "Pictures"},
        {236, "Catalogued recordings"},
        {1742, "Recordings"},
        {3077, "Videos"},
        {802, "No picture can be made of %s, so it was taken out of the media library."},
        {1386, "Media library"},
        {1592, "Converting %s"},
        {1607, "Converting captured media"},
        {1611, "Converting the captured files for the media library..."},
        {2037, "These files could not be converted and were left out:\n\n"},
        {61307, "the conversion failed"},
        {29350, "&Icons"},
        {29351, "&Details"},
        {29352, "Sort by &name"},
        {29353, "Sort by &size"},
        {29354, "Sort by di&mensions"},
        {29355, "Sort by &duration"},
        {29356, "Sort by &type"},
        {29357, "Show in &groups"},
        {29358, "Select &all"},
        {29359, "Media &information"},
        {29360, "Remove &unused media"},
        {29363, "Import media files, or drag them here from the file manager."},
        {29364, "&Add to the timeline"},
        {29365, "Place on the main &video"},
        {29366, "Place on the main video's &sound"},
        {29367, "Place on the &audio track"},
        {29368, "Place on the &extra audio track"},
        {29369, "Place on the &second video"},
        {29370, "Place on the second video's s&ound"},
        {29371, "&Remove from the library"},
        {29373, "&Preview"},
    };
    // Only two pointers are handed out; the static list keeps the texts.
    return {entries.begin(), entries.end()};
}
