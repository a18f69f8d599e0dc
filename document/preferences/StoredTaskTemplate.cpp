#include "document/preferences/StoredTaskTemplate.h"

#include "document/settings/GeneralSettings.h"
#include "document/markup/MarkupDocument.h"
#include "document/sections/ModelListSections.h"

namespace {

const wxString kTemplateElement = wxT("taskTemplate");

} // namespace

// The template text is row 48 of the general settings and its cache row 49.
bool StoredTaskTemplate::Read(AnnotationElement* out) const
{
    // Nothing stored yet is a template without entries.
    if (m_settings.text48.empty())
        return true;
    const MarkupDocument document = MarkupDocument::FromText(m_settings.text48);
    MarkupDocument element;
    int cursor = 0;
    if (!document.FindChild(kTemplateElement, element, cursor))
        return false;
    int at = 0;
    ModelListSections::ReadAnnotationValues(element, at, *out);
    return true;
}

bool StoredTaskTemplate::GetEntry(int index, AnnotationSubRecord* out) const
{
    AnnotationElement element;
    if (!Read(&element) || index < 0 || index >= static_cast<int>(element.subRecords.size()))
        return false;
    *out = element.subRecords[static_cast<size_t>(index)];
    return true;
}

bool StoredTaskTemplate::SetEntry(int index, const AnnotationSubRecord& record)
{
    AnnotationElement element;
    // An index past the end would leave a run of empty entries before it.
    if (!Read(&element) || index < 0 || index > static_cast<int>(element.subRecords.size()))
        return false;
    if (index == static_cast<int>(element.subRecords.size()))
        element.subRecords.push_back(record);
    else
        element.subRecords[static_cast<size_t>(index)] = record;
    MarkupDocument document;
    document.BeginElement(kTemplateElement);
    ModelListSections::WriteAnnotationValues(document, element);
    document.EndElement(kTemplateElement);
    m_settings.text48 = document.Text();
    m_settings.text49.clear();
    return true;
}
