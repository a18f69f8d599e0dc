#pragma once
// The details text the media library shows for one of the program's recordings: the
// details of each media file the recording names.
#include <wx/string.h>

inline const wxString RecordingHeadingSeparator = wxT(":\n");
inline const wxString RecordingSectionEnd = wxT("\n\n");

// Always 0; sections whose files are missing or give no details are left out.
int FormatRecordingDetails(const wxString& path, wxString* out);
