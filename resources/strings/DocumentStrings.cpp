// Texts of the project document and settings, by id.
#include "resources/StringTable.h"

#include <initializer_list>

std::span<const StringEntry> DocumentStrings()
{
    static const std::initializer_list<StringEntry> entries = {
    };
    return {entries.begin(), entries.end()};
}
