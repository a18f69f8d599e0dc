#pragma once
// The message for an error code of the AVI layer.
#include <wx/string.h>

#include "platform/base/HResult.h"

// The string id for an AVI error code, 0 when the code has no message of its own.
int AviErrorStringId(HResult code);
// The message for code, or an empty text (MapAviError).
wxString MapAviError(HResult code);
