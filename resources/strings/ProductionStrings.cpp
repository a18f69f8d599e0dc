// Texts of the production engine, by id.
#include "resources/StringTable.h"

#include <initializer_list>

std::span<const StringEntry> ProductionStrings()
{
    static const std::initializer_list<StringEntry> entries = {
    };
    return {entries.begin(), entries.end()};
}
