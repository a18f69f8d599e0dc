#pragma once
// Where the editor keeps its files, following the XDG base-directory rules: settings
// in the config folder, working copies in the state folder, thumbnails and other
// rebuildable files in the cache folder, user presets, styles and add-ins in the data
// folder. Each text ends in a separator; none of these creates its folder.
#include <wx/string.h>

// $XDG_CONFIG_HOME/framewright/ (default ~/.config/framewright/).
wxString GetConfigFolder();
// $XDG_STATE_HOME/framewright/ (default ~/.local/state/framewright/).
wxString GetStateFolder();
// $XDG_CACHE_HOME/framewright/ (default ~/.cache/framewright/).
wxString GetCacheFolder();
// $XDG_DATA_HOME/framewright/ (default ~/.local/share/framewright/).
wxString GetDataFolder();

// The data shipped with the program (transition pictures, presets, player templates,
// help): $FW_SOURCE_DIR/data/ when set, else the install's share/framewright/ beside
// the executable's folder, else the data/ folder of the source tree the executable
// was built in. When none exists, the install's folder.
wxString GetShippedDataFolder();

// The folder of the running program's executable; empty when it cannot be read.
wxString GetExecutableFolder();

// The user's documents folder (XDG_DOCUMENTS_DIR of user-dirs.dirs when that folder
// exists, else ~/Documents when it exists, else the home folder). The file is read
// once per process; whether the folders exist is looked at each time.
wxString GetUserDocumentsFolder();
// The home folder ($HOME, else the password database's entry).
wxString GetHomeFolder();

// Whether path lies inside the user's own folders: the home folder, the XDG base
// folders and the documents folder (links resolved as far as they exist). A folder
// named from outside (a preset, a project) is made only there unless the user agrees.
bool IsInUserFolders(const wxString& path);
