#pragma once
// The renderer's error log: failing editing-timeline calls with the place in the source
// that made them. Entries go to standard error and are kept (the most recent ones) so
// that tests and the about box can read them back.
#include <vector>

#include <wx/string.h>

#include "platform/base/HResult.h"

// The caller's file and line are filled in by the compiler.
void LogRendererError(const wxString& message, HResult code = E_FAIL, const char* file = __builtin_FILE(),
                      unsigned line = __builtin_LINE());

// The most recent entries, oldest first ("file:line: message (0x...)").
std::vector<wxString> RecentRendererErrors();
void ClearRendererErrors();
