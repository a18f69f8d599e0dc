#pragma once
// The renderer's error log: failing editing-timeline calls with the place in the source
// that made them. Entries go to standard error and are kept (the most recent ones) so
// that tests and the about box can read them back.
#include <source_location>
#include <vector>

#include <wx/string.h>

#include "platform/base/HResult.h"

void LogRendererError(const wxString& message, HResult code = E_FAIL,
                      std::source_location where = std::source_location::current());

// The most recent entries, oldest first ("file:line: message (0x...)").
std::vector<wxString> RecentRendererErrors();
void ClearRendererErrors();
