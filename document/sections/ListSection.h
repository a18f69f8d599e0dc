#pragma once
// The shape the list sections of a project file share: a section element holding one
// element per record, in list order. These walk the elements; the callers write and
// read each record's values.
#include "document/FreshIds.h"
#include "document/markup/MarkupDocument.h"
#include "document/project/ProjectFormat.h"
#include "model/timeline/RendererSurface.h"
#include "model/timeline/TimelineModel.h"

#include <memory>
#include <vector>

namespace ListSection {

// Writes one element per record; writeValues(out, record) writes the record's values.
template <class Records, class WriteValues>
void WriteElements(MarkupDocument& out, const wxString& elementName, const Records& records, WriteValues writeValues)
{
    for (const auto& record : records) {
        out.BeginElement(elementName);
        writeValues(out, record);
        out.EndElement(elementName);
    }
}

// Calls readValues(element, cursor) for each element of that name, in order, with a
// value cursor of its own starting at the element's first value.
template <class ReadValues>
void ReadElements(const MarkupDocument& section, const wxString& elementName, ReadValues readValues)
{
    MarkupDocument element;
    int cursor = 0;
    while (section.FindChild(elementName, element, cursor)) {
        int at = 0;
        readValues(element, at);
    }
}

// Writes a record list of the renderer under sectionName (an empty section when the
// model has no renderer).
template <class Record, class WriteValues>
void SaveRendererList(const TimelineModel& model, std::vector<Record> RendererSurface::*list, MarkupDocument& out,
                      const wxString& sectionName, const wxString& elementName, WriteValues writeValues)
{
    out.BeginElement(sectionName);
    if (const RendererSurface* renderer = model.GetRenderer())
        WriteElements(out, elementName, renderer->*list, writeValues);
    out.EndElement(sectionName);
}

template <class Record>
int& IdOf(std::unique_ptr<Record>& record) { return record->id; }
template <class Record>
int& IdOf(Record& record) { return record.id; }
template <class Record>
bool IsRead(const std::unique_ptr<Record>& record) { return record != nullptr; }
template <class Record>
bool IsRead(const Record&) { return true; }

// Replaces a record list of the renderer by the records readRecord(element, cursor)
// makes of the section's elements (a null pointer leaves the element out); repeated or
// unusable ids get fresh ones. S_FALSE, with nothing read, when there is no renderer.
template <class Record, class ReadRecord>
HResult LoadRendererList(TimelineModel& model, std::vector<Record> RendererSurface::*list,
                         const MarkupDocument& section, const wxString& elementName, ReadRecord readRecord)
{
    RendererSurface* renderer = model.GetRenderer();
    if (!renderer)
        return S_FALSE;
    std::vector<Record> records;
    ReadElements(section, elementName, [&](const MarkupDocument& element, int& cursor) {
        Record record = readRecord(element, cursor);
        if (IsRead(record))
            records.push_back(std::move(record));
    });
    GiveFreshIdsToRepeats(records, ProjectFormat::MaxStoredItemId, [](Record& record) -> int& { return IdOf(record); });
    renderer->*list = std::move(records);
    return S_OK;
}

} // namespace ListSection
