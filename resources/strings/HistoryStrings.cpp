// Texts of the production history and the production add-ins, by id.
#include "resources/StringTable.h"

#include <initializer_list>

// Supplies the texts for listing, comparing, deleting and reusing past productions, together with
// the messages about add-ins. Column titles and detail labels are separate entries even where the
// words agree: 3097 is the bare "Length", while 3100 is "Length: " with a colon and a closing
// space, ready for a value to follow directly.
std::span<const StringEntry> HistoryStrings()
{
    // Entries are not in ascending order of id: 1350 and 1351 come after 61530. A search over this
    // span therefore cannot assume sorted input. Entries 61420 and 61421 take two strings each,
    // first the name of the entry or add-in, then the reason, so arguments must be passed in that
    // order.
    static const std::initializer_list<StringEntry> entries = {
        {217, "Audio only"},
        {348, "Unknown"},
        {350, "16 bits"},
        {355, "Unknown size"},
        {938, "Production host of the video editor"},
        {1069, "Not applicable"},
        {1250, "Select exactly two productions to compare."},
        {1252, "Select a production to see its details."},
        {1253, "(all productions)"},
        {1254, "Take over the settings of this production into the wizard?"},
        {1318, "Delete the selected productions with all their files?"},
        {1355, "The add-in %s could not be updated."},
        {3045, "Production history"},
        {3055, "Compare productions"},
        {3086, "Name"},
        {3087, "Output type"},
        {3088, "Estimated time"},
        {3089, "Estimated size"},
        {3090, "Frame size"},
        {3091, "Frame rate"},
        {3092, "Video compressor"},
        {3093, "Colours"},
        {3094, "Production time"},
        {3095, "Size"},
        {3096, "Produced on"},
        {3097, "Length"},
        {3098, "Production: "},
        {3099, "File: "},
        {3100, "Length: "},
        {3101, "Size: "},
        {3102, "Estimated size for the whole project: "},
        {3103, "Production time: "},
        {3104, "Estimated time for the whole project: "},
        {61300, "The add-in %s failed:"},
        {61303, "The add-in %s cannot tell whether it has an update."},
        {61304, "The add-ins could not be loaded (%s)."},
        {61305, "The add-in %s has no settings to change."},
        {61309, "Output: %s"},
        {61420, "The production history entry %s is damaged and was left out: %s"},
        {61421, "The add-in %s was not loaded: %s"},
        {61422, "Open results"},
        {61423, "Delete"},
        {61424, "Take over settings"},
        {61425, "Compare"},
        {61530, "Production &history..."},
        {1350, "Only a production that made audio alone can be taken over here."},
        {1351, "This production made audio alone; its settings cannot be taken over here."},
    };
    // Begin and end are plain pointers into the static array, so the caller gets a view without a
    // copy.
    return {entries.begin(), entries.end()};
}
