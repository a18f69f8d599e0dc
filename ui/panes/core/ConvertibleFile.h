#pragma once
// Capture bundles of the companion program: they are converted into AVI files on
// their way into the media library or onto the timeline, so a hand-off never opens them.
#include <wx/string.h>

inline const wxString ConvertibleFileExtension = wxT("fwcapture");

// Whether path ends, without regard to case, in the convertible extension.
bool IsConvertibleFile(const wxString& path);
