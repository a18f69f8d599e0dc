// Texts of the object and caption editors, by id.
#include "resources/StringTable.h"

#include <initializer_list>

std::span<const StringEntry> EditorStrings()
{
    static const std::initializer_list<StringEntry> entries = {
    };
    return {entries.begin(), entries.end()};
}
