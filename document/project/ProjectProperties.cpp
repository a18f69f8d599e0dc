/*
 * Carries the project's property texts between the output format's value list and the project
 * markup. Write puts out the entries whose definition is flagged, Read turns such an element back
 * into plain values without touching any document, and Apply merges those values into the list and
 * then settles the project date. Keeping Read apart from Apply lets a caller parse first and
 * change the format later.
 */
#include "document/project/ProjectProperties.h"

#include "document/DocumentIds.h"
#include "document/sections/ListSection.h"
#include "document/markup/MarkupDocument.h"
#include "document/settings/OutputFormatRecord.h"
#include "document/project/ProjectFormat.h"
#include "document/settings/PropertyLocations.h"
#include "document/settings/PropertyDefinitions.h"
#include "resources/StringTable.h"

#include <algorithm>

#include <wx/datetime.h>

using namespace ProjectFormat;

namespace ProjectProperties {

namespace {

// The pointer goes into the vector, so it holds only until an entry is added or erased.
PropertyValue* FindByKey(std::vector<PropertyValue>& entries, int key)
{
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const PropertyValue& e) { return e.key == key; });
    return found == entries.end() ? nullptr : &*found;
}

// The stored date when the whole text reads as one, else the current local time.
wxDateTime ProjectDate(const wxString& stored)
{
    wxDateTime date;
    wxString::const_iterator end;
    // The date with time is tried first, because a date parse alone would stop before the time and
    // miss the end of the text.
    if (!stored.empty() && (date.ParseDateTime(stored, &end) || date.ParseDate(stored, &end)) && end == stored.end())
        return date;
    return wxDateTime::Now();
}

} // namespace

void Write(const PropertyValueList& list, MarkupDocument& out)
{
    out.BeginElement(PropertyListElement);
    for (const PropertyValue& entry : list.Entries()) {
        const PropertyDefinition* definition = FindPropertyDefinition(entry.key);
        // Keys without a definition are left out as well.
        if (!definition || !definition->flag)
            continue;
        out.BeginElement(PropertyElement);
        out.WriteValue(PropertyKeyValue, MarkupValueType::Int32, entry.key);
        out.WriteText(PropertyTextValue, entry.text);
        out.EndElement(PropertyElement);
    }
    out.EndElement(PropertyListElement);
}

std::vector<PropertyValue> Read(const MarkupDocument& element)
{
    std::vector<PropertyValue> read;
    ListSection::ReadElements(element, PropertyElement, [&](const MarkupDocument& entry, int& at) {
        PropertyValue value;
        // An entry without a readable key is dropped, as nothing could match it later.
        if (!entry.ReadTypedInt(PropertyKeyValue, value.key, at, MarkupValueType::Int32))
            return;
        entry.ReadText(PropertyTextValue, value.text, at);
        read.push_back(value);
    });
    return read;
}

void Apply(OutputFormatRecord& format, const std::vector<PropertyValue>& read)
{
    std::vector<PropertyValue>& entries = format.valueList.Entries();
    // Runs from the back so that an erase does not shift entries still to be checked.
    for (size_t index = entries.size(); index > 1; --index) {
        if (entries[index - 1].flag == 0)
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index - 1));
    }
    for (const PropertyValue& value : read) {
        // When a key occurs twice in the file, the later text wins.
        if (PropertyValue* entry = FindByKey(entries, value.key)) {
            entry->text = value.text;
            entry->flag = 0;
        } else {
            entries.push_back({value.key, value.text, 0});
        }
    }
    // Looked up after the merge, so that a date from the file counts.
    const wxString stored = GetFolderLocation(PropertyName::kDate, &format);
    SetFolderLocation(ProjectDate(stored).Format(LoadResourceString(IDS_PROJECT_DATE_FORMAT)), PropertyName::kDate,
                      &format);
}

} // namespace ProjectProperties
