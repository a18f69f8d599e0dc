// Texts of playback and preview, by id.
#include "resources/StringTable.h"

#include <initializer_list>

std::span<const StringEntry> PlaybackStrings()
{
    static const std::initializer_list<StringEntry> entries = {
        {61264, "18"},
    };
    return {entries.begin(), entries.end()};
}
