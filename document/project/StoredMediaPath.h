#pragma once
// Media paths read from a project file are outside input: a bare name lies in the
// project's folder, and a path that climbs out of it with ".." is refused.
#include <wx/string.h>

// The path to use for stored, or an empty text when it is refused. An absolute path
// stays as it is; a relative one is reduced to its file name in projectPath's folder
// (or the bare name when there is no project path).
wxString ResolveStoredMediaPath(const wxString& stored, const wxString& projectPath);
