#pragma once
// Compressing a finished SWF movie: the body after the 8-byte header is deflated and
// the signature becomes "CWS". The file is replaced through a temporary file in the
// same folder, so a failure leaves the movie as it was.
#include <wx/string.h>

#include "platform/base/HResult.h"

// S_FALSE when the file is already compressed; E_FAIL when it is not a readable movie
// or cannot be replaced.
HResult CompressSwfFile(const wxString& path);
