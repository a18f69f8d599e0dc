#pragma once
// The files of numbered recordings as the package and media-copy operations see them:
// which paths are recording files, which records no item nor file-list entry uses any
// more, and the file a record stands for when it has none of its own yet. UI thread;
// each walk holds the model's recording-record lock.
#include <vector>

#include <wx/string.h>

#include "model/media/RecordingNumber.h" // IsRecordingFilePath

class TimelineModel;

// Gives up every record whose number neither a numbered-recording item of a media
// stream nor a recording entry of fileList names.
void DropUnusedRecordingRecords(TimelineModel& model, const std::vector<wxString>& fileList);

// A record without a file takes the path of the numbered-recording item that names it
// (the item reader gives such paths the recording extension).
void FillRecordingRecordPaths(TimelineModel& model);
