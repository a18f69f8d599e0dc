/*
 * Turns the child entries of an element into records, reading the values of one entry in stored
 * order through a single cursor, then keeping the record only if its path, position and times pass
 * the checks.
 */
#include "document/sections/ChangedMediaSection.h"

#include "document/markup/MarkupDocument.h"
#include "document/project/ProjectFormat.h"
#include "document/project/StoredMediaPath.h"

#include <wx/filename.h>

using namespace ProjectFormat;

namespace ChangedMediaSection {

std::vector<ChangedMediaRecord> Read(const MarkupDocument& element)
{
    std::vector<ChangedMediaRecord> records;
    int cursor = 0;
    MarkupDocument entry;
    while (element.FindChild(ChangedMediaEntry, entry, cursor)) {
        ChangedMediaRecord record;
        int at = 0;
        entry.ReadTypedInt(StreamValue, record.stream, at, MarkupValueType::Int32);
        entry.ReadTypedInt(IndexValue, record.itemNumber, at, MarkupValueType::Int32);
        entry.ReadValue64(StartValue, record.start, at);
        entry.ReadValue64(EndValue, record.end, at);
        entry.ReadText(PathValue, record.path, at);
        // Being absolute is not enough: the path must also come back non-empty from
        // ResolveStoredMediaPath.
        const bool safePath = wxFileName(record.path).IsAbsolute() && !ResolveStoredMediaPath(record.path, wxString()).empty();
        // An empty span is kept: start 5 with end 5 passes, start 5 with end 4 does not.
        if (safePath && record.itemNumber >= 0 && record.start >= 0 && record.end >= record.start)
            records.push_back(record);
    }
    return records;
}

} // namespace ChangedMediaSection
