#pragma once
// Where presets live: one settings document per preset, named after the preset, in
// the user's preset folder; the shipped presets in the shipped-data folder.
#include <wx/string.h>

// The extension of preset documents, and the wildcard that finds them.
inline constexpr const char* kPresetExtension = "fwpreset";
inline constexpr const char* kPresetPattern = "*.fwpreset";

// The user's preset folder ($XDG_DATA_HOME/framewright/presets/). True when it
// exists, after creating it and its parents when create is set.
bool GetPresetFolder(wxString* path, bool create);
// The presets shipped with the program.
wxString GetShippedPresetFolder();
// A preset name becomes a file name: it must not be empty nor start with a dot (which
// covers "." and ".."), nor hold a path separator or NUL, so that a preset's file
// stays inside the preset folder and is found again when the presets are loaded.
bool IsValidPresetName(const wxString& name);
// folder + name + the preset extension.
wxString PresetFilePath(const wxString& folder, const wxString& name);
