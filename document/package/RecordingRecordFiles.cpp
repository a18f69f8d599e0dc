/*
 * Keeps the model's recording records in line with the timeline items that refer to them. One
 * shared walk finds the items; one function uses the numbers it yields to drop records, the other
 * to give records a path. Both take the model's record lock before they touch a record.
 */
#include "document/package/RecordingRecordFiles.h"

#include <set>

#include "model/media/RecordingNumber.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "platform/files/PathHelpers.h"

namespace {

// The numbered-recording items of the media streams, by recording number.
template <typename Visit>
void VisitRecordingItems(const TimelineModel& model, Visit visit)
{
    for (const auto& [id, item] : model.GetItemMap()) {
        if (!IsMediaStream(item->stream) || !item->HasFlag(ItemFlagRecording))
            continue;
        const int number = ParseRecordingNumber(item->path);
        if (number >= 0)
            visit(number, *item);
    }
}

} // namespace

void DropUnusedRecordingRecords(TimelineModel& model, const std::vector<wxString>& fileList)
{
    // Numbers from both sources go into one set before a record is dropped, so a recording that
    // only the file list names keeps its record.
    std::set<int> used;
    VisitRecordingItems(model, [&](int number, const TimelineItem&) { used.insert(number); });
    for (const wxString& path : fileList) {
        if (IsRecordingFilePath(path))
            used.insert(ParseRecordingNumber(path));
    }
    const auto lock = model.LockRecordingRecords();
    for (const int number : model.GetRecordingRecordNumbers()) {
        if (!used.count(number))
            model.DropRecordingRecord(number);
    }
}

void FillRecordingRecordPaths(TimelineModel& model)
{
    const auto lock = model.LockRecordingRecords();
    VisitRecordingItems(model, [&](int number, const TimelineItem& item) {
        RecordingRecord* record = nullptr;
        // Only an empty path is filled, so when several items carry the same number the first one
        // visited decides.
        if (model.FindRecordingRecord(number, &record) && record->filePath.empty())
            record->filePath = item.path;
    });
}
