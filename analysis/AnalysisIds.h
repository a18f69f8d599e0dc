#pragma once
// String ids and status codes of the input-activity analysis.

enum AnalysisStringId : int {
    StringAnalyzeAllStep = 1445,
    StringDeleteRegionItems = 1460,
    StringOutputTooSmall = 1463,
    StringAnalyzeRangeStep = 3143,
    StringNoActivityData = 3144,
    StringCaptureFitsOutput = 3145,
    StringNothingFound = 3146,
    StringNeverWholeArea = 3147,
    StringNoActivityEvent = 3148,
    StringNoRecordingHasData = 3149,
    StringCapturesFitOutput = 3150,
};

// What ReportStatus is told. 0 to 2 are shown at once; 3 to 6 are deferred to the
// summary (7), which shows the lowest of them.
enum AnalysisStatus : int {
    StatusNoActivityData = 0,
    StatusOutputTooSmall = 1,
    StatusCaptureFitsOutput = 2,
    StatusNoActivityEvent = 3,
    StatusNeverWholeArea = 4,
    StatusCapturesFitOutput = 5,
    StatusRecordingWithoutData = 6,
    StatusSummary = 7,
};
