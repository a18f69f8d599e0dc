/*
 * Derives the dialog's texts and percentages from plain counts and file records, keeping no state
 * between calls. StateOf turns a file's position into a state, which RowTexts then words for the
 * list.
 */
#include "ui/toolkit/core/ExportBatchProgress.h"

#include <algorithm>

#include "platform/files/PathHelpers.h"
#include "resources/StringTable.h"
#include "ui/toolkit/core/ProgressDialogEntry.h"
#include "ui/toolkit/core/ToolkitIds.h"

namespace {

// Keeps an empty batch from dividing by zero; its counter reads as file 1 of 1.
int CountOrOne(int fileCount) { return fileCount > 0 ? fileCount : 1; }

} // namespace

ExportFileState ExportBatchProgress::StateOf(int index, int finishedCount, bool marked)
{
    // The mark is ignored until the file's turn has passed, so a marked file further on still
    // shows as waiting.
    if (index >= finishedCount)
        return ExportFileState::Waiting;
    return marked ? ExportFileState::Skipped : ExportFileState::Finished;
}

wxString ExportBatchProgress::StateText(ExportFileState state)
{
    switch (state) {
    case ExportFileState::Finished:
        return LoadResourceString(IDS_EXPORT_FILE_FINISHED);
    case ExportFileState::Skipped:
        return LoadResourceString(IDS_EXPORT_FILE_SKIPPED);
    case ExportFileState::Waiting:
        break;
    }
    return LoadResourceString(IDS_EXPORT_FILE_WAITING);
}

ExportResultRow ExportBatchProgress::RowTexts(const ExportFileInfo& file, ExportFileState state)
{
    ExportResultRow row;
    row[ExportColumnFile] = GetFileNameOfPath(file.path);
    row[ExportColumnState] = StateText(state);
    row[ExportColumnStarted] = file.startTime;
    row[ExportColumnEnded] = file.endTime;
    row[ExportColumnOutput] = file.outputPath;
    row[ExportColumnSource] = file.path;
    return row;
}

wxString ExportBatchProgress::ColumnHeading(int column)
{
    // The heading ids must be consecutive and in the order of ExportResultColumn.
    return LoadResourceString(IDS_EXPORT_COLUMN_FILE + column);
}

double ExportBatchProgress::AllFilesPercent(int finishedCount, int fileCount, double overallPercent)
{
    const int files = CountOrOne(fileCount);
    // With four files, one finished and the next at 50 percent, this is 25 + 12.5 = 37.5.
    const double percent = ProgressFullScale / files * finishedCount + overallPercent / files;
    // When the last file is done, its run's percent would count on top of it.
    return std::clamp(percent, 0.0, ProgressFullScale);
}

wxString ExportBatchProgress::FileCounterText(int finishedCount, int fileCount)
{
    const int files = CountOrOne(fileCount);
    return FormatResourceString(IDS_EXPORT_FILE_OF, std::min(finishedCount + 1, files), files);
}
