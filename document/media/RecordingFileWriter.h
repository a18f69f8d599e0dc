#pragma once
// Writes a recording file: an element-tree document naming the recording's parts and
// carrying its markers, captions and recorded input activity. Part files in the
// recording's own folder are named by file name alone, so the folder can move.
#include "model/media/RecordingContent.h"
#include "platform/base/HResult.h"

class MarkupDocument;

class RecordingFileWriter {
public:
    static void WriteTo(const RecordingContent& content, const wxString& folder, MarkupDocument& document);
    // Writes through a temporary file; E_FAIL leaves an existing file as it was.
    static HResult Write(const wxString& path, const RecordingContent& content);
};
