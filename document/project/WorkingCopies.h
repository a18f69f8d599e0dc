#pragma once
// Working copies: the auto-saved state of the open project, kept in a private folder
// ($XDG_STATE_HOME/framewright/working/) apart from the file the user saved, and
// offered back when the program ended without saving. Used on the user-interface
// thread only.
#include <wx/string.h>

// The working-copy folder, created when missing.
void GetWorkingCopyFolder(wxString* out);
wxString GetWorkingCopyPath();
void SetWorkingCopyPath(const wxString& path);
// True for a path inside the working-copy folder that carries the working-copy suffix;
// a path read from a project file is used only then.
bool IsWorkingCopyPath(const wxString& path);
// The current working-copy path, made for the project when needed; empty when no
// name could be made.
wxString CreateWorkingCopyName(const wxString& projectPath);
// Deletes the current working copy unless it is keep, and forgets it.
void DiscardWorkingCopy(const wxString& keep);
// On opening a project: offers a working copy newer than the project (the user may
// take it over the project file) and makes it current. A stored path that is not a
// working copy is ignored. True when the project file now holds the working copy, so
// the caller opens it again; a copy that failed leaves the project file as it was and
// tells the user.
bool RecoverOrCreateWorkingCopy(wxString& workingCopy, const wxString& projectPath);
