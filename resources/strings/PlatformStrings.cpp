// Texts of the platform stand-ins, by id.
#include "resources/StringTable.h"

#include <initializer_list>

std::span<const StringEntry> PlatformStrings()
{
    static const std::initializer_list<StringEntry> entries = {
    };
    return {entries.begin(), entries.end()};
}
