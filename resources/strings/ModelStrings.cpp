// Texts of the timeline model, by id.
#include "resources/StringTable.h"

#include <initializer_list>

std::span<const StringEntry> ModelStrings()
{
    static const std::initializer_list<StringEntry> entries = {
        {190, "Chapter %d"},
        {311, "Start"},
        {937, "There is no clip at this time to attach the object to. Move the play position onto a clip and try again."},
    };
    return {entries.begin(), entries.end()};
}
