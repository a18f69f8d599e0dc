// Texts of the panes, by id.
#include "resources/StringTable.h"

#include <initializer_list>

std::span<const StringEntry> PaneStrings()
{
    static const std::initializer_list<StringEntry> entries = {
    };
    return {entries.begin(), entries.end()};
}
