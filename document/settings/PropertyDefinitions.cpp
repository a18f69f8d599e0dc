#include "document/settings/PropertyDefinitions.h"

#include <array>

namespace {

// Keys are stored in project files and settings: never renumber them. Controls
// 3082 to 3099 sit on the text pages of the folder options; 2157 to 2164 on its
// choices page.
constexpr std::array<PropertyDefinition, 25> kTable = {{
    {1, 3082, L"Title", 0, 0, 1},
    {2, 3083, L"Subject", 0, 0, 1},
    {3, 3084, L"Author", 0, 0, 1},
    {4, 3085, L"Copyright", 0, 0, 1},
    {5, 3086, L"Description", 0, 0, 1},
    {6, 3087, L"Keywords", 0, 0, 1},
    {7, 3088, L"Comments", 0, 0, 1},
    {8, 3089, L"Date", 0, 0, 1},
    {9, 3090, L"Publisher", 0, 0, 1},
    {10, 3091, L"Url", 0, 0, 1},
    {11, 3092, L"Album", 0, 0, 1},
    {12, 3093, L"Track", 0, 0, 1},
    {13, 3094, L"Genre", 0, 0, 1},
    {14, 3095, L"OutputTitle", 0, 0, 0},
    {15, 3096, L"OutputFolder", 0, 0, 0},
    {16, 3097, L"ProjectFolder", 0, 0, 0},
    {17, 3098, L"MediaFolder", 0, 0, 0},
    {18, 3099, L"PictureFolder", 0, 0, 0},
    {19, 243, L"Producer", 0, 0, 1},
    {20, 2164, L"Language", 0, 0, 1},
    {21, 2162, L"Category", 0, 0, 1},
    {22, 2157, L"Rating", 0, 0, 1},
    {23, 2159, L"Audience", 0, 0, 1},
    {24, 2163, L"Notes", 0, 0, 1},
    {0, 0, nullptr, 0, 0, 0},
}};

} // namespace

std::span<const PropertyDefinition> PropertyDefinitionTable()
{
    return kTable;
}

const PropertyDefinition* FindPropertyDefinition(int key)
{
    for (const PropertyDefinition& record : kTable)
        if (record.name && record.key == key)
            return &record;
    return nullptr;
}
