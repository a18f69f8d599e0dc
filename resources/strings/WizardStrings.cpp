// Texts of the production wizards, by id.
#include "resources/StringTable.h"

#include <initializer_list>

std::span<const StringEntry> WizardStrings()
{
    static const std::initializer_list<StringEntry> entries = {
    };
    return {entries.begin(), entries.end()};
}
