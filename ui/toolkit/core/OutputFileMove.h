#pragma once
// Moves a finished output file to its final path quietly: the target's folder is
// created, an existing target is replaced, and a move across file systems copies
// through a temporary file beside the target before the source is removed.
#include <wx/string.h>

// False, with the source left in place and reason (when given) saying why, when the
// file could not be moved.
bool MoveOutputFile(const wxString& source, const wxString& target, wxString* reason = nullptr);
// Puts source, a finished output that could not be moved to target, under target's
// file name in source's own folder (numbered when that name is taken), so that it is
// never taken for an intermediate file a killed production left; where it now lies.
wxString KeepOutputFileAside(const wxString& source, const wxString& target);
