#pragma once
// The marker list that accompanies a produced video, and the folder of the
// separately installed component.
#include <cstdint>

#include <wx/string.h>

class TimelineMarkers;

// Writes the markers that fall into [rangeStart, rangeEnd] (all of them when either
// end is -1) to path as a UTF-8 document, each with its name and its time in seconds
// from the range start. False, after telling the user, when the file cannot be
// written; an existing file is then left as it was.
bool ExportMarkerList(const TimelineMarkers& markers, const wxString& path, int64_t rangeStart, int64_t rangeEnd);

// The folder of the separately installed component as the settings name it, when a
// folder is named and holds the component's confirming file.
bool FindRegisteredComponentFolder(wxString* folder);
inline constexpr const char* kComponentFolderEntry = "ComponentFolder";
inline constexpr const char* kComponentConfirmFile = "component.manifest";
