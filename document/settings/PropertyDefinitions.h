#pragma once
// The fixed table of production information properties: each has a key, the dialog
// control that edits it and the name under which it is stored and described. The
// table ends with a record whose name is null.
#include <span>

struct PropertyDefinition {
    int key;
    int controlId;
    const wchar_t* name;
    int word1;
    int word2;
    int flag; // set for properties that stay with the project file
};

// Every record of the table, the end record included.
std::span<const PropertyDefinition> PropertyDefinitionTable();
// The named record with that key, or null.
const PropertyDefinition* FindPropertyDefinition(int key);

// Names of the properties the back ends and the project read by name.
namespace PropertyName {
inline constexpr const wchar_t* kTitle = L"Title";
inline constexpr const wchar_t* kAuthor = L"Author";
inline constexpr const wchar_t* kCopyright = L"Copyright";
inline constexpr const wchar_t* kDescription = L"Description";
inline constexpr const wchar_t* kDate = L"Date";
inline constexpr const wchar_t* kOutputTitle = L"OutputTitle";
inline constexpr const wchar_t* kOutputFolder = L"OutputFolder";
} // namespace PropertyName
