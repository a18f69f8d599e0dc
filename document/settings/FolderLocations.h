#pragma once
// The folders the settings fall back on.
#include <wx/string.h>

// The base folder of the program's outputs: "Framewright/" in the user's documents.
wxString GetProgramFolder();
// The folder productions work in when the settings name none.
wxString GetDefaultWorkFolder();
// Makes folder usable: an empty text receives the default work folder, and a missing
// folder is created when create is set. True when the folder exists afterwards.
bool EnsureFolderPath(wxString& folder, bool create);
