// Texts of the timeline editor, by id.
#include "resources/StringTable.h"

#include <initializer_list>

std::span<const StringEntry> TimelineStrings()
{
    static const std::initializer_list<StringEntry> entries = {
    };
    return {entries.begin(), entries.end()};
}
