#pragma once
// The checks of a working folder typed on the general preferences page, before the
// folder is looked for on disk: not empty, ending in a separator, taken inside the
// program's data folder when relative, and free of characters that file dialogs and
// the outputs' names refuse.
#include <wx/string.h>

struct WorkFolderText {
    wxString folder;  // the folder as it will be used
    int refusal = 0;  // the string of the message when it is refused
};

WorkFolderText CheckWorkFolderText(const wxString& text, const wxString& programDataFolder);
