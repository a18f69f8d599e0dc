#pragma once
// The production information texts a record carries (title, date, folders and the
// like), each under the key of its property definition. Stored as one nested list.
#include <vector>

#include <wx/string.h>

class SettingsArchive;

struct PropertyValue {
    int key = 0;
    wxString text;
    int flag = 0; // the inverse of the definition's flag

    bool operator==(const PropertyValue&) const = default;
};

class PropertyValueList {
public:
    // Resets, copies (source in mode 1), stores or reads the list under name.
    void Visit(SettingsArchive& archive, const wxString& name, const PropertyValueList* source);

    std::vector<PropertyValue>& Entries() { return m_entries; }
    const std::vector<PropertyValue>& Entries() const { return m_entries; }

    bool operator==(const PropertyValueList&) const = default;

private:
    std::vector<PropertyValue> m_entries;
};
