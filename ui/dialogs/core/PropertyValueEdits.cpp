/*
 * Reads and writes property values by a linear search on the key, so if a key occurs twice, Shown
 * and Store both work on its first entry.
 */
#include "ui/dialogs/core/PropertyValueEdits.h"

namespace PropertyValueEdits {

wxString Shown(const PropertyValueList& list, int key)
{
    for (const PropertyValue& entry : list.Entries())
        if (entry.key == key)
            return entry.text;
    return wxString();
}

void Store(PropertyValueList& list, const PropertyDefinition& definition, const wxString& text)
{
    if (text.empty())
        return;
    const wxString kept = text.Left(kLongestText);
    // The stored flag is the inverse of the definition's: a set flag is stored as 0, a clear one
    // as 1.
    const int flag = definition.flag ? 0 : 1;
    for (PropertyValue& entry : list.Entries()) {
        if (entry.key == definition.key) {
            entry.text = kept;
            entry.flag = flag;
            return;
        }
    }
    list.Entries().push_back({definition.key, kept, flag});
}

const PropertyDefinition* DefinitionOfControl(int controlId)
{
    for (const PropertyDefinition& definition : PropertyDefinitionTable())
        if (definition.name && definition.controlId == controlId)
            return &definition;
    return nullptr;
}

} // namespace PropertyValueEdits
