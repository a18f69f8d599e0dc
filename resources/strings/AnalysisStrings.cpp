// Texts of the input-activity analysis, by id.
#include "resources/StringTable.h"

#include <initializer_list>

std::span<const StringEntry> AnalysisStrings()
{
    static const std::initializer_list<StringEntry> entries = {
    };
    return {entries.begin(), entries.end()};
}
