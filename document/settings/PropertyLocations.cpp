#include "document/settings/PropertyLocations.h"

#include "document/settings/OutputFormatRecord.h"
#include "document/settings/PropertyDefinitions.h"

namespace {

// Entries whose key has no definition are skipped.
template <typename Entries>
auto FindEntry(const wxString& name, Entries& entries) -> decltype(&entries.front())
{
    for (auto& entry : entries) {
        const PropertyDefinition* definition = FindPropertyDefinition(entry.key);
        if (definition && name.CmpNoCase(definition->name) == 0)
            return &entry;
    }
    return nullptr;
}

} // namespace

wxString GetFolderLocation(const wxString& name, const OutputFormatRecord* record)
{
    if (!record)
        return wxString();
    const PropertyValue* entry = FindEntry(name, record->valueList.Entries());
    return entry ? entry->text : wxString();
}

void SetFolderLocation(const wxString& text, const wxString& name, OutputFormatRecord* record)
{
    if (!record)
        return;
    std::vector<PropertyValue>& entries = record->valueList.Entries();
    if (PropertyValue* entry = FindEntry(name, entries)) {
        entry->text = text;
        return;
    }
    for (const PropertyDefinition& definition : PropertyDefinitionTable()) {
        if (!definition.name)
            break;
        if (name.CmpNoCase(definition.name) == 0) {
            entries.push_back({definition.key, text, definition.flag ? 0 : 1});
            return;
        }
    }
}
