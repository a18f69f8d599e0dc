#pragma once
// What the export progress dialog shows of a batch of files, without a window: the
// six texts of each result row, the state of a file against the count of finished
// files, the percent over all files and the "file k of n" text.
#include <array>

#include <wx/string.h>

#include "ui/toolkit/core/ExportFileList.h"

enum class ExportFileState {
    Waiting,  // not produced yet
    Finished, // produced
    Skipped,  // finished without a production: marked by a check or empty
};

// Columns of the result list, left to right.
enum ExportResultColumn : int {
    ExportColumnFile,
    ExportColumnState,
    ExportColumnStarted,
    ExportColumnEnded,
    ExportColumnOutput,
    ExportColumnSource,
    ExportColumnCount
};

using ExportResultRow = std::array<wxString, ExportColumnCount>;

class ExportBatchProgress {
public:
    // Files before finishedCount are done; the others wait.
    static ExportFileState StateOf(int index, int finishedCount, bool marked);
    static wxString StateText(ExportFileState state);
    static ExportResultRow RowTexts(const ExportFileInfo& file, ExportFileState state);
    // Header text of a column.
    static wxString ColumnHeading(int column);

    // The finished files' whole shares plus the running file's share of the overall
    // percent of its own run; within 0 .. 100 once every file is done.
    static double AllFilesPercent(int finishedCount, int fileCount, double overallPercent);
    // "File k of n" for the file that runs; the last file once all are done.
    static wxString FileCounterText(int finishedCount, int fileCount);
};
