#pragma once
// Numbered recordings: screen recordings named "<number>.<RecordingExtension>" that
// the model addresses by their number.
#include <wx/string.h>

// The extension of numbered-recording files, without the dot.
inline const wxString RecordingExtension = wxT("fwrec");

// Whether extension (without the dot) is one that earlier versions gave recordings;
// such files are read as recordings of the current extension.
bool IsOlderRecordingExtension(const wxString& extension);
// Whether extension (without the dot) is the current or an older recording extension.
bool IsRecordingExtension(const wxString& extension);
// Whether path names a recording file, by the current or an older extension.
bool IsRecordingFilePath(const wxString& path);
// path with an older recording extension replaced by the current one.
wxString WithCurrentRecordingExtension(const wxString& path);

// The recording number that path names, or -1 when the file name does not carry the
// recording extension. A title that is not a number reads as 0.
int ParseRecordingNumber(const wxString& path);
