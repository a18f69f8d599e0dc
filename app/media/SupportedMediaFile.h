#pragma once
// Whether a file named on the command line can go into the media library: its name
// ends, without regard to case, in one of the media extensions the editor reads (the
// outputs it writes, the frame pictures it saves, its recordings and a few others).
#include <wx/string.h>

bool IsSupportedMediaFile(const wxString& path);
