#pragma once
// The project's name in the main window's title.
#include <wx/string.h>

// path with the project extension appended unless it already ends with it.
wxString EnsureProjectExtension(const wxString& path);
// The window title for the project at path (an unsaved project when empty), with a
// mark while it has unsaved changes.
wxString ProjectWindowTitle(const wxString& path, bool modified);
