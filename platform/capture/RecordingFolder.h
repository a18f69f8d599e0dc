#pragma once
// Recordings are captured into the user's own folder ($XDG_DATA_HOME/framewright/
// recordings/, readable by the user alone), each into a file created exclusively
// under a name no other file has, so no other user or program can put a file or a
// link in its place.
#include <wx/string.h>

wxString GetRecordingFolder();

// Creates an empty file of the extension ("wav", "mkv") in folder (the recording
// folder when empty) and returns its path; empty with error set when that failed.
wxString CreateRecordingFile(const wxString& extension, wxString* error, const wxString& folder = {});
