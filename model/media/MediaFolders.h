#pragma once
// Folders where the model looks for and keeps media of its own.
#include <wx/string.h>

// The program's folder inside the user's documents, where new media and object files
// go by default; ends in a separator.
wxString GetDefaultMediaFolder();
// The folder of the running program; ends in a separator.
wxString GetProgramFolderPath();
