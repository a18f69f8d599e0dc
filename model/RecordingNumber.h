#pragma once
// Numbered recordings: screen recordings named "<number>.<RecordingExtension>" that
// the model addresses by their number.
#include <wx/string.h>

// The extension of numbered-recording files, without the dot.
inline const wxString RecordingExtension = wxT("fwrec");

// The recording number that path names, or -1 when the file name does not carry the
// recording extension. A title that is not a number reads as 0.
int ParseRecordingNumber(const wxString& path);
