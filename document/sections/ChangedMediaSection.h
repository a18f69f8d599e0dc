#pragma once
// The media of a project that changed on disk since it was saved, as a project file
// lists them: which item of which stream, its place on the timeline and its file.
#include <cstdint>
#include <vector>

#include <wx/string.h>

class MarkupDocument;

struct ChangedMediaRecord {
    int stream = 0;
    int itemNumber = 0; // the item's position in its stream
    int64_t start = 0;
    int64_t end = 0;
    wxString path;
};

namespace ChangedMediaSection {

// The records of the element, in file order. Records without an absolute path of
// their own (or one that climbs with ".."), with a negative position or an end before
// their start are passed over.
std::vector<ChangedMediaRecord> Read(const MarkupDocument& element);

} // namespace ChangedMediaSection
