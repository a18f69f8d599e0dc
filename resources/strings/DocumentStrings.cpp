// Texts of the project document and settings, by id.
#include "resources/StringTable.h"

#include <initializer_list>

// Text 591 puts the quotes round the folder itself, so callers pass the bare path. Text 394 takes
// one text argument, the name after "of".
std::span<const StringEntry> DocumentStrings()
{
    static const std::initializer_list<StringEntry> entries = {
        {393, "Production information"},
        {394, "Production settings of %s"},
        {591, "The work folder \"%s\" cannot be created or used. Choose another folder in the preferences."},
        {881, "Standard layout"},
        {882, "No media file"},
        {976, "Start"},
        {3151, "Untitled project"},
        {34040, "player-picture.png"},
    };
    // Valid after the return because the list is static.
    return {entries.begin(), entries.end()};
}
