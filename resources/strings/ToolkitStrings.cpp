// Texts of the UI toolkit, by id.
#include "resources/StringTable.h"

#include <initializer_list>

std::span<const StringEntry> ToolkitStrings()
{
    static const std::initializer_list<StringEntry> entries = {
    };
    return {entries.begin(), entries.end()};
}
