#pragma once
// Loads an overlay object from an object file: the first object the file describes,
// given a fresh object id from the process-wide counter of loaded objects.
#include "model/overlays/OverlayObject.h"

#include <memory>

#include <wx/string.h>

// The extension of object files, without the dot.
inline const wxString ObjectFileExtension = wxT("fwobj");
// Whether path ends, without regard to case, in the object file extension.
bool IsObjectFilePath(const wxString& path);

// Null for a file that cannot be read whole or describes no object; no id is used then.
// Safe to call from worker threads (the media-information cache loads objects too).
std::unique_ptr<OverlayObject> LoadObjectFromFile(const wxString& path, TimelineItems* host);
