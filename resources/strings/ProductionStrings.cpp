// Texts of the production engine, by id.
#include "resources/StringTable.h"

#include <initializer_list>

std::span<const StringEntry> ProductionStrings()
{
    static const std::initializer_list<StringEntry> entries = {
        {531, "The file is not a valid AVI file, or its format is not supported."},
        {532, "There is not enough memory to process the AVI file."},
        {533, "The AVI file could not be read. It may be damaged or incomplete."},
        {535, "The AVI file could not be opened."},
        {538, "The video compression component is not installed."},
        {539, "No compressor is available for the chosen video format."},
        {540, "This operation is not supported for the AVI file."},
    };
    return {entries.begin(), entries.end()};
}
