// Texts of the application and main window, by id.
#include "resources/StringTable.h"

#include <initializer_list>

std::span<const StringEntry> AppStrings()
{
    static const std::initializer_list<StringEntry> entries = {
    };
    return {entries.begin(), entries.end()};
}
