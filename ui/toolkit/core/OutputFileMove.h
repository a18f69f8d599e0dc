#pragma once
// Moves a finished output file to its final path quietly: the target's folder is
// created, an existing target is replaced, and a move across file systems copies
// through a temporary file beside the target before the source is removed.
#include <wx/string.h>

// False, with the source left in place, when the file could not be moved.
bool MoveOutputFile(const wxString& source, const wxString& target);
