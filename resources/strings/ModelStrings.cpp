// Texts of the timeline model, by id.
#include "resources/StringTable.h"

#include <initializer_list>

std::span<const StringEntry> ModelStrings()
{
    static const std::initializer_list<StringEntry> entries = {
    };
    return {entries.begin(), entries.end()};
}
