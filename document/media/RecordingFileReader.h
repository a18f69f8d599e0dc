#pragma once
// Reads a recording file (RecordingFileWriter). A recording file is outside input:
// every activity block is checked against the size of its records and a limit, and
// relative part names are taken in the recording's own folder.
#include "model/media/RecordingContent.h"
#include "platform/base/HResult.h"

class MarkupDocument;

class RecordingFileReader {
public:
    // More records than this in one activity list make the file unreadable.
    static constexpr size_t MaxActivityRecords = 16 * 1024 * 1024;

    // E_FAIL for a missing, oversized or malformed file; the reader is then empty.
    HResult Open(const wxString& path);
    HResult ReadFrom(const MarkupDocument& document, const wxString& folder);

    void GetPart1(wxString* out) const { *out = m_content.parts[0]; }
    void GetPart2(wxString* out) const { *out = m_content.parts[1]; }
    void GetPart3(wxString* out) const { *out = m_content.parts[2]; }
    // The marker entries; false when the recording has none.
    bool GetInfo(std::vector<RecordingEntry>* markers) const;
    const RecordingContent& Content() const { return m_content; }

private:
    RecordingContent m_content;
};
