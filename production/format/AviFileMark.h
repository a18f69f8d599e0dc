#pragma once
// The mark that tells our own AVI files from others: "KRX ", a version byte pair and
// the mark value in the first reserved words of the main AVI header.
#include <cstdint>

#include <wx/string.h>

#include "platform/base/HResult.h"

// Bytes 72..83 of the file: "KRX ", 1, 0, two bytes kept as they were, the mark value
// (little-endian). The file must be an AVI whose main header ("avih") starts its data
// at byte 32 and holds the reserved words; any other file is left untouched.
// E_FILE_NOT_FOUND / E_ACCESSDENIED / E_FAIL when it cannot be opened for writing,
// kAviErrorBadFormat when it is not such an AVI file.
HResult MarkAviHeader(const wxString& path, uint32_t markValue);
