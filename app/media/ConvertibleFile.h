#pragma once
// Capture bundles of the companion program: the media library converts them into
// recordings with its own command, so a hand-off never opens them.
#include <wx/string.h>

inline const wxString ConvertibleFileExtension = wxT("fwcapture");

// Whether path ends, without regard to case, in the convertible extension.
bool IsConvertibleFile(const wxString& path);
