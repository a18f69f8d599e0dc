// Texts of the dialogs and options, by id.
#include "resources/StringTable.h"

#include <initializer_list>

std::span<const StringEntry> DialogStrings()
{
    static const std::initializer_list<StringEntry> entries = {
    };
    return {entries.begin(), entries.end()};
}
