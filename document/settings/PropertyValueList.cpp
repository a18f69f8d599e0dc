#include "document/settings/PropertyValueList.h"

#include "document/markup/MarkupDocument.h"
#include "document/settings/SettingsArchive.h"

namespace {

const wxString kEntryElement = "Property";
const wxString kKeyValue = "Key";
const wxString kTextValue = "Text";
const wxString kFlagValue = "Flag";

MarkupDocument WriteEntries(const std::vector<PropertyValue>& entries)
{
    MarkupDocument document;
    for (const PropertyValue& entry : entries) {
        document.BeginElement(kEntryElement);
        document.WriteValue(kKeyValue, MarkupValueType::Int32, entry.key);
        document.WriteText(kTextValue, entry.text);
        document.WriteValue(kFlagValue, MarkupValueType::Int32, entry.flag);
        document.EndElement(kEntryElement);
    }
    return document;
}

std::vector<PropertyValue> ReadEntries(const MarkupDocument& document)
{
    std::vector<PropertyValue> entries;
    MarkupDocument element;
    int cursor = 0;
    while (document.FindChild(kEntryElement, element, cursor)) {
        PropertyValue entry;
        int inner = 0;
        element.ReadTypedInt(kKeyValue, entry.key, inner, MarkupValueType::Int32);
        inner = 0;
        element.ReadText(kTextValue, entry.text, inner);
        inner = 0;
        element.ReadTypedInt(kFlagValue, entry.flag, inner, MarkupValueType::Int32);
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace

void PropertyValueList::Visit(SettingsArchive& archive, const wxString& name, const PropertyValueList* source)
{
    MarkupDocument document;
    switch (archive.Mode()) {
    case ArchiveMode::Reset:
        m_entries.clear();
        break;
    case ArchiveMode::Copy:
        if (source && source != this)
            m_entries = source->m_entries;
        break;
    case ArchiveMode::WriteProfile:
    case ArchiveMode::WriteDocument:
        document = WriteEntries(m_entries);
        archive.VisitSubDocument(name, document, wxString(), nullptr);
        break;
    case ArchiveMode::ReadProfile:
    case ArchiveMode::ReadDocument:
        archive.VisitSubDocument(name, document, wxString(), nullptr);
        m_entries = ReadEntries(document);
        break;
    }
}
