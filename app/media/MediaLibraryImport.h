#pragma once
// Puts media files into the project's media library: each file is registered with
// the timeline model as a media path and appended to the library's list, in the
// order given; a file the library lists already is not listed twice.
#include <vector>

#include <wx/string.h>

class ProjectDocument;

// The number of files newly listed; the project is marked modified when any was.
int AddFilesToLibrary(ProjectDocument& document, const std::vector<wxString>& paths);
